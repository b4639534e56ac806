// How the grid paints and edits a cell. Painting reads the cell's states
// from the model (TranslationModel::CellStateRole) and takes every colour
// from CellPalette: the cell's background, its text at 2 pixels from the left
// and top edges (clipped to the cell and cut as the view's text elide mode
// says; bold for an identifier), the mark of its state in the top right
// corner, an outdated entry's bar down its left edge (the text moved right
// of it), then the focus rectangle on the current cell. An owner's draw-cell
// handler, when there is one, is handed the prepared canvas in place of
// drawCell. Editing is a line edit that writes every change into the cell at
// once; a paste is written as one, after its cell is scrolled into view.
#pragma once

#include "ui/grid/CellPalette.h"

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QPainter;

namespace torvel::ui {

// What a cell is painted with: the font, the brush (the cell's background)
// and the font colour, chosen for this cell from its states; and the cell's
// text as the view shows it, with its states.
struct GridCanvas {
    QPainter& painter;
    QFont font;
    QColor brush;
    QColor fontColor;
    QString cellText;
    CellStates states;
    // How a text too long for its cell is cut: with an ellipsis on a grid
    // that elides.
    Qt::TextElideMode elide = Qt::ElideNone;
    // Ranges [start, end) of the text that textRect draws, painted behind
    // it in `highlightColor` (the text over them in a colour that reads on
    // it): the find bar's matches.
    std::vector<std::pair<int, int>> highlights;
    QColor highlightColor;
    // Ranges [start, end) of the text that textRect draws with a red wavy
    // line under them: the misspelt words.
    std::vector<std::pair<int, int>> misspellings;

    void fillRect(const QRect& rect);
    // Draws `text` with its top left corner at (x, y), clipped to `clip`; a
    // text that does not fit is cut as `elide` says, 2 pixels short of the
    // right edge.
    void textRect(const QRect& clip, int x, int y, const QString& text);
    // A right triangle of `color` in the top right corner of `rect`, its two
    // short sides `size` pixels long.
    void markCorner(const QRect& rect, const QColor& color, int size);
    // A check mark two pixels thick, 8 wide and 7 high, in the top right
    // corner of `rect`.
    void markTick(const QRect& rect, const QColor& color);
    // A bar of `color`, `width` pixels wide, down the left edge of `rect`.
    void markBar(const QRect& rect, const QColor& color, int width);
    // Dashes of `color`, `height` pixels high, along the bottom edge of `rect`,
    // from its left edge: 6 pixels drawn, 3 left.
    void markDashes(const QRect& rect, const QColor& color, int height);
};

class SpellingLineEdit;

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The width of an outdated entry's bar.
    static constexpr int outdatedBarWidth = 3;
    // The height of the dashes of an entry in conflict.
    static constexpr int conflictDashHeight = 3;
    // Where a cell's text starts, in pixels from its left edge: right of the
    // outdated bar when there is one.
    static int textIndent(CellStates states) {
        return states.testFlag(CellState::Outdated) ? 2 + outdatedBarWidth : 2;
    }

    using DrawCell = std::function<void(GridCanvas& canvas, const QModelIndex& index, const QRect& rect)>;

    explicit GridDelegate(QObject* parent = nullptr);
    // The owner's draw-cell handler, called in place of drawCell.
    void setDrawCell(DrawCell drawCell) { drawCell_ = std::move(drawCell); }
    // Paints a cell on its prepared canvas: the background, the text and
    // the mark of its states.
    void drawCell(GridCanvas& canvas, const QRect& rect) const;
    // The ranges of a cell's text to highlight; asked only for the cells painted.
    using Highlights = std::function<std::vector<std::pair<int, int>>(const QString& text)>;
    void setHighlights(Highlights highlights) { highlights_ = std::move(highlights); }
    // The misspelt ranges of a cell's text; asked only for the cells painted.
    using Misspellings = std::function<std::vector<std::pair<int, int>>(const QModelIndex& index, const QString& text)>;
    void setMisspellings(Misspellings misspellings) { misspellings_ = std::move(misspellings); }
    // Called on each new editor, for what it needs of its cell.
    using EditorSetup = std::function<void(SpellingLineEdit& editor, const QModelIndex& index)>;
    void setEditorSetup(EditorSetup setup) { editorSetup_ = std::move(setup); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    static void takeBack(QLineEdit& editor, const QString& kept);

    const CellPalette& palette_ = CellPalette::standard();
    DrawCell drawCell_;
    Highlights highlights_;
    Misspellings misspellings_;
    EditorSetup editorSetup_;
    bool pasting_ = false;
};

}  // namespace torvel::ui
