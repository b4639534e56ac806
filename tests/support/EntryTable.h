// A translation table from a list of entries, the way the tests of find and
// navigation write their cases: row 0 holds the headers, row i + 1 entry i.
#pragma once

#include "data/table/TranslationTable.h"

#include <string>
#include <vector>

namespace torvel::test {

struct Entry {
    std::string identifier, english, translation;
};

inline data::TranslationTable tableOf(const std::vector<Entry>& entries) {
    data::TranslationTable table;
    table.setRowCount(entries.size() + 1);
    table.setCell(data::IdentColumn, 0, "Ident");
    table.setCell(data::EnglishColumn, 0, "English");
    table.setCell(data::TranslationColumn, 0, "French");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        table.setCell(data::IdentColumn, i + 1, entries[i].identifier);
        table.setCell(data::EnglishColumn, i + 1, entries[i].english);
        table.setCell(data::TranslationColumn, i + 1, entries[i].translation);
    }
    return table;
}

}  // namespace torvel::test
