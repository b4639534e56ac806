#include "ui/grid/SelectedRows.h"

#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"

#include "data/record/Outdated.h"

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

// A range's model rows show ascending table rows, so the outdated rows
// between its first and last table row are the candidates; under a filter
// some of them are not shown, or shown outside the range.
std::vector<std::size_t> selectedOutdatedRows(const TranslationGrid& grid, const data::Outdated& outdated) {
    std::vector<std::size_t> rows;
    const auto* model = qobject_cast<const TranslationModel*>(grid.model());
    if (!model || outdated.empty()) return rows;
    const std::map<std::size_t, std::string>& made = outdated.rows();
    if (const QItemSelectionModel* selection = grid.selectionModel())
        for (const QItemSelectionRange& range : selection->selection()) {
            if (range.top() < 0 || range.bottom() < range.top()) continue;
            const std::size_t last = model->tableRow(range.bottom());
            for (auto row = made.lower_bound(model->tableRow(range.top())); row != made.end() && row->first <= last;
                 ++row) {
                const int shown = model->modelRow(row->first);
                if (shown >= range.top() && shown <= range.bottom()) rows.push_back(row->first);
            }
        }
    if (const std::size_t current = grid.currentRow(); current != 0 && outdated.contains(current))
        rows.push_back(current);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace torvel::ui
