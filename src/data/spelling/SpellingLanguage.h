// Which spelling dictionary a language file is checked with: its name
// ("French", "Brazilian Portuguese.txt", "Portuguese (Brazil)") to a
// dictionary tag ("fr_FR", "pt_BR"), and the Debian package that installs
// the dictionary of a tag, for telling a user who has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvel::data {

// The tag for a language name or file name, if the language is known.
std::optional<std::string> dictionaryTag(std::string_view language);

// The BCP 47 code for a language name or file name, if the language is
// known: its primary language alone ("fr" for "French"), with the region
// where the table tells two of one language apart ("pt-BR", "en-GB").
std::optional<std::string> languageCode(std::string_view language);
// Whether a BCP 47 code, or a POSIX locale name ("pt_BR.UTF-8"), names the
// language: "fr", "fr-FR" and "fr_CA" all name "French"; "pt-BR" names
// "Brazilian Portuguese" but not "Portuguese".
bool namesLanguage(std::string_view code, std::string_view language);

// "hunspell-de-de" for "de_DE"; empty for a tag no package is known for.
std::string dictionaryPackage(std::string_view tag);

}  // namespace torvel::data
