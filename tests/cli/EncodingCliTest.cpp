// torvel with files in their own encodings: `encoding`, `--encoding`,
// `convert --to`, and what check and stats print of names and identifiers
// that are no plain text.
#include "JsonReader.h"
#include "Samples.h"
#include "TestFolder.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using torvel::test::legacySamples;
using torvel::test::ProcessResult;
using torvel::test::sample;
using torvel::test::TestFolder;
using torvel::test::utf8Sample;

namespace {

// As a save writes a sample: its one identifier in small letters in English.txt's spelling.
std::string saved(std::string bytes) {
    // The search includes the space after the identifier, but only the eight letters before it are
    // replaced, so the separator stays. Bytes without that identifier come back unchanged.
    if (const auto at = bytes.find("msg_done "); at != std::string::npos) bytes.replace(at, 8, "MSG_DONE");
    return bytes;
}

class EncodingCli : public ::testing::Test {
protected:
    // Every test starts from the samples' exact bytes, so a later comparison with sample() tells
    // whether a file was written at all.
    EncodingCli() {
        folder.write("English.txt", sample("English.txt"));
        for (const auto& legacy : legacySamples) folder.write(legacy.file, sample(legacy.file));
    }
    ProcessResult torvel(const std::vector<std::string>& arguments) const {
        return torvel::test::runTorvel(arguments, folder.path());
    }
    TestFolder folder;
};

TEST_F(EncodingCli, EncodingNamesEachFilesEncodingAndWhy) {
    // "Strings" names no language, so this file is the one whose encoding has to be detected from
    // its bytes.
    folder.write("Strings.txt", sample("Strings.txt"));
    const ProcessResult result = torvel({"encoding"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // English.txt comes first, the languages after it in alphabetical order. German.txt shows that
    // a language name does not decide alone: its bytes are valid UTF-8, and that is the reason
    // given.
    EXPECT_EQ(result.out,
              "English.txt: UTF-8 (plain ASCII)\n"
              "Chinese.txt: GBK (from its language name)\n"
              "French.txt: windows-1252 (from its language name)\n"
              "German.txt: UTF-8 (its bytes are valid UTF-8)\n"
              "Japanese.txt: Shift_JIS (from its language name)\n"
              "Polish.txt: windows-1250 (from its language name)\n"
              "Russian.txt: windows-1251 (from its language name)\n"
              "Strings.txt: windows-1251 (detected from its bytes)\n");
}

TEST_F(EncodingCli, TheEncodingOptionDecidesForTheLanguageFilesOnly) {
    // The alias cp1251 is reported under the name windows-1251, and replaces the windows-1252 that
    // French.txt gets from its name. English.txt keeps its own encoding.
    const ProcessResult result = torvel({"--encoding", "cp1251", "encoding", "French"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "English.txt: UTF-8 (plain ASCII)\nFrench.txt: windows-1251 (as chosen for it)\n");

    // Here the option follows the command and is joined to its value by "=", so both ways of
    // writing it are covered.
    const ProcessResult unknown = torvel({"encoding", "--encoding=klingon"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "torvel: unknown encoding 'klingon' (see 'torvel --help')\n");
}

// Such an encoding would turn every file into one with no entries (or
// write one nothing reads back), so it is a usage error before anything is
// read or written.
TEST_F(EncodingCli, EncodingsThatCannotReadTheFormatAreRefused) {
    // The message uses the encoding's full name, which may differ from what was typed: "utf-32" is
    // shown as UTF-32 and "HZ" as HZ-GB-2312.
    struct Case {
        std::vector<std::string> arguments;
        std::string shownName;
    };
    // Both ways in are covered: as the target of convert, and as the encoding to read with, for
    // stats, which only reports, as well as for normalize, which writes.
    const Case cases[] = {
        {{"convert", "--to", "UTF-16"}, "UTF-16"},
        {{"convert", "--to=utf-32"}, "UTF-32"},
        {{"convert", "--to", "IBM037"}, "IBM037"},
        {{"convert", "--to", "BOCU-1"}, "BOCU-1"},
        {{"convert", "--to", "SCSU"}, "SCSU"},
        {{"convert", "--to", "UTF-7"}, "UTF-7"},
        {{"convert", "--to", "HZ"}, "HZ-GB-2312"},
        {{"convert", "--to", "ISO-2022-JP"}, "ISO-2022-JP"},
        {{"--encoding", "UTF-16LE", "stats"}, "UTF-16LE"},
        {{"--encoding=ISO-2022-KR", "normalize"}, "ISO-2022-KR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProcessResult result = torvel(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "torvel: " + c.shownName + " cannot read these files: their line breaks, spaces and "
                                  "identifiers are ASCII bytes, which " + c.shownName +
                                  " does not keep as they are; nothing was read or written.\n");
        // Unchanged bytes and no backup together show that the run stopped before its first write.
        for (const auto& legacy : legacySamples) EXPECT_EQ(folder.read(legacy.file), sample(legacy.file));
        EXPECT_FALSE(folder.exists("French.~txt"));
    }
}

// A file under a name that names no language: uchardet reads its texts; one
// that is not valid in the encoding it is read in says so.
TEST_F(EncodingCli, EncodingDetectsLegacyFilesAndSaysWhenOneIsNotValidInItsEncoding) {
    // The last row needs bytes that cannot be UTF-8: 0xCE opens a two-byte character, but the 0xF2
    // after it is outside 0x80 to 0xBF, the range of a continuation byte. The report then adds its
    // advice to the usual line.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> options;
        std::string line;
    } cases[] = {
        {"windows-1251 Russian", sample("detect/Russian-CP1251.txt"), {},
         "Custom.txt: windows-1251 (detected from its bytes)\n"},
        {"KOI8-R Russian", sample("detect/Russian-KOI8-R.txt"), {}, "Custom.txt: KOI8-R (detected from its bytes)\n"},
        {"windows-1251 read as UTF-8", "Custom.txt\r\n\r\nMENU_OPEN \xCE\xF2\xEA\xF0\xFB\xF2\xFC\r\n",
         {"--encoding", "UTF-8"},
         "Custom.txt: UTF-8 (as chosen for it), but it is not valid UTF-8: choose its encoding with --encoding\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the same file, so no row sees the bytes of the one before.
        folder.write("Custom.txt", c.bytes);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"encoding", "Custom"});
        const ProcessResult result = torvel(arguments);
        // Even the file that is not valid in its encoding leaves the status at 0, since the
        // command only reports.
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "English.txt: UTF-8 (plain ASCII)\n" + c.line);
    }
}

// What one run saved in the encoding it was told, the next run reads in it,
// though the bytes alone would say otherwise.
TEST_F(EncodingCli, ASavedEncodingIsReadBackByTheNextRun) {
    // These bytes are detected as KOI8-R when nothing else is known, so an answer of windows-1251
    // below can only come from what the first run kept.
    folder.write("Custom.txt", sample("detect/Russian-KOI8-R.txt"));
    // Asserted, because without this save the next run would have nothing to read back.
    ASSERT_EQ(torvel({"--encoding", "windows-1251", "normalize", "Custom"}).status, 0);
    // No --encoding this time: the choice must outlast the process that was given it.
    EXPECT_EQ(torvel({"encoding", "Custom"}).out,
              "English.txt: UTF-8 (plain ASCII)\nCustom.txt: windows-1251 (as it was last saved)\n");
}

TEST_F(EncodingCli, ConvertWritesEachFileInTheTargetWithTheOneTimeBackup) {
    // With no language named, every language file is converted.
    const ProcessResult result = torvel({"convert", "--to", "utf8"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const auto& legacy : legacySamples) {
        SCOPED_TRACE(legacy.file);
        // Converting is also a save, so the expected text has the identifier in English.txt's
        // spelling.
        EXPECT_EQ(folder.read(legacy.file), saved(utf8Sample(legacy.file)));
        const std::string name(legacy.file);
        // The backup's name puts ".~txt" in place of ".txt", so French.txt is kept as French.~txt.
        // It holds the bytes from before the conversion, with the identifier's old spelling too.
        EXPECT_EQ(folder.read(name.substr(0, name.find('.')) + ".~txt"), sample(legacy.file));
    }
    EXPECT_EQ(torvel({"encoding", "Russian"}).out,
              "English.txt: UTF-8 (plain ASCII)\nRussian.txt: UTF-8 (its bytes are valid UTF-8)\n");

    // And back: iconv's bytes again.
    EXPECT_EQ(torvel({"convert", "--to", "windows-1251", "Russian"}).status, 0);
    // The way to UTF-8 and back loses nothing; only the identifier's spelling differs from the
    // sample.
    EXPECT_EQ(folder.read("Russian.txt"), saved(sample("Russian.txt")));
}

// The entry is named by its identifier, as every message names one.
TEST_F(EncodingCli, AFileTheTargetCannotHoldIsNotWrittenAndTheRunFails) {
    // Russian stands between two files that windows-1251 cannot hold, so the run must go on after
    // the first refusal. Status 1 says that some file was left out.
    const ProcessResult result = torvel({"convert", "--to", "windows-1251", "French", "Russian", "German"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "torvel: French.txt: windows-1251 cannot hold \"é\" in MSG_CAFE; nothing was written.\n"
              "torvel: German.txt: windows-1251 cannot hold \"Ö\" in MENU_OPEN; nothing was written.\n");
    EXPECT_EQ(folder.read("French.txt"), sample("French.txt"));
    EXPECT_EQ(folder.read("German.txt"), sample("German.txt"));
    // A refused file gets no backup either, while Russian's backup shows that its conversion did
    // take place.
    EXPECT_FALSE(folder.exists("French.~txt"));
    EXPECT_TRUE(folder.exists("Russian.~txt"));
}

TEST_F(EncodingCli, ConvertRefusesTheReferenceAndNeedsATarget) {
    // French comes before English on the line and is still untouched afterwards, so the whole list
    // is checked before the first file is written.
    const ProcessResult reference = torvel({"convert", "--to", "UTF-8", "French", "English"});
    EXPECT_EQ(reference.status, 2);
    EXPECT_EQ(reference.err, "torvel: English.txt is the reference, not a language to convert; nothing was written.\n");
    EXPECT_EQ(folder.read("French.txt"), sample("French.txt"));

    EXPECT_EQ(torvel({"convert", "French"}).err, "torvel: convert needs --to ENCODING (see 'torvel --help')\n");
    EXPECT_EQ(torvel({"stats", "--to", "UTF-8"}).err, "torvel: --to goes with convert and export only (see 'torvel --help')\n");
}

TEST_F(EncodingCli, LinesInvalidInTheOldEncodingAreKeptAndNamed) {
    // In Shift_JIS 0x93 0xFA is one character, but 0x85 is a first byte that needs a second, and
    // here the line break follows it. So MENU_OPEN is partly readable, MENU_SAVE wholly and
    // MSG_CAFE not at all.
    folder.write("Japanese.txt",
                 "Japanese.txt\r\n\r\nMENU_OPEN \x93\xFA\x85\r\nMENU_SAVE \x93\xFA\r\nMSG_CAFE \x85\r\n");
    const ProcessResult result = torvel({"convert", "--to", "UTF-8", "Japanese"});
    // Lines kept as they were are a warning, not a failure: the file is written and the status is
    // 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "Japanese.txt: lines not valid in Shift_JIS, written byte for byte: MENU_OPEN, MSG_CAFE\n");
    // A line is converted whole or not at all: MENU_OPEN keeps even its readable 0x93 0xFA, while
    // the same two bytes in MENU_SAVE become the three of UTF-8.
    EXPECT_NE(folder.read("Japanese.txt")
                  .find("MENU_OPEN \x93\xFA\x85\r\nMENU_SAVE \xE6\x97\xA5\r\nMSG_CAFE \x85\r\n"),
              std::string::npos);
}

// An identifier or a file name holding ESC must not drive the terminal; a
// windows-1252 identifier prints as the UTF-8 terminal shows it.
TEST_F(EncodingCli, CheckPrintsControlCharactersAsEscapesAndTextInTheTerminalsCharacterSet) {
    // 0xC9 is "É" in windows-1252, the encoding French.txt has by its name, so the report must
    // show it as UTF-8.
    folder.write("French.txt", "French.txt\r\n\r\nMENU_OPEN Ouvrir\r\nCAF\xC9 Caf\xE9\r\nRED\x1b[31m x\r\n");
    // ESC ] 0 ; up to the BEL byte is the sequence by which a terminal sets its window title, here
    // placed in a file name.
    folder.write("Evil\x1b]0;owned\x07.txt", "h\r\n\r\nMENU_OPEN x\r\n");
    const ProcessResult result = torvel({"check", "French", "Evil\x1b]0;owned\x07"});
    // The count of entries is that of English.txt: one translated and six missing make 7, and
    // French's two unmatched lines are counted apart from them.
    EXPECT_EQ(result.out,
              "French.txt:4: unmatched identifier \"CAFÉ\"\n"
              "French.txt:5: unmatched identifier \"RED\\x1b[31m\"\n"
              "French.txt: \"MENU_SAVE\": missing translation\n"
              "French.txt: \"MSG_CAFE\": missing translation\n"
              "French.txt: \"MSG_SIZE\": missing translation\n"
              "French.txt: \"MSG_QUOTE\": missing translation\n"
              "French.txt: \"MSG_DONE\": missing translation\n"
              "French.txt: \"MSG_WORDS\": missing translation\n"
              "French.txt: 7 entries, 2 unmatched, 6 missing, 0 unchanged, 0 failed checks\n"
              "Evil\\x1b]0;owned\\x07.txt: \"MENU_SAVE\": missing translation\n"
              "Evil\\x1b]0;owned\\x07.txt: \"MSG_CAFE\": missing translation\n"
              "Evil\\x1b]0;owned\\x07.txt: \"MSG_SIZE\": missing translation\n"
              "Evil\\x1b]0;owned\\x07.txt: \"MSG_QUOTE\": missing translation\n"
              "Evil\\x1b]0;owned\\x07.txt: \"MSG_DONE\": missing translation\n"
              "Evil\\x1b]0;owned\\x07.txt: \"MSG_WORDS\": missing translation\n"
              "Evil\\x1b]0;owned\\x07.txt: 7 entries, 0 unmatched, 6 missing, 0 unchanged, 0 failed checks\n");
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

// Under a UTF-8 locale, "\xE9" and "\xE8" are no text: JSON still tells the
// two names apart, and every byte it writes is ASCII.
TEST_F(EncodingCli, StatsJsonIsValidAndKeepsNamesThatDifferInInvalidBytesApart) {
    // A folder of its own, since stats lists every language and the fixture's samples would be
    // among them.
    TestFolder other;
    other.write("English.txt", sample("English.txt"));
    other.write("Bad\xE9.txt", "h\r\n\r\nMENU_OPEN x\r\n");
    other.write("Bad\xE8.txt", "h\r\n\r\nMENU_OPEN x\r\n");
    const ProcessResult result = torvel({"-C", other.path().string(), "stats", "--json"});
    ASSERT_EQ(result.status, 0);
    EXPECT_TRUE(std::all_of(result.out.begin(), result.out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const auto objects = torvel::test::readJsonArrayOfObjects(result.out);
    // Asserted before the elements are used, as a merged pair would leave objects[1] out of range.
    ASSERT_EQ(objects.size(), 2u);
    // The names hold a real backslash followed by "xe8" or "xe9", which JSON writes doubled and
    // the reader turns back into one. The order is by name, not the order in which the files were
    // written.
    EXPECT_EQ(std::get<std::string>(objects[0].at("language")), "Bad\\xe8");
    EXPECT_EQ(std::get<std::string>(objects[1].at("language")), "Bad\\xe9");

    const ProcessResult table = torvel({"-C", other.path().string(), "stats"});
    // The line break before the name and the spaces after it pin the escaped name to the first
    // column of the table.
    EXPECT_NE(table.out.find("\nBad\\xe8    "), std::string::npos) << table.out;
}

}  // namespace
