#include "data/Statistics.h"

#include "data/TranslationTable.h"

namespace torvel::data {

CellState classify(std::string_view identifier, std::string_view english,
                   std::string_view translation) {
    // The order matters: an empty translation of a non-empty identifier is
    // missing even when the English text is empty too.
    if (translation.empty() && !identifier.empty()) return CellState::Missing;
    if (translation == english) return CellState::Unchanged;
    if (translation.empty()) return CellState::Blank;
    return CellState::Translated;
}

void Statistics::add(CellState state, long delta) {
    auto bump = [delta](std::size_t& count) { count = static_cast<std::size_t>(static_cast<long>(count) + delta); };
    switch (state) {
    case CellState::Translated: bump(translated); break;
    case CellState::Missing: bump(missing); break;
    case CellState::Unchanged: bump(unchanged); break;
    case CellState::Blank: break;
    }
}

Statistics countStatistics(const TranslationTable& table) {
    Statistics statistics;
    for (std::size_t row = 1; row < table.rowCount(); ++row) {
        ++statistics.entries;
        statistics.add(classify(table.cell(IdentColumn, row), table.cell(EnglishColumn, row),
                                table.cell(TranslationColumn, row)));
    }
    return statistics;
}

}  // namespace torvel::data
