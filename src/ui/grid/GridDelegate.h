// How the grid paints and edits a cell. Painting is the grid's default
// drawing (the cell's background and its text at 2 pixels from the left and
// top edges, clipped to the cell and cut as the view's text elide mode says), then the owner's draw-cell handler on the
// same canvas, then the focus rectangle on the current cell. Editing is a
// line edit that writes every change into the cell at once; a paste is
// written as one, after its cell is scrolled into view.
#pragma once

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QPainter;

namespace torvel::ui {

// What the draw-cell handler paints with: the default drawing has set the
// font, the brush (the cell's background) and the font colour for this cell.
// `textColor` is the colour of text on an unselected cell, for a handler
// that paints a selected cell in a colour of its own.
struct GridCanvas {
    QPainter& painter;
    QFont font;
    QColor brush;
    QColor fontColor;
    QColor textColor;
    // How a text too long for its cell is cut: with an ellipsis on a grid
    // that elides.
    Qt::TextElideMode elide = Qt::ElideNone;
    // Ranges [start, end) of the text that textRect draws, painted behind
    // it in `highlightColor`: the find bar's matches.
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
};

class SpellingLineEdit;

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using DrawCell = std::function<void(GridCanvas& canvas, const QModelIndex& index, const QRect& rect)>;

    explicit GridDelegate(QObject* parent = nullptr);
    void setDrawCell(DrawCell drawCell) { drawCell_ = std::move(drawCell); }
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

    DrawCell drawCell_;
    Highlights highlights_;
    Misspellings misspellings_;
    EditorSetup editorSetup_;
    bool pasting_ = false;
};

}  // namespace torvel::ui
