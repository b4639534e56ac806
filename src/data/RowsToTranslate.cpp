/*
 * Gathers table row numbers in ascending order: the rows that still need work, scanned in parallel
 * blocks, and the rows two such lists share.
 */
#include "data/RowsToTranslate.h"

#include "data/Navigation.h"
#include "data/Parallel.h"
#include "data/TranslationTable.h"

#include <algorithm>
#include <iterator>

namespace torvel::data {

std::vector<std::size_t> rowsToTranslate(const TranslationTable& table, const Acceptances& acceptances) {
    const auto blocks = splitIntoBlocks(1, table.rowCount(), {coresUpTo(4), 100'000});
    std::vector<std::vector<std::size_t>> found(blocks.size());
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        // Each block fills only its own list, so the blocks need no lock between them.
        std::vector<std::size_t>& rows = found[block];
        rows.reserve(last - first);
        for (std::size_t row = first; row < last; ++row)
            if (needsWork(table, row, acceptances)) rows.push_back(row);
    });
    if (found.size() == 1) return std::move(found.front());
    std::size_t total = 0;
    for (const auto& rows : found) total += rows.size();
    std::vector<std::size_t> rows;
    rows.reserve(total);
    // Appending in block order keeps the row numbers ascending, which rowsInBoth needs of its
    // input.
    for (const auto& part : found) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

std::vector<std::size_t> rowsInBoth(const std::vector<std::size_t>& first, const std::vector<std::size_t>& second) {
    std::vector<std::size_t> rows;
    rows.reserve(std::min(first.size(), second.size()));
    // Both lists must be ascending: {2, 5, 9} and {5, 9, 12} give {5, 9}.
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(rows));
    return rows;
}

}  // namespace torvel::data
