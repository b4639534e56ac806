// Find for the find bar: the rows whose identifier, English text or
// translation contains a text, letter case ignored. One pass collects every
// matching row in order; going to the next or previous match and telling
// "3 of 41" are then binary searches over that list.
#pragma once

#include "platform/TextCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace torvel::data {

class TranslationTable;

// A text to look for in 8-bit cells of the codec's character set, letter case
// ignored by simple case folding: one character for one, as a find in a text
// editor does ("É" finds "é"; "ss" does not find "ß"). Bytes that are no text
// in the character set match no letter. The codec must outlive the text.
class CaselessText {
public:
    CaselessText(std::u16string_view text, const platform::TextCodec& codec);

    bool empty() const { return folded_.empty(); }
    bool foundIn(std::string_view cell) const;

private:
    // How the cells' bytes are read: UTF-8 and single-byte character sets
    // directly, any other by way of UTF-8.
    enum class Cells { Utf8, SingleByte, Other };

    void markStartBytes(char32_t folded, std::array<bool, 256>& bytes) const;
    void makeProbes();
    template <class Reader> bool search(std::string_view cell, const Reader& reader) const;
    bool mayStartIn(std::uint64_t eightBytes) const;

    std::vector<char32_t> folded_;
    const platform::TextCodec* codec_;
    Cells cells_;
    std::array<char32_t, 256> byteFolded_{};  // single-byte: each byte's character, folded
    // The bytes that can begin a match: both cases of a letter, and in UTF-8
    // the lead bytes of every character that folds to the first one (the
    // Kelvin sign "K" begins a match of "k").
    std::array<bool, 256> startBytes_{};
    std::array<bool, 256> secondBytes_{};  // likewise for the second character
    // The start bytes as up to three tests of 8 bytes at once: a byte b is a
    // start byte when (b | mask) == value, the mask 0x20 joining the two
    // cases of a letter. Not probed when more tests would be needed.
    struct Probe {
        std::uint64_t mask, value;
    };
    std::array<Probe, 3> probes_{};
    std::size_t probeCount_ = 0;
    bool probed_ = false;
};

// The rows (1 to rowCount - 1) that hold a text, in ascending order. Next and
// previous wrap at the ends, as the find bar's Enter and Shift+Enter do.
class FindMatches {
public:
    FindMatches() = default;  // nothing looked for: no matches

    const std::vector<std::size_t>& rows() const { return rows_; }
    std::size_t count() const { return rows_.size(); }

    // As the user types: `row` itself when it matches, else the next match.
    std::optional<std::size_t> nextFrom(std::size_t row) const;
    // The first match after `row`, or the first of all after the last.
    std::optional<std::size_t> next(std::size_t row) const;
    // The last match before `row`, or the last of all before the first.
    std::optional<std::size_t> previous(std::size_t row) const;
    // 1 for the first match ("3 of 41"); none when `row` is not a match.
    std::optional<std::size_t> ordinal(std::size_t row) const;

    // Tests one row again after an edit of its cells, so the figures stay
    // right without a new pass over the table.
    void update(const TranslationTable& table, std::size_t row);
    // The row holds the text looked for, each cell read with its own codec,
    // and passes the narrowing test if there is one.
    bool rowMatches(const TranslationTable& table, std::size_t row) const;

    // A further test every listed row must pass, now and after each edit
    // (letter case matched, whole words).
    using Narrowing = std::function<bool(const TranslationTable&, std::size_t)>;
    void narrow(const TranslationTable& table, Narrowing test);

private:
    friend FindMatches findRows(const TranslationTable&, std::u16string_view,
                                const platform::TextCodec&, const platform::TextCodec&);
    std::optional<CaselessText> text_;             // in the reference's cells
    std::optional<CaselessText> translationText_;  // when the language's codec differs
    std::vector<std::size_t> rows_;
    Narrowing narrowing_;
};

// Every row that contains `text`; an empty text matches nothing. A large
// table is searched on a few threads at once; the table must not change
// during the call.
FindMatches findRows(const TranslationTable& table, std::u16string_view text,
                     const platform::TextCodec& codec = platform::TextCodec::forUserLocale());
// The same with the cells of each file read through its own codec: the
// identifier and the English text through the reference's, the translation
// through the language's.
FindMatches findRows(const TranslationTable& table, std::u16string_view text,
                     const platform::TextCodec& referenceCodec, const platform::TextCodec& languageCodec);

// One row's identifier, English text or translation contains `text`; or,
// with two texts, the first in the identifier or English text and the second
// (the same text for the language's codec) in the translation.
bool rowContains(const TranslationTable& table, std::size_t row, const CaselessText& text);
bool rowContains(const TranslationTable& table, std::size_t row, const CaselessText& referenceText,
                 const CaselessText& translationText);

}  // namespace torvel::data
