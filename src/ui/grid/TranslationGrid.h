// The translation grid: a table view whose current cell may only be one the
// owner allows. Every move of the current cell (a click, a key, a drag) is
// put to the owner's select-cell rule first; a refused move does nothing but
// what the rule itself does, and the rest of that click or key is dropped.
// An editor opens only on a cell scrolled into view.
// Over a TranslationModel, the grid owns the current row for everyone: it
// answers it as a row of the table, goes to a table row (a jump of find,
// Replace, undo, Ctrl+J, the filter), and keeps the current row by its place
// in the table when the table is replaced.
#pragma once

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <cstddef>
#include <functional>

class QLabel;

namespace torvel::ui {

class TranslationModel;

class TranslationGrid : public QTableView {
    Q_OBJECT
public:
    // (column, model row, canSelect): asked before the current cell moves to
    // a cell of a column that cannot be selected.
    using SelectCellRule = std::function<void(int column, int row, bool& canSelect)>;

    explicit TranslationGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setSelectCellRule(SelectCellRule rule) { rule_ = std::move(rule); }
    using QTableView::edit;

    // Makes the cell current and the whole selection without asking the rule
    // and without scrolling.
    void selectCellDirectly(const QModelIndex& index);
    // Brings the cell's row into view by scrolling up or down only: a jump
    // (Ctrl+J, find, undo, the filter) leaves the identifier and English
    // columns where the user put them, however wide they are.
    void scrollToRow(const QModelIndex& index);

    // The table row of the current cell; 0 (the header row) for none, or
    // when the model is not a TranslationModel.
    std::size_t currentRow() const;
    // Makes a table row's translation the current cell and the whole
    // selection, and scrolls up or down to it. A row the filter hides comes
    // into view, so the user sees where a jump went.
    void goToRow(std::size_t row);

signals:
    // A double click anywhere: on a cell, on the header row, below the last row.
    void gridDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    friend class GridSelectionModel;
    // Whether the rule lets the current cell move to `index`.
    bool allowsCurrent(const QModelIndex& index);
    // Whether a move the rule refused during this click or key voids the
    // selection that the click or key would make next.
    bool dropsSelection() const { return refusedInInput_ && !bypassRule_; }
    template <class Handler> void handleInput(Handler&& handler);
    void putBackKeptRow();

    TranslationModel* model_ = nullptr;  // not owned; none over another model
    // The current table row as a reset began, so that a replaced table
    // shows the same place; 0 for none.
    std::size_t keptRow_ = 0;
    SelectCellRule rule_;
    bool inInput_ = false;
    bool refusedInInput_ = false;
    bool bypassRule_ = false;
};

// The header row. Qt's header asks, for every section it paints, whether the
// columns beside it are wholly selected, and for a column of cells that
// cannot be selected that question reads every row: at a million rows, every
// move of the current cell cost milliseconds. This header shows no selection,
// so it never asks.
class GridHeader : public QHeaderView {
    Q_OBJECT
    // A hint shown in one section whose column is empty, in a faded colour:
    // no header text of the model, so nothing reads or saves it.
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
public:
    explicit GridHeader(QWidget* parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

    QString placeholderText() const { return placeholder_; }
    void setPlaceholderText(const QString& text) { setPlaceholder(placeholderColumn_, text); }
    // Empty `text` for none.
    void setPlaceholder(int column, const QString& text);

signals:
    // A double click anywhere on the header row, on a column border too.
    void headerDoubleClicked();

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    // Qt's header fits a column to its contents on a double click at its
    // border; on this grid a double click on the header row only opens the
    // editor, so the header takes the double click itself.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void placePlaceholder();

    int placeholderColumn_ = -1;
    QString placeholder_;
    QLabel* placeholderLabel_ = nullptr;
};

// Keeps the selection inside the selectable cells and puts every move of the
// current cell to the grid's rule.
class GridSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    GridSelectionModel(QAbstractItemModel* model, TranslationGrid* grid);

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    TranslationGrid* grid_;
};

}  // namespace torvel::ui
