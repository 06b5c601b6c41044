// A screen reader speaks a result field's new text: the field tells of it once, showing it at
// that moment, and after "=" a notification that names the fields that changed and what they
// now show appears, since a screen reader speaks a notification wherever the focus is.
#include <QAccessible>
#include <QMessageBox>

#include "Dialoglauf.h"
#include "Fensterzugang.h"
#include "resource.h"

namespace {

bool IstText(const Ereignis& e) {
    return (e.art == QAccessible::TextInserted || e.art == QAccessible::TextRemoved ||
            e.art == QAccessible::TextUpdated) &&
           e.eingefuegt != e.entfernt;
}

// The texts of the notifications that appeared, in order.
std::vector<QString> Ansagen() {
    std::vector<QString> liste;
    for (const Ereignis& e : Ereignisse()) {
        if (e.art == QAccessible::ObjectShow && e.rolle == QAccessible::Notification)
            liste.push_back(e.name);
    }
    return liste;
}

}  // namespace

class Ansage : public Dialoglauf {
protected:
    // The field told of its new text once, with no value of its own, and showed it then.
    void PruefeText(int id, const QString& vorher, const QString& jetzt) {
        SCOPED_TRACE(testing::Message() << "field " << id << ": " << jetzt.toStdString());
        std::vector<Ereignis> texte;
        for (const Ereignis& e : Ereignisse()) {
            if (e.objekt != Element(id)) continue;
            EXPECT_NE(e.art, QAccessible::ValueChanged);
            if (IstText(e)) texte.push_back(e);
        }
        ASSERT_EQ(texte.size(), 1u);
        const Ereignis& text = texte[0];
        if (vorher.isEmpty()) {
            EXPECT_EQ(text.art, QAccessible::TextInserted);
        } else if (jetzt.isEmpty()) {
            EXPECT_EQ(text.art, QAccessible::TextRemoved);
        } else {
            EXPECT_EQ(text.art, QAccessible::TextUpdated);
        }
        EXPECT_EQ(text.eingefuegt, jetzt);
        EXPECT_EQ(text.entfernt, vorher);
        EXPECT_EQ(text.wertDanach, jetzt);
    }

    // What a screen reader says of a field: its name, then its text.
    QString Satz(int id) {
        return QAccessible::queryAccessibleInterface(Element(id))->text(QAccessible::Name) + ' ' +
               QString::fromStdString(Text(id).ToUtf8());
    }

    void Eingeben(int id, const char* text) {
        ASSERT_TRUE(TabZu(id));
        Schreibe(text);
    }
};

TEST_F(Ansage, GleichKuendigtDieNeuenErgebnisseAn) {
    Laufe([&] {
        Eingeben(IDC_GRUNDKAPITAL, "1000");
        Eingeben(IDC_ZINSSATZ, "5");
        Eingeben(IDC_LAUFZEIT, "3");
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        Vergiss();
        Taste(Qt::Key_Space);
        PruefeText(IDC_ERGEBNIS, "", QString::fromUtf8("1157.63 €"));
        PruefeText(IDC_ZINSEN_NACH, "", QString::fromUtf8("157.63 €"));
        EXPECT_EQ(Ansagen(),
                  std::vector<QString>{Satz(IDC_ERGEBNIS) + ", " + Satz(IDC_ZINSEN_NACH)});

        // A new rate: the old result makes way for the new one.
        Eingeben(IDC_ZINSSATZ, "0");
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        Vergiss();
        Taste(Qt::Key_Return);
        PruefeText(IDC_ERGEBNIS, QString::fromUtf8("1157.63 €"), QString::fromUtf8("1000.00 €"));
        PruefeText(IDC_ZINSEN_NACH, QString::fromUtf8("157.63 €"), QString::fromUtf8("0.00 €"));
        EXPECT_EQ(Ansagen(),
                  std::vector<QString>{Satz(IDC_ERGEBNIS) + ", " + Satz(IDC_ZINSEN_NACH)});

        // With simple interest the interest field is named by the labels that show then.
        ASSERT_TRUE(TabZu(IDC_ZINSESZINS));
        Taste(Qt::Key_Space);
        Eingeben(IDC_ZINSSATZ, "5");
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        Vergiss();
        Taste(Qt::Key_Space);
        EXPECT_EQ(Ansagen(),
                  std::vector<QString>{Satz(IDC_ERGEBNIS) + ", " + Satz(IDC_ZINSEN_NACH)});
    });
}

TEST_F(Ansage, FehlerWerdenAngesagtUnveraenderteUndGeleerteErgebnisseNicht) {
    Laufe([&] {
        Eingeben(IDC_GRUNDKAPITAL, "1000");
        Eingeben(IDC_ZINSSATZ, "5");
        Eingeben(IDC_LAUFZEIT, "2");
        Eingeben(IDC_ZINSJAHRE, "2");
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        Taste(Qt::Key_Space);
        ASSERT_EQ(Text(IDC_ZINSEN_NACH), CString::FromUtf8("102.50 €"));

        // Every key writes all fields back; results that stay as they were are not read out
        // again.
        ASSERT_TRUE(TabZu(IDC_TASTE_5));
        Vergiss();
        Taste(Qt::Key_Space);
        EXPECT_TRUE(std::none_of(Ereignisse().begin(), Ereignisse().end(), [&](const Ereignis& e) {
            return IstText(e) &&
                   (e.objekt == Element(IDC_ERGEBNIS) || e.objekt == Element(IDC_ZINSEN_NACH));
        }));
        EXPECT_TRUE(Ansagen().empty());

        // The query years (now 25) exceed the term: the interest field says so.
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        zugang::SetzeMeldungsbeobachter(
            [](QMessageBox& box, const CString&, const CString&) { box.accept(); });
        Vergiss();
        Taste(Qt::Key_Space);
        PruefeText(IDC_ZINSEN_NACH, QString::fromUtf8("102.50 €"), "Eingabe-Fehler");
        EXPECT_EQ(Ansagen(), std::vector<QString>{Satz(IDC_ZINSEN_NACH)});

        ASSERT_TRUE(WarteAufTastatur(Fenster()));
        ASSERT_TRUE(TabZu(IDC_TASTE_C_ALL));
        Vergiss();
        Taste(Qt::Key_Space);
        PruefeText(IDC_ERGEBNIS, QString::fromUtf8("1102.50 €"), "");
        PruefeText(IDC_ZINSEN_NACH, "Eingabe-Fehler", "");
        // Emptied fields have nothing to say.
        EXPECT_TRUE(Ansagen().empty());
    });
}
