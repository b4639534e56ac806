// `torvel check` on translations that fail a check: where each finding is
// reported, and when findings change the exit status.
#include "JsonReader.h"
#include "TestFolder.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using torvel::test::ProcessResult;
using torvel::test::TestFolder;

namespace {

const std::string english =
    "Reference\r\n\r\n"
    "MENU_OPEN &Open...\r\n"
    "MSG_SAVED The file %s was saved.\r\n"
    "MSG_COPY %1$s copied to %2$s\r\n"
    "LABEL_NAME Name:\r\n"
    "BTN_OK OK\r\n";

// Line by line: 3 loses the access key; 4 the placeholder and the full stop;
// 5 fails but line 7 writes the row again and passes; 6 is unmatched; 8 is
// the second line for MSG_COPY, so its text is the one checked.
const std::string french =
    "French\r\n"
    "\r\n"
    "MENU_OPEN Ouvrir...\r\n"
    "MSG_SAVED Le fichier a été enregistré\r\n"
    "LABEL_NAME Nom\r\n"
    "OLD_ENTRY Ancien\r\n"
    "LABEL_NAME Nom :\r\n"
    "MSG_COPY %2$s reçoit %1$s\r\n"
    "msg_copy %1$s copié vers %2\r\n"
    "BTN_OK OK\r\n";

// Nothing unmatched or missing; one failed check on line 5.
const std::string german =
    "German\n\nMENU_OPEN &Öffnen...\nMSG_SAVED Die Datei %s wurde gespeichert.\n"
    "MSG_COPY %1$s nach %2$s kopiert!\nLABEL_NAME Name:\nBTN_OK OK\n";

// Nothing unmatched or missing, no failed check.
const std::string spanish =
    "Español\n\nMENU_OPEN &Abrir...\nMSG_SAVED El archivo %s se guardó.\n"
    "MSG_COPY %1$s copiado a %2$s\nLABEL_NAME Nombre:\nBTN_OK Aceptar\n";

class Check : public ::testing::Test {
protected:
    Check() {
        folder.write("English.txt", english);
        folder.write("French.txt", french);
        folder.write("German.txt", german);
        folder.write("Español.txt", spanish);
    }

    ProcessResult torvel(const std::vector<std::string>& arguments) const {
        return torvel::test::runTorvel(arguments, folder.path());
    }

    TestFolder folder;
};

TEST_F(Check, ReportsEachFailedCheckAtTheLineWhoseTextTheRowHolds) {
    const ProcessResult result = torvel({"check", "French"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "French.txt:3: \"MENU_OPEN\": The English text has an access key (&); the translation has none.\n"
              "French.txt:4: \"MSG_SAVED\": The English text has %s; the translation has none.\n"
              "French.txt:4: \"MSG_SAVED\": The English text ends with \".\"; the translation does not.\n"
              "French.txt:6: unmatched identifier \"OLD_ENTRY\"\n"
              "French.txt:7: \"LABEL_NAME\" named again: this line's text replaces \"Nom\" of an earlier line\n"
              "French.txt:9: \"msg_copy\" named again: this line's text replaces \"%2$s re\xC3\xA7oit %1$s\" of an "
              "earlier line\n"
              "French.txt:9: \"MSG_COPY\": The translation ends with \"%2\", an unfinished placeholder.\n"
              "French.txt: 5 entries, 1 unmatched, 0 missing, 1 unchanged, 4 failed checks, 2 repeated\n");
}

// Each kind of finding of the text report, as JSON: what differs without
// the identifier it is about, which has a key of its own.
TEST_F(Check, JsonGivesEachFindingItsLineIdentifierAndKind) {
    const ProcessResult result = torvel({"check", "--json", "French", "Español"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 1);
    struct Row {
        std::int64_t line;
        std::string identifier;
        std::string kind;
        std::string message;
    };
    const std::vector<Row> expected{
        {3, "MENU_OPEN", "check", "The English text has an access key (&); the translation has none."},
        {4, "MSG_SAVED", "check", "The English text has %s; the translation has none."},
        {4, "MSG_SAVED", "check", "The English text ends with \".\"; the translation does not."},
        {6, "OLD_ENTRY", "unmatched", "unmatched identifier \"OLD_ENTRY\""},
        {7, "LABEL_NAME", "repeated", "\"LABEL_NAME\" named again: this line's text replaces \"Nom\" of an earlier line"},
        {9, "msg_copy", "repeated",
         "\"msg_copy\" named again: this line's text replaces \"%2$s re\xC3\xA7oit %1$s\" of an earlier line"},
        {9, "MSG_COPY", "check", "The translation ends with \"%2\", an unfinished placeholder."},
    };
    const std::vector<torvel::test::JsonObject> objects = torvel::test::readJsonArrayOfObjects(result.out);
    ASSERT_EQ(objects.size(), expected.size()) << result.out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].message);
        EXPECT_EQ(std::get<std::string>(objects[i].at("file")), "French.txt");
        EXPECT_EQ(std::get<std::int64_t>(objects[i].at("line")), expected[i].line);
        EXPECT_EQ(std::get<std::string>(objects[i].at("identifier")), expected[i].identifier);
        EXPECT_EQ(std::get<std::string>(objects[i].at("kind")), expected[i].kind);
        EXPECT_EQ(std::get<std::string>(objects[i].at("message")), expected[i].message);
    }
}

TEST_F(Check, SumsUpEveryLanguageAfterItsOwnFindings) {
    const ProcessResult result = torvel({"check", "German", "Español"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "German.txt:5: \"MSG_COPY\": The translation ends with \"!\"; the English text does not.\n"
              "German.txt: 5 entries, 0 unmatched, 0 missing, 2 unchanged, 1 failed checks\n"
              "Español.txt: 5 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks\n");
}

// Failed checks are warnings; --strict, anywhere on the line, makes them
// count as unmatched and missing entries do.
TEST_F(Check, FailedChecksChangeTheExitStatusOnlyWhenStrict) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const std::vector<Case> cases{
        {{"check", "German"}, 0},
        {{"check", "--strict", "German"}, 1},
        {{"check", "German", "--strict"}, 1},
        {{"--strict", "check", "Español"}, 0},
        {{"check", "Español", "German"}, 0},
        {{"check", "--strict", "Español", "German"}, 1},
        {{"check", "French"}, 1},  // unmatched, whatever the checks
    };
    for (const Case& c : cases) {
        std::string command;
        for (const auto& argument : c.arguments) command += argument + " ";
        SCOPED_TRACE(command);
        const ProcessResult result = torvel(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(torvel({"check", "--strict", "German"}).out, torvel({"check", "German"}).out)
        << "--strict changes the status, not the report";
}

}  // namespace
