// The commands on fields of 10^4 to 10^6 characters, fitted against a linear cost: every step
// of the calculator must take time proportional to the length of the texts, no more.
#include <benchmark/benchmark.h>

#include <string>

#include "Formular.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Rechner.h"
#include "Zahlen.h"

namespace {

class KeineMeldung : public Meldungsempfaenger {
public:
    void Meldung(const CString& text, const CString&) override {
        benchmark::DoNotOptimize(text.GetString());
    }
};

std::size_t Laenge(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// "=" with all four inputs n characters long, each with a long tail the number reader must
// look at: commas to replace, digits to read, leading zeros to skip.
void GleichLangeFelder(benchmark::State& state) {
    ModulzustandNeu();
    KeineMeldung meldungen;
    const std::size_t n = Laenge(state);
    const CString kapital("1000" + std::string(n - 4, ','));
    const CString zinssatz("3," + std::string(n - 2, '5'));
    const CString laufzeit(std::string(n - 3, '0') + "100");
    const CString jahre(std::string(n - 2, ' ') + "50");
    FerolantFormular form;
    for (auto _ : state) {
        form.m_Grundkapital = kapital;
        form.m_Zinssatz = zinssatz;
        form.m_Laufzeit = laufzeit;
        form.m_ZinsJahre = jahre;
        Gleich(form, meldungen);
        benchmark::DoNotOptimize(form.m_Ergebnis.GetString());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GleichLangeFelder)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

// A digit key with an n-character active field and an n-character term to check.
void ZifferLangeFelder(benchmark::State& state) {
    ModulzustandNeu();
    KeineMeldung meldungen;
    const std::size_t n = Laenge(state);
    const CString kapital(std::string(n, '1'));
    FerolantFormular form;
    form.m_Laufzeit = CString(std::string(n - 2, '0') + "99");
    AktiviereGrundkapital();
    for (auto _ : state) {
        form.m_Grundkapital = kapital;
        Ziffer(form, '0', meldungen);
        benchmark::DoNotOptimize(form.m_Grundkapital.GetString());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ZifferLangeFelder)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

// The comma key in an n-character term that is half commas.
void KommaLangeLaufzeit(benchmark::State& state) {
    ModulzustandNeu();
    KeineMeldung meldungen;
    const std::size_t n = Laenge(state);
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += i % 2 ? ',' : '1';
    const CString laufzeit(text);
    FerolantFormular form;
    AktiviereLaufzeit();
    for (auto _ : state) {
        form.m_Laufzeit = laufzeit;
        Komma(form, meldungen);
        benchmark::DoNotOptimize(form.m_Laufzeit.GetString());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(KommaLangeLaufzeit)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

// The number reader alone on n significant digits.
void LiesZahlLang(benchmark::State& state) {
    const std::string text = "1." + std::string(Laenge(state) - 2, '3') + "e-5";
    for (auto _ : state) benchmark::DoNotOptimize(LiesZahl(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LiesZahlLang)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);

}  // namespace
