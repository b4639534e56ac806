// The grid follows the desktop's palette and stays readable on it: under a
// light, a dark and a high-contrast palette, the text of every cell state
// (yellow, selected, selected yellow, a failed check's corner, an accepted
// entry's tick, an outdated entry's bar, a conflict's dashes, a find match)
// reads at 4.5:1 at least against what is behind it, measured on grabbed
// images; and the red and yellow marks stay red and yellow.
#include "WindowFixture.h"

#include "ui/grid/CellPalette.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include <map>

using namespace torvel::test;
using torvel::ui::CellPalette;

namespace {

constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Rows, in model order:  English     French          painted
//   0 OK                 "OK"        "OK"            yellow
//   1 NAME               "Name:"     "Nom"           orange corner
//   2 MISSING            "Open"      (none)          red
//   3 DONE               "Done"      "Fait"          plain
//   4 SAVE               "Save %s"   "Enregistrer"   accepted: a tick
//   5 QUIT               "Quit"      "Quitter"       outdated: a bar
//   6 HELP               "Help"      "Aide"          in conflict: dashes
const char* const english = "\nOK OK\nNAME Name:\nMISSING Open\nDONE Done\nSAVE Save %s\nQUIT Quit\nHELP Help\n";
const char* const french = "\nOK OK\nNAME Nom\nDONE Fait\nSAVE Enregistrer\nQUIT Quitter\nHELP Aide\n";
const char* const record = "torvel-record 1\nQUIT made Exit\nHELP made Help\nHELP theirs Assistance\nHELP base Aide\n";

QPalette lightPalette() {
    return QApplication::style()->standardPalette();
}

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

QPalette highContrastPalette() {
    QPalette contrast;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        contrast.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) contrast.setColor(role, Qt::white);
    contrast.setColor(QPalette::Highlight, QColor(26, 235, 255));
    contrast.setColor(QPalette::HighlightedText, Qt::black);
    return contrast;
}

struct Measured {
    QColor behind;
    QColor text;
    double contrast = 0;
};

// What is behind is the colour most pixels of the area have; the text's
// colour is the one that stands out most from it (the core of a stroke,
// where smoothing has not mixed it with what is behind).
Measured measure(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (const auto& [colour, count] : counts)
        if (count > mostCount) most = colour, mostCount = count;
    Measured measured{QColor(most), QColor(most), 1.0};
    for (const auto& [colour, count] : counts) {
        const double ratio = CellPalette::contrast(QColor(colour), measured.behind);
        if (ratio > measured.contrast) measured = {measured.behind, QColor(colour), ratio};
    }
    return measured;
}

class Contrast : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        kept = QApplication::palette();
        const std::string name = GetParam();
        QApplication::setPalette(name == "light" ? lightPalette() : name == "dark" ? darkPalette() : highContrastPalette());
        folder.write(".French.record", record);
        startInFrench(english, french);
        click(4, 2);
        key(Qt::Key_A, ctrlShift);
        click(3, 2);
    }
    void TearDown() override {
        form.reset();
        QApplication::setPalette(kept);
    }
    // The cell's inside, clear of the focus frame, the grid's lines and the
    // marks: the outdated bar on the left, the corner's mark on the right,
    // the dashes along the bottom.
    Measured textOf(int row, int column = 2) const {
        const QRect cell = grid()->visualRect(index(row, column));
        return measure(grabGrid(), cell.adjusted(7, 2, -11, -4));
    }
    QColor markOf(int row) const { return background(row, 2); }

    QPalette kept;
};

TEST_P(Contrast, EveryCellStateReadsOnItsBackground) {
    const struct {
        const char* name;
        int row;
    } cases[] = {
        {"yellow", 0}, {"orange corner", 1}, {"selected", 3}, {"accepted", 4}, {"outdated", 5}, {"in conflict", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Measured measured = textOf(c.row);
        EXPECT_GE(measured.contrast, CellPalette::minimumTextContrast)
            << measured.text.name().toStdString() << " on " << measured.behind.name().toStdString();
        EXPECT_NE(measured.contrast, 1.0) << "no text was found in the cell";
    }
    click(0, 2);
    const Measured selectedYellow = textOf(0);
    EXPECT_GE(selectedYellow.contrast, CellPalette::minimumTextContrast)
        << "selected yellow: " << selectedYellow.text.name().toStdString() << " on "
        << selectedYellow.behind.name().toStdString();
}

TEST_P(Contrast, RedStaysRedAndYellowStaysYellow) {
    const QColor red = markOf(2);
    const QColor yellow = markOf(0);
    EXPECT_TRUE(red.hsvHue() <= 10 || red.hsvHue() >= 350) << red.name().toStdString();
    EXPECT_GE(red.hsvSaturation(), 200);
    EXPECT_NEAR(yellow.hsvHue(), 60, 10) << yellow.name().toStdString();
    EXPECT_GE(yellow.hsvSaturation(), 200);
    click(0, 2);
    EXPECT_NEAR(markOf(0).hsvHue(), 60, 10) << "selected, it stays yellow";
}

// The find bar's match is painted behind the text: the text over it reads
// on the match's colour whatever the palette's text colour is.
TEST_P(Contrast, TextOverAFindMatchReads) {
    key(Qt::Key_F, Qt::ControlModifier);
    type("Quit");
    const QRect cell = grid()->visualRect(index(5, 1));
    const QFontMetrics metrics(grid()->font());
    const QRect match(cell.left() + 2, cell.top() + 2, metrics.horizontalAdvance(QStringLiteral("Quit")), metrics.height());
    const Measured measured = measure(grabGrid(), match.adjusted(1, 0, -1, 0));
    EXPECT_EQ(measured.behind, CellPalette::standard().findMatch);
    EXPECT_GE(measured.contrast, CellPalette::minimumTextContrast)
        << measured.text.name().toStdString() << " on " << measured.behind.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, Contrast, testing::Values("light", "dark", "highContrast"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
