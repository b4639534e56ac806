// The spelling part of `torvel check --spelling`: the words of each
// translation that the language's dictionary does not know, with its first
// suggestions, worded for a report line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace torvel::data { class Workspace; }
namespace torvel::platform { class Speller; }

namespace torvel::cli {

struct UnknownWord {
    std::size_t row;
    std::string message;  // unknown word "Ouvir" (Ouvrir, Couvrir)
};

// Makes `speller` use the dictionary of `language` ("French"); without one,
// what to tell the user: "no spelling dictionary for German: install hunspell-de-de".
std::optional<std::string> chooseDictionary(platform::Speller& speller, const std::string& language);

// Every unknown word of the session's translations, row by row. A word the
// English text of its entry also holds is left out, as are placeholders,
// escapes and addresses.
std::vector<UnknownWord> unknownWords(const data::Workspace& session, platform::Speller& speller);

}  // namespace torvel::cli
