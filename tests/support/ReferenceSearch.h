// The plain answers that the tests hold the fast searches to: a look from the
// top of the table, and a look through the whole list of matches.
#pragma once

#include "data/find/Search.h"
#include "data/table/TranslationTable.h"
#include "platform/IdentifierCollator.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace torvel::test {

// What TranslationTable::findIdentifier must answer: the first row, header
// included, whose identifier the collator finds equal.
inline std::optional<std::size_t> findIdentifierLinear(const data::TranslationTable& table,
                                                       std::string_view identifier,
                                                       const platform::IdentifierCollator& collator) {
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        if (collator.equal(table.cell(data::IdentColumn, row), identifier)) return row;
    return std::nullopt;
}

// The same, with column 0 read through `tableCodec` and `identifier` through
// `identifierCodec`; but a row with the very bytes of `identifier` matches
// first, whatever the encodings make of them (then the first row equal to
// that row, as a look-up of its own identifier gives).
inline std::optional<std::size_t> findIdentifierLinear(const data::TranslationTable& table,
                                                       std::string_view identifier,
                                                       const platform::IdentifierCollator& collator,
                                                       const platform::TextCodec& tableCodec,
                                                       const platform::TextCodec& identifierCodec) {
    for (std::size_t same = 0; same < table.rowCount(); ++same) {
        if (table.cell(data::IdentColumn, same) != identifier) continue;
        for (std::size_t row = 0; row <= same; ++row)
            if (collator.equal(table.cell(data::IdentColumn, row), tableCodec, identifier, tableCodec)) return row;
    }
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        if (collator.equal(table.cell(data::IdentColumn, row), tableCodec, identifier, identifierCodec))
            return row;
    return std::nullopt;
}

inline bool isMatch(const data::FindMatches& matches, std::size_t row) {
    return std::find(matches.rows().begin(), matches.rows().end(), row) != matches.rows().end();
}

}  // namespace torvel::test
