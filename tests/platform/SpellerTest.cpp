// The spelling dictionary with the real French one that the test command
// installs; skipped where it is missing. The personal word list goes to a
// temporary folder through ENCHANT_CONFIG_DIR, never to the user's.
#include "platform/Speller.h"

#include "data/spelling/SpellingWords.h"
#include "SuggestionTries.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace torvel::platform {
namespace {

class SpellerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ENCHANT_CONFIG_DIR", folder.path().c_str(), 1);
        if (!speller.use("fr_FR")) GTEST_SKIP() << "no fr_FR dictionary (install hunspell-fr)";
    }

    // The words of `text` that the dictionary rejects.
    std::vector<std::u16string> misspelt(std::u16string_view text, std::u16string_view english) {
        std::vector<std::u16string> found;
        for (const data::SpellingWord& word : data::spellingWords(text, english))
            if (!speller.check(word.word)) found.push_back(word.word);
        return found;
    }

    test::TestFolder folder;
    Speller speller;
};

TEST_F(SpellerTest, FindsAMisspeltWordAndSkipsOnesSharedWithEnglish) {
    EXPECT_EQ(misspelt(u"&Ouvir le fichier de TorvelDB", u"&Open the TorvelDB file"),
              std::vector<std::u16string>{u"Ouvir"});
    EXPECT_EQ(misspelt(u"Aujourd'hui, l’homme peut-être %s", u""), std::vector<std::u16string>{});
    const std::vector<std::u16string> suggestions = speller.suggest(u"Ouvir");
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), u"Ouvrir"), suggestions.end());
}

TEST_F(SpellerTest, AddedWordsGoToThePersonalListAndIgnoredOnesLastTheSession) {
    ASSERT_FALSE(speller.check(u"Torvelisme"));
    speller.add(u"Torvelisme");
    EXPECT_TRUE(speller.check(u"Torvelisme"));
    speller.ignore(u"Blorp");
    EXPECT_TRUE(speller.check(u"Blorp"));

    // A new session: the added word is known from the personal list, the
    // ignored one is not.
    Speller next;
    ASSERT_TRUE(next.use("fr_FR"));
    EXPECT_TRUE(next.check(u"Torvelisme"));
    EXPECT_FALSE(next.check(u"Blorp"));
    std::ifstream list(folder / "fr_FR.dic");
    std::stringstream words;
    words << list.rdbuf();
    EXPECT_NE(words.str().find("Torvelisme"), std::string::npos) << "in " << folder.listing();
}

// Under AddressSanitizer every suggestion search runs a few times slower,
// and a long word's search reaches Hunspell's CPU-time limit even when asked
// alone, stopping at a point that varies from run to run; there the calls are
// still made (for the memory checks) but their answers cannot be compared.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool searchesFinishInTime = false;
#else
constexpr bool searchesFinishInTime = true;
#endif

using Suggestions = std::vector<std::vector<std::u16string>>;

Suggestions oneByOne(Speller& speller, const std::vector<std::u16string>& words) {
    Suggestions answers;
    for (const std::u16string& word : words) answers.push_back(speller.suggest(word));
    return answers;
}

// The same answers as one by one (see SuggestionTries.h for why twice more).
void expectSameSuggestions(Speller& batch, Speller& alone, const std::vector<std::u16string>& words,
                           SuggestionWork where) {
    const auto [together, single] = test::suggestionTries([&] { return batch.suggestAll(words, where); },
                                                          [&] { return oneByOne(alone, words); });
    ASSERT_EQ(together.size(), words.size());
    if (searchesFinishInTime) {
        EXPECT_EQ(together, single);
    }
}

// Enough words for the second thread's own dictionary, among them words
// added and ignored before (which only the kept verdicts know), repeats and
// an empty word: the same verdicts and suggestions as asked one by one (a
// second thread would make Hunspell's CPU-timed suggestion searches stop
// early: "enregistrerb" lost 8 of its 11 suggestions).
TEST_F(SpellerTest, ManyWordsAtOnceGetTheAnswersOfOneByOne) {
    speller.add(u"Torvelisme");
    speller.ignore(u"Blorp");
    std::vector<std::u16string> words = {u"Torvelisme", u"Blorp", u"", u"Ouvir", u"fichier", u"Ouvir"};
    for (const char16_t* stem : {u"fichierr", u"dosier", u"enregistrer", u"fenêtre", u"anuler", u"clavier"})
        for (char16_t c = u'a'; c < u'a' + 12; ++c) words.push_back(stem + std::u16string(1, c));
    for (const char16_t* good : {u"ouvrir", u"fermer", u"aujourd'hui", u"peut-être"}) words.push_back(good);

    Speller fresh;
    ASSERT_TRUE(fresh.use("fr_FR"));
    fresh.ignore(u"Blorp");
    const std::vector<bool> verdicts = fresh.checkAll(words);
    ASSERT_EQ(verdicts.size(), words.size());
    std::vector<std::u16string> rejected;
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(std::string(words[i].begin(), words[i].end()));
        EXPECT_EQ(verdicts[i], speller.check(words[i]));
        EXPECT_EQ(fresh.check(words[i]), speller.check(words[i])) << "the verdicts are kept";
        if (!verdicts[i]) rejected.push_back(words[i]);
    }
    EXPECT_GT(rejected.size(), 64u);
    rejected.resize(6);  // a suggestion costs a tenth of a second
    expectSameSuggestions(fresh, speller, rejected, SuggestionWork::ThisProcess);

    // Half of them made in a child process, every suggestion whole (not
    // only the three a report shows), and none for an empty word.
    rejected.insert(rejected.begin() + 2, u"");
    expectSameSuggestions(fresh, speller, rejected, SuggestionWork::SharedWithChild);
}

}  // namespace
}  // namespace torvel::platform
