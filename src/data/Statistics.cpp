/*
 * Gives an entry a state from its three texts and tallies the states. A full count starts at row 1
 * and lets acceptance override the state, while signed deltas let a caller move one row between
 * figures without recounting.
 */
#include "data/Statistics.h"

#include "data/Acceptances.h"
#include "data/TranslationTable.h"

namespace torvel::data {

CellState classify(std::string_view identifier, std::string_view english,
                   std::string_view translation) {
    // The order matters: an empty translation of a non-empty identifier is
    // missing even when the English text is empty too.
    if (translation.empty() && !identifier.empty()) return CellState::Missing;
    if (translation == english) return CellState::Unchanged;
    // An empty translation here means an empty identifier too: English "Open" gives Blank, while
    // an empty English text has already given Unchanged.
    if (translation.empty()) return CellState::Blank;
    return CellState::Translated;
}

namespace {

void bump(std::size_t& count, long delta) {
    // A delta of -1 turns 5 into 4; taking from a count of 0 would wrap to a huge value.
    count = static_cast<std::size_t>(static_cast<long>(count) + delta);
}

}  // namespace

void Statistics::add(CellState state, long delta) {
    switch (state) {
    case CellState::Translated: bump(translated, delta); break;
    case CellState::Missing: bump(missing, delta); break;
    case CellState::Unchanged: bump(unchanged, delta); break;
    case CellState::Blank: break;
    }
}

void Statistics::addAccepted(long delta) {
    // An accepted row is in both figures, so adding them together would count it twice.
    bump(translated, delta);
    bump(accepted, delta);
}

Statistics countStatistics(const TranslationTable& table) {
    return countStatistics(table, Acceptances());
}

Statistics countStatistics(const TranslationTable& table, const Acceptances& acceptances) {
    Statistics statistics;
    for (std::size_t row = 1; row < table.rowCount(); ++row) {
        ++statistics.entries;
        if (acceptances.isAccepted(table, row))
            statistics.addAccepted();
        else
            statistics.add(classify(table.cell(IdentColumn, row), table.cell(EnglishColumn, row),
                                    table.cell(TranslationColumn, row)));
    }
    return statistics;
}

}  // namespace torvel::data
