// The rows a translator still has to work on, all at once: what the grid
// shows while it shows only the entries to translate.
#pragma once

#include <cstddef>
#include <vector>

namespace torvel::data {

class Acceptances;
class Outdated;
class TranslationTable;

// The kinds of work the filter may show; all of them by default.
struct WorkKinds {
    bool missing = true;       // no translation (red)
    bool unchanged = true;     // the English text as it is (yellow)
    bool failingCheck = true;  // translated, but failing a check (orange)
    bool outdated = true;      // translated before its English text changed (given what is outdated)
    bool operator==(const WorkKinds&) const = default;
};

// The table rows (1 to rowCount - 1) that need work of the given kinds and
// are not accepted, ascending; with every kind, the rows Ctrl+J visits. A
// large table is read on a few threads at once; the table must not change
// during the call.
std::vector<std::size_t> rowsToTranslate(const TranslationTable& table, const Acceptances& acceptances,
                                         WorkKinds kinds = {});
// Likewise, with the outdated entries as a kind of work.
std::vector<std::size_t> rowsToTranslate(const TranslationTable& table, const Acceptances& acceptances,
                                         const Outdated& outdated, WorkKinds kinds = {});

// The rows in both lists, ascending; both lists ascending.
std::vector<std::size_t> rowsInBoth(const std::vector<std::size_t>& first, const std::vector<std::size_t>& second);

}  // namespace torvel::data
