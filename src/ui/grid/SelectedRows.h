// The table rows a command on "the current or the selected entries" works on.
#pragma once

#include <cstddef>
#include <vector>

namespace torvel::data { class Outdated; }

namespace torvel::ui {

class TranslationGrid;

// The table rows of the selection, ascending and each once, with the
// current cell's row among them; none when there is neither.
std::vector<std::size_t> selectedTableRows(const TranslationGrid& grid);
// Those of them that are outdated, found from the outdated rows (few, as a
// rule) within each range of the selection, not from every selected row:
// asked on every move of the selection.
std::vector<std::size_t> selectedOutdatedRows(const TranslationGrid& grid, const data::Outdated& outdated);

}  // namespace torvel::ui
