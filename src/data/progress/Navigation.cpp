/*
 * Decides whether a row still needs work and finds the nearest such row in either direction. The
 * public searches only choose a direction and fill in what the caller left out, with no
 * acceptances or nothing outdated; two helpers do the searching, one over the whole table and one
 * over a list of shown rows. Both go round in a circle, ask needsWork about each row and stop at
 * the first hit. Each visits a given row at most once, the starting row last.
 */
#include "data/progress/Navigation.h"

#include "data/progress/Acceptances.h"
#include "data/checks/Checks.h"
#include "data/progress/Statistics.h"
#include "data/record/Outdated.h"
#include "data/table/TranslationTable.h"

#include <algorithm>

namespace torvel::data {

namespace {

enum class Direction { Forward, Backward };

// Stands in for the searches that were given no Outdated, so they share one path with the others.
// needsWork asks empty() first and then goes straight on to the texts.
const Outdated noneOutdated;

std::optional<std::size_t> findToTranslate(const TranslationTable& table, std::size_t row,
                                           Direction direction, const Acceptances& acceptances,
                                           const Outdated& outdated) {
    // The sizes are unsigned: without the comparison, a table with no rows at all would give a
    // huge count instead of 0.
    const std::size_t entries = table.rowCount() > firstEntryRow ? table.rowCount() - firstEntryRow : 0;
    if (entries == 0) return std::nullopt;
    // Entry rows 1 .. entries as positions 0 .. entries - 1; a row outside
    // them starts before the first (forward) or after the last (backward).
    std::size_t start = row >= 1 && row <= entries ? row - 1
                        : direction == Direction::Forward ? entries - 1
                                                          : 0;
    // Starts at 1 to leave the current row, and runs up to `entries`, a full circle, to reach it
    // last. With 5 entries and row 4, start is 3 and forward visits rows 5, 1, 2, 3, 4. With row
    // 0, start is 4 and the first row visited is 1.
    for (std::size_t step = 1; step <= entries; ++step) {
        // Backward adds `entries` before subtracting, so the unsigned value cannot fall below
        // zero. With 5 entries and row 2, start is 1 and the rows come as 1, 5, 4, 3, 2.
        std::size_t position = direction == Direction::Forward ? (start + step) % entries
                                                               : (start + entries - step) % entries;
        // The + 1 turns a position back into a table row, which holds only while the entries begin
        // at row 1.
        if (needsWork(table, position + 1, acceptances, outdated)) return position + 1;
    }
    return std::nullopt;
}

// Positions in `shown`: forward from the first row after `row`, backward
// from the last before it, `row` itself (when shown) coming last.
std::optional<std::size_t> findAmong(const TranslationTable& table, std::span<const std::size_t> shown,
                                     std::size_t row, Direction direction, const Acceptances& acceptances,
                                     const Outdated& outdated) {
    const std::size_t count = shown.size();
    if (count == 0) return std::nullopt;
    // Both searches need `shown` in ascending order. upper_bound gives the first row beyond `row`,
    // where forward begins; lower_bound gives the first row not before it, so backward begins one
    // position earlier. They differ only when `row` is itself shown.
    const auto bound = direction == Direction::Forward ? std::upper_bound(shown.begin(), shown.end(), row)
                                                       : std::lower_bound(shown.begin(), shown.end(), row);
    const auto start = static_cast<std::size_t>(bound - shown.begin());
    for (std::size_t step = 0; step < count; ++step) {
        // With {3, 7, 9} shown and row 7, forward starts at position 2 and visits 9, 3, 7;
        // backward starts at 1 and visits 3, 9, 7. When `row` lies beyond the last one shown,
        // start equals count and the remainder wraps it to 0. The added 2 * count keeps the
        // backward value from going below zero.
        const std::size_t position = direction == Direction::Forward ? (start + step) % count
                                                                     : (start + 2 * count - step - 1) % count;
        if (needsWork(table, shown[position], acceptances, outdated)) return shown[position];
    }
    return std::nullopt;
}

}  // namespace

// Classified once: the checks, the dearest part, run at most once a row.
bool needsWork(const TranslationTable& table, std::size_t row, const Acceptances& acceptances) {
    const std::string_view identifier = table.cell(IdentColumn, row);
    const std::string_view english = table.cell(EnglishColumn, row);
    const std::string_view translation = table.cell(TranslationColumn, row);
    // Only an unchanged row and a translated one that fails a check leave this switch by break;
    // these are the two kinds that an acceptance can excuse.
    switch (classify(identifier, english, translation)) {
    case CellState::Missing: return true;
    case CellState::Blank: return false;
    case CellState::Unchanged: break;
    case CellState::Translated:
        if (passesChecks(english, translation)) return false;
        break;
    }
    // holds rather than isAccepted, which would classify the row and run its checks a second time.
    return !acceptances.holds(identifier, english, translation);
}

bool needsWork(const TranslationTable& table, std::size_t row, const Acceptances& acceptances,
               const Outdated& outdated) {
    // An outdated row needs work whatever its texts say, even when it is accepted. Asking this
    // first also spares such a row its checks.
    return (!outdated.empty() && outdated.contains(row)) || needsWork(table, row, acceptances);
}

bool needsWork(std::string_view identifier, std::string_view english, std::string_view translation) {
    // Knows the texts alone and no acceptances, so an unchanged entry always counts here, even one
    // that the table's overloads would pass over.
    switch (classify(identifier, english, translation)) {
    case CellState::Missing:
    case CellState::Unchanged: return true;
    case CellState::Translated: return !passesChecks(english, translation);
    case CellState::Blank: return false;
    }
    return false;
}

std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::size_t row) {
    // The temporary lives until the whole call has returned, so the reference passed on stays
    // valid. Being empty, it excuses no row.
    return findToTranslate(table, row, Direction::Forward, Acceptances(), noneOutdated);
}

std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::size_t row) {
    return findToTranslate(table, row, Direction::Backward, Acceptances(), noneOutdated);
}

std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::size_t row,
                                           const Acceptances& acceptances) {
    return findToTranslate(table, row, Direction::Forward, acceptances, noneOutdated);
}

std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::size_t row,
                                               const Acceptances& acceptances) {
    return findToTranslate(table, row, Direction::Backward, acceptances, noneOutdated);
}

std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                           std::size_t row, const Acceptances& acceptances) {
    // The table's size is not consulted on this path: the rows in `shown` are read as they are and
    // must exist in the table.
    return findAmong(table, shown, row, Direction::Forward, acceptances, noneOutdated);
}

std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                               std::size_t row, const Acceptances& acceptances) {
    return findAmong(table, shown, row, Direction::Backward, acceptances, noneOutdated);
}

std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::size_t row,
                                           const Acceptances& acceptances, const Outdated& outdated) {
    return findToTranslate(table, row, Direction::Forward, acceptances, outdated);
}

std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::size_t row,
                                               const Acceptances& acceptances, const Outdated& outdated) {
    return findToTranslate(table, row, Direction::Backward, acceptances, outdated);
}

std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                           std::size_t row, const Acceptances& acceptances,
                                           const Outdated& outdated) {
    // An outdated entry that is not among `shown` is not visited.
    return findAmong(table, shown, row, Direction::Forward, acceptances, outdated);
}

std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                               std::size_t row, const Acceptances& acceptances,
                                               const Outdated& outdated) {
    return findAmong(table, shown, row, Direction::Backward, acceptances, outdated);
}

}  // namespace torvel::data
