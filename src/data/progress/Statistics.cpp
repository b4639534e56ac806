/*
 * Sorts each table row into a state and adds the states up into one language's figures. A row is
 * first asked for its acceptance, and only a row without one goes through classify() and add().
 * Blocks of rows are counted separately, then summed, so no counter is shared while the blocks
 * run.
 */
#include "data/progress/Statistics.h"

#include "data/progress/Acceptances.h"
#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"

#include <algorithm>
#include <vector>

namespace torvel::data {

CellState classify(std::string_view identifier, std::string_view english,
                   std::string_view translation) {
    // The order matters: an empty translation of a non-empty identifier is
    // missing even when the English text is empty too.
    if (translation.empty() && !identifier.empty()) return CellState::Missing;
    // Three empty texts end here as Unchanged, since two empty texts are equal; Blank below
    // therefore needs a non-empty English text.
    if (translation == english) return CellState::Unchanged;
    if (translation.empty()) return CellState::Blank;
    return CellState::Translated;
}

namespace {

// Goes through a signed type so that a negative delta takes an entry out again: 5 with -1 gives 4.
// The count must be at least as large as what is taken off.
void bump(std::size_t& count, long delta) {
    count = static_cast<std::size_t>(static_cast<long>(count) + delta);
}

}  // namespace

void Statistics::add(CellState state, long delta) {
    switch (state) {
    case CellState::Translated: bump(translated, delta); break;
    case CellState::Missing: bump(missing, delta); break;
    case CellState::Unchanged: bump(unchanged, delta); break;
    // A blank row shows up in `entries` alone, so the states need not add up to it.
    case CellState::Blank: break;
    }
}

void Statistics::addAccepted(long delta) {
    bump(translated, delta);
    bump(accepted, delta);
}

Statistics countStatistics(const TranslationTable& table) {
    return countStatistics(table, Acceptances());
}

// Every row is looked at on every load: a large table is counted on every
// core, each block on its own, and the counts added.
Statistics countStatistics(const TranslationTable& table, const Acceptances& acceptances) {
    // Row 0 is not counted. The max keeps the end from falling below the start: an empty table
    // gives the empty range 1 to 1.
    const std::vector<RowBlock> blocks = splitIntoBlocks(1, std::max<std::size_t>(table.rowCount(), 1),
                                                         balancedSplit(100'000));
    std::vector<Statistics> counts(blocks.size());
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        // Each block writes to its own slot, sized beforehand, so no lock is needed.
        Statistics& statistics = counts[block];
        for (std::size_t row = first; row < last; ++row) {
            ++statistics.entries;
            if (acceptances.isAccepted(table, row))
                statistics.addAccepted();
            else
                statistics.add(classify(table.cell(IdentColumn, row), table.cell(EnglishColumn, row),
                                        table.cell(TranslationColumn, row)));
        }
    });
    Statistics statistics;
    for (const Statistics& count : counts) {
        statistics.entries += count.entries;
        statistics.translated += count.translated;
        statistics.missing += count.missing;
        statistics.unchanged += count.unchanged;
        statistics.accepted += count.accepted;
        statistics.outdated += count.outdated;
    }
    return statistics;
}

}  // namespace torvel::data
