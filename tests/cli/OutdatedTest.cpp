// `torvel` on a language whose record says that some English texts changed
// since their translations were made: the figures and findings of outdated
// entries, the record kept by normalize, a record that cannot be read, and
// mark-current, which takes today's English text for them.
#include "JsonReader.h"
#include "TestFolder.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using torvel::test::JsonObject;
using torvel::test::ProcessResult;
using torvel::test::TestFolder;

namespace {

// DELETE's English text was "Delete the file?" when it was translated.
const std::string english =
    "Reference\r\n\r\nOPEN Open the file\r\nDELETE Move the file to the trash?\r\nMENU_OK OK\r\nQUIT Quit\r\n";
// Not in English.txt's order: DELETE is on line 6.
const std::string french =
    "French\r\n\r\nOPEN Ouvrir le fichier\r\nQUIT Quitter\r\nMENU_OK OK\r\nDELETE Supprimer le fichier ?\r\n";
// No record: every translation is taken to be made from today's English.
const std::string german =
    "German\n\nOPEN Datei \xC3\xB6" "ffnen\nDELETE Datei l\xC3\xB6schen?\nMENU_OK OK\nQUIT Beenden\n";
// MENU_OK accepted as it is: the hash is that of ("OK", "OK").
const std::string record =
    "torvel-record 1\n"
    "OPEN made Open the file\n"
    "DELETE made Delete the file?\n"
    "MENU_OK accepted 9adbec11fbca0349 OK\n"
    "QUIT made Quit\n";
// The same once DELETE is made from today's English text.
const std::string recordMarked =
    "torvel-record 1\n"
    "OPEN made Open the file\n"
    "DELETE made Move the file to the trash?\n"
    "MENU_OK accepted 9adbec11fbca0349 OK\n"
    "QUIT made Quit\n";

// The bracketed text comes from two files: the part after [- is what .French.record holds for
// DELETE, and the part after {+ is what English.txt holds now. Both contain "the file", yet the
// finding replaces the whole text. The 6 counts the header and the blank line too, so this string
// fits only while French.txt has the order given above.
const std::string deleteChanged =
    "French.txt:6: \"DELETE\": English changed: [-Delete the file?-]{+Move the file to the trash?+}\n";

// Each test works on a folder of its own, and the program runs as a separate process, so what one
// run passes to the next is only what it leaves in that folder's files. A test may therefore
// rewrite files freely without affecting the others.
class Outdated : public ::testing::Test {
protected:
    Outdated() {
        folder.write("English.txt", english);
        folder.write("French.txt", french);
        folder.write("German.txt", german);
        // French alone gets a record. Compared with English.txt it yields one outdated entry,
        // DELETE, and one accepted entry, MENU_OK; OPEN and QUIT agree with today's texts.
        folder.write(".French.record", record);
    }
    // The method has the same name as the namespace. The qualified call inside still finds the
    // namespace, because a name looked up before :: skips functions; in the tests, torvel(...) is
    // this method and torvel::test:: is the namespace.
    ProcessResult torvel(const std::vector<std::string>& arguments) const {
        return torvel::test::runTorvel(arguments, folder.path());
    }
    // Replaces the first occurrence of a text in English.txt and leaves French.txt and the records
    // alone, which is what makes an entry outdated. The text must occur: otherwise find gives npos
    // and replace throws std::out_of_range. Passing the identifier along with the text, as in
    // "QUIT Quit", ties the change to one line.
    void changeEnglish(const std::string& from, const std::string& to) const {
        std::string text = folder.read("English.txt");
        text.replace(text.find(from), from.size(), to);
        folder.write("English.txt", text);
    }
    TestFolder folder;
};

// Outdated entries stay translated; the column shows only when some
// language has any, as the Accepted column does.
TEST_F(Outdated, StatsCountThemAsTranslatedInAColumnOfTheirOwn) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    // French reaches 4 of 4 because both the outdated DELETE and the accepted MENU_OK count as
    // translated. German has no acceptance, so its MENU_OK, equal to the English, is unchanged and
    // leaves 3 of 4, or 75.0%. The % column is one character narrower in the second table, where
    // no 100.0% has to fit.
    const std::vector<Case> cases{
        {{"stats"},
         "Language  Entries  Translated       %  Missing  Unchanged  Accepted  Outdated  Unmatched\n"
         "French          4           4  100.0%        0          0         1         1          0\n"
         "German          4           3   75.0%        0          1         0         0          0\n"},
        {{"stats", "German"},
         "Language  Entries  Translated      %  Missing  Unchanged  Unmatched\n"
         "German          4           3  75.0%        0          1          0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProcessResult result = torvel(c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.out);
    }
}

TEST_F(Outdated, StatsJsonAlwaysHasTheOutdatedCount) {
    const ProcessResult result = torvel({"stats", "--json"});
    ASSERT_EQ(result.status, 0);
    const std::vector<JsonObject> objects = torvel::test::readJsonArrayOfObjects(result.out);
    // This stops the test before the indexing below, which would read past the end of a shorter
    // list. French is expected first and German second, as in the table.
    ASSERT_EQ(objects.size(), 2u) << result.out;
    using I = std::int64_t;
    // at throws when the field is missing and std::get throws when it is not a whole number, so
    // these lines check the presence and type of a field as well as its value. That matters most
    // for German, whose count is 0 but must still be there.
    EXPECT_EQ(std::get<I>(objects[0].at("outdated")), 1);
    EXPECT_EQ(std::get<I>(objects[0].at("translated")), 4);
    EXPECT_EQ(std::get<I>(objects[1].at("outdated")), 0);
}

TEST_F(Outdated, CheckNamesEachAtItsLineWithTheChangeOfItsEnglishText) {
    const ProcessResult result = torvel({"check", "French", "German"});
    EXPECT_EQ(result.err, "");
    // The accepted and outdated counts close a summary line only when they are not zero: French
    // has one of each, German neither.
    EXPECT_EQ(result.out,
              deleteChanged +
                  "French.txt: 4 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 1 accepted, "
                  "1 outdated\n"
                  "German.txt: 4 entries, 0 unmatched, 0 missing, 1 unchanged, 0 failed checks\n");

    const ProcessResult json = torvel({"check", "--json", "French"});
    using V = torvel::test::JsonValue;
    // The maps are compared whole, so an extra or missing field fails the test as a wrong value
    // does. The message comes without the file, line and identifier that precede it in the text
    // report, since those have fields of their own, and no object stands for the summary line.
    const std::vector<JsonObject> expected{
        {{"file", V("French.txt")}, {"line", V(std::int64_t{6})}, {"identifier", V("DELETE")},
         {"kind", V("outdated")},
         {"message", V("English changed: [-Delete the file?-]{+Move the file to the trash?+}")}},
    };
    EXPECT_EQ(torvel::test::readJsonArrayOfObjects(json.out), expected) << json.out;

    // Its checks still run, against today's English text, after it.
    std::string failing = french;
    failing.replace(failing.find(" fichier ?"), 10, " fichier");
    folder.write("French.txt", failing);
    // DELETE now has two findings on the same line, the changed English first. It is counted once
    // under failed checks and once under outdated.
    EXPECT_EQ(torvel({"check", "French"}).out,
              deleteChanged +
                  "French.txt:6: \"DELETE\": The English text ends with \"?\"; the translation does not.\n"
                  "French.txt: 4 entries, 0 unmatched, 0 missing, 0 unchanged, 1 failed checks, 1 accepted, "
                  "1 outdated\n");
}

// The record holds UTF-8 whatever English.txt's encoding; the change is
// told in the terminal's character set, as the other findings are.
TEST_F(Outdated, CheckReadsTheRecordInTheReferencesEncoding) {
    // The byte E9 is an é in windows-1252 and is not valid UTF-8 before a carriage return. The
    // report below must show it as C3 A9, so the English text has to be converted both for the
    // comparison and for the output.
    folder.write("English.txt", "Reference\r\n\r\nSTATE Ferm\xE9\r\n");  // windows-1252
    folder.write("French.txt", "French\r\n\r\nSTATE Clos\r\n");
    folder.write(".French.record", "torvel-record 1\nSTATE made \xC3\x89t\xC3\xA9\n");
    const ProcessResult result = torvel({"check", "French"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "French.txt:3: \"STATE\": English changed: [-\xC3\x89t\xC3\xA9-]{+Ferm\xC3\xA9+}\n"
              "French.txt: 1 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 1 outdated\n");

    // Now the record and English.txt hold the same word in different bytes, C3 A9 against E9. A
    // comparison of raw bytes would report STATE as outdated here.
    folder.write(".French.record", "torvel-record 1\nSTATE made Ferm\xC3\xA9\n");
    EXPECT_EQ(torvel({"check", "French"}).out,
              "French.txt: 1 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks\n")
        << "the same text in another encoding is no change";
}

// Outdated entries are warnings, as failed checks are: --strict makes them
// count, and changes the status, not the report.
TEST_F(Outdated, CheckCountsThemAsProblemsOnlyWhenStrict) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    // German has an unchanged entry but nothing outdated, so it passes even under --strict. In the
    // last case it comes before French, which shows that one language with an outdated entry is
    // enough to set the status for the whole run.
    const std::vector<Case> cases{
        {{"check", "French"}, 0},
        {{"check", "--strict", "French"}, 1},
        {{"check", "--strict", "--json", "French"}, 1},
        {{"check", "--strict", "German"}, 0},
        {{"check", "--strict", "German", "French"}, 1},
    };
    for (const Case& c : cases) {
        // The whole command is joined for the trace because several cases end in the same language
        // and differ only in their options.
        std::string command;
        for (const auto& argument : c.arguments) command += argument + " ";
        SCOPED_TRACE(command);
        const ProcessResult result = torvel(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(torvel({"check", "--strict", "French"}).out, torvel({"check", "French"}).out);
}

// A normalize is a save: the record is written as the window writes it,
// outdated entries and acceptances kept, lines of entries that are gone
// dropped.
TEST_F(Outdated, NormalizeKeepsTheRecordAsASaveDoes) {
    // GONE names no entry of English.txt, so its line must disappear. The other lines are already
    // in English.txt's order, so the file has to come back equal to record, byte for byte. DELETE
    // keeps its old English text there: normalizing does not mark it up to date.
    folder.write(".French.record", record + "GONE made Gone\n");
    const ProcessResult result = torvel({"normalize", "French"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(folder.read(".French.record"), record);
    // The JSON is compared as text here, which also fixes the order of the fields and the layout.
    // The counts show that the rewritten record still gives one accepted and one outdated entry.
    EXPECT_EQ(torvel({"stats", "--json", "French"}).out,
              "[\n  {\"language\": \"French\", \"entries\": 4, \"translated\": 4, \"missing\": 0, \"unchanged\": 0, "
              "\"accepted\": 1, \"outdated\": 1, \"conflicted\": 0, \"unmatched\": 0}\n]\n");
    EXPECT_EQ(torvel({"check", "French"}).out,
              "French.txt:4: \"DELETE\": English changed: [-Delete the file?-]{+Move the file to the trash?+}\n"
              "French.txt: 4 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 1 accepted, "
              "1 outdated\n")
        << "DELETE's line, now in English.txt's order";

    // A language without a record gets one, of today's English texts.
    ASSERT_EQ(torvel({"normalize", "German"}).status, 0);
    // MENU_OK is written as made, not accepted: a translation equal to the English does not count
    // as accepted just because it was saved. DELETE gets today's text, as no older one is known
    // for it.
    EXPECT_EQ(folder.read(".German.record"),
              "torvel-record 1\n"
              "OPEN made Open the file\n"
              "DELETE made Move the file to the trash?\n"
              "MENU_OK made OK\n"
              "QUIT made Quit\n");
}

// Whatever reads a language says once that its record cannot be read, and
// goes on as if there were none.
TEST_F(Outdated, ARecordThatCannotBeReadIsReportedOnceAndFailsNothing) {
    // Each case compares the whole of standard error with this text, so a repeated message fails
    // as a missing one does.
    const std::string said =
        "torvel: .French.record cannot be read (its first line is not \"torvel-record 1\"); it is set aside, "
        "and the next save writes it anew.\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    // With its record set aside, French gives the same figures as German: MENU_OK falls back from
    // accepted to unchanged and DELETE is no longer outdated. normalize must stay last, because
    // the check after the loop reads the record it leaves behind.
    const std::vector<Case> cases{
        {{"stats", "French", "German"},
         "Language  Entries  Translated      %  Missing  Unchanged  Unmatched\n"
         "French          4           3  75.0%        0          1          0\n"
         "German          4           3  75.0%        0          1          0\n"},
        {{"check", "French"}, "French.txt: 4 entries, 0 unmatched, 0 missing, 1 unchanged, 0 failed checks\n"},
        {{"encoding", "French"}, "English.txt: UTF-8 (plain ASCII)\nFrench.txt: UTF-8 (plain ASCII)\n"},
        {{"fill", "French"}, "French.txt: filled 0 entries from identical English texts\n"},
        {{"mark-current", "French"}, "French.txt: marked 0 outdated entries up to date\n"},
        {{"normalize", "French"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        // The first line of record, with its line break, is 16 characters long, so substr(16)
        // keeps the entry lines intact and only the number in the first line differs. Writing the
        // file again before each run keeps a case from depending on what the one before it wrote.
        folder.write(".French.record", "torvel-record 2\n" + record.substr(16));
        const ProcessResult result = torvel(c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, said);
        EXPECT_EQ(result.out, c.out);
    }
    // Nothing of the unreadable record is carried over, although its entry lines were well formed:
    // the acceptance of MENU_OK is gone and DELETE counts as made from today's English.
    EXPECT_EQ(folder.read(".French.record"),
              "torvel-record 1\n"
              "OPEN made Open the file\n"
              "DELETE made Move the file to the trash?\n"
              "MENU_OK made OK\n"
              "QUIT made Quit\n")
        << "written anew by the save";
}

// The language file is never touched: only its record is written.
TEST_F(Outdated, MarkCurrentTakesTodaysEnglishForTheNamedEntries) {
    changeEnglish("QUIT Quit", "QUIT Exit");  // outdated too, and not named
    struct Case {
        std::vector<std::string> identifiers;
        std::string out;
    };
    // The last case names OPEN, which is not outdated, and DELETE twice in different case. The
    // count is still 1: it tells how many outdated entries were marked, not how many identifiers
    // were given.
    const std::vector<Case> cases{
        {{"DELETE"}, "French.txt: marked 1 outdated entry up to date\n"},
        {{"delete"}, "French.txt: marked 1 outdated entry up to date\n"},  // as a language file's line matches
        {{"DELETE", "OPEN", "Delete"}, "French.txt: marked 1 outdated entry up to date\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifiers.front());
        // The record is put back for each case; otherwise DELETE would already be up to date from
        // the second case on and the count would be 0.
        folder.write(".French.record", record);
        std::vector<std::string> arguments{"mark-current", "French"};
        arguments.insert(arguments.end(), c.identifiers.begin(), c.identifiers.end());
        const ProcessResult result = torvel(arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.out);
        // recordMarked still says "QUIT made Quit" although English.txt now says Exit. An entry
        // that was not named keeps its old text, and so stays outdated in the check below.
        EXPECT_EQ(folder.read(".French.record"), recordMarked);
        EXPECT_EQ(folder.read("French.txt"), french);
        EXPECT_FALSE(folder.exists("French.~txt"));
        EXPECT_EQ(torvel({"check", "French"}).out,
                  "French.txt:4: \"QUIT\": English changed: [-Quit-]{+Exit+}\n"
                  "French.txt: 4 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 1 accepted, "
                  "1 outdated\n");
    }
}

TEST_F(Outdated, MarkCurrentWithoutIdentifiersMarksEveryEntryAndAgainChangesNothing) {
    changeEnglish("QUIT Quit", "QUIT Exit");
    // The language is given by its file name here and by its plain name in the second run; both
    // mean the same file. The two entries marked are DELETE, outdated from the start, and QUIT,
    // changed just above.
    const ProcessResult first = torvel({"mark-current", "French.txt"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, "French.txt: marked 2 outdated entries up to date\n");
    const std::string marked =
        "torvel-record 1\n"
        "OPEN made Open the file\n"
        "DELETE made Move the file to the trash?\n"
        "MENU_OK accepted 9adbec11fbca0349 OK\n"
        "QUIT made Exit\n";
    EXPECT_EQ(folder.read(".French.record"), marked);
    EXPECT_EQ(folder.read("French.txt"), french);

    const ProcessResult second = torvel({"mark-current", "French"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, "French.txt: marked 0 outdated entries up to date\n");
    EXPECT_EQ(folder.read(".French.record"), marked);
    EXPECT_FALSE(folder.exists(".German.record")) << "only the named language";

    // A language without a record gets one: its translations were made from
    // today's English texts.
    ASSERT_EQ(torvel({"mark-current", "German"}).status, 0);
    // QUIT is recorded as Exit because English.txt was changed before this run.
    EXPECT_EQ(folder.read(".German.record"),
              "torvel-record 1\n"
              "OPEN made Open the file\n"
              "DELETE made Move the file to the trash?\n"
              "MENU_OK made OK\n"
              "QUIT made Exit\n");
    EXPECT_EQ(folder.read("German.txt"), german);
}

// Every row an identifier names, as the merge gives a language file's lines
// to them.
TEST_F(Outdated, MarkCurrentMarksEveryRowOfAnIdentifierSeveralShare) {
    // DUP stands on two rows with OTHER between them, and each row has its own old text in the
    // record. The rows are paired in order of appearance: "Old first" must become "New first" and
    // "Old second" must become "New second". The identifier is given in lower case, which still
    // matches.
    folder.write("English.txt", "Reference\r\n\r\nDUP New first\r\nOTHER Other\r\nDUP New second\r\n");
    folder.write("French.txt", "French\r\n\r\nDUP Premier\r\nOTHER Autre\r\nDUP Second\r\n");
    folder.write(".French.record",
                 "torvel-record 1\nDUP made Old first\nOTHER made Old other\nDUP made Old second\n");
    const ProcessResult result = torvel({"mark-current", "French", "dup"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "French.txt: marked 2 outdated entries up to date\n");
    // OTHER was outdated too, its English now being "Other", but it was not named and keeps its
    // old text.
    EXPECT_EQ(folder.read(".French.record"),
              "torvel-record 1\nDUP made New first\nOTHER made Old other\nDUP made New second\n");
}

// Exit status 2, one line on standard error, and nothing written.
TEST_F(Outdated, MarkCurrentRefusesWhatItCannotMarkAndWritesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // An unknown identifier refuses the whole command: DELETE is valid in the second case, yet it
    // is not marked, and the message lists only the unknown names. In the third case the escape
    // byte must come out as the four visible characters \x1b, so that the terminal does not take
    // it for a color command.
    const std::vector<Case> cases{
        {{"mark-current", "French", "NOPE"}, "torvel: English.txt has no entry \"NOPE\"; nothing was written.\n"},
        {{"mark-current", "French", "DELETE", "NOPE", "Ident"},
         "torvel: English.txt has no entries \"NOPE\", \"Ident\"; nothing was written.\n"},
        {{"mark-current", "French", "DELETE\x1b[31m"},
         "torvel: English.txt has no entry \"DELETE\\x1b[31m\"; nothing was written.\n"},
        {{"mark-current", "Klingon", "DELETE"}, "torvel: Klingon.txt not found in .\n"},
        {{"mark-current"}, "torvel: mark-current needs a LANGUAGE (see 'torvel --help')\n"},
        {{"mark-current", "--json", "French"}, "torvel: --json goes with stats and check only (see 'torvel --help')\n"},
        {{"mark-current", "English", "DELETE"},
         "torvel: English.txt is the reference, not a language to mark up to date; nothing was written.\n"},
    };
    // Taken once, before the first run, and compared after each one. The cases can share the
    // folder because none of them may change it.
    const std::string listing = folder.listing();
    for (const Case& c : cases) {
        std::string command;
        for (const auto& argument : c.arguments) command += argument + " ";
        SCOPED_TRACE(command);
        const ProcessResult result = torvel(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(folder.read(".French.record"), record);
        EXPECT_EQ(folder.read("French.txt"), french);
        EXPECT_EQ(folder.read("English.txt"), english);
        EXPECT_EQ(folder.listing(), listing);
    }
}

}  // namespace
