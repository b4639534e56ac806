#include "WindowFixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>

using namespace torvel::test;

namespace {

const QColor orange(255, 140, 0);

// Rows, in model order:  English          French
//   0 A                  "Open %s"        "Ouvrir"              fails: placeholder
//   1 B                  "Save &As..."    "Enregistrer sous..." fails: access key
//   2 C                  "Open %s:"       "Ouvrir"              fails twice
//   3 D                  "Done"           "Fait"                passes
//   4 E                  "Missing"        (none)                red
//   5 F                  "Same %s"        "Same %s"             yellow
class CheckMark : public WindowTest {
protected:
    void SetUp() override {
        folder.write("English.txt", "\nA Open %s\nB Save &As...\nC Open %s:\nD Done\nE Missing\nF Same %s\n");
        folder.write("French.txt", "\nA Ouvrir\nB Enregistrer sous...\nC Ouvrir\nD Fait\nF Same %s\n");
        start();
    }
    // A pixel inside the corner mark, clear of the focus frame.
    QColor corner(int row) const {
        const QRect rect = grid()->visualRect(index(row, 2));
        return grabGrid().pixelColor(rect.right() - 3, rect.top() + 2);
    }
    // The tooltip as the user sees it on resting the mouse over the cell.
    QString tooltip(int row) const {
        const QPoint at = grid()->visualRect(index(row, 2)).center();
        QHelpEvent event(QEvent::ToolTip, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // A tip once shown fades out slowly, so absence is read from the model.
    bool hasTooltip(int row) const { return index(row, 2).data(Qt::ToolTipRole).isValid(); }
    QColor base() const { return grid()->palette().color(QPalette::Active, QPalette::Base); }
};

TEST_F(CheckMark, AFailingTranslationHasAnOrangeCornerAndOthersKeepTheirColours) {
    chooseLanguage("French");
    click(3, 2);
    const struct {
        int row;
        bool marked;
        QColor background;
    } rows[] = {
        {0, true, base()}, {1, true, base()}, {2, true, base()}, {4, false, QColor(255, 0, 0)}, {5, false, QColor(255, 255, 0)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(corner(r.row) == orange, r.marked);
        EXPECT_EQ(background(r.row, 2), r.background);
    }
    EXPECT_EQ(background(3, 2), grid()->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_NE(corner(3), orange);

    click(0, 2);  // selected: the mark shows on the highlight too
    EXPECT_EQ(corner(0), orange);
}

TEST_F(CheckMark, TheTooltipSaysWhatDiffersInPlainWords) {
    chooseLanguage("French");
    EXPECT_EQ(tooltip(0), "The English text has %s; the translation has none.");
    EXPECT_EQ(tooltip(1), "The English text has an access key (&); the translation has none.");
    EXPECT_EQ(tooltip(2), "The English text has %s; the translation has none.\n"
                          "The English text ends with \":\"; the translation does not.");
    for (int row : {3, 4, 5}) EXPECT_FALSE(hasTooltip(row)) << row;
}

TEST_F(CheckMark, NoMarksOrTooltipsBeforeALanguageIsChosen) {
    ASSERT_TRUE(model()->setData(index(0, 2), "Ouvrir"));
    EXPECT_NE(corner(0), orange);
    EXPECT_FALSE(hasTooltip(0));
    EXPECT_EQ(tooltip(0), "");
}

TEST_F(CheckMark, MarkAndTooltipFollowEdits) {
    chooseLanguage("French");
    click(0, 2);
    key(Qt::Key_F2);
    key(Qt::Key_End);
    type(" %s");
    key(Qt::Key_Return);
    EXPECT_NE(corner(0), orange);
    EXPECT_FALSE(hasTooltip(0));
    ASSERT_TRUE(model()->setData(index(3, 2), "Fait."));
    EXPECT_EQ(corner(3), orange);
    EXPECT_EQ(tooltip(3), "The translation ends with \".\"; the English text does not.");
}

}  // namespace
