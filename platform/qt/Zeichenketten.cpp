// The string table on Qt: CString::LoadString reads the embedded resources. Alone in its file,
// so that a test program may bring a string table of its own.
#include "Backend.h"

bool CString::LoadString(unsigned int id) {
    Empty();
    const std::optional<CString> text =
        backend::Programmressourcen().LadeString(static_cast<std::uint16_t>(id));
    if (text) *this = *text;
    return !IsEmpty();
}
