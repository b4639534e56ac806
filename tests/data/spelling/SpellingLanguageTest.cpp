// Which dictionary a language's name asks for, and the package that holds it.
#include "data/spelling/SpellingLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace torvel::data {
namespace {

// The name may be a path or in small letters, with the country on either side of the language:
// "Brazilian Portuguese" and "Portuguese (Brazil).txt" both give pt_BR, while plain "Portuguese"
// gives pt_PT.
TEST(SpellingLanguage, NamesTheDictionaryAndItsPackage) {
    struct Case {
        const char* language;
        std::optional<std::string> tag;
        std::string package;
    };
    const std::vector<Case> cases = {
        {"French", "fr_FR", "hunspell-fr"},
        {"dir/German.txt", "de_DE", "hunspell-de-de"},
        {"Brazilian Portuguese", "pt_BR", "hunspell-pt-br"},
        {"Portuguese (Brazil).txt", "pt_BR", "hunspell-pt-br"},
        {"Portuguese", "pt_PT", "hunspell-pt-pt"},
        {"english", "en_US", "hunspell-en-us"},
        {"Klingon", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(dictionaryTag(c.language), c.tag);
        // Without a tag there is no package to look up, so the empty package of the Klingon row is
        // not compared.
        if (c.tag) {
            EXPECT_EQ(dictionaryPackage(*c.tag), c.package);
        }
    }
    // Canadian French shares the package of fr_FR.
    EXPECT_EQ(dictionaryPackage("fr_CA"), "hunspell-fr");
    EXPECT_EQ(dictionaryPackage("xx_XX"), "");
}

}  // namespace
}  // namespace torvel::data
