// "=" over 100 years, timed in whatever the program was compiled to (WebAssembly in node, or
// the native build): the median time of one call over rounds of many calls, for compound and
// for simple interest.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Formular.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Rechner.h"

namespace {

class KeineMeldung : public Meldungsempfaenger {
public:
    void Meldung(const CString& text, const CString&) override { anzahl += text.GetLength(); }
    long anzahl = 0;
};

double NanosekundenProAufruf(int zinseszins) {
    ModulzustandNeu();
    KeineMeldung meldungen;
    FerolantFormular form;
    form.m_bZinseszins = zinseszins;
    constexpr int kAufrufe = 20000;
    std::vector<double> runden;
    long summe = 0;
    for (int runde = 0; runde < 15; ++runde) {
        const auto anfang = std::chrono::steady_clock::now();
        for (int i = 0; i < kAufrufe; ++i) {
            form.m_Grundkapital = "1000,50";
            form.m_Zinssatz = "3,5";
            form.m_Laufzeit = "100";
            form.m_ZinsJahre = "";
            Gleich(form, meldungen);
            summe += form.m_Ergebnis.GetLength() + form.m_ZinsenNach.GetLength();
        }
        const std::chrono::duration<double, std::nano> dauer =
            std::chrono::steady_clock::now() - anfang;
        runden.push_back(dauer.count() / kAufrufe);
    }
    std::sort(runden.begin(), runden.end());
    // The texts' lengths keep the calls from being optimised away.
    if (summe == 0 || meldungen.anzahl != 0) std::puts("unexpected result");
    return runden[runden.size() / 2];
}

}  // namespace

int main() {
    std::printf("zinseszins=1 %.0f ns\n", NanosekundenProAufruf(1));
    std::printf("zinseszins=0 %.0f ns\n", NanosekundenProAufruf(0));
    return 0;
}
