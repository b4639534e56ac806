// Find and replace in the translations (column 2): where a text occurs in
// one translation, and the new translations of a replace, planned without
// touching the table so that the caller makes them one undoable change.
// Letter case is ignored as find ignores it (simple case folding, one
// character for one) unless the case is to match; whole words are matches
// with no letter, digit, mark or "_" just before or after them.
#pragma once

#include "data/find/Search.h"
#include "platform/TextCodec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

class TranslationTable;

enum class LetterCase { Ignore, Match };
enum class WordMatch { Anywhere, WholeWords };

struct MatchOptions {
    LetterCase letterCase = LetterCase::Ignore;
    WordMatch words = WordMatch::Anywhere;
};

// [start, end) in UTF-16 code units of a decoded text.
struct TextRange {
    std::size_t start = 0, end = 0;
    bool operator==(const TextRange&) const = default;
};

// A text to look for in translations whose bytes are in the codec's
// character set. The codec must outlive the pattern.
class TextPattern {
public:
    TextPattern(std::u16string_view text, MatchOptions options, const platform::TextCodec& codec);

    bool empty() const { return characters_.empty(); }
    const platform::TextCodec& codec() const { return *codec_; }
    const MatchOptions& options() const { return options_; }
    // The matches in a decoded text, from the left, none overlapping.
    std::vector<TextRange> matchesIn(std::u16string_view text) const;
    // Whether a cell's bytes hold a match.
    bool foundIn(std::string_view cell) const;

private:
    bool matchesAt(const std::vector<char32_t>& text, std::size_t at) const;
    bool isWholeWord(const std::vector<char32_t>& text, std::size_t start, std::size_t end) const;

    std::vector<char32_t> characters_;  // folded unless the case is to match
    MatchOptions options_;
    const platform::TextCodec* codec_;
    // Every match of the options is a caseless match, so a cell without
    // one is passed over without being decoded.
    CaselessText caseless_;
};

// The replacement for one match when the letter case is ignored, in the
// case of what it replaces, as a translator expects: a match in capitals
// ("FICHIER", two letters or more) gives the replacement in capitals, a
// match beginning with a capital ("Répertoire") gives it a first capital
// ("Dossier" for "dossier"), any other the replacement as typed.
std::u16string withCaseOf(std::u16string_view replaced, std::u16string_view replacement);

// A row's new translation, in the codec's bytes.
struct RowReplacement {
    std::size_t row = 0;
    std::string text;
    std::size_t occurrences = 0;
};

struct ReplacePlan {
    std::vector<RowReplacement> rows;  // in ascending order
    std::size_t occurrences = 0;
    // The replacement holds a character the codec cannot hold: nothing is
    // planned, since writing a substitute would change the text silently.
    std::optional<platform::Unencodable> unencodable;
};

// Every match in the translation of `row` replaced; no rows when it has none.
ReplacePlan planReplaceInRow(const TranslationTable& table, std::size_t row, const TextPattern& pattern,
                             std::u16string_view replacement);
// Every match in the translations of rows 1 to rowCount - 1 replaced. A
// large table is looked through on a few threads at once; it must not
// change during the call.
ReplacePlan planReplaceAll(const TranslationTable& table, const TextPattern& pattern,
                           std::u16string_view replacement);

// Where find looks: every column, or the translations alone, as replace does.
enum class FindIn { AllColumns, Translations };

// The rows find goes to under the options: those whose identifier, English
// text (in the reference's codec) or translation (in the language's) holds
// a match, the letter case matched and whole words as the options say.
FindMatches findRows(const TranslationTable& table, std::u16string_view text, MatchOptions options,
                     const platform::TextCodec& referenceCodec, const platform::TextCodec& languageCodec,
                     FindIn in = FindIn::AllColumns);

// The first row after `row` whose translation holds a match, wrapping past
// the last row to the first; `row` itself only when it is the only one.
std::optional<std::size_t> nextTranslationMatch(const TranslationTable& table, std::size_t row,
                                                const TextPattern& pattern);

}  // namespace torvel::data
