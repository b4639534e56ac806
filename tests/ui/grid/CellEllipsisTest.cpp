/*
 * Checks how the grid shows texts too long for their cells: painted with an ellipsis at the cut,
 * and told whole in a tooltip. The painting is judged from a grabbed image by the height of the
 * rightmost ink, which is low for a dot and as tall as the letter for an "M". Tooltips are asked
 * for with a help event or read from the model's tooltip role.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

using namespace torvel::test;

namespace {

// Rows, in model order:  English                     French
//   0 a long identifier  a long text of "M"s         the same text (yellow)
//   1 SHORT              "MMM"                       "MMM" (yellow)
class CellEllipsis : public WindowTest {
protected:
    // The same string serves as both files, so each translation equals its English text and is
    // marked yellow.
    void SetUp() override {
        longText = std::string(80, 'M');
        longIdent = std::string(40, 'W');
        const std::string english = "\n" + longIdent + " " + longText + "\nSHORT MMM\n";
        startInFrench(english, english);
    }
    // The text's rightmost columns of ink in the cell, as (top, bottom) of
    // the ink in them: an ellipsis is three dots on the baseline, a cut "M"
    // is as tall as the letter.
    int inkHeightAtTheRight(int row, int column) const {
        const QImage image = grabGrid();
        const QRect rect = grid()->visualRect(index(row, column)).adjusted(1, 1, -1, -1);
        // The background is sampled inside the cell itself, near its top right corner, so the same
        // test for ink works on plain and yellow cells.
        const QColor background = image.pixelColor(rect.right() - 1, rect.top() + 1);
        auto inkAt = [&](int x, int y) { return image.pixelColor(x, y) != background; };
        int right = rect.right();
        auto columnHasInk = [&](int x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                if (inkAt(x, y)) return true;
            return false;
        };
        while (right > rect.left() && !columnHasInk(right)) --right;
        // The bounds start crossed over, so that the first ink pixel sets both. A cell without ink
        // leaves them crossed and gives 2 minus the height of the rectangle, for example -18 for
        // 20 pixels.
        int top = rect.bottom(), bottom = rect.top();
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (inkAt(right, y)) top = std::min(top, y), bottom = std::max(bottom, y);
        return bottom - top + 1;
    }
    int letterHeight() const { return grid()->fontMetrics().capHeight(); }
    // Sending the event directly gives the tip at once, without waiting for the mouse to rest. The
    // position is needed twice, in viewport and in screen coordinates.
    QString tooltip(int row, int column) const {
        const QPoint at = grid()->visualRect(index(row, column)).center();
        QHelpEvent event(QEvent::ToolTip, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    std::string longText;
    std::string longIdent;
};

TEST_F(CellEllipsis, ACutTextEndsInAnEllipsis) {
    // The current cell starts on row 0's translation; moving it away lets that cell be measured in
    // its yellow marking, not as selected.
    click(1, 2);
    const struct {
        const char* name;
        int column;
    } cells[] = {{"identifier", 0}, {"English", 1}, {"translation, marked yellow", 2}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(inkHeightAtTheRight(0, c.column), letterHeight() / 2);
    }
    EXPECT_GE(inkHeightAtTheRight(1, 1), letterHeight()) << "a text that fits ends in its last letter";
}

TEST_F(CellEllipsis, TheIdentifierAndEnglishCellsTellTheirWholeText) {
    EXPECT_TRUE(tooltip(0, 1).contains(QString::fromStdString(longText)));
    EXPECT_TRUE(tooltip(0, 0).contains(QString::fromStdString(longIdent)));
    EXPECT_TRUE(index(1, 1).data(Qt::ToolTipRole).toString().contains("MMM"));
    // One space ends the identifier, so the second belongs to the text and must show in the tip.
    // The markup must arrive escaped, or a rich text tooltip would make the words bold and merge
    // the double space.
    folder.write("English.txt", "\nA  <b>two  spaces</b>\n");
    action("Reload1")->trigger();
    QApplication::processEvents();
    const QString tip = index(0, 1).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(" &lt;b&gt;two  spaces&lt;/b&gt;")) << tip.toStdString() << ": as it is, markup and spaces";
}

}  // namespace
