// Test fixture: fresh module state and form data per test, and a message sink that records
// every box in the order it was shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formular.h"
#include "Meldungen.h"
#include "Modulzustand.h"

class Aufzeichnung : public Meldungsempfaenger {
public:
    void Meldung(const CString& text, const CString& caption) override {
        boxen.push_back({text, caption});
    }
    std::vector<Meldungstext> boxen;
};

class Rechnertest : public ::testing::Test {
protected:
    void SetUp() override { ModulzustandNeu(); }

    FerolantFormular form;
    Aufzeichnung meldungen;
};

// Field texts in tests are written in UTF-8.
inline CString T(const char* utf8) { return CString::FromUtf8(utf8); }
inline std::string U(const CString& text) { return text.ToUtf8(); }
