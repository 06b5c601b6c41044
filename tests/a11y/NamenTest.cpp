// What a screen reader finds in the main dialog, read through the toolkit's accessibility
// interface: every control of the template in its order, with the role of its kind, a name the
// user can see on the window and the description of the names table; each field is labelled by
// the labels that show beside it.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>

#include "Bedienhilfen.h"
#include "Dialoglauf.h"
#include "EingebetteteRessourcen.h"
#include "Fensterzugang.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

const Dialogvorlage& Vorlage() {
    static const Dialogvorlage vorlage =
        Ressourcen(FerolantRessourcen()).Dialog(IDD_FEROLANT_DIALOG).value();
    return vorlage;
}

QString TextVon(const DialogElement& e) {
    return e.titel.istZahl ? QString() : QString::fromStdString(e.titel.Text().ToUtf8());
}

// The role a screen reader expects of a control of this kind.
QAccessible::Role RolleVon(const DialogElement& e) {
    constexpr std::uint32_t kTyp = 0x0F;
    switch (e.klasse.zahl) {
        case KLASSE_BUTTON:
            return (e.stil & kTyp) == 0x03 ? QAccessible::CheckBox : QAccessible::Button;
        case KLASSE_EDIT:
            return QAccessible::EditableText;
        default:
            return (e.stil & 0x1F) == 0x10 ? QAccessible::Separator : QAccessible::StaticText;
    }
}

const Bedienhilfe* EintragFuer(int id) {
    for (const Bedienhilfe& h : kBedienhilfen)
        if (h.vorlage == IDD_FEROLANT_DIALOG && h.id == id) return &h;
    return nullptr;
}

QAccessibleInterface* Zugang(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

std::vector<QAccessibleInterface*> Bezogen(QAccessibleInterface* i, QAccessible::Relation r) {
    std::vector<QAccessibleInterface*> liste;
    for (const auto& [anderes, art] : i->relations(r)) liste.push_back(anderes);
    return liste;
}

}  // namespace

class Namen : public Dialoglauf {
protected:
    // The control behind a child of the dialog's accessible object.
    int IdVon(QAccessibleInterface* kind) const {
        auto* w = qobject_cast<QWidget*>(kind->object());
        CWnd* f = w != nullptr ? zugang::FensterVon(w) : nullptr;
        return f != nullptr ? f->GetDlgCtrlID() : 0;
    }

    // The control at a place of the template, as the screen reader has it.
    QAccessibleInterface* AmPlatz(size_t platz) const {
        return Zugang(&Fenster())->child(static_cast<int>(platz));
    }
    QAccessibleInterface* LabelVon(const Beschriftung& b) const {
        if (b.id != IDC_STATIC) return Zugang(Element(b.id));
        return AmPlatz(static_cast<size_t>(b.platz));
    }

    // Every control of the table is labelled by those of its labels that show, each of them is
    // a label for it, and its name is its own text followed by what they say; a hidden label
    // is nobody's.
    void PruefeBeschriftungen() {
        for (const Bedienhilfe& h : kBedienhilfen) {
            if (h.vorlage != IDD_FEROLANT_DIALOG) continue;
            SCOPED_TRACE(testing::Message() << "control " << h.id);
            QAccessibleInterface* feld = Zugang(Element(h.id));
            std::vector<QAccessibleInterface*> erwartet;
            QStringList worte;
            if (auto* knopf = qobject_cast<QAbstractButton*>(Element(h.id))) worte << knopf->text();
            bool alleVerborgen = true;
            for (const Beschriftung& b : h.beschriftungen) {
                if (b.id == 0) continue;
                QAccessibleInterface* label = LabelVon(b);
                ASSERT_NE(label, nullptr);
                ASSERT_EQ(label->role(), QAccessible::StaticText);
                const std::vector<QAccessibleInterface*> fuer =
                    Bezogen(label, QAccessible::Labelled);
                if (label->state().invisible) {
                    EXPECT_TRUE(fuer.empty()) << label->text(QAccessible::Name).toStdString();
                    continue;
                }
                alleVerborgen = false;
                erwartet.push_back(label);
                worte << label->text(QAccessible::Name);
                EXPECT_EQ(fuer, std::vector<QAccessibleInterface*>{feld});
            }
            std::vector<QAccessibleInterface*> von = Bezogen(feld, QAccessible::Label);
            std::sort(von.begin(), von.end());
            std::sort(erwartet.begin(), erwartet.end());
            EXPECT_EQ(von, erwartet);
            if (!alleVerborgen) {
                EXPECT_EQ(feld->text(QAccessible::Name), worte.join(' '));
            }
            EXPECT_FALSE(feld->text(QAccessible::Name).isEmpty());
        }
    }
};

