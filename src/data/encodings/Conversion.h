// Rewriting the translations of a table from one encoding into another, as
// "Convert to UTF-8" and `torvel convert` do before the save that writes
// them. All or nothing: a text the target cannot hold leaves every cell as
// it was.
#pragma once

#include "platform/TextCodec.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace torvel::data {

class TranslationTable;

struct ConversionResult {
    // Rows whose bytes are not valid in the old encoding: kept byte for byte.
    std::vector<std::size_t> keptRows;
    // The first row whose text the target cannot hold, and the character;
    // then nothing was converted.
    struct Refusal {
        std::size_t row;
        char32_t character;
    };
    std::optional<Refusal> refused;
};

// Converts column 2 below its header from `from` to `to`.
[[nodiscard]] ConversionResult convertTranslations(TranslationTable& table, const platform::TextCodec& from,
                                                   const platform::TextCodec& to);

}  // namespace torvel::data
