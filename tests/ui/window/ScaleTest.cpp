// At any scale factor (QT_SCALE_FACTOR=2: the ctest entry
// window_at_scale_two runs these tests so) the rows, marks and panes grow
// with the text: no text of the grid, the status bar or the details pane is
// clipped, and the marks are drawn at the scale of the text they mark.
#include "WindowFixture.h"

#include "ui/grid/CellPalette.h"

#include <QByteArray>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

using namespace torvel::test;
using torvel::ui::CellPalette;

namespace {

// Rows, in model order: 0 TALL, its translation with accents above and
// strokes below its line ("Égypte, j'y vais"), that fails a check; 1 DONE.
const char* const english = "\nTALL Egypt, I go there:\nDONE Done\n";
const char* const french = "\nTALL Égypte, j'y vais\nDONE Fait\n";

class Scale : public WindowTest {
protected:
    qreal scale() const { return grid()->devicePixelRatioF(); }
    // A cell of the grabbed grid in the image's own (device) pixels.
    QRect deviceRect(int row, int column) const {
        const QRect cell = grid()->visualRect(index(row, column));
        return QRect((cell.topLeft() * scale()), cell.size() * scale());
    }
};

// The text's pixels (those unlike the cell's background) lie inside the
// cell, clear of its top and bottom edges, which a clipped text would touch.
TEST_F(Scale, TheGridsTextFitsItsRows) {
    startInFrench(english, french);
    click(1, 2);
    const QImage image = grabGrid();
    ASSERT_EQ(image.devicePixelRatio(), scale());
    // The ctest entry names the scale it asks for, so a scale factor the
    // platform ignored fails rather than tests scale 1 twice.
    if (const QByteArray expected = qgetenv("TORVEL_EXPECTED_SCALE"); !expected.isEmpty())
        ASSERT_EQ(scale(), expected.toDouble());
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        const QRect cell = deviceRect(0, column);
        const QRgb behind = image.pixel(cell.left() + 1, cell.center().y());
        int top = cell.bottom(), bottom = cell.top();
        // Left of the corner's mark, which takes the top right corner.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right() - 12 * scale(); ++x)
                if (image.pixel(x, y) != behind) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_LE(top, bottom) << "no text was drawn";
        EXPECT_GT(top, cell.top()) << "the text reaches the row's top edge";
        EXPECT_LT(bottom, cell.bottom() - 1) << "the text reaches the row's bottom edge";
    }
    const QFontMetrics metrics(grid()->font());
    EXPECT_GE(grid()->rowHeight(0), metrics.height() + 4);
}

// The corner of a failed check is 7 of the text's pixels on its short
// sides: 14 of the image's at scale 2.
TEST_F(Scale, TheMarksGrowWithTheScale) {
    startInFrench(english, french);
    click(1, 2);
    const QImage image = grabGrid();
    const QRect cell = deviceRect(0, 2);
    const QColor orange = CellPalette::standard().failedCheck;
    int marked = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
        if (image.pixelColor(x, cell.top()) == orange) ++marked;
    EXPECT_EQ(marked, qRound(7 * scale()));
}

// The status bar's figures and words, and the details pane's identifier,
// are as tall as their text needs.
TEST_F(Scale, StatusBarAndDetailsPaneFitTheirText) {
    startInFrench(english, french);
    click(0, 2);
    auto* bar = form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    for (const char* name : {"Progress1", "CheckStatus1"}) {
        SCOPED_TRACE(name);
        auto* label = bar->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_GE(label->contentsRect().height(), label->fontMetrics().height());
    }
    auto* progress = bar->findChild<QLabel*>(QStringLiteral("Progress1"));
    EXPECT_GE(progress->contentsRect().width(), progress->fontMetrics().horizontalAdvance(progress->text()))
        << "the figures are cut";
    auto* identifier = form->findChild<QLabel*>(QStringLiteral("DetailsIdent1"));
    EXPECT_GE(identifier->contentsRect().height(), identifier->fontMetrics().height());
}

}  // namespace

namespace {

// A first start is seen whole, however small the screen is in the window's
// pixels (at scale 2 the offscreen screen of 800 by 800 is 400 by 400).
TEST_F(Scale, TheFirstStartFitsTheScreen) {
    startInFrench(english, french);
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form->frameGeometry()))
        << "window " << form->frameGeometry().width() << 'x' << form->frameGeometry().height() << '+'
        << form->frameGeometry().x() << '+' << form->frameGeometry().y() << " on a screen of " << screen.width()
        << 'x' << screen.height();
}

}  // namespace
