// The spelling part of `torvel check --spelling`: the words of each
// translation that the language's dictionary does not know, with its first
// suggestions, worded for a report line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Speller.h"

namespace torvel::data { class Workspace; }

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
// escapes and addresses. The suggestions are shared with a child process
// unless told otherwise, which is safe since the command runs no other
// thread meanwhile; the words and suggestions are the same either way.
std::vector<UnknownWord> unknownWords(const data::Workspace& session, platform::Speller& speller,
                                      platform::SuggestionWork where = platform::SuggestionWork::SharedWithChild);

}  // namespace torvel::cli
