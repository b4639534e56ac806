/*
 * Drives the window's find bar with key presses and clicks, then reads back the current cell, the
 * focus and the count text. The fixture writes three small language files, starts the window and
 * chooses French; the last test builds a long table of its own instead. Tests first click a known
 * row, because a search begins at the current row and wraps round the table. The count shows a
 * position when the current cell is a match, and only a total when it is not.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QLineEdit>

using namespace torvel::test;

namespace {

// Rows, in model order:  English          French
//   0 OPEN_FILE          "Open file"      "Ouvrir le fichier"
//   1 SAVE               "Save"           "Enregistrer"
//   2 CLOSE              "Close"          "Fermer"
//   3 OPEN_ALL           "Open all"       "Tout ouvrir"
//   4 QUIT               "Quit"           (none)
//   5 RECENT             "Recent files"   "Fichiers récents"
class Find : public WindowTest {
protected:
    void SetUp() override {
        folder.write("English.txt",
                     "\nOPEN_FILE Open file\nSAVE Save\nCLOSE Close\nOPEN_ALL Open all\nQUIT Quit\nRECENT Recent files\n");
        // The literal is split after \xa9 because a hex escape takes in all the hex digits that
        // follow it: unsplit, the "c" and "e" of "cents" would become part of the escape.
        folder.write("French.txt", "\nOPEN_FILE Ouvrir le fichier\nSAVE Enregistrer\nCLOSE Fermer\n"
                                   "OPEN_ALL Tout ouvrir\nRECENT Fichiers r\xc3\xa9" "cents\n");
        folder.write("German.txt", "\nQUIT Beenden\n");
        start();
        chooseLanguage("French");
    }
    QLineEdit* findText() const { return findBar()->findChild<QLineEdit*>(QStringLiteral("findText")); }
    // ASSERT_EQ returns from this helper alone: when the focus is elsewhere the typing is skipped,
    // but the calling test runs on.
    void openAndType(const QString& text) {
        key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), findText());
        type(text);
    }
};

// From row 1 the search reaches row 5 before it could wrap to row 0, hence "2 of 2". "FICHiers"
// then rules out row 0, whose "fichier" has no "s", so the count falls to "1 of 1" while the cell
// stays.
TEST_F(Find, TypingGoesToTheFirstMatchFromTheCurrentRowAndKeepsItWhileItMatches) {
    click(1, 2);
    EXPECT_FALSE(findBar()->isVisible());
    openAndType("FICH");  // the translations of rows 0 and 5, letter case ignored
    EXPECT_TRUE(findBar()->isVisible());
    EXPECT_EQ(current(), index(5, 2));
    EXPECT_EQ(selection(), "5,2");
    EXPECT_EQ(findCount(), "2 of 2");
    EXPECT_EQ(QApplication::focusWidget(), findText());  // typing goes on in the bar

    type("iers");
    EXPECT_EQ(current(), index(5, 2));
    EXPECT_EQ(findCount(), "1 of 1");

    // A text without a match changes only the count; the current cell stays on the last match
    // found.
    type("x");
    EXPECT_EQ(findCount(), "No match");
    EXPECT_EQ(current(), index(5, 2));
}

TEST_F(Find, IdentifiersAndEnglishTextsAreSearchedToo) {
    click(0, 2);
    openAndType("quit");
    EXPECT_EQ(current(), index(4, 2));
    // Without clearing, the new keys would be added to "quit". "_all" is found only in the
    // identifier OPEN_ALL, as the English text has a space there.
    findText()->clear();
    type("_all");
    EXPECT_EQ(current(), index(3, 2));
    EXPECT_EQ(findCount(), "1 of 1");
}

TEST_F(Find, EnterAndF3GoToTheNextMatchShiftToThePreviousWrappingAtTheEnds) {
    click(1, 2);
    openAndType("open");  // rows 0 and 3
    ASSERT_EQ(currentRow(), 3);
    // The steps depend on their order, each starting from the row the one before it reached: 3, 0,
    // 3, 0, 3, 0.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        const char* count;
    } steps[] = {
        {Qt::Key_Return, {}, 0, "1 of 2"},                         // wraps past the last
        {Qt::Key_F3, {}, 3, "2 of 2"},
        {Qt::Key_Enter, Qt::KeypadModifier, 0, "1 of 2"},
        {Qt::Key_Return, Qt::ShiftModifier, 3, "2 of 2"},          // wraps before the first
        {Qt::Key_F3, Qt::ShiftModifier, 0, "1 of 2"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        key(step.key, step.modifiers);
        EXPECT_EQ(current(), index(step.row, 2));
        EXPECT_EQ(findCount(), step.count);
    }
}

TEST_F(Find, EscClosesTheBarAndF3OpensItAgainOnTheSameText) {
    click(1, 2);
    openAndType("open");
    key(Qt::Key_Escape);
    EXPECT_FALSE(findBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grid());
    EXPECT_EQ(current(), index(3, 2));

    // F3 on the closed bar also moves on: from row 3 it wraps to row 0, the first of the two
    // matches.
    key(Qt::Key_F3);
    EXPECT_TRUE(findBar()->isVisible());
    EXPECT_EQ(current(), index(0, 2));
    EXPECT_EQ(findCount(), "1 of 2");

    // Ctrl+F again selects the text, so typing replaces it.
    key(Qt::Key_Escape);
    openAndType("save");
    EXPECT_EQ(findText()->text(), "save");
    EXPECT_EQ(current(), index(1, 2));
}

TEST_F(Find, TheCountFollowsEditsAndMovesOfTheCurrentCell) {
    click(1, 2);
    openAndType("fich");
    ASSERT_EQ(findCount(), "2 of 2");
    // Row 0 stops matching, so row 5 is the only match left; "Fiche" in row 2 then puts a new
    // match before it, and the current cell becomes the second of two without moving.
    ASSERT_TRUE(model()->setData(index(0, 2), "Ouvrir"));
    EXPECT_EQ(findCount(), "1 of 1");
    ASSERT_TRUE(model()->setData(index(2, 2), "Fiche"));
    EXPECT_EQ(findCount(), "2 of 2");

    // Off the matches there is no position to show, only the total. F3 searches on from row 1 and
    // so finds row 2, not row 5.
    click(1, 2);  // no match there
    EXPECT_EQ(findCount(), "2 matches");
    key(Qt::Key_F3);
    EXPECT_EQ(current(), index(2, 2));
    EXPECT_EQ(findCount(), "1 of 2");
}

TEST_F(Find, TheMatchesFollowAReloadOrAnotherLanguage) {
    click(1, 2);
    openAndType("beenden");
    EXPECT_EQ(findCount(), "No match");
    chooseLanguage("German");
    // A change of language recounts without moving to the match: "1 match" instead of "1 of 1"
    // means that the current cell is not on it.
    EXPECT_EQ(findCount(), "1 match");
    folder.write("German.txt", "\nQUIT Ende\n");
    action("Reload1")->trigger();
    EXPECT_EQ(findCount(), "No match");
}

// Uses the plain window fixture, so that it can write 300 rows before starting; row 287 must be
// out of view first, or the test would not show any scrolling.
TEST_F(WindowTest, FindScrollsAFarMatchIntoView) {
    std::string english = "\n";
    for (int i = 0; i < 300; ++i) english += "ROW_" + std::to_string(i) + " Text " + std::to_string(i) + "\n";
    folder.write("English.txt", english);
    start();
    click(0, 2);
    ASSERT_FALSE(isVisible(287, 2));
    key(Qt::Key_F, Qt::ControlModifier);
    type("row_287");
    EXPECT_EQ(current(), index(287, 2));
    EXPECT_TRUE(isVisible(287, 2));
    // With a single match, going to the previous one wraps back to the same row, which must stay
    // in view.
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(isVisible(287, 2));
}

}  // namespace
