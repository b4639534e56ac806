#include "WindowFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <functional>

using namespace torvel::test;

namespace {

// Rows, in model order:  English      French
//   0 A                  "One"        "Un"          done
//   1 B                  "Two"        (none)        red
//   2 C                  "Three"      "Three"       yellow
//   3 D                  "Open %s"    "Ouvrir"      fails a check
//   4 E                  "Five"       "Cinq"        done
//   5 (blank line)       ""           (none)        yellow
//   6 F                  "Six"        "Six."        fails a check
class NextToTranslate : public WindowTest {
protected:
    void SetUp() override {
        startInFrench("\nA One\nB Two\nC Three\nD Open %s\nE Five\n\nF Six\n",
                      "\nA Un\nC Three\nD Ouvrir\nE Cinq\nF Six.\n");
        click(0, 2);
    }
    static constexpr Qt::KeyboardModifiers back = Qt::ControlModifier | Qt::ShiftModifier;
};

TEST_F(NextToTranslate, CtrlJVisitsRedYellowAndFailedRowsAndWraps) {
    for (int row : {1, 2, 3, 5, 6, 1}) {
        key(Qt::Key_J, Qt::ControlModifier);
        EXPECT_EQ(current(), index(row, 2));
        EXPECT_EQ(selection(), std::to_string(row) + ",2");
    }
}

TEST_F(NextToTranslate, CtrlShiftJGoesBackAndWraps) {
    for (int row : {6, 5, 3, 2, 1, 6}) {
        key(Qt::Key_J, back);
        EXPECT_EQ(current(), index(row, 2));
    }
}

TEST_F(NextToTranslate, WorksWhileTheEditorIsOpen) {
    click(1, 2);
    type("D");
    ASSERT_TRUE(openEditor());
    type("eux");
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(current(), index(2, 2));
    EXPECT_FALSE(openEditor());
    EXPECT_EQ(cell(1, 2), "Deux");
}

TEST_F(NextToTranslate, WhenNoneIsLeftTheCellStaysAndTheProgressSaysSoUntilTheNextEdit) {
    for (const auto& [row, text] : {std::pair{1, "Deux"}, {2, "Trois"}, {3, "Ouvrir %s"}, {5, "-"}, {6, "Sixe"}})
        ASSERT_TRUE(model()->setData(index(row, 2), text));
    click(4, 2);
    for (auto modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), back}) {
        key(Qt::Key_J, modifiers);
        EXPECT_EQ(current(), index(4, 2));
        EXPECT_EQ(progress(), "Nothing left to translate");
    }
    ASSERT_TRUE(model()->setData(index(4, 2), ""));
    EXPECT_NE(progress(), "Nothing left to translate");
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(current(), index(4, 2));  // the only one left is the current row
    EXPECT_NE(progress(), "Nothing left to translate");
}

TEST_F(WindowTest, NextToTranslateNeedsALanguage) {
    folder.write("English.txt", "\nA One\nB Two\n");
    folder.write("French.txt", "\nA Un\n");
    start();
    click(0, 2);
    EXPECT_FALSE(action("NextToTranslate1")->isEnabled());
    EXPECT_FALSE(action("PreviousToTranslate1")->isEnabled());
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(current(), index(0, 2));
    EXPECT_EQ(progress(), "");
    chooseLanguage("French");
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(current(), index(1, 2));
}

TEST_F(WindowTest, NextToTranslateScrollsAFarRowIntoView) {
    std::string english = "\n", french = "\n";
    for (int i = 0; i < 300; ++i) {
        english += "ROW_" + std::to_string(i) + " Text\n";
        if (i != 280) french += "ROW_" + std::to_string(i) + " Texte\n";
    }
    startInFrench(english, french);
    click(0, 2);
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(current(), index(280, 2));
    EXPECT_TRUE(isVisible(280, 2));
}

// A jump scrolls up or down only: with the English column wider than the
// grid, scrolling to the translation would push the identifiers and English
// texts out of sight on every jump.
TEST_F(NextToTranslate, JumpsKeepTheIdentifierAndEnglishColumnsInView) {
    click(1, 2);
    type(QStringLiteral("Deux"));  // for the undo and redo below
    key(Qt::Key_Return);
    grid()->horizontalHeader()->resizeSection(1, grid()->viewport()->width() + 300);
    QApplication::processEvents();  // the scroll bar takes the new width
    QScrollBar* across = grid()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    const struct {
        const char* name;
        std::function<void()> jump;
        int row;
    } jumps[] = {
        {"Ctrl+J", [this] { key(Qt::Key_J, Qt::ControlModifier); }, 2},
        {"Ctrl+Shift+J", [this] { key(Qt::Key_J, back); }, 6},
        {"Undo", [this] { action("Undo1")->trigger(); }, 1},
        {"Ctrl+J again", [this] { key(Qt::Key_J, Qt::ControlModifier); }, 2},
        {"Redo", [this] { action("Redo1")->trigger(); }, 1},
        {"find", [this] { key(Qt::Key_F, Qt::ControlModifier); type(QStringLiteral("Cinq")); }, 4},
        {"F3", [this] { action("Find1")->trigger(); type(QStringLiteral("Six")); key(Qt::Key_F3); }, 6},
        {"the filter", [this] { key(Qt::Key_Escape); key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier); },
         3},  // F, among C, D, the blank line and F
    };
    for (const auto& step : jumps) {
        SCOPED_TRACE(step.name);
        across->setValue(0);
        step.jump();
        EXPECT_EQ(currentRow(), step.row);
        EXPECT_EQ(across->value(), 0);
    }
}

}  // namespace
