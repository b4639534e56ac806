/*
 * Decides how many threads and row blocks a pass may use.
 */
#include "data/table/Parallel.h"

#include <algorithm>

namespace torvel::data {

std::size_t coresUpTo(std::size_t most) {
    // hardware_concurrency() may return 0 for unknown, which becomes one; the inner max keeps the
    // bounds in order.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(most, 1));
}

std::vector<RowBlock> splitIntoBlocks(std::size_t first, std::size_t end, Split split) {
    const std::size_t count = end > first ? end - first : 0;
    const std::size_t blocks =
        std::clamp<std::size_t>(count / std::max<std::size_t>(split.minRows, 1), 1,
                                std::max<std::size_t>(split.blocks, 1));
    std::vector<RowBlock> ranges;
    ranges.reserve(blocks);
    // Ten rows in three blocks give [0, 3), [3, 6) and [6, 10).
    for (std::size_t b = 0; b < blocks; ++b)
        ranges.push_back({first + b * count / blocks, first + (b + 1) * count / blocks});
    return ranges;
}

}  // namespace torvel::data
