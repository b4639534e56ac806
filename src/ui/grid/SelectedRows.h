// The table rows a command on "the current or the selected entries" works on.
#pragma once

#include <cstddef>
#include <vector>

namespace torvel::ui {

class TranslationGrid;

// The table rows of the selection, ascending and each once, with the
// current cell's row among them; none when there is neither.
std::vector<std::size_t> selectedTableRows(const TranslationGrid& grid);

}  // namespace torvel::ui
