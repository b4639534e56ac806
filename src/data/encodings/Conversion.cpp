/*
 * Re-encodes the translation column in two passes. The first decodes each valid cell and queues
 * the bytes that differ, stopping at the first character the target lacks; the second writes the
 * queue to the table and runs only when nothing was refused.
 */
#include "data/encodings/Conversion.h"

#include "data/table/TranslationTable.h"

#include <string>
#include <utility>

namespace torvel::data {

ConversionResult convertTranslations(TranslationTable& table, const platform::TextCodec& from,
                                     const platform::TextCodec& to) {
    ConversionResult result;
    if (&from == &to) return result;
    // Built in full before any cell changes, so a refusal leaves the table whole.
    std::vector<std::pair<std::size_t, std::string>> converted;
    std::u16string text;
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
        const std::string_view bytes = table.cell(TranslationColumn, row);
        if (!from.isValid(bytes)) {
            result.keptRows.push_back(row);
            continue;
        }
        text.clear();
        from.decode(bytes, text);
        platform::EncodeResult encoded = to.tryEncode(text);
        if (!encoded.ok()) {
            result.refused = ConversionResult::Refusal{row, encoded.unencodable->character};
            // A refused run reports the refusal alone, so the rows noted so far are dropped.
            result.keptRows.clear();
            return result;
        }
        // A cell that comes out with the same bytes is not queued and so not written again.
        if (encoded.bytes != bytes) converted.emplace_back(row, std::move(encoded.bytes));
    }
    for (const auto& [row, bytes] : converted) table.setCell(TranslationColumn, row, bytes);
    return result;
}

}  // namespace torvel::data
