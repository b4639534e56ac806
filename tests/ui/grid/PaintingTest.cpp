#include "WindowFixture.h"

#include <QApplication>
#include <QPalette>

using namespace torvel::test;

namespace {

const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);

// Rows, in model order:        English        French
//   0 MISSING                  "Text"         (none)        red
//   1 SAME                     "Same"         "Same"        yellow
//   2 CASE                     "Word"         "word"        no mark
//   3 SPACE                    "Text"         " "           no mark
//   4 (empty identifier)       "Blank text"   (none)        no mark
//   5 (empty line)             ""             (none)        yellow
//   6 DONE                     "Done"         "Fait"        no mark
class Painting : public WindowTest {
protected:
    void SetUp() override {
        folder.write("English.txt", "\nMISSING Text\nSAME Same\nCASE Word\nSPACE Text\n Blank text\n\nDONE Done\n");
        folder.write("French.txt", "\nSAME Same\nCASE word\nSPACE  \nDONE Fait\n");
        start();
        click(6, 2);
    }
    QColor base() const { return grid()->palette().color(QPalette::Active, QPalette::Base); }
    QColor highlight() const { return grid()->palette().color(QPalette::Active, QPalette::Highlight); }
    // Pixels inside the cell, clear of its focus frame, that are bluish:
    // text in the highlight-text colour (white) on yellow shows as such.
    int bluishPixels(int row, int column) const {
        const QImage image = grabGrid();
        const QRect inside = grid()->visualRect(index(row, column)).adjusted(2, 2, -2, -2);
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) count += image.pixelColor(x, y).blue() > 128;
        return count;
    }
    int darkPixels(int row, int column) const {
        const QImage image = grabGrid();
        const QRect inside = grid()->visualRect(index(row, column)).adjusted(1, 1, -1, -1);
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) count += image.pixelColor(x, y).lightness() < 128;
        return count;
    }
};

TEST_F(Painting, NoMarksBeforeALanguageIsChosen) {
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(background(row, 2), base());
    }
}

TEST_F(Painting, MissingTranslationsAreRedAndUnchangedOnesYellow) {
    chooseLanguage("French");
    const QColor expected[] = {red, yellow, base(), base(), base(), yellow};
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(background(row, 2), expected[row]);
    }
}

TEST_F(Painting, MarksReplaceTheSelectionHighlight) {
    chooseLanguage("French");
    ASSERT_EQ(QApplication::palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
    EXPECT_EQ(background(6, 2), highlight());
    EXPECT_EQ(bluishPixels(1, 2), 0);  // black text on yellow

    click(0, 2);
    EXPECT_EQ(background(0, 2), red);
    click(1, 2);
    EXPECT_EQ(background(1, 2), yellow);
    EXPECT_EQ(bluishPixels(1, 2), 0);  // never white on yellow
}

// White on yellow cannot be read: a selected mark keeps the normal text
// colour, and the dotted focus frame still shows on it.
TEST_F(Painting, TheTextOfASelectedMarkIsInTheNormalTextColour) {
    chooseLanguage("French");
    const int unselected = darkPixels(1, 2);
    ASSERT_GT(unselected, 0);
    click(1, 2);
    const QImage image = grabGrid();
    const QRect rect = grid()->visualRect(index(1, 2));
    int frame = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) frame += image.pixelColor(x, rect.top()) != yellow;
    EXPECT_GT(frame, rect.width() / 4) << "the focus frame";
    EXPECT_EQ(darkPixels(1, 2), unselected) << "the same dark text as when not selected";
}

TEST_F(Painting, IdentifiersAreBold) {
    folder.write("English.txt", "\nMMMM MMMM\n");
    start();
    const int identifier = darkPixels(0, 0);
    const int english = darkPixels(0, 1);
    EXPECT_GT(english, 0);
    EXPECT_GT(identifier, english * 5 / 4);
}

}  // namespace
