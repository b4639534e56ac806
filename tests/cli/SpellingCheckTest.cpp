// `torvel check --spelling` with the real French dictionary (skipped where it
// is missing): where unknown words are reported, what is not a word, and
// how they weigh on the exit status.
#include "Samples.h"
#include "TestFolder.h"
#include "TorvelProcess.h"

#include "platform/Speller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using torvel::test::ProcessResult;
using torvel::test::TestFolder;

namespace {

const std::string english =
    "Reference\r\n\r\n"
    "MENU_OPEN &Open...\r\n"
    "MSG_DB Open the TorvelDB file %s\r\n"
    "MSG_MAIL Write to help@torvel.example\\nor see https://torvel.example/aide\r\n"
    "MSG_SAVED Saved.\r\n"
    "BTN_OK OK\r\n";

// Line 3 misspells "Ouvrir" behind its access key; line 4 keeps the English
// product name; line 5 has an address, a URL and an escape; line 6 has two
// unknown words, the second after an elision; line 7 holds no word at all.
const std::string french =
    "French\r\n"
    "\r\n"
    "MENU_OPEN &Ouvir...\r\n"
    "MSG_DB Ouvrir le fichier TorvelDB %s\r\n"
    "MSG_MAIL Écrivez à aide@torvel.example\\nou voyez https://torvel.example/aide\r\n"
    "MSG_SAVED Enregistrr l'enregistremment.\r\n"
    "BTN_OK OK\r\n";

class SpellingCheck : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ENCHANT_CONFIG_DIR", (folder / "enchant").c_str(), 1);
        if (!torvel::platform::Speller().hasDictionary("fr_FR"))
            GTEST_SKIP() << "no fr_FR dictionary (install hunspell-fr)";
        folder.write("English.txt", english);
        folder.write("French.txt", french);
    }

    ProcessResult torvel(const std::vector<std::string>& arguments) const {
        return torvel::test::runTorvel(arguments, folder.path());
    }

    TestFolder folder;
};

TEST_F(SpellingCheck, ReportsUnknownWordsAtTheirLinesWithSuggestions) {
    const ProcessResult result = torvel({"check", "--spelling", "French"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "French.txt:3: \"MENU_OPEN\": unknown word \"Ouvir\" (Ouvrir, Ouvroir)\n"
              "French.txt:6: \"MSG_SAVED\": unknown word \"Enregistrr\" (Enregistre, Enregistrer, Enregistra)\n"
              "French.txt:6: \"MSG_SAVED\": unknown word \"l'enregistremment\" (l’enregistrement)\n"
              "French.txt: 5 entries, 0 unmatched, 0 missing, 1 unchanged, 0 failed checks, 3 unknown words\n");
    EXPECT_EQ(result.status, 0) << "unknown words are warnings";
    EXPECT_EQ(torvel({"check", "--spelling", "--strict", "French"}).status, 1);
    EXPECT_EQ(torvel({"check", "French"}).out,
              "French.txt: 5 entries, 0 unmatched, 0 missing, 1 unchanged, 0 failed checks\n")
        << "without --spelling nothing changes";
}

TEST_F(SpellingCheck, SaysOnceWhichPackageBringsAMissingDictionary) {
    folder.write("Klingon.txt", "Klingon\n\nMENU_OPEN poSmoH\n");
    folder.write("German.txt", "German\n\nMENU_OPEN &Öffnen...\n");
    const torvel::platform::Speller speller;
    if (speller.hasDictionary("de_DE")) GTEST_SKIP() << "a German dictionary is installed";
    const ProcessResult result = torvel({"check", "--spelling", "German", "Klingon"});
    EXPECT_EQ(result.err,
              "torvel: no spelling dictionary for German: install hunspell-de-de\n"
              "torvel: no spelling dictionary for Klingon\n");
    EXPECT_NE(result.out.find("German.txt: 5 entries, 0 unmatched, 4 missing, 0 unchanged, 0 failed checks\n"),
              std::string::npos)
        << result.out << " (no count of unknown words without a dictionary)";
}

TEST(SpellingCheckUsage, GoesWithCheckOnly) {
    const TestFolder folder;
    const ProcessResult result = torvel::test::runTorvel({"stats", "--spelling"}, folder.path());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "torvel: --spelling goes with check only (see 'torvel --help')\n");
}

// A catalog of the kind programs ship, full of abbreviations and product
// names after elisions ("l'ABI", "l’URI", "l'Explorer"): only its two
// misspellings are reported (fourteen words were before).
TEST_F(SpellingCheck, LeavesAbbreviationsAndElidedEnglishNamesAlone) {
    folder.write("English.txt", torvel::test::sample("spelling/English.txt"));
    folder.write("French.txt", torvel::test::sample("spelling/French.txt"));
    const ProcessResult result = torvel({"check", "--spelling", "French"});
    EXPECT_EQ(result.out,
              "French.txt:49: \"MSG_ITEMS\": unknown word \"sélectionés\" (sélectionnés, sélections)\n"
              "French.txt:52: \"MSG_TYPO\": unknown word \"L'impresion\" (L’impression)\n"
              "French.txt: 60 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 2 unknown words\n");
}

}  // namespace
