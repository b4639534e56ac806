#include "ui/grid/GridDelegate.h"

#include "ui/grid/SpellingLineEdit.h"
#include "ui/grid/SpellingUnderline.h"
#include "ui/grid/TranslationModel.h"

#include "data/table/TranslationTable.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

#include <algorithm>
#include <climits>

namespace torvel::ui {

void GridCanvas::fillRect(const QRect& rect) {
    painter.fillRect(rect, brush);
}

void GridCanvas::textRect(const QRect& clip, int x, int y, const QString& text) {
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    const QFontMetrics metrics(font);
    for (const auto& [start, end] : highlights) {
        const int left = x + metrics.horizontalAdvance(text.left(start));
        painter.fillRect(QRect(left, y, metrics.horizontalAdvance(text.mid(start, end - start)), metrics.height()),
                         highlightColor);
    }
    painter.setFont(font);
    painter.setPen(fontColor);
    const QString shown = elide == Qt::ElideNone ? text : metrics.elidedText(text, elide, clip.right() - 1 - x);
    painter.drawText(QPoint(x, y + metrics.ascent()), shown);
    // The text over a match is drawn again in a colour that reads on the
    // match's colour, which the text's own may not (white on light cyan).
    const QColor overMatch = CellPalette::readableText(fontColor, highlightColor);
    if (overMatch != fontColor && !highlights.empty()) {
        painter.setPen(overMatch);
        for (const auto& [start, end] : highlights) {
            const int left = x + metrics.horizontalAdvance(text.left(start));
            painter.save();
            painter.setClipRect(
                QRect(left, y, metrics.horizontalAdvance(text.mid(start, end - start)), metrics.height()),
                Qt::IntersectClip);
            painter.drawText(QPoint(x, y + metrics.ascent()), shown);
            painter.restore();
        }
    }
    for (const auto& [start, end] : misspellings)
        drawMisspelling(painter, x + metrics.horizontalAdvance(text.left(start)),
                        x + metrics.horizontalAdvance(text.left(end)) - 1, y + metrics.ascent() + 1);
    painter.restore();
}

void GridCanvas::markCorner(const QRect& rect, const QColor& color, int size) {
    // Filled as whole pixels, so its edge is crisp on any background.
    for (int row = 0; row < size; ++row)
        painter.fillRect(QRect(rect.right() - (size - 1 - row), rect.top() + row, size - row, 1), color);
}

void GridCanvas::markTick(const QRect& rect, const QColor& color) {
    const QPoint corner(rect.right() - 8, rect.top() + 1);
    auto dot = [&](int x, int y) { painter.fillRect(QRect(corner + QPoint(x, y), QSize(1, 2)), color); };
    for (int i = 0; i < 3; ++i) dot(i, 3 + i);      // the short stroke, down to the right
    for (int i = 1; i < 6; ++i) dot(2 + i, 5 - i);  // the long stroke, up to the right
}

void GridCanvas::markBar(const QRect& rect, const QColor& color, int width) {
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
}

void GridCanvas::markDashes(const QRect& rect, const QColor& color, int height) {
    constexpr int dash = 6;
    constexpr int gap = 3;
    for (int x = rect.left(); x <= rect.right(); x += dash + gap)
        painter.fillRect(QRect(x, rect.bottom() + 1 - height, std::min(dash, rect.right() + 1 - x), height), color);
}

GridDelegate::GridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

namespace {

// The short sides of the orange corner of a translation that fails a check.
constexpr int checkMarkSize = 7;

bool isCurrent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->currentIndex() == index;
}

// A dotted frame that inverts what lies beneath it, so it shows on any mark.
void drawFocusRect(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The current cell is drawn as selected.
    const bool selected = (option.state & QStyle::State_Selected) || isCurrent(option, index);
    const auto states = CellStates::fromInt(index.data(TranslationModel::CellStateRole).toInt());
    GridCanvas canvas{*painter,
                      option.font,
                      palette_.background(states, selected, option.palette),
                      palette_.text(states, selected, option.palette),
                      index.data(Qt::DisplayRole).toString(),
                      states,
                      option.textElideMode,
                      {},
                      palette_.findMatch,
                      {}};
    if (index.column() == data::IdentColumn) canvas.font.setBold(true);
    if (highlights_) canvas.highlights = highlights_(canvas.cellText);
    if (misspellings_) canvas.misspellings = misspellings_(index, canvas.cellText);
    if (drawCell_) drawCell_(canvas, index, option.rect);
    else drawCell(canvas, option.rect);
    if (option.state & QStyle::State_HasFocus) drawFocusRect(*painter, option.rect);
}

// An accepted entry fails on purpose: its own mark takes the corner. An
// outdated one may be yellow or fail a check too: its bar takes another edge,
// and a conflict's dashes the bottom one, under the text.
void GridDelegate::drawCell(GridCanvas& canvas, const QRect& rect) const {
    canvas.fillRect(rect);
    if (canvas.states.testFlag(CellState::Outdated))
        canvas.markBar(rect, palette_.outdatedMark(canvas.brush), outdatedBarWidth);
    if (canvas.states.testFlag(CellState::Conflicted))
        canvas.markDashes(rect, palette_.conflictMark(canvas.brush), conflictDashHeight);
    canvas.textRect(rect, rect.left() + textIndent(canvas.states), rect.top() + 2, canvas.cellText);
    if (canvas.states.testFlag(CellState::Accepted))
        canvas.markTick(rect, palette_.accepted);
    else if (canvas.states.testFlag(CellState::FailsCheck))
        canvas.markCorner(rect, palette_.failedCheck, checkMarkSize);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new SpellingLineEdit(parent);
    editor->setFrame(false);
    // The line edit's own limit (32767) would cut longer texts on closing.
    editor->setMaxLength(INT_MAX);
    if (editorSetup_) editorSetup_(*editor, index);
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, editor, [this, editor, cell](const QString& text) {
        const QString clean = TranslationModel::withoutLineBreaks(text);
        if (clean != text) {
            const int cursor = editor->cursorPosition();
            editor->setText(clean);
            editor->setCursorPosition(static_cast<int>(TranslationModel::withoutLineBreaks(text.left(cursor)).size()));
        }
        const int role = pasting_ ? TranslationModel::PasteRole : Qt::EditRole;
        if (cell.isValid() && !const_cast<QAbstractItemModel*>(cell.model())->setData(cell, clean, role))
            takeBack(*editor, cell.data(Qt::EditRole).toString());
    });
    return editor;
}

// A refused change leaves the editor with the cell's text, and the cursor
// where the change began.
void GridDelegate::takeBack(QLineEdit& editor, const QString& kept) {
    const auto grown = editor.text().size() - kept.size();
    const auto cursor = std::clamp<qsizetype>(editor.cursorPosition() - grown, 0, kept.size());
    editor.setText(kept);
    editor.setCursorPosition(static_cast<int>(cursor));
}

// The editor's paste key is taken here, so that the change it makes is
// known as a paste. The editor may have been scrolled out of sight; the
// user sees the cell the paste goes into.
bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(object);
    if (!line || line->isReadOnly() || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return QStyledItemDelegate::eventFilter(object, event);
    if (auto* view = qobject_cast<QAbstractItemView*>(parent())) view->scrollTo(view->currentIndex());
    pasting_ = true;
    line->paste();
    pasting_ = false;
    return true;
}

// The cell follows the editor on every change; giving the editor its own
// text back would move its cursor and forget its undo steps.
void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (line && line->text() != text) line->setText(text);
}

}  // namespace torvel::ui
