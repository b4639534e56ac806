/*
 * Picks out dropped lines whose identifier is in the table once i, I, ı and İ count as one letter
 * and case is ignored. Both sides are reduced to a key by folded, each with its own codec; the
 * table's keys go into a set, and the key of each dropped line that has an i is looked up there.
 * The collator is asked first whether the question arises at all.
 */
#include "data/files/DottedI.h"

#include "data/files/FileFormat.h"
#include "data/table/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace torvel::data {

namespace {

bool isAnyI(char32_t c) { return c == u'i' || c == u'I' || c == 0x131 || c == 0x130; }

// The identifier with every i of any kind as "i" and case folded; none when
// it has no i at all (it cannot be one of these lines). Plain ASCII is folded
// as it is, without decoding.
std::optional<std::u16string> folded(std::string_view identifier, const platform::TextCodec& codec) {
    std::u16string out;
    bool hasI = false;
    // Both paths must give the same key, as a line and a table cell may take different ones:
    // "MENU_FILE" in ASCII and "menu_fıle" decoded both become "menu_file".
    if (std::all_of(identifier.begin(), identifier.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.reserve(identifier.size());
        for (const char c : identifier) {
            hasI = hasI || c == 'i' || c == 'I';
            out.push_back(static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
        }
        return hasI ? std::optional(out) : std::nullopt;
    }
    const std::u16string text = codec.decodeEscaped(identifier);
    for (const char16_t c : text) {
        const bool i = isAnyI(c);
        hasI = hasI || i;
        // The i is replaced before any folding, as default folding leaves ı and İ distinct from i.
        out.push_back(i ? u'i' : static_cast<char16_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)));
    }
    return hasI ? std::optional(out) : std::nullopt;
}

}  // namespace

std::vector<std::size_t> unmatchedOnlyByDottedI(const TranslationTable& table,
                                                const std::vector<std::string>& unmatched,
                                                const platform::IdentifierCollator& collator,
                                                const platform::TextCodec& tableCodec,
                                                const platform::TextCodec& lineCodec) {
    if (unmatched.empty() || !collator.tellsDottedIApart()) return {};
    std::vector<std::pair<std::size_t, std::u16string>> candidates;
    for (std::size_t i = 0; i < unmatched.size(); ++i)
        if (auto key = folded(splitEntry(unmatched[i]).identifier, lineCodec)) candidates.emplace_back(i, std::move(*key));
    if (candidates.empty()) return {};
    std::unordered_set<std::u16string> identifiers;
    // The rows before firstEntryRow are skipped, so they cannot make a line match.
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row)
        if (auto key = folded(table.cell(IdentColumn, row), tableCodec)) identifiers.insert(std::move(*key));
    std::vector<std::size_t> found;
    // Candidates kept their order, so the indices into `unmatched` come out ascending.
    for (const auto& [index, key] : candidates)
        if (identifiers.contains(key)) found.push_back(index);
    return found;
}

}  // namespace torvel::data
