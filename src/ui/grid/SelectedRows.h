// The table rows a command on "the current or the selected entries" works on.
#pragma once

#include <cstddef>
#include <vector>

class QAbstractItemView;

namespace torvel::ui {

// The table rows of the selection, ascending and each once, with the
// current cell's row among them; none when there is neither.
std::vector<std::size_t> selectedTableRows(const QAbstractItemView& view);

}  // namespace torvel::ui
