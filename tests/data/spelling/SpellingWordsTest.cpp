/*
 * Checks how a translated text is cut into the words to spell-check, how the word at a position is
 * found, and how a correction takes the place of a misspelt word. Each word is held as clean text,
 * without its access key, and as an offset and length in UTF-16 units over the raw text, markup
 * included. The lookup works on those raw spans, so a cursor position needs no conversion. The
 * replacement takes the raw span and carries its access key over into the correction.
 */
#include "data/spelling/SpellingWords.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace torvel::data {
namespace {

// ICU takes lengths as int32_t, hence the cast, and toUTF8String appends, so the string starts
// empty.
std::string utf8(std::u16string_view text) {
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

// The words as "word@offset+length", so that a failure shows where they were taken.
std::vector<std::string> shown(const std::vector<SpellingWord>& words) {
    std::vector<std::string> out;
    for (const SpellingWord& word : words)
        out.push_back(utf8(word.word) + "@" + std::to_string(word.offset) + "+" + std::to_string(word.length));
    // The length can exceed that of the word: "Fic&hier" shows as "Fichier@0+8", seven letters
    // over eight units.
    return out;
}

TEST(SpellingWords, AreTakenTheWayTranslatorsWrite) {
    struct Case {
        const char* name;
        std::u16string text;
        // Words found here are left out of the result, whatever their case; an empty text leaves
        // out nothing.
        std::u16string english;
        std::vector<std::string> expected;
    };
    // Some rows hang on where the markup stops. In "\x41bc" the escape takes two hex digits, so
    // "bc" is a word at 22 although b and c are hex digits too. In "100 % sûr" the percent sign
    // must not be read as a printf placeholder with a space flag, which would swallow the s of
    // "sûr". A letter beyond the basic plane takes two units, which gives "a𝒜" a length of 3.
    const std::vector<Case> cases = {
        {"plain words", u"Ouvrir le fichier", u"", {"Ouvrir@0+6", "le@7+2", "fichier@10+7"}},
        {"access key before a word", u"&Ouvrir", u"", {"Ouvrir@0+7"}},
        {"access key inside a word", u"Fic&hier", u"", {"Fichier@0+8"}},
        {"doubled ampersand is a literal", u"Pain &&beurre", u"", {"Pain@0+4", "beurre@7+6"}},
        {"printf placeholders", u"%s fichiers %1$s %-5.2f %lld %%chose",
         u"",
         {"fichiers@3+8", "chose@31+5"}},
        {"placeholder glued to a word", u"%dfois", u"", {"fois@2+4"}},
        {"a lone percent sign", u"100 % sûr", u"", {"sûr@6+3"}},
        {"numbered placeholders", u"%1 de %L2", u"", {"de@3+2"}},
        {"brace placeholders", u"{0} et {name} {0:N2}", u"", {"et@4+2"}},
        {"a brace with a space is text", u"{pas ici}", u"", {"pas@1+3", "ici@5+3"}},
        {"escapes do not lend their letters", u"Ligne\\nSuite\\tfin \\x41bc \\u00e9t\\\\é",
         u"",
         {"Ligne@0+5", "Suite@7+5", "fin@14+3", "bc@22+2", "t@31+1", "é@34+1"}},
        {"URLs", u"Voir https://exemple.fr/page et www.exemple.fr, ftp://x", u"", {"Voir@0+4", "et@29+2"}},
        {"e-mail addresses", u"Écrire à jean.dupont@exemple.fr.", u"", {"Écrire@0+6", "à@7+1"}},
        {"an at sign alone is no address", u"Fichier@Ouvrir", u"", {"Fichier@0+7", "Ouvrir@8+6"}},
        {"an address after punctuation", u"voir:www.exemple.fr (jean@exemple.fr) fin", u"", {"voir@0+4", "fin@38+3"}},
        {"apostrophes and hyphens inside words", u"l'homme aujourd’hui peut-être 'cité' -- fin-",
         u"",
         {"l'homme@0+7", "aujourd’hui@8+11", "peut-être@20+9", "cité@31+4", "fin@40+3"}},
        {"words with digits are identifiers", u"MP3 x64 deux", u"", {"deux@8+4"}},
        {"words of the English text, in any case", u"Ouvrir TorvelDB et torveldb, Fichier",
         u"Open TORVELDB with &File",
         {"Ouvrir@0+6", "et@16+2", "Fichier@29+7"}},
        {"English access keys and placeholders do not hide words", u"Fichier %s",
         u"&File %s: Fichier",
         {}},
        {"letters beyond the basic plane", u"a\U0001D49C b", u"", {"a𝒜@0+3", "b@4+1"}},
        {"nothing but markup", u"%s {0} \\n && http://x", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(spellingWords(c.text, c.english)), c.expected);
    }
}

// Abbreviations and names are no dictionary's business: a word in
// capitals, elided or not, and a word of the English text after an
// elision ("l'Explorer" for "Explorer").
TEST(SpellingWords, CapitalsAndEnglishWordsAfterAnElisionAreLeftOut) {
    struct Case {
        const char* name;
        std::u16string text;
        std::u16string english;
        std::vector<std::string> expected;
    };
    // What follows the elision decides: "l'ABI" goes because "ABI" is all capitals, while "l'AbI"
    // stays, elision included. The start of "aujourd'hui" does not count as an elision, so "hui"
    // in the English text does not remove it.
    const std::vector<Case> cases = {
        {"an elided abbreviation", u"Version de l'ABI", u"", {"Version@0+7", "de@8+2"}},
        {"after d' and a typographic apostrophe", u"d'UID l’URI L'API qu'USB", u"", {}},
        {"words in capitals", u"Port USB et HTTP", u"", {"Port@0+4", "et@9+2"}},
        {"a title in capitals is no word to check", u"OUVRIR LE FICHIER", u"", {}},
        {"a single capital letter is still a word", u"À bientôt", u"", {"À@0+1", "bientôt@2+7"}},
        {"a capital word with a hyphen", u"Wi-Fi ou TCP-IP", u"", {"Wi-Fi@0+5", "ou@6+2"}},
        {"an English word after an elision", u"Ouvrir dans l'Explorer", u"Open in Explorer", {"Ouvrir@0+6", "dans@7+4"}},
        {"after other elisions and in another case", u"qu’explorer, jusqu'Explorer, d'EXPLORER",
         u"Explorer",
         {}},
        {"an elided word the English text does not hold", u"l'Explorer", u"Open", {"l'Explorer@0+10"}},
        {"a word that only ends like an English one", u"aujourd'hui", u"hui", {"aujourd'hui@0+11"}},
        {"capitals mixed with small letters are a word", u"l'AbI", u"", {"l'AbI@0+5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(spellingWords(c.text, c.english)), c.expected);
    }
}

// Painting a cell splits its text: a long run of words without a space
// must not be scanned again from each of its words.
TEST(SpellingWords, ALongRunWithoutSpacesIsSplitInOnePass) {
    std::u16string text;
    // The commas alone part the words, in 800,000 units. Scanning to the end from each word would
    // take some 80 billion steps.
    for (int i = 0; i < 200000; ++i) text += u"mot,";
    EXPECT_EQ(spellingWords(text).size(), 200000u);
}

TEST(SpellingWords, WordAtFindsTheWordAroundAPosition) {
    const std::vector<SpellingWord> words = spellingWords(u"&Ouvrir le fichier");
    // The spans are 0 to 7, 8 to 10 and 11 to 18, ends excluded. The lookups below return pointers
    // into this vector, so it must outlive them.
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(wordAt(words, 0), &words[0]);
    EXPECT_EQ(wordAt(words, 7), &words[0]);  // just after it, as a cursor
    EXPECT_EQ(wordAt(words, 9), &words[1]);
    // 18 is the length of the text: a cursor at the very end still belongs to the last word.
    EXPECT_EQ(wordAt(words, 18), &words[2]);
    // Position 1 is inside the placeholder, and "fichier" starts at 3.
    EXPECT_EQ(wordAt(spellingWords(u"%s fichier"), 1), nullptr);
}

TEST(SpellingWords, AReplacementKeepsTheAccessKeyInItsPlace) {
    struct Case {
        std::u16string span;
        std::u16string replacement;
        std::u16string expected;
    };
    // The mark keeps its index: in "Fic&hir" it stands at 3, hence "Fic&hier". In "Enregistr&rr"
    // it stands at 9, past the five letters of "Ouvre", so it moves to 4. A span without a mark
    // gains none, and an empty replacement has no letter to carry one.
    const std::vector<Case> cases = {
        {u"&Ouvir", u"Ouvrir", u"&Ouvrir"},
        {u"Fic&hir", u"Fichier", u"Fic&hier"},
        {u"Ouvir", u"Ouvrir", u"Ouvrir"},
        {u"Enregistr&rr", u"Ouvre", u"Ouvr&e"},  // the mark after the replacement's end goes before its last letter
        {u"&Ouvir", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.span) + " -> " + utf8(c.replacement));
        EXPECT_EQ(keepingAccessKey(c.span, c.replacement), c.expected);
    }
}

}  // namespace
}  // namespace torvel::data
