/*
 * Lists every row that needs work, in ascending order, optionally limited to some kinds of work.
 * The table is cut into blocks that are scanned separately, each into its own list, and the lists
 * are then joined. Outdated rows are merged in by a second step. The ascending order is what the
 * merging here and rowsInBoth rely on, as do the searches in Navigation among shown rows.
 */
#include "data/progress/RowsToTranslate.h"

#include "data/progress/Acceptances.h"
#include "data/record/Outdated.h"
#include "data/checks/Checks.h"
#include "data/progress/Navigation.h"
#include "data/progress/Statistics.h"
#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"

#include <algorithm>
#include <iterator>

namespace torvel::data {

namespace {

// The checks, the dearest part, run only for a translated row whose kind is asked for.
bool needsWorkOf(const TranslationTable& table, std::size_t row, const Acceptances& acceptances, WorkKinds kinds) {
    // Follows needsWork of Navigation case by case, with a test of the kind added to each; a
    // change to one has to be made in the other, or the filtered and unfiltered lists will
    // disagree.
    const std::string_view identifier = table.cell(IdentColumn, row);
    const std::string_view english = table.cell(EnglishColumn, row);
    const std::string_view translation = table.cell(TranslationColumn, row);
    switch (classify(identifier, english, translation)) {
    case CellState::Missing: return kinds.missing;
    case CellState::Blank: return false;
    case CellState::Unchanged:
        if (!kinds.unchanged) return false;
        break;
    case CellState::Translated:
        // The flag is tested first, so the checks are skipped altogether when failing rows are not
        // wanted.
        if (!kinds.failingCheck || passesChecks(english, translation)) return false;
        break;
    }
    return !acceptances.holds(identifier, english, translation);
}

}  // namespace

std::vector<std::size_t> rowsToTranslate(const TranslationTable& table, const Acceptances& acceptances,
                                         WorkKinds kinds) {
    // This pass knows nothing of outdated rows, so their flag must not decide the comparison
    // below. `kinds` is a copy, and the caller's flag is untouched.
    kinds.outdated = true;
    const bool everyKind = kinds == WorkKinds{};
    // Starts at 1 to pass over row 0, which is no entry.
    const auto blocks = splitIntoBlocks(1, table.rowCount(), {coresUpTo(4), 100'000});
    // One list per block, so the blocks share nothing they write to and need no lock.
    std::vector<std::vector<std::size_t>> found(blocks.size());
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        std::vector<std::size_t>& rows = found[block];
        // Room for the worst case, a block in which every row needs work, so push_back never has
        // to reallocate.
        rows.reserve(last - first);
        for (std::size_t row = first; row < last; ++row)
            if (everyKind ? needsWork(table, row, acceptances) : needsWorkOf(table, row, acceptances, kinds))
                rows.push_back(row);
    });
    if (found.size() == 1) return std::move(found.front());
    std::size_t total = 0;
    for (const auto& rows : found) total += rows.size();
    std::vector<std::size_t> rows;
    rows.reserve(total);
    // Joined in the order of the blocks, not in the order they finished, to keep the rows
    // ascending.
    for (const auto& part : found) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The outdated rows are few as a rule, and already in order: merged in
// after the pass over every row.
std::vector<std::size_t> rowsToTranslate(const TranslationTable& table, const Acceptances& acceptances,
                                         const Outdated& outdated, WorkKinds kinds) {
    std::vector<std::size_t> rows = rowsToTranslate(table, acceptances, kinds);
    if (!kinds.outdated || outdated.empty()) return rows;
    std::vector<std::size_t> outdatedRows;
    outdatedRows.reserve(outdated.size());
    // Outdated rows outside the table's entries are dropped, since callers use the results as
    // table rows.
    for (const auto& [row, english] : outdated.rows())
        if (row >= firstEntryRow && row < table.rowCount()) outdatedRows.push_back(row);
    std::vector<std::size_t> both;
    both.reserve(rows.size() + outdatedRows.size());
    // A row found both ways is listed once: {2, 5} and {5, 8} give {2, 5, 8}.
    std::set_union(rows.begin(), rows.end(), outdatedRows.begin(), outdatedRows.end(), std::back_inserter(both));
    return both;
}

// Both lists must be ascending: {2, 5, 8} and {5, 8, 9} give {5, 8}. The shorter one bounds the
// size of the result.
std::vector<std::size_t> rowsInBoth(const std::vector<std::size_t>& first, const std::vector<std::size_t>& second) {
    std::vector<std::size_t> rows;
    rows.reserve(std::min(first.size(), second.size()));
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(rows));
    return rows;
}

}  // namespace torvel::data
