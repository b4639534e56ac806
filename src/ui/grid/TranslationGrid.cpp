#include "ui/grid/TranslationGrid.h"

#include "ui/grid/CellPalette.h"
#include "ui/grid/TranslationModel.h"

#include "data/table/TranslationTable.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyleOptionHeader>
#include <QMouseEvent>
#include <QLabel>
#include <QScrollBar>

namespace torvel::ui {

TranslationGrid::TranslationGrid(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new GridHeader(this));
}

void GridHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    if (window()->isActiveWindow()) option->state |= QStyle::State_Active;
    option->section = logicalIndex;
    option->orientation = orientation();
    option->text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    option->textAlignment = defaultAlignment();
    option->iconAlignment = Qt::AlignVCenter;
    const int visual = visualIndex(logicalIndex);
    const int last = count() - 1;
    if (last == 0) option->position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0) option->position = QStyleOptionHeader::Beginning;
    else if (visual == last) option->position = QStyleOptionHeader::End;
    else option->position = QStyleOptionHeader::Middle;
    option->selectedPosition = QStyleOptionHeader::NotAdjacent;
}

void GridHeader::setPlaceholder(int column, const QString& text) {
    placeholderColumn_ = column;
    placeholder_ = text;
    if (!placeholderLabel_) {
        // A label over the section, so the style's header painting stays
        // as it is; the mouse goes through it to the header.
        placeholderLabel_ = new QLabel(viewport());
        placeholderLabel_->setObjectName(QStringLiteral("HeaderPlaceholder1"));
        placeholderLabel_->setAccessibleDescription(
            QCoreApplication::translate("torvel::ui::TranslationGrid", "A hint in the empty translation column"));
        placeholderLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette faded = placeholderLabel_->palette();
        faded.setColor(QPalette::WindowText, CellPalette::standard().hint(palette()));
        placeholderLabel_->setPalette(faded);
        connect(this, &QHeaderView::sectionResized, this, &GridHeader::placePlaceholder);
        connect(this, &QHeaderView::geometriesChanged, this, &GridHeader::placePlaceholder);
    }
    placePlaceholder();
}

void GridHeader::placePlaceholder() {
    if (!placeholderLabel_) return;
    const bool shown = !placeholder_.isEmpty() && placeholderColumn_ >= 0 && placeholderColumn_ < count();
    placeholderLabel_->setVisible(shown);
    if (!shown) return;
    const QRect section(sectionViewportPosition(placeholderColumn_), 0, sectionSize(placeholderColumn_),
                        viewport()->height());
    const QRect area = section.adjusted(6, 0, -6, 0);
    placeholderLabel_->setGeometry(area);
    placeholderLabel_->setText(placeholderLabel_->fontMetrics().elidedText(placeholder_, Qt::ElideRight, area.width()));
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit headerDoubleClicked();
}

// The current row is taken as every reset begins (a filter's resets too,
// while the old rows are still mapped) and put back only once a table is
// replaced; the filter chooses its own row. The grid is the first to hear of
// a new table, being made with its model, so the row is back before the
// find bar counts its matches and the filter chooses its rows.
void TranslationGrid::setModel(QAbstractItemModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    QTableView::setModel(model);
    QItemSelectionModel* standard = selectionModel();
    setSelectionModel(new GridSelectionModel(model, this));
    standard->deleteLater();
    model_ = qobject_cast<TranslationModel*>(model);
    keptRow_ = 0;
    if (!model_) return;
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keptRow_ = currentRow(); });
    connect(model_, &TranslationModel::tableReplaced, this, &TranslationGrid::putBackKeptRow);
}

std::size_t TranslationGrid::currentRow() const {
    const QModelIndex current = currentIndex();
    return model_ && current.isValid() ? model_->tableRow(current.row()) : 0;
}

void TranslationGrid::goToRow(std::size_t row) {
    if (!model_) return;
    const QModelIndex cell = model_->index(model_->reveal(row), data::TranslationColumn);
    selectCellDirectly(cell);
    scrollToRow(cell);
}

