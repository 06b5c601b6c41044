// The string table on Qt: AfxLoadString reads the embedded resources. Alone in its file, so
// that a test program may bring a string table of its own.
#include "Backend.h"

BOOL AfxLoadString(UINT nIDS, CString& rString) {
    rString.Empty();
    const std::optional<CString> text =
        backend::Programmressourcen().LadeString(static_cast<std::uint16_t>(nIDS));
    if (text) rString = *text;
    return rString.IsEmpty() ? FALSE : TRUE;
}
