/*
 * Combines the menu action's filter and the find bar's into one list of rows for the model to
 * show. A change of either runs apply, which works out the list from scratch, hands it to the
 * model and moves the selection to the row nearest the one selected before.
 */
#include "ui/GridFilter.h"

#include "ui/FindBar.h"
#include "ui/TranslationGrid.h"
#include "ui/TranslationModel.h"

#include "data/RowsToTranslate.h"
#include "data/TranslationTable.h"
#include "data/Workspace.h"

#include <QAction>

#include <optional>
#include <vector>

namespace torvel::ui {

GridFilter::GridFilter(const data::Workspace& workspace, TranslationModel& model, TranslationGrid& grid,
                       FindBar& findBar, QObject* parent)
    : QObject(parent), workspace_(workspace), model_(model), grid_(grid), findBar_(findBar) {
    onlyToTranslate_ = new QAction(QStringLiteral("&Only Entries to Translate"), this);
    onlyToTranslate_->setObjectName(QStringLiteral("OnlyToTranslate1"));
    onlyToTranslate_->setCheckable(true);
    onlyToTranslate_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    onlyToTranslate_->setStatusTip(
        QStringLiteral("Show only the entries that are missing, unchanged or fail a check"));
    connect(onlyToTranslate_, &QAction::toggled, this, &GridFilter::apply);
    connect(&findBar_, &FindBar::rowFilterChanged, this, &GridFilter::apply);
    // A negative model row means the entry is filtered out. The function captures this, so the
    // find bar must not call it after the filter is gone.
    findBar_.setRowShown([this](std::size_t row) { return model_.modelRow(row) >= 0; });
}

// Without a language no entry is one to translate: the marks that say so
// are not drawn either.
bool GridFilter::onlyToTranslate() const {
    return onlyToTranslate_->isChecked() && workspace_.hasLanguage();
}

void GridFilter::apply() {
    const QModelIndex current = grid_.currentIndex();
    // Remembered as a table row before the model changes, because the same model row can be
    // another entry afterwards. With no current cell, row 1 is the place to look from.
    const std::size_t kept = current.isValid() ? model_.tableRow(current.row()) : 1;
    std::optional<std::vector<std::size_t>> rows;
    if (onlyToTranslate()) rows = data::rowsToTranslate(workspace_.table(), workspace_.acceptances());
    // With one filter on, its list is used alone; with both, the lists are combined. An empty list
    // still counts as a filter and shows no rows, unlike having no list, which shows them all.
    if (findBar_.filtersRows())
        rows = rows ? data::rowsInBoth(*rows, findBar_.matchingRows()) : findBar_.matchingRows();
    if (!rows && !model_.isFiltered()) return;  // every row shown, and still to be
    if (rows) model_.showOnly(std::move(*rows));
    else model_.showAll();
    findBar_.showPosition();  // it counts the matches shown
    const int row = model_.nearestModelRow(kept);
    // There is no row left to select. The user is told so only when a filter is the cause, not
    // when the table itself has nothing to show.
    if (row < 0) {
        if (model_.isFiltered()) emit said(onlyToTranslate() ? QStringLiteral("No entries to translate")
                                                             : QStringLiteral("No matching entries"));
        return;
    }
    const QModelIndex cell = model_.index(row, data::TranslationColumn);
    grid_.selectCellDirectly(cell);
    grid_.scrollToRow(cell);
}

}  // namespace torvel::ui
