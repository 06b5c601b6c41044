// The cost of the commands as the user triggers them on the real dialog: "=" over the longest
// term in both modes, and one digit key (each with the dialog's read and write steps).
#include <benchmark/benchmark.h>

#include "Dialoglauf.h"
#include "resource.h"

namespace {

void Gleich100Jahre(benchmark::State& state) {
    ImDialog([&](CDialog& dlg) {
        if (state.range(0) == 0) Klicke(dlg, IDC_ZINSESZINS);
        for (auto _ : state) {
            dlg.SetDlgItemText(IDC_GRUNDKAPITAL, "1000,50");
            dlg.SetDlgItemText(IDC_ZINSSATZ, "3,5");
            dlg.SetDlgItemText(IDC_LAUFZEIT, "100");
            dlg.SetDlgItemText(IDC_ZINSJAHRE, "");
            Klicke(dlg, IDC_TASTE_GLEICH);
        }
    });
}
BENCHMARK(Gleich100Jahre)->ArgName("zinseszins")->Arg(1)->Arg(0);

void Zifferntaste(benchmark::State& state) {
    ImDialog([&](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_LAUFZEIT, "10");
        Klicke(dlg, IDC_GRUNDKAPITAL);
        for (auto _ : state) {
            dlg.SetDlgItemText(IDC_GRUNDKAPITAL, "100");
            Klicke(dlg, IDC_TASTE_0);
        }
    });
}
BENCHMARK(Zifferntaste);

}  // namespace
