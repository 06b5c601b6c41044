// The cost of the commands as the user triggers them: "=" over the longest term in both modes,
// and one digit key.
#include <benchmark/benchmark.h>

#include "Formular.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Rechner.h"

namespace {

class KeineMeldung : public Meldungsempfaenger {
public:
    void Meldung(const CString& text, const CString&) override {
        benchmark::DoNotOptimize(text.GetString());
    }
};

void Gleich100Jahre(benchmark::State& state) {
    ModulzustandNeu();
    KeineMeldung meldungen;
    FerolantFormular form;
    form.m_bZinseszins = static_cast<int>(state.range(0));
    for (auto _ : state) {
        form.m_Grundkapital = "1000,50";
        form.m_Zinssatz = "3,5";
        form.m_Laufzeit = "100";
        form.m_ZinsJahre = "";
        Gleich(form, meldungen);
        benchmark::DoNotOptimize(form.m_Ergebnis.GetString());
        benchmark::DoNotOptimize(form.m_ZinsenNach.GetString());
    }
}
BENCHMARK(Gleich100Jahre)->ArgName("zinseszins")->Arg(1)->Arg(0);

void Zifferntaste(benchmark::State& state) {
    ModulzustandNeu();
    KeineMeldung meldungen;
    FerolantFormular form;
    form.m_Laufzeit = "10";
    AktiviereGrundkapital();
    for (auto _ : state) {
        form.m_Grundkapital = "100";
        Ziffer(form, '0', meldungen);
        benchmark::DoNotOptimize(form.m_Grundkapital.GetString());
    }
}
BENCHMARK(Zifferntaste);

}  // namespace
