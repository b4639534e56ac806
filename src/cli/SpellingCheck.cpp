/*
 * Turns a session's translations into report lines for the words its dictionary does not know. A
 * dictionary is chosen first, because unknownWords gives an empty result while the speller is not
 * ready. It then works in passes: gather the words and where they occur, ask for the verdicts in
 * one call, ask for suggestions for the rejected words in another, and walk the occurrences again
 * to build the result. Positions in vectors tie the passes together, so `distinct` and `reported`
 * must keep their order once an index into them is stored.
 */
#include "cli/SpellingCheck.h"

#include "cli/TerminalText.h"
#include "data/spelling/SpellingLanguage.h"
#include "data/spelling/SpellingWords.h"
#include "data/Workspace.h"
#include "platform/Speller.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <unordered_map>

namespace torvel::cli {

namespace {

// The suggestions worth a place on one line.
constexpr std::size_t suggestionsShown = 3;

// UTF-8 is only a carrier here: terminalText takes bytes with their codec, so the word is encoded,
// decoded again and then escaped where the terminal needs it.
std::string shown(std::u16string_view word) {
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    return terminalText(utf8.encode(word), utf8);
}

// Five suggestions are cut to the first three; with none, the message ends at the closing quote
// instead of showing empty parentheses.
std::string describe(std::u16string_view word, const std::vector<std::u16string>& suggestions) {
    std::string message = "unknown word \"" + shown(word) + "\"";
    if (suggestions.empty()) return message;
    message += " (";
    for (std::size_t i = 0; i < std::min(suggestions.size(), suggestionsShown); ++i)
        message += (i == 0 ? "" : ", ") + shown(suggestions[i]);
    return message + ")";
}

}  // namespace

std::optional<std::string> chooseDictionary(platform::Speller& speller, const std::string& language) {
    const std::optional<std::string> tag = data::dictionaryTag(language);
    if (tag && speller.use(*tag)) return std::nullopt;
    speller.use({});
    // Without a tag there is no package to look up, and an empty package name drops the install
    // hint, so the message then ends with the language.
    const std::string package = tag ? data::dictionaryPackage(*tag) : std::string();
    return "no spelling dictionary for " + language + (package.empty() ? "" : ": install " + package);
}

// Each distinct word is asked once and suggestions are made only for the
// words reported: a catalog repeats its words thousands of times, and a
// suggestion costs the dictionary far more than a verdict (a tenth of a
// second, most of the command's time, hence the second process).
std::vector<UnknownWord> unknownWords(const data::Workspace& session, platform::Speller& speller,
                                      platform::SuggestionWork where) {
    std::vector<UnknownWord> unknown;
    if (!speller.isReady()) return unknown;
    const data::TranslationTable& table = session.table();
    const platform::TextCodec& englishCodec = session.reference().encoding.textCodec();
    const platform::TextCodec& translationCodec = session.languageFile().encoding.textCodec();
    struct Occurrence {
        std::size_t row;
        std::size_t word;  // into `distinct`
    };
    std::vector<Occurrence> occurrences;
    std::vector<std::u16string> distinct;
    std::unordered_map<std::u16string, std::size_t> index;
    for (std::size_t row = data::firstEntryRow; row < table.rowCount(); ++row) {
        const std::string_view translation = table.cell(data::TranslationColumn, row);
        if (translation.empty()) continue;
        const std::u16string text = translationCodec.decode(translation);
        const std::u16string english = englishCodec.decode(table.cell(data::EnglishColumn, row));
        for (data::SpellingWord& word : data::spellingWords(text, english)) {
            // The size is read before the push, so it is the position the new word will take. The
            // map copies the word as its key, which leaves the original free to be moved on the
            // next line. A word first stored at 2 finds 2 again when repeated, with `added` false.
            const auto [at, added] = index.try_emplace(word.word, distinct.size());
            if (added) distinct.push_back(std::move(word.word));
            occurrences.push_back({row, at->second});
        }
    }
    const std::vector<bool> known = speller.checkAll(distinct);
    std::vector<std::u16string> reported;
    // Maps a position in `distinct` to one in `reported`: verdicts known, unknown, unknown give 0,
    // 0, 1. The first 0 is mere filler, so read an element only for a word that is not known.
    std::vector<std::size_t> reportedAt(distinct.size(), 0);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        if (!known[i]) {
            reportedAt[i] = reported.size();
            reported.push_back(distinct[i]);
        }
    const std::vector<std::vector<std::u16string>> suggestions = speller.suggestAll(reported, where);
    std::vector<std::string> messages(reported.size());
    for (std::size_t i = 0; i < reported.size(); ++i) messages[i] = describe(reported[i], suggestions[i]);
    // Walking the occurrences rather than the words keeps the result in row order; an unknown word
    // found in three rows gives three entries with the same message.
    for (const Occurrence& occurrence : occurrences)
        if (!known[occurrence.word]) unknown.push_back({occurrence.row, messages[reportedAt[occurrence.word]]});
    return unknown;
}

}  // namespace torvel::cli
