// Entries a merge left in conflict, in the window: their dashes in the grid
// on light and dark cells, the figures, the status bar's words, Ctrl+J and
// the filter, the details pane's sides with Take Mine and Take Theirs, their
// undo and redo, the save that drops the conflicts from the record, and the
// words in French.
#include "WindowFixture.h"

#include "ui/grid/CellPalette.h"
#include "ui/window/InterfaceLanguage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace torvel::test;
using torvel::ui::CellPalette;

namespace {

// Rows, in model order: 0 OPEN, 1 SAVE (in conflict: "Sauvegarder" on the
// other side, "Sauver" at the base), 2 QUIT, 3 HELP (in conflict: deleted on
// the other side). Every entry is translated and passes its checks.
constexpr std::string_view english = "\nOPEN Open\nSAVE Save\nQUIT Quit\nHELP Help\n";
constexpr std::string_view french = "\nOPEN Ouvrir\nSAVE Enregistrer\nQUIT Quitter\nHELP Aide\n";
constexpr std::string_view record = "torvel-record 1\nOPEN made Open\nSAVE made Save\nSAVE theirs Sauvegarder\n"
                                    "SAVE base Sauver\nQUIT made Quit\nHELP made Help\nHELP theirs-deleted\nHELP base Aide\n";
const QString chooseASide = QStringLiteral("Changed differently in a merge: choose Take Mine or Take Theirs.");

class Conflict : public WindowTest {
protected:
    void SetUp() override {
        folder.write(".French.record", record);
    }
    void TearDown() override {
        form.reset();  // before its words go
        installed.reset();
    }
    // A pixel of the first dash along the cell's bottom edge, above the
    // current cell's focus frame.
    QColor dash(int row) const {
        const QRect rect = grid()->visualRect(index(row, 2));
        return grabGrid().pixelColor(rect.left() + 2, rect.bottom() - 1);
    }
    bool marked(int row) const { return dash(row) == CellPalette::standard().conflictMark(background(row, 2)); }
    QString checkStatus() const { return form->findChild<QLabel*>(QStringLiteral("CheckStatus1"))->text(); }
    QWidget* paneConflict() const { return form->findChild<QWidget*>(QStringLiteral("DetailsConflict1")); }
    QString paneTexts() const { return form->findChild<QLabel*>(QStringLiteral("DetailsConflictTexts1"))->text(); }
    QPushButton* button(const char* name) const { return form->findChild<QPushButton*>(QString::fromLatin1(name)); }

    std::unique_ptr<torvel::ui::InstalledLanguage> installed;
};

TEST_F(Conflict, IsMarkedCountedSaidAndVisitedByCtrlJ) {
    startInFrench(english, french);
    EXPECT_EQ(progress(), "4 of 4 translated \u00B7 0 missing \u00B7 0 unchanged \u00B7 2 in conflict");
    click(0, 2);
    // HELP on a light cell, SAVE on the selection's dark one; OPEN carries none.
    click(1, 2);
    for (const int row : {1, 3}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(marked(row)) << dash(row).name().toStdString();
        EXPECT_GE(CellPalette::contrast(dash(row), background(row, 2)), 3.0);
    }
    EXPECT_NE(CellPalette::standard().conflictMark(background(1, 2)),
              CellPalette::standard().conflictMark(background(3, 2)));
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(checkStatus(), chooseASide);
    click(0, 2);
    EXPECT_EQ(checkStatus(), "");
    EXPECT_FALSE(action("TakeMine1")->isEnabled());
    // Ctrl+J and Ctrl+Shift+J visit only the two, wrapping.
    for (const auto& [modifiers, expected] : {std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), 1},
                                              std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), 3},
                                              std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), 1},
                                              std::pair{Qt::ControlModifier | Qt::ShiftModifier, 3}}) {
        key(Qt::Key_J, modifiers);
        EXPECT_EQ(currentRow(), expected);
    }
    EXPECT_TRUE(action("TakeMine1")->isEnabled());
    EXPECT_TRUE(action("TakeTheirs1")->isEnabled());
    action("OnlyToTranslate1")->setChecked(true);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "SAVE");
    EXPECT_EQ(cell(1, 0), "HELP");
}

TEST_F(Conflict, TakeTheirsAndTakeMineAreUndoableStepsThatTheSaveWrites) {
    startInFrench(english, french);
    click(1, 2);
    ASSERT_TRUE(paneConflict()->isVisible());
    EXPECT_EQ(paneTexts(), "Changed differently in a merge:\nMine: Enregistrer\nTheirs: Sauvegarder\nBase: Sauver");
    QTest::mouseClick(button("DetailsTakeTheirs1"), Qt::LeftButton);
    EXPECT_EQ(cell(1, 2), "Sauvegarder");
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(paneConflict()->isVisible());
    EXPECT_EQ(progress(), "4 of 4 translated \u00B7 0 missing \u00B7 0 unchanged \u00B7 1 in conflict");
    EXPECT_TRUE(caption().contains(u'*'));
    EXPECT_EQ(action("Undo1")->text(), "Undo Take Theirs in SAVE");

    action("Undo1")->trigger();
    EXPECT_EQ(cell(1, 2), "Enregistrer");
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(paneConflict()->isVisible());
    EXPECT_EQ(checkStatus(), chooseASide);
    EXPECT_EQ(progress(), "4 of 4 translated \u00B7 0 missing \u00B7 0 unchanged \u00B7 2 in conflict");
    EXPECT_FALSE(caption().contains(u'*'));
    action("Redo1")->trigger();
    EXPECT_EQ(cell(1, 2), "Sauvegarder");

    // HELP, deleted on the other side, keeps its text by Ctrl+Alt+M.
    click(3, 2);
    EXPECT_EQ(paneTexts(), "Changed differently in a merge:\nMine: Aide\nTheirs: deleted on the other side\nBase: Aide");
    key(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(cell(3, 2), "Aide");
    EXPECT_FALSE(marked(3));
    EXPECT_FALSE(action("TakeTheirs1")->isEnabled());
    EXPECT_EQ(progress(), "4 of 4 translated \u00B7 0 missing \u00B7 0 unchanged");
    // Unsaved until Ctrl+S, which writes the record without the conflicts.
    EXPECT_EQ(folder.read(".French.record"), record);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(caption().contains(u'*'));
    EXPECT_NE(folder.read("French.txt").find("SAVE Sauvegarder"), std::string::npos);
    EXPECT_EQ(folder.read(".French.record"),
              "torvel-record 1\nOPEN made Open\nSAVE made Save\nQUIT made Quit\nHELP made Help\n");
}

TEST_F(Conflict, SpeaksFrench) {
    installed = std::make_unique<torvel::ui::InstalledLanguage>(QStringLiteral("fr"),
                                                                QStringList{QStringLiteral(TORVEL_QM_DIR)});
    ASSERT_TRUE(installed->isComplete()) << "torvel_fr.qm not found in " << TORVEL_QM_DIR;
    startInFrench(english, french);
    EXPECT_EQ(progress(), QStringLiteral("4 sur 4 traduites \u00B7 0 manquantes \u00B7 0 inchangées \u00B7 2 en conflit"));
    click(1, 2);
    EXPECT_EQ(checkStatus(), QStringLiteral("Modifiée différemment des deux côtés d’une fusion\u00A0: choisissez Garder "
                                            "ma version ou Prendre leur version."));
    EXPECT_EQ(button("DetailsTakeTheirs1")->text(), QStringLiteral("Prendre leur version"));
}

}  // namespace
