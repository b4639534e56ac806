#include "ui/grid/SelectedRows.h"

#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace torvel::ui {

// From the selection's ranges, not its cells: a selection of a million rows
// is one range.
std::vector<std::size_t> selectedTableRows(const TranslationGrid& grid) {
    std::vector<std::size_t> rows;
    const auto* model = qobject_cast<const TranslationModel*>(grid.model());
    if (!model) return rows;
    if (const QItemSelectionModel* selection = grid.selectionModel())
        for (const QItemSelectionRange& range : selection->selection())
            for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(model->tableRow(row));
    if (const std::size_t current = grid.currentRow(); current != 0) rows.push_back(current);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace torvel::ui
