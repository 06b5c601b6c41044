// What a screen reader finds in the main dialog, read through the toolkit's accessibility
// interface: every control in template order with its role, German name and description.
#include <QAccessible>
#include <QApplication>

#include "Dialoglauf.h"
#include "Fensterzugang.h"
#include "resource.h"

namespace {

struct Erwartet {
    int id;
    QAccessible::Role rolle;
    const char* name;
    const char* beschreibung = "";
};

using R = QAccessible::Role;

// The dialog's children as they stand at start, in template order.
const Erwartet kStart[] = {
    {IDOK, R::Button, "Beenden"},
    {IDC_GRUNDKAPITAL, R::EditableText, "Grundkapital"},
    {IDC_ZINSSATZ, R::EditableText, "Zinssatz in %"},
    {IDC_LAUFZEIT, R::EditableText, "Laufzeit ( Jahre )"},
    {IDC_ZINSJAHRE, R::EditableText, "Zinsen nach … Jahr(en)"},
    {IDCANCEL, R::Button, "Abbrechen"},
    {IDC_ERGEBNIS, R::EditableText, "Ergebnis"},
    {IDC_TASTE_5, R::Button, "5"},
    {IDC_TASTE_6, R::Button, "6"},
    {IDC_TASTE_1, R::Button, "1"},
    {IDC_TASTE_2, R::Button, "2"},
    {IDC_TASTE_0, R::Button, "0"},
    {IDC_TASTE_7, R::Button, "7"},
    {IDC_TASTE_3, R::Button, "3"},
    {IDC_TASTE_KOMMA, R::Button, ","},
    {IDC_TASTE_4, R::Button, "4"},
    {IDC_TASTE_8, R::Button, "8"},
    {IDC_TASTE_9, R::Button, "9"},
    {IDC_TASTE_C, R::Button, "C", "Feld löschen"},
    {IDC_STATIC, R::StaticText, "Ergebnis"},
    {IDC_STATIC, R::StaticText, "Grundkapital"},
    {IDC_STATIC, R::StaticText, "Zinssatz in %"},
    {IDC_STATIC, R::StaticText, "Laufzeit ( Jahre )"},
    {IDC_STATIC, R::Separator, ""},
    {IDC_LBL_ZINSEN_NACH, R::StaticText, "Zinsen nach"},
    {IDC_STATIC, R::Separator, ""},
    {IDC_LBL_JAHRE_SIND, R::StaticText, "Jahr(en) sind"},
    {IDC_ZINSEN_NACH, R::EditableText, "Jahr(en) sind"},
    {IDC_TASTE_GLEICH, R::Button, "=", "Berechnen"},
    {IDC_ZINSESZINS, R::CheckBox, "Berechnung mit Zinseszinsen"},
    {IDC_LBL_ZINSESZINSEN, R::StaticText, "Zinseszinsen"},
    {IDC_LBL_ZINSEN_PRO_JAHR, R::StaticText, "Zinsen pro Jahr"},
    {IDC_LBL_OHNE_ZINSESZINS, R::StaticText, "ohne Zinseszins"},
    {IDC_TASTE_C_ALL, R::Button, "C ALL", "Alle Felder löschen"},
};

QAccessibleInterface* Zugang(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

}  // namespace

class Namen : public Dialoglauf {
protected:
    // The control behind a child of the dialog's accessible object.
    int IdVon(QAccessibleInterface* kind) const {
        auto* w = qobject_cast<QWidget*>(kind->object());
        CWnd* f = w != nullptr ? zugang::FensterVon(w) : nullptr;
        return f != nullptr ? f->GetDlgCtrlID() : 0;
    }
};

TEST_F(Namen, JedesElementHatRolleNameUndBeschreibung) {
    Laufe([&] {
        QAccessibleInterface* dialog = Zugang(&Fenster());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name), "Quarvel          Brellmoor");
        ASSERT_EQ(dialog->childCount(), static_cast<int>(std::size(kStart)));
        for (int i = 0; i < dialog->childCount(); ++i) {
            const Erwartet& e = kStart[i];
            SCOPED_TRACE(testing::Message() << "child " << i << ", " << e.name);
            QAccessibleInterface* kind = dialog->child(i);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(IdVon(kind), e.id);
            EXPECT_EQ(kind->role(), e.rolle);
            EXPECT_EQ(kind->text(QAccessible::Name), QString::fromUtf8(e.name));
            EXPECT_EQ(kind->text(QAccessible::Description), QString::fromUtf8(e.beschreibung));
            EXPECT_EQ(kind->parent()->object(), &Fenster());
        }
    });
}

TEST_F(Namen, ZustaendeDerFelderUndDesHakens) {
    Laufe([&] {
        for (int id : {IDC_ERGEBNIS, IDC_ZINSEN_NACH}) {
            QAccessibleInterface* feld = Zugang(Element(id));
            EXPECT_TRUE(feld->state().readOnly) << id;
            EXPECT_TRUE(feld->state().focusable) << id;
            ASSERT_NE(feld->textInterface(), nullptr) << id;
            ASSERT_NE(feld->valueInterface(), nullptr) << id;
        }
        QAccessibleInterface* kapital = Zugang(Element(IDC_GRUNDKAPITAL));
        EXPECT_FALSE(kapital->state().readOnly);
        EXPECT_NE(kapital->editableTextInterface(), nullptr);
        QAccessibleInterface* haken = Zugang(Element(IDC_ZINSESZINS));
        EXPECT_TRUE(haken->state().checkable);
        EXPECT_TRUE(haken->state().checked);
        EXPECT_TRUE(Zugang(Element(IDCANCEL))->state().invisible);
        EXPECT_TRUE(Zugang(Element(IDC_LBL_ZINSEN_PRO_JAHR))->state().invisible);
        EXPECT_TRUE(Zugang(Element(IDOK))->state().defaultButton);
    });
}

// With simple interest the interest field stands under "Zinsen pro Jahr" / "ohne Zinseszins",
// and its name follows what the user sees; a screen reader is told of the change.
TEST_F(Namen, DerZinsfeldnameFolgtDenSichtbarenBeschriftungen) {
    Laufe([&] {
        QAccessibleInterface* zinsen = Zugang(Element(IDC_ZINSEN_NACH));
        const QString zinseszins = QString::fromUtf8("Jahr(en) sind");
        const QString einfach = QString::fromUtf8("Zinsen pro Jahr ohne Zinseszins");
        for (const bool an : {false, true, false}) {
            Vergiss();
            Element(IDC_ZINSESZINS)->setFocus();
            Taste(Qt::Key_Space);
            ASSERT_EQ(Dlg().m_bZinseszins, an ? 1 : 0);
            EXPECT_EQ(zinsen->text(QAccessible::Name), an ? zinseszins : einfach);
            EXPECT_TRUE(
                std::any_of(Ereignisse().begin(), Ereignisse().end(), [&](const Ereignis& e) {
                    return e.art == QAccessible::NameChanged &&
                           e.objekt == Element(IDC_ZINSEN_NACH);
                }));
            // The years field keeps its name while hidden; it is not in the way then.
            EXPECT_EQ(Zugang(Element(IDC_ZINSJAHRE))->state().invisible, !an);
            EXPECT_EQ(Zugang(Element(IDC_LBL_OHNE_ZINSESZINS))->state().invisible, an);
        }
    });
}
