// Splits work over a range of rows among the cores, for the few passes that
// touch every row (building the identifier index, matching a language file).
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

namespace torvel::data {

// [first, last) ranges covering [0, count): one per core for large counts,
// a single one for small counts, where threads would cost more than they save.
inline std::vector<std::pair<std::size_t, std::size_t>> splitIntoBlocks(std::size_t count) {
    constexpr std::size_t smallCount = 20000;
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t blocks = count < smallCount ? 1 : cores;
    const std::size_t size = (count + blocks - 1) / blocks;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t b = 0; b < blocks; ++b)
        ranges.emplace_back(std::min(count, b * size), std::min(count, (b + 1) * size));
    return ranges;
}

// Calls work(block, first, last) for each block, the first on this thread.
template <class Work>
void runBlocks(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, Work&& work) {
    std::vector<std::jthread> workers;
    for (std::size_t b = 1; b < ranges.size(); ++b)
        workers.emplace_back([&, b] { work(b, ranges[b].first, ranges[b].second); });
    if (!ranges.empty()) work(std::size_t{0}, ranges[0].first, ranges[0].second);
}

}  // namespace torvel::data
