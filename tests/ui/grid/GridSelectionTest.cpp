/*
 * Checks that the current cell and the selection stay in the translation column, whichever way the
 * user tries to leave it: by click, key, Shift or drag. Each test acts on the grid through input
 * events and compares "row,column" texts. A move aimed at the left columns ends as a plain
 * selection of one translation, even where Shift or a drag would otherwise have extended it.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace torvel::test;

namespace {

// Forty entries: more than the window shows, so the grid can scroll.
class GridSelection : public WindowTest {
protected:
    void SetUp() override {
        std::string english = "\n";
        for (int i = 0; i < 40; ++i) english += "ID" + std::to_string(i) + " Text " + std::to_string(i) + "\n";
        folder.write("English.txt", english);
        start();
    }
    std::string at(const QModelIndex& index) const {
        return std::to_string(index.row()) + ',' + std::to_string(index.column());
    }
};

TEST_F(GridSelection, StartsOnTheFirstTranslation) {
    EXPECT_EQ(at(current()), "0,2");
    EXPECT_EQ(selection(), "0,2");
}

TEST_F(GridSelection, AClickOnIdentOrEnglishSelectsThatRowsTranslation) {
    for (int column : {0, 1, 2}) {
        SCOPED_TRACE(column);
        // Row and column change together (3, 4, 5), so each click has to move the current cell;
        // one that did nothing would leave the previous row and fail.
        click(column + 3, column);
        EXPECT_EQ(at(current()), std::to_string(column + 3) + ",2");
        EXPECT_EQ(selection(), std::to_string(column + 3) + ",2");
    }
}

TEST_F(GridSelection, KeysAimedAtTheLeftColumnsStayInTheTranslationColumn) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Left, Qt::ControlModifier}};
    click(4, 2);
    for (const auto& [k, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(k | modifiers).toString().toStdString());
        key(k, modifiers);
        EXPECT_EQ(at(current()), "4,2");
        EXPECT_EQ(selection(), "4,2");
    }
    // After the refused moves, Down still goes on from row 4.
    key(Qt::Key_Down);
    EXPECT_EQ(at(current()), "5,2");
}

TEST_F(GridSelection, CtrlHomeSelectsTheFirstTranslationWithoutScrolling) {
    key(Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(at(current()), "39,2");
    const int scrolled = grid()->verticalScrollBar()->value();
    // The view must have scrolled first, or the comparison at the end would hold for a grid that
    // cannot scroll at all. Ctrl+Home then selects row 0 while the view stays at the bottom.
    ASSERT_GT(scrolled, 0);
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(at(current()), "0,2");
    EXPECT_EQ(selection(), "0,2");
    EXPECT_EQ(grid()->verticalScrollBar()->value(), scrolled);
}

TEST_F(GridSelection, ShiftExtendsWithinTheTranslationColumnAndARefusedMoveShrinksIt) {
    click(2, 2);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection(), "2,2 3,2 4,2");
    // Shift+click on the English column does not extend from row 2: it selects row 6 alone and
    // makes it the new anchor, so the next Shift+click gives rows 6 to 8, not 2 to 8.
    click(6, 1, Qt::ShiftModifier);
    EXPECT_EQ(selection(), "6,2");
    click(8, 2, Qt::ShiftModifier);
    EXPECT_EQ(selection(), "6,2 7,2 8,2");
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(at(current()), "8,2");
    EXPECT_EQ(selection(), "8,2");
}

TEST_F(GridSelection, DraggingIntoTheLeftColumnsSelectsOnlyTranslations) {
    QWidget* viewport = grid()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, grid()->visualRect(index(1, 2)).center());
    QTest::mouseMove(viewport, grid()->visualRect(index(3, 2)).center());
    // The first move extends the selection within the column; this one crosses into the
    // identifiers, which drops rows 1 to 3 and leaves only row 4.
    QTest::mouseMove(viewport, grid()->visualRect(index(4, 0)).center());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, grid()->visualRect(index(4, 0)).center());
    // What a click on that row gives.
    EXPECT_EQ(at(current()), "4,2");
    EXPECT_EQ(selection(), "4,2");
    for (const QModelIndex& selected : grid()->selectionModel()->selectedIndexes())
        EXPECT_EQ(selected.column(), 2) << at(selected);
}

TEST_F(GridSelection, APressBelowTheLastRowChangesNothing) {
    // The window is made tall enough to leave empty space under row 39, and the events are
    // processed so that the new layout is in place before the row's rectangle is read. The click
    // lands three row heights below that row's centre, where there is no cell.
    form->resize(form->width(), 1400);
    QApplication::processEvents();
    click(5, 2);
    const QRect last = grid()->visualRect(index(39, 2));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
    EXPECT_EQ(at(current()), "5,2");
    EXPECT_EQ(selection(), "5,2");
}

}  // namespace
