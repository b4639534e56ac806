// How far a language is: the one definition of the figures that the window's
// progress and the command-line tool show.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvel::data {

class Acceptances;
class TranslationTable;

// What a translation cell is, once a language is chosen.
enum class CellState {
    Translated,  // not empty and not the English text
    Missing,     // empty, with a non-empty identifier (painted red)
    Unchanged,   // byte for byte the English text (painted yellow)
    Blank,       // empty with an empty identifier and a non-empty English text: no mark
};

CellState classify(std::string_view identifier, std::string_view english,
                   std::string_view translation);

struct Statistics {
    std::size_t entries = 0;     // the reference's rows (1 to rowCount - 1)
    std::size_t translated = 0;
    std::size_t missing = 0;
    std::size_t unchanged = 0;
    std::size_t accepted = 0;    // among the translated: unchanged or failing a check, and accepted as they are
    std::size_t outdated = 0;    // among the translated: made from an English text that has changed since
    std::size_t conflicted = 0;  // left in conflict by a merge until resolved (see merge/); to do
    std::size_t unmatched = 0;   // lines of the language file the reference lacks; set by the caller

    void add(CellState state, long delta = 1);
    bool operator==(const Statistics&) const = default;
    // An accepted entry counts as translated, whatever its cell state.
    void addAccepted(long delta = 1);
};

// Counts rows 1 to rowCount - 1 of the table.
Statistics countStatistics(const TranslationTable& table);
// Likewise, with the accepted entries counted as translated.
Statistics countStatistics(const TranslationTable& table, const Acceptances& acceptances);

}  // namespace torvel::data