void TranslationGrid::putBackKeptRow() {
    if (keptRow_ != 0) selectCellDirectly(model_->index(model_->modelRow(keptRow_), data::TranslationColumn));
}

void TranslationGrid::selectCellDirectly(const QModelIndex& index) {
    const bool autoScrolls = hasAutoScroll();
    setAutoScroll(false);
    bypassRule_ = true;
    setCurrentIndex(index);
    bypassRule_ = false;
    setAutoScroll(autoScrolls);
}

bool TranslationGrid::allowsCurrent(const QModelIndex& index) {
    if (bypassRule_ || !index.isValid() || !rule_ || (index.flags() & Qt::ItemIsSelectable)) return true;
    bool canSelect = true;
    rule_(index.column(), index.row(), canSelect);
    if (!canSelect && inInput_) refusedInInput_ = true;
    return canSelect;
}

template <class Handler> void TranslationGrid::handleInput(Handler&& handler) {
    inInput_ = true;
    refusedInInput_ = false;
    handler();
    inInput_ = false;
    refusedInInput_ = false;
}

// A press below the last row changes nothing, as on any grid.
void TranslationGrid::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    handleInput([&] { QTableView::mousePressEvent(event); });
}

// Qt's drag selects nothing over a cell that cannot be selected; here the
// drag gives what a click on that row gives.
void TranslationGrid::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool unselectable = index.isValid() && !(index.flags() & Qt::ItemIsSelectable);
    if ((event->buttons() & Qt::LeftButton) && unselectable && state() != EditingState) {
        handleInput([&] { selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate); });
        return;
    }
    handleInput([&] { QTableView::mouseMoveEvent(event); });
}

// The first click of a double click has already moved the current cell; the
// second one only opens the editor.
void TranslationGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit gridDoubleClicked();
}

// Qt's own copy takes the text the cell shows, which for a text of
// megabytes is its start: the whole text is copied instead.
void TranslationGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && currentIndex().isValid()) {
        QGuiApplication::clipboard()->setText(currentIndex().data(Qt::EditRole).toString());
        event->accept();
        return;
    }
    handleInput([&] { QTableView::keyPressEvent(event); });
}

void TranslationGrid::scrollToRow(const QModelIndex& index) {
    QScrollBar* across = horizontalScrollBar();
    const int kept = across->value();
    scrollTo(index);
    across->setValue(kept);
}

// Every way into the editor (a typed key, F2, a double click) comes here;
// Qt asks here also on moves that open nothing.
bool TranslationGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opens = (trigger == AllEditTriggers || (editTriggers() & trigger)) && state() != EditingState &&
                       index.isValid() && (index.flags() & Qt::ItemIsEditable);
    if (opens) scrollTo(index);
    return QTableView::edit(index, trigger, event);
}

// A cell chosen directly is also the anchor that Shift extends from, whatever
// keys are held while it is chosen.
QItemSelectionModel::SelectionFlags TranslationGrid::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
    if (bypassRule_) return QItemSelectionModel::ClearAndSelect;
    return QTableView::selectionCommand(index, event);
}

GridSelectionModel::GridSelectionModel(QAbstractItemModel* model, TranslationGrid* grid)
    : QItemSelectionModel(model, grid), grid_(grid) {}

void GridSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
    if (grid_->allowsCurrent(index)) QItemSelectionModel::setCurrentIndex(index, command);
}

// Ranges are cut down to their selectable columns. After a refused move the
// rest of that click or key selects nothing, so the rule's choice stands.
void GridSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
    if (grid_->dropsSelection()) return;
    QItemSelection kept;
    for (const QItemSelectionRange& range : selection) {
        int left = range.left();
        while (left <= range.right() && !(model()->index(range.top(), left, range.parent()).flags() & Qt::ItemIsSelectable))
            ++left;
        if (left > range.right()) continue;
        kept.append(QItemSelectionRange(model()->index(range.top(), left, range.parent()), range.bottomRight()));
    }
    // A selection made only of cells that cannot be selected is no request
    // to clear the one there is.
    if (kept.isEmpty() && !selection.isEmpty()) return;
    QItemSelectionModel::select(kept, command);
}

}  // namespace torvel::ui
