/*
 * Finds a text in table cells and plans replacements without changing the table. A pattern is held
 * as code points, folded when case is ignored; a cell first passes a cheap caseless test on its
 * bytes, and only then is it decoded and searched exactly. Matches come back as UTF-16 ranges of
 * the decoded text, from which the new translation is pieced together and encoded again. Replacing
 * in one row and in all rows share that path, while the two searches stop at whether a match
 * exists.
 */
#include "data/find/Replace.h"

#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace torvel::data {

namespace {

// A decoded text as characters, with where each begins in UTF-16 code
// units; the last offset is the text's length.
struct Characters {
    std::vector<char32_t> characters;
    // One entry more than characters, so the end of a match at the very end of the text can be
    // looked up too.
    std::vector<std::size_t> offsets;
};

// Folds one code point to exactly one, which keeps characters and offsets in step. So "ß" does not
// match "ss".
char32_t fold(char32_t c, LetterCase letterCase) {
    return letterCase == LetterCase::Match ? c : static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

// A character outside the BMP takes two units but one entry: an "a", an emoji and a "b" give three
// characters with the offsets 0, 1, 3 and 4.
Characters charactersOf(std::u16string_view text, LetterCase letterCase) {
    Characters result;
    result.characters.reserve(text.size());
    result.offsets.reserve(text.size() + 1);
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        result.offsets.push_back(static_cast<std::size_t>(i));
        UChar32 c;
        U16_NEXT(text.data(), i, length, c);
        result.characters.push_back(fold(static_cast<char32_t>(c), letterCase));
    }
    result.offsets.push_back(text.size());
    return result;
}

// Marks count so that a letter followed by a combining accent is not cut: "cafe" is no whole word
// where U+0301 follows it.
bool isWordCharacter(char32_t c) {
    const auto character = static_cast<UChar32>(c);
    return c == U'_' || u_isalnum(character) || (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

std::u16string_view viewOf(const std::u16string& text) { return text; }

// Upper and lower case letters of a text, by code point.
struct Cases {
    std::size_t upper = 0, lower = 0;
    bool startsUpper = false;
};

// Titlecase letters such as "ǅ" count as upper. startsUpper is settled by the first letter that
// has a case, so in "'Été" the apostrophe is passed over and the result is upper 1, lower 2,
// startsUpper true.
Cases casesOf(std::u16string_view text) {
    Cases cases;
    const auto length = static_cast<std::int32_t>(text.size());
    bool first = true;
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(text.data(), i, length, c);
        const bool upper = u_isupper(c) || u_istitle(c);
        if (upper) ++cases.upper;
        else if (u_islower(c)) ++cases.lower;
        if (first && (upper || u_islower(c))) {
            cases.startsUpper = upper;
            first = false;
        }
    }
    return cases;
}

std::u16string upperCase(std::u16string_view text) {
    // Capitals may be longer than the text ("ß" gives "SS").
    std::u16string upper(text.size() * 3 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        u_strToUpper(reinterpret_cast<UChar*>(upper.data()), static_cast<std::int32_t>(upper.size()),
                     reinterpret_cast<const UChar*>(text.data()), static_cast<std::int32_t>(text.size()), "", &status);
    // Without capitals the replacement goes in as typed.
    if (U_FAILURE(status)) return std::u16string(text);
    upper.resize(static_cast<std::size_t>(length));
    return upper;
}

// The first letter as a capital; characters before it (an apostrophe, a
// digit) stay as they are.
std::u16string firstCapital(std::u16string_view text) {
    std::u16string result(text);
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c;
        U16_NEXT(text.data(), i, length, c);
        if (!u_isalpha(c)) continue;
        const UChar32 title = u_totitle(c);
        // The capital is written over the letter in place, so one of another UTF-16 length would
        // overwrite a neighbour or leave a stray unit; the text then stays as it is.
        if (title == c || U16_LENGTH(title) != i - start) return result;
        std::int32_t at = 0;
        U16_APPEND_UNSAFE(reinterpret_cast<UChar*>(result.data() + start), at, title);
        return result;
    }
    return result;
}


// The translation of `row` with its matches replaced, or none without a
// match. Bytes that are no text in the codec come back as they were.
std::optional<RowReplacement> replaceRow(const TranslationTable& table, std::size_t row, const TextPattern& pattern,
                                         std::u16string_view replacement) {
    const std::string_view cell = table.cell(TranslationColumn, row);
    // Spares decoding the many cells that cannot match; matchesIn below decides, as this test
    // knows nothing of case or whole words.
    if (!pattern.foundIn(cell)) return std::nullopt;
    const std::u16string text = pattern.codec().decodeEscaped(cell);
    const std::vector<TextRange> matches = pattern.matchesIn(viewOf(text));
    if (matches.empty()) return std::nullopt;
    std::u16string replaced;
    replaced.reserve(text.size() + matches.size() * replacement.size());
    // End of the last match copied. Replacing "fichier" by "dossier" in "le fichier" has the match
    // [3, 10): "le " is copied, "dossier" added, done becomes 10 and the tail is empty.
    std::size_t done = 0;
    const bool keepCase = pattern.options().letterCase == LetterCase::Ignore;
    for (const TextRange& match : matches) {
        replaced.append(text, done, match.start - done);
        if (keepCase) replaced.append(withCaseOf(viewOf(text).substr(match.start, match.end - match.start), replacement));
        else replaced.append(replacement);
        done = match.end;
    }
    replaced.append(text, done);
    platform::EncodeResult encoded = pattern.codec().tryEncode(replaced);
    // canReplace tried the replacement as typed, but withCaseOf may have brought in another
    // character: Latin-1 holds "ÿ" and not "Ÿ". Such a row gets no replacement.
    if (!encoded.ok()) return std::nullopt;
    return RowReplacement{row, std::move(encoded.bytes), matches.size()};
}

void add(ReplacePlan& plan, RowReplacement replacement) {
    plan.occurrences += replacement.occurrences;
    plan.rows.push_back(std::move(replacement));
}

// An empty pattern replaces nothing, and a replacement the codec cannot
// hold plans nothing.
bool canReplace(const TextPattern& pattern, std::u16string_view replacement, ReplacePlan& plan) {
    if (pattern.empty()) return false;
    const platform::EncodeResult encoded = pattern.codec().tryEncode(replacement);
    // Set before the outcome is returned, since the callers hand back the plan on a refusal and
    // this tells why it is empty.
    plan.unencodable = encoded.unencodable;
    return encoded.ok();
}

}  // namespace

// caseless_ takes the text as typed whatever the options are: it only has to let through every
// cell that could match.
TextPattern::TextPattern(std::u16string_view text, MatchOptions options, const platform::TextCodec& codec)
    : characters_(charactersOf(text, options.letterCase).characters),
      options_(options),
      codec_(&codec),
      caseless_(text, codec) {}

std::vector<TextRange> TextPattern::matchesIn(std::u16string_view text) const {
    std::vector<TextRange> matches;
    // An empty pattern would match everywhere with end equal to at, and the loop would never
    // advance.
    if (empty()) return matches;
    const Characters decoded = charactersOf(text, options_.letterCase);
    const std::vector<char32_t>& characters = decoded.characters;
    // Written as a sum because the difference of the unsigned sizes would wrap when the text is
    // shorter than the pattern.
    for (std::size_t at = 0; at + characters_.size() <= characters.size();) {
        const std::size_t end = at + characters_.size();
        if (matchesAt(characters, at) && isWholeWord(characters, at, end)) {
            matches.push_back({decoded.offsets[at], decoded.offsets[end]});
            // Going on after the match keeps matches apart: "aa" in "aaa" is found once, at [0,
            // 2). A match refused as part of a word moves on by one character only, as a later one
            // may overlap it.
            at = end;
        } else {
            ++at;
        }
    }
    return matches;
}

// Necessary but not sufficient: the options play no part, so a caller that needs a real match must
// also ask matchesIn.
bool TextPattern::foundIn(std::string_view cell) const {
    return !empty() && caseless_.foundIn(cell);
}

// The caller makes sure that the whole pattern fits into text from at on; there is no check here.
bool TextPattern::matchesAt(const std::vector<char32_t>& text, std::size_t at) const {
    return std::equal(characters_.begin(), characters_.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
}

// The ends of the text count as word borders. "art" is refused in "part" but accepted in "l'art",
// as an apostrophe is no word character.
bool TextPattern::isWholeWord(const std::vector<char32_t>& text, std::size_t start, std::size_t end) const {
    if (options_.words == WordMatch::Anywhere) return true;
    return (start == 0 || !isWordCharacter(text[start - 1])) && (end == text.size() || !isWordCharacter(text[end]));
}

std::u16string withCaseOf(std::u16string_view replaced, std::u16string_view replacement) {
    const Cases cases = casesOf(replaced);
    // Must come before the test of the first letter, which capitals pass too. A lone "A" has upper
    // 1 and so gives only a first capital; "eBook" starts in lower case and changes nothing.
    if (cases.upper >= 2 && cases.lower == 0) return upperCase(replacement);
    if (cases.startsUpper) return firstCapital(replacement);
    return std::u16string(replacement);
}

ReplacePlan planReplaceInRow(const TranslationTable& table, std::size_t row, const TextPattern& pattern,
                             std::u16string_view replacement) {
    ReplacePlan plan;
    // The row is checked before the replacement, so a header row or one past the end gives a plan
    // without unencodable.
    if (row < firstEntryRow || row >= table.rowCount() || !canReplace(pattern, replacement, plan)) return plan;
    if (auto replaced = replaceRow(table, row, pattern, replacement)) add(plan, std::move(*replaced));
    return plan;
}

ReplacePlan planReplaceAll(const TranslationTable& table, const TextPattern& pattern,
                           std::u16string_view replacement) {
    ReplacePlan plan;
    if (table.rowCount() < 2 || !canReplace(pattern, replacement, plan)) return plan;
    // As find's pass: a block this size is worth a thread's start-up.
    const auto blocks = splitIntoBlocks(1, table.rowCount(), {coresUpTo(4), 100'000});
    // One plan per block: each thread adds to its own, so no lock is needed.
    std::vector<ReplacePlan> parts(blocks.size());
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row)
            if (auto replaced = replaceRow(table, row, pattern, replacement)) add(parts[block], std::move(*replaced));
    });
    plan = std::move(parts.front());
    // Joined in block order, which keeps the rows ascending as ReplacePlan promises.
    for (std::size_t b = 1; b < parts.size(); ++b) {
        plan.occurrences += parts[b].occurrences;
        std::move(parts[b].rows.begin(), parts[b].rows.end(), std::back_inserter(plan.rows));
    }
    return plan;
}

FindMatches findRows(const TranslationTable& table, std::u16string_view text, MatchOptions options,
                     const platform::TextCodec& referenceCodec, const platform::TextCodec& languageCodec,
                     FindIn in) {
    FindMatches matches = findRows(table, text, referenceCodec, languageCodec);
    if (options.letterCase == LetterCase::Ignore && options.words == WordMatch::Anywhere && in == FindIn::AllColumns)
        return matches;
    // Every match under the options is a caseless match: only the rows of
    // the fast caseless pass are decoded.
    auto reference = std::make_shared<const TextPattern>(text, options, referenceCodec);
    auto translation = std::make_shared<const TextPattern>(text, options, languageCodec);
    const bool everyColumn = in == FindIn::AllColumns;
    matches.narrow(table, [reference, translation, everyColumn](const TranslationTable& cells, std::size_t row) {
        auto holds = [&](const TextPattern& pattern, int column) {
            const std::string_view cell = cells.cell(column, row);
            return pattern.foundIn(cell) && !pattern.matchesIn(pattern.codec().decodeEscaped(cell)).empty();
        };
        return (everyColumn && (holds(*reference, IdentColumn) || holds(*reference, EnglishColumn))) ||
               holds(*translation, TranslationColumn);
    });
    return matches;
}

std::optional<std::size_t> nextTranslationMatch(const TranslationTable& table, std::size_t row,
                                                const TextPattern& pattern) {
    const std::size_t rows = table.rowCount();
    // With no rows at all, rows - 1 below would wrap round.
    if (rows < 2 || pattern.empty()) return std::nullopt;
    auto holdsMatch = [&](std::size_t candidate) {
        const std::string_view cell = table.cell(TranslationColumn, candidate);
        return pattern.foundIn(cell) && !pattern.matchesIn(pattern.codec().decodeEscaped(cell)).empty();
    };
    const std::size_t start = std::clamp<std::size_t>(row, 0, rows - 1);
    for (std::size_t step = 1; step < rows; ++step) {
        // Runs through rows 1 to rows - 1 and skips the header. With 5 rows and start 2 the
        // candidates are 3, 4, 1 and 2, so the starting row comes last; start 0 begins at 1.
        const std::size_t candidate = (start + step - 1) % (rows - 1) + 1;
        if (holdsMatch(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace torvel::data
