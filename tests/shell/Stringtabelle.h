// The string table of the shell's tests: the compiled strings, unless a test replaces one.
#pragma once

#include <optional>

#include "Afx.h"

// Lets CString::LoadString answer text for the string id for as long as the object lives.
class Stringersatz {
public:
    Stringersatz(UINT id, const CString& text);
    ~Stringersatz();
    Stringersatz(const Stringersatz&) = delete;
    Stringersatz& operator=(const Stringersatz&) = delete;

private:
    UINT m_id;
};
