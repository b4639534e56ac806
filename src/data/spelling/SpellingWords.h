// The words of a translation that a spelling dictionary is asked about,
// taken the way translators write: the "&" of an access key is no part of a
// word ("&&" is a literal ampersand), and placeholders (%s, %1$s, %-5.2f,
// %1, {0}, {name}), escapes (\n, \t, \x41, \u00e9), URLs, e-mail addresses
// and words that also occur in the English text are left out, as are
// words in capitals ("USB", "l'ABI": abbreviations) and a word of the
// English text after an elision ("l'Explorer" for "Explorer"). An apostrophe
// or a hyphen between two letters is part of the word: the French
// dictionary accepts "l'homme", "aujourd'hui" and "peut-être" whole and
// rejects "aujourd" alone. A word with a digit in it is an identifier.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

struct SpellingWord {
    std::size_t offset;  // in UTF-16 code units of the text
    std::size_t length;  // of the text it covers, access key marks included
    std::u16string word;  // what is checked: the text without its "&"

    bool operator==(const SpellingWord&) const = default;
};

// The words to check in `text`, in order; a word that `english` also holds,
// in any letter case, is left out, alone or after an elision.
std::vector<SpellingWord> spellingWords(std::u16string_view text, std::u16string_view english = {});

// The word at `position` of `text` (an offset inside it or at its end), if
// spellingWords gives one there.
const SpellingWord* wordAt(const std::vector<SpellingWord>& words, std::size_t position);

// What takes the place of a word that `span` spells (its "&" included)
// when `replacement` is chosen for it: the access key mark stays before the
// letter of the same place ("&Ouvir" -> "&Ouvrir", "Fic&hir" ->
// "Fic&hier"), or before the last letter of a shorter replacement.
std::u16string keepingAccessKey(std::u16string_view span, std::u16string_view replacement);

}  // namespace torvel::data