TEST_F(Namen, JedesElementHatRolleNameUndBeschreibung) {
    Laufe([&] {
        QAccessibleInterface* dialog = Zugang(&Fenster());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name),
                  QString::fromStdString(Vorlage().titel.ToUtf8()));
        ASSERT_EQ(dialog->childCount(), static_cast<int>(Vorlage().elemente.size()));
        for (size_t i = 0; i < Vorlage().elemente.size(); ++i) {
            const DialogElement& e = Vorlage().elemente[i];
            SCOPED_TRACE(testing::Message() << "control " << i << ", " << TextVon(e).toStdString());
            QAccessibleInterface* kind = AmPlatz(i);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(IdVon(kind), e.id);
            EXPECT_EQ(kind->role(), RolleVon(e));
            EXPECT_EQ(kind->parent()->object(), &Fenster());
            const Bedienhilfe* h = EintragFuer(e.id);
            EXPECT_EQ(kind->text(QAccessible::Description),
                      h != nullptr && h->beschreibung != nullptr
                          ? QString::fromUtf8(h->beschreibung)
                          : QString());
            // Controls the table does not name are named by their own text.
            const bool benannt = h != nullptr && h->beschriftungen[0].id != 0;
            if (!benannt) {
                EXPECT_EQ(kind->text(QAccessible::Name), TextVon(e));
            }
        }
        PruefeBeschriftungen();
    });
}

TEST_F(Namen, ZustaendeDerFelderUndDesHakens) {
    Laufe([&] {
        for (int id : {IDC_ERGEBNIS, IDC_ZINSEN_NACH}) {
            QAccessibleInterface* feld = Zugang(Element(id));
            EXPECT_TRUE(feld->state().readOnly) << id;
            EXPECT_TRUE(feld->state().focusable) << id;
            ASSERT_NE(feld->textInterface(), nullptr) << id;
            // Nothing to write the text with, no value to step: no action that does nothing.
            EXPECT_EQ(feld->editableTextInterface(), nullptr) << id;
            EXPECT_EQ(feld->valueInterface(), nullptr) << id;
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

// With simple interest the interest field stands under "Zinsen pro Jahr" / "ohne Zinseszins":
// its labels and name follow what the user sees, and a screen reader is told of the change.
TEST_F(Namen, BeschriftungenFolgenDerOptionsanzeige) {
    Laufe([&] {
        for (const bool an : {false, true, false}) {
            SCOPED_TRACE(an ? "compound interest" : "simple interest");
            Vergiss();
            Element(IDC_ZINSESZINS)->setFocus();
            Taste(Qt::Key_Space);
            ASSERT_EQ(Dlg().m_bZinseszins, an ? 1 : 0);
            EXPECT_TRUE(
                std::any_of(Ereignisse().begin(), Ereignisse().end(), [&](const Ereignis& e) {
                    return e.art == QAccessible::NameChanged &&
                           e.objekt == Element(IDC_ZINSEN_NACH);
                }));
            EXPECT_EQ(Zugang(Element(IDC_ZINSJAHRE))->state().invisible, !an);
            PruefeBeschriftungen();
        }
    });
}

// The check box's Toggle is a click: the dialog's handler runs and the query row follows, as
// it does for the mouse; Press on a key runs the key's handler.
TEST_F(Namen, AktionenTunWasDerKlickTut) {
    Laufe([&] {
        QAccessibleInterface* haken = Zugang(Element(IDC_ZINSESZINS));
        ASSERT_NE(haken->actionInterface(), nullptr);
        EXPECT_EQ(haken->actionInterface()->actionNames().first(),
                  QAccessibleActionInterface::toggleAction());
        haken->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !haken->state().checked; }));
        EXPECT_EQ(Dlg().m_bZinseszins, 0);
        EXPECT_TRUE(Element(IDC_LBL_ZINSEN_PRO_JAHR)->isVisible());
        EXPECT_FALSE(Element(IDC_ZINSJAHRE)->isVisible());
        EXPECT_EQ(Fokus(), IDOK);  // as for a switch device: the focus stays

        ASSERT_TRUE(TabZu(IDC_GRUNDKAPITAL));
        Schreibe("1000");
        ASSERT_TRUE(TabZu(IDC_ZINSSATZ));
        Schreibe("5");
        ASSERT_TRUE(TabZu(IDC_LAUFZEIT));
        Schreibe("3");
        for (int taste : {IDC_TASTE_1, IDC_TASTE_GLEICH}) {
            QAccessibleActionInterface* aktion = Zugang(Element(taste))->actionInterface();
            ASSERT_NE(aktion, nullptr);
            aktion->doAction(QAccessibleActionInterface::pressAction());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Text(IDC_ERGEBNIS).IsEmpty(); }));
        EXPECT_EQ(Text(IDC_LAUFZEIT), "31");
        // Simple interest, as the display says: one year's interest.
        EXPECT_EQ(Text(IDC_ZINSEN_NACH), CString::FromUtf8("50.00 €"));
    });
}
