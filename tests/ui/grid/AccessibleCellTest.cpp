// What assistive technology hears of a translation through Qt's own table
// accessibility: its text as the cell's name ("empty" for none) and its
// states in words as the cell's description, for every state a cell can
// show, following accepting and editing.
#include "WindowFixture.h"

#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"

#include <QAccessible>
#include <QAccessibleTableInterface>

using namespace torvel::test;

namespace {

constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Rows, in model order:  English     French          says
//   0 OK                 "OK"        "OK"            unchanged
//   1 NAME               "Name:"     " Nom"          fails two checks
//   2 MISSING            "Open"      (none)          missing
//   3 DONE               "Done"      "Fait"          nothing
//   4 SAVE               "Save %s"   "Enregistrer"   fails a check
//   5 QUIT               "Quit"      "Quitter"       made from "Exit": outdated
//   6 HELP               "Help"      "Aide"          in conflict
const char* const english = "\nOK OK\nNAME Name:\nMISSING Open\nDONE Done\nSAVE Save %s\nQUIT Quit\nHELP Help\n";
const char* const french = "\nOK OK\nNAME  Nom\nDONE Fait\nSAVE Enregistrer\nQUIT Quitter\nHELP Aide\n";
const char* const record = "torvel-record 1\nQUIT made Exit\nHELP made Help\nHELP theirs Assistance\nHELP base Aide\n";

class AccessibleCell : public WindowTest {
protected:
    QAccessibleInterface* cellOf(int row, int column) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
        if (!table || !table->tableInterface()) return nullptr;
        return table->tableInterface()->cellAt(row, column);
    }
    QString name(int row, int column = 2) const {
        QAccessibleInterface* cell = cellOf(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
    }
    QString description(int row, int column = 2) const {
        QAccessibleInterface* cell = cellOf(row, column);
        return cell ? cell->text(QAccessible::Description) : QStringLiteral("(no cell)");
    }
};

TEST_F(AccessibleCell, EachTranslationSaysItsTextAndItsStatesInWords) {
    folder.write(".French.record", record);
    startInFrench(english, french);
    const struct {
        const char* name;
        int row;
        QString text;
        QString states;
    } cases[] = {
        {"unchanged", 0, "OK", "unchanged"},
        {"two checks, each once", 1, " Nom", "fails a check: leading spaces differ, final punctuation differs"},
        {"missing", 2, "empty", "missing"},
        {"translated", 3, "Fait", ""},
        {"placeholders", 4, "Enregistrer", "fails a check: placeholders differ"},
        {"outdated", 5, "Quitter", "outdated"},
        {"in conflict", 6, "Aide", "in conflict"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(name(c.row), c.text);
        EXPECT_EQ(description(c.row), c.states);
    }
    // The other columns are read as they show, with nothing more to say.
    EXPECT_EQ(name(2, 0), "MISSING");
    EXPECT_EQ(name(2, 1), "Open");
    EXPECT_EQ(description(2, 0), "");
    EXPECT_EQ(description(2, 1), "");
}

// The words are asked anew each time: they follow an acceptance and an edit
// of the same cell.
TEST_F(AccessibleCell, TheWordsFollowAcceptingAndEditing) {
    startInFrench(english, french);
    click(0, 2);
    key(Qt::Key_A, ctrlShift);
    EXPECT_EQ(description(0), "unchanged, accepted");
    click(4, 2);
    key(Qt::Key_A, ctrlShift);
    EXPECT_EQ(description(4), "accepted") << "an accepted entry's checks are not asked";

    click(2, 2);
    key(Qt::Key_F2);
    type("Ouvrir");
    key(Qt::Key_Return);
    EXPECT_EQ(name(2), "Ouvrir");
    EXPECT_EQ(description(2), "");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name(2), "empty");
    EXPECT_EQ(description(2), "missing");
}

// Before a language is chosen the translation column holds no file's texts:
// nothing is missing, and an empty cell is just empty.
TEST_F(AccessibleCell, NothingIsSaidOfTranslationsBeforeALanguage) {
    folder.write("English.txt", english);
    folder.write("French.txt", french);
    start();
    EXPECT_EQ(name(2), "");
    EXPECT_EQ(description(2), "");
    EXPECT_EQ(name(0, 0), "OK");
}

// A screen reader asks for the cells it reads: the words of one cell check
// that row alone, however long the table.
TEST_F(AccessibleCell, TheWordsOfOneCellReadOnlyItsRow) {
    std::string manyEnglish = "\n", manyFrench = "\n";
    for (int i = 0; i < 2000; ++i) {
        manyEnglish += "ROW" + std::to_string(i) + " Save %s now\n";
        manyFrench += "ROW" + std::to_string(i) + " Enregistrer maintenant\n";
    }
    startInFrench(manyEnglish, manyFrench);
    auto* translations = static_cast<torvel::ui::TranslationModel*>(model());
    const std::size_t before = translations->checkedBytes();
    EXPECT_EQ(description(1500), "fails a check: placeholders differ");
    EXPECT_LE(translations->checkedBytes() - before, 4 * (sizeof("Save %s now") + sizeof("Enregistrer maintenant")));
}

}  // namespace
