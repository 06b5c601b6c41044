// A screen reader speaks a result field's new value: after "=" (and every write step that
// changes a result) the field tells of its new text and value, and at that moment it already
// shows them, so nothing is read one step late.
#include <QAccessible>
#include <QMessageBox>

#include "Dialoglauf.h"
#include "Fensterzugang.h"
#include "resource.h"

namespace {

// The events of one object that tell of a new text or value, in order. (The toolkit also
// tells of every text put in again unchanged, as an update from the text to itself.)
std::vector<Ereignis> Von(QObject* objekt) {
    std::vector<Ereignis> liste;
    for (const Ereignis& e : Ereignisse()) {
        if (e.objekt != objekt) continue;
        const bool text = e.art == QAccessible::TextInserted || e.art == QAccessible::TextRemoved ||
                          e.art == QAccessible::TextUpdated;
        if ((text && e.eingefuegt != e.entfernt) || e.art == QAccessible::ValueChanged)
            liste.push_back(e);
    }
    return liste;
}

}  // namespace

class Ansage : public Dialoglauf {
protected:
    // The field told of its text and of its value once each, and showed `jetzt` at both
    // moments. (The toolkit's caret events do not matter here.)
    void PruefeAnsage(int id, const QString& vorher, const QString& jetzt) {
        SCOPED_TRACE(testing::Message() << "field " << id << ": " << jetzt.toStdString());
        std::vector<Ereignis> texte;
        std::vector<Ereignis> werte;
        for (const Ereignis& e : Von(Element(id)))
            (e.art == QAccessible::ValueChanged ? werte : texte).push_back(e);
        ASSERT_EQ(texte.size(), 1u);
        ASSERT_EQ(werte.size(), 1u);
        const Ereignis& text = texte[0];
        const Ereignis& wert = werte[0];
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
        EXPECT_EQ(wert.wertDanach, jetzt);
        // The value is the amount, where there is one.
        bool zahl = false;
        const double betrag = jetzt.section(' ', 0, 0).toDouble(&zahl);
        if (zahl) {
            EXPECT_DOUBLE_EQ(wert.wert.toDouble(), betrag);
        } else {
            EXPECT_FALSE(wert.wert.isValid());
        }
        // A screen reader's bridge passes a value change on only for an object with a value.
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(Element(id));
        ASSERT_NE(feld->valueInterface(), nullptr);
        EXPECT_EQ(feld->valueInterface()->currentValue(), wert.wert);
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
        PruefeAnsage(IDC_ERGEBNIS, "", QString::fromUtf8("1157.63 €"));
        PruefeAnsage(IDC_ZINSEN_NACH, "", QString::fromUtf8("157.63 €"));

        // A new rate: the old result makes way for the new one.
        Eingeben(IDC_ZINSSATZ, "0");
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        Vergiss();
        Taste(Qt::Key_Return);
        PruefeAnsage(IDC_ERGEBNIS, QString::fromUtf8("1157.63 €"), QString::fromUtf8("1000.00 €"));
        PruefeAnsage(IDC_ZINSEN_NACH, QString::fromUtf8("157.63 €"), QString::fromUtf8("0.00 €"));
    });
}

TEST_F(Ansage, FehlerUndLeerenWerdenAngesagtUnveraenderteErgebnisseNicht) {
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
        EXPECT_TRUE(Von(Element(IDC_ERGEBNIS)).empty());
        EXPECT_TRUE(Von(Element(IDC_ZINSEN_NACH)).empty());

        // The query years (now 25) exceed the term: the interest field says so.
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        zugang::SetzeMeldungsbeobachter(
            [](QMessageBox& box, const CString&, const CString&) { box.accept(); });
        Vergiss();
        Taste(Qt::Key_Space);
        EXPECT_TRUE(Von(Element(IDC_ERGEBNIS)).empty());
        PruefeAnsage(IDC_ZINSEN_NACH, QString::fromUtf8("102.50 €"), "Eingabe-Fehler");

        ASSERT_TRUE(WarteAufTastatur(Fenster()));
        ASSERT_TRUE(TabZu(IDC_TASTE_C_ALL));
        Vergiss();
        Taste(Qt::Key_Space);
        PruefeAnsage(IDC_ERGEBNIS, QString::fromUtf8("1102.50 €"), "");
        PruefeAnsage(IDC_ZINSEN_NACH, "Eingabe-Fehler", "");
    });
}
