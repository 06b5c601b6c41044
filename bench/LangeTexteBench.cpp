// The commands on fields of 10^4 to 10^6 characters on the real dialog, fitted against a
// linear cost: every step, the dialog's read and write steps and typing included, must take
// time proportional to the length of the texts, no more.
#include <benchmark/benchmark.h>

#include <string>

#include "Dialoglauf.h"
#include "Headless.h"
#include "Zahlen.h"
#include "resource.h"

namespace {

std::size_t Laenge(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// "=" with all four inputs n characters long, each with a long tail the number reader must
// look at: commas to replace, digits to read, leading zeros to skip.
void GleichLangeFelder(benchmark::State& state) {
    const std::size_t n = Laenge(state);
    const CString kapital("1000" + std::string(n - 4, ','));
    const CString zinssatz("3," + std::string(n - 2, '5'));
    const CString laufzeit(std::string(n - 3, '0') + "100");
    const CString jahre(std::string(n - 2, ' ') + "50");
    ImDialog([&](CDialog& dlg) {
        for (auto _ : state) {
            dlg.SetDlgItemText(IDC_GRUNDKAPITAL, kapital);
            dlg.SetDlgItemText(IDC_ZINSSATZ, zinssatz);
            dlg.SetDlgItemText(IDC_LAUFZEIT, laufzeit);
            dlg.SetDlgItemText(IDC_ZINSJAHRE, jahre);
            Klicke(dlg, IDC_TASTE_GLEICH);
        }
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GleichLangeFelder)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

// A digit key with an n-character active field and an n-character term to check.
void ZifferLangeFelder(benchmark::State& state) {
    const std::size_t n = Laenge(state);
    const CString kapital(std::string(n, '1'));
    ImDialog([&](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_LAUFZEIT, CString(std::string(n - 2, '0') + "99"));
        Klicke(dlg, IDC_GRUNDKAPITAL);
        for (auto _ : state) {
            dlg.SetDlgItemText(IDC_GRUNDKAPITAL, kapital);
            Klicke(dlg, IDC_TASTE_0);
        }
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ZifferLangeFelder)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

// The comma key in an n-character term that is half commas.
void KommaLangeLaufzeit(benchmark::State& state) {
    const std::size_t n = Laenge(state);
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += i % 2 ? ',' : '1';
    const CString laufzeit(text);
    ImDialog([&](CDialog& dlg) {
        Klicke(dlg, IDC_LAUFZEIT);
        for (auto _ : state) {
            dlg.SetDlgItemText(IDC_LAUFZEIT, laufzeit);
            Klicke(dlg, IDC_TASTE_KOMMA);
        }
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(KommaLangeLaufzeit)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

// Typing n characters into a field, one key press each: appending must not copy the text.
void TippenLang(benchmark::State& state) {
    const CString text(std::string(Laenge(state), '7'));
    ImDialog([&](CDialog& dlg) {
        CWnd& feld = *dlg.GetDlgItem(IDC_GRUNDKAPITAL);
        Klicke(dlg, IDC_GRUNDKAPITAL);
        for (auto _ : state) headless::Tippe(feld, text);
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TippenLang)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);

// The number reader alone on n significant digits.
void LiesZahlLang(benchmark::State& state) {
    const std::string text = "1." + std::string(Laenge(state) - 2, '3') + "e-5";
    for (auto _ : state) benchmark::DoNotOptimize(LiesZahl(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LiesZahlLang)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);

}  // namespace

// "=" on a principal of 1, 8 and 32 million characters ("1000," and zeros), rate 5, term 2:
// the native side of the browser edition's figure (bench/web/LangeTexte.mjs).
void GleichLangesKapital(benchmark::State& state) {
    const CString kapital("1000," + std::string(Laenge(state) - 5, '0'));
    ImDialog([&](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_ZINSSATZ, "5");
        dlg.SetDlgItemText(IDC_LAUFZEIT, "2");
        for (auto _ : state) {
            dlg.SetDlgItemText(IDC_GRUNDKAPITAL, kapital);
            Klicke(dlg, IDC_TASTE_GLEICH);
        }
    });
}
BENCHMARK(GleichLangesKapital)
    ->Arg(1'000'000)
    ->Arg(8'000'000)
    ->Arg(32'000'000)
    ->Unit(benchmark::kMillisecond);
