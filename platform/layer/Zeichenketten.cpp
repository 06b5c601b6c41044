// The string table of the backends that read the program's resources as data: AfxLoadString
// reads the resources handed to the layer. Alone in its file, so that a test program may bring
// a string table of its own.
#include "Resource.h"
#include "Ressourcen.h"

BOOL AfxLoadString(UINT nIDS, CString& rString) {
    const std::optional<CString> text =
        AfxGetResources().LadeString(static_cast<std::uint16_t>(nIDS));
    rString = text ? *text : CString();
    return rString.IsEmpty() ? FALSE : TRUE;
}
