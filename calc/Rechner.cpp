// The "=" command.
#include "Rechner.h"

#include "Modulzustand.h"
#include "Zahlen.h"
#include "Zinsverlauf.h"

namespace {

void Zeige(Meldungsempfaenger& meldungen, const Meldungstext& m) {
    meldungen.Meldung(m.text, m.caption);
}

}  // namespace

void Gleich(FerolantFormular& form, Meldungsempfaenger& meldungen) {
    KommaZuPunkt(form.m_Grundkapital);
    KommaZuPunkt(form.m_Zinssatz);
    KommaZuPunkt(form.m_Laufzeit);
    KommaZuPunkt(form.m_ZinsJahre);

    // The texts hold no comma any more, so they are read as they stand.
    const double k0 = LiesZahl(form.m_Grundkapital.Bytes());
    const double r = LiesZahl(form.m_Zinssatz.Bytes());
    const double t = LiesZahl(form.m_Laufzeit.Bytes());
    const double n = LiesZahl(form.m_ZinsJahre.Bytes());
    // The year-by-year table keeps the capitals of these very passes.
    g_Zinsverlauf.Beginne(k0, r, t, form.m_bZinseszins == 1);

    if (t > 100.0) {
        Zeige(meldungen, meldung::LaufzeitUeber100());
    } else {
        if (form.m_ZinsJahre == "" || form.m_ZinsJahre == "0") form.m_ZinsJahre = form.m_Laufzeit;
        if (t < n) {
            Zeige(meldungen, meldung::JahreUeberLaufzeit());
            g_bJahreFehler = true;
        }

        // Each pass would write both result texts; only the last pass's texts can ever be
        // seen, so the amounts are formatted once, after the loop.
        if (form.m_bZinseszins == 1) {
            g_Startkapital = k0;
            double k = k0;
            if (t > 0.0) {
                int fertig = 0;
                do {
                    k = k + (k / 100.0) * r;
                    g_JahresZinsen[fertig] = k - g_Startkapital;
                    g_Zinsverlauf.Passage(k);
                    ++fertig;
                } while (fertig < t);
                form.m_Ergebnis = Betrag(k);
                form.m_ZinsenNach = Betrag(k - g_Startkapital);
            }
            if (!g_bJahreFehler) {
                for (int jahr = 1; jahr <= kMaxJahre; ++jahr) {
                    if (n == jahr) form.m_ZinsenNach = Betrag(g_JahresZinsen[jahr - 1]);
                }
            }
        }

        if (g_bJahreFehler) {
            form.m_ZinsenNach = feldtext::EingabeFehler();
            g_bJahreFehler = false;
        }

        if (form.m_bZinseszins == 0) {
            g_Startkapital = k0;
            if (t > 0.0) {
                const double zinsen = (k0 / 100.0) * r;
                double k = k0 + zinsen;
                g_Startkapital = k - g_Startkapital;
                g_Zinsverlauf.Passage(k);
                int fertig = 1;
                while (fertig < t) {
                    k = zinsen + k;
                    g_Zinsverlauf.Passage(k);
                    ++fertig;
                }
                form.m_ZinsenNach = Betrag(g_Startkapital);
                form.m_Ergebnis = Betrag(k);
            }
        }
    }

    g_Zinsverlauf.Schliesse();

    if (t > 100.0) {
        form.m_Laufzeit = "100";
        form.m_ZinsenNach = "";
        form.m_Ergebnis = "";
    }
}
