// `torvel check --spelling` with the real French dictionary (skipped where it
// is missing): where unknown words are reported, what is not a word, and
// how they weigh on the exit status; and its suggestions made half in a
// child process, which changes none of them, whatever becomes of the child.
#include "Samples.h"
#include "Succeeded.h"
#include "SuggestionTries.h"
#include "TestFolder.h"
#include "TorvelProcess.h"

#include "cli/SpellingCheck.h"
#include "data/Workspace.h"
#include "platform/ChildShare.h"
#include "platform/IdentifierCollator.h"
#include "platform/Speller.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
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

// The sample above with four more misspellings (cheap ones: a suggestion
// costs a twentieth of a second at least), two an entry, so the child has
// several words to take.
const std::string moreEnglish =
    "MSG_MORE_1 Open the file\r\n"
    "MSG_MORE_2 Cancel the folder\r\n";
const std::string moreFrench =
    "MSG_MORE_1 Ouvir le fichierr\r\n"
    "MSG_MORE_2 Anuler le dosier\r\n";

// The child's words, logged from inside it by each hook below.
const char* childLog = nullptr;

void logChildWord(std::size_t word) {
    const int fd = ::open(childLog, O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string line = std::to_string(::getpid()) + " " + std::to_string(word) + "\n";
    if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(5);
    ::close(fd);
}

class SharedSuggestions : public SpellingCheck {
protected:
    void SetUp() override {
        SpellingCheck::SetUp();
        if (IsSkipped()) return;
        if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no child is made";
        folder.write("English.txt", torvel::test::sample("spelling/English.txt") + moreEnglish);
        folder.write("French.txt", torvel::test::sample("spelling/French.txt") + moreFrench);
        log = (folder / "child.log").string();
        childLog = log.c_str();
        ASSERT_TRUE(torvel::test::succeeded(session.reload()));
        ASSERT_TRUE(torvel::test::succeeded(session.chooseLanguage("French")));
        ASSERT_TRUE(speller.use("fr_FR"));
    }
    void TearDown() override { torvel::platform::testSeams::setChildHook(nullptr); }

    // Each word reported, as "ROW: MESSAGE".
    std::vector<std::string> reported(torvel::platform::SuggestionWork where) {
        std::vector<std::string> lines;
        for (const torvel::cli::UnknownWord& word : torvel::cli::unknownWords(session, speller, where))
            lines.push_back(std::to_string(word.row) + ": " + word.message);
        return lines;
    }

    std::string log;
    torvel::data::Workspace session{folder.path(), torvel::platform::IdentifierCollator::forUserLocale()};
    torvel::platform::Speller speller;
};

TEST_F(SharedSuggestions, AreThoseOfOneProcessWhateverBecomesOfTheChild) {
    using torvel::platform::SuggestionWork;
    const std::vector<std::string> alone = reported(SuggestionWork::ThisProcess);
    ASSERT_EQ(alone.size(), 6u) << ::testing::PrintToString(alone);
    EXPECT_EQ(alone[0], "47: unknown word \"sélectionés\" (sélectionnés, sélections)");
    EXPECT_FALSE(folder.exists("child.log")) << "no child for the plain path";

    struct Case {
        const char* name;
        torvel::platform::testSeams::ChildHook hook;
    };
    const Case cases[] = {
        {"does its share", [](std::size_t word) { logChildWord(word); }},
        {"exits", [](std::size_t word) { logChildWord(word), ::_exit(3); }},
        {"is killed", [](std::size_t word) { logChildWord(word), ::raise(SIGKILL); }},
        {"throws", [](std::size_t word) { logChildWord(word), throw std::runtime_error("out of memory"); }},
        {"exits at its second word", [](std::size_t word) {
             logChildWord(word);
             if (word != 0) ::_exit(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("child.log", "");
        torvel::platform::testSeams::setChildHook(c.hook);
        // Asked again when they differ: see SuggestionTries.h.
        const auto [shared, single] = torvel::test::suggestionTries(
            [&] { return reported(SuggestionWork::SharedWithChild); },
            [&] { return reported(SuggestionWork::ThisProcess); });
        EXPECT_EQ(shared, single);
        EXPECT_NE(folder.read("child.log").find(" 0\n"), std::string::npos) << "a child took the first word";
    }
}

}  // namespace
