#include "data/record/RecordFile.h"

#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace torvel::data;
using torvel::platform::TextCodec;

namespace {

const TextCodec& utf8() { return TextCodec::forEncoding("UTF-8"); }
const TextCodec& latin() { return TextCodec::forEncoding("windows-1252"); }

std::string lineOf(std::string_view identifier, std::string_view english, std::string_view acceptance,
                   const TextCodec& reference) {
    // appendRecordLine adds to the string it is given, so starting from an empty one leaves
    // exactly one line to compare.
    std::string line;
    appendRecordLine(line, identifier, english, acceptance, reference);
    return line;
}

// Each text as the table holds it, the line the record holds for it, and
// back: a line never breaks, never ends in a space an editor would strip,
// and gives back the very bytes.
TEST(RecordLines, EscapeEveryTextOntoOneLineAndReadBackTheSameBytes) {
    struct Case {
        const char* name;
        std::string english;
        const TextCodec& reference;
        std::string line;
    };
    // Only a space at the end is escaped: "  Name: " gives "made", the separating space, the two
    // leading spaces as they are, then \s for the last. An empty text drops the separator too, so
    // that line ends right after "made".
    const Case cases[] = {
        {"plain", "Open the file", utf8(), "ID made Open the file\n"},
        {"empty", "", utf8(), "ID made\n"},
        {"backslash and tab", "C:\\temp\tnow", utf8(), "ID made C:\\\\temp\\tnow\n"},
        {"line breaks", "one\r\ntwo\n", utf8(), "ID made one\\r\\ntwo\\n\n"},
        {"spaces around", "  Name: ", utf8(), "ID made   Name:\\s\n"},
        {"control byte", std::string("a\x01z"), utf8(), "ID made a\\x01z\n"},
        {"UTF-8 kept", "Fenêtre ≠ 窓", utf8(), "ID made Fenêtre ≠ 窓\n"},
        {"bytes that are not UTF-8", "caf\xE9 \xFF", utf8(), "ID made caf\\xe9 \\xff\n"},
        {"legacy English in UTF-8", "caf\xE9 \x80", latin(), "ID made café €\n"},
        {"a byte windows-1252 may leave unread (round trip only)", "x\x81y", latin(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = lineOf("ID", c.english, {}, c.reference);
        // An empty expected line marks a case whose written form is left open; the round trip
        // below is still checked.
        if (!c.line.empty()) {
            EXPECT_EQ(line, c.line);
        }
        // The first line break has to be the last byte, which rules out both a missing end and a
        // break inside the text.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
        RecordRead read = parseRecord("torvel-record 1\n" + line, c.reference);
        ASSERT_TRUE(read.record) << (read.error ? describe(*read.error) : "");
        ASSERT_EQ(read.record->entries.size(), 1u);
        EXPECT_EQ(read.record->entries[0].identifier, "ID");
        EXPECT_EQ(read.record->entries[0].english, c.english);
        EXPECT_EQ(read.record->entries[0].acceptance, "");
    }
}

TEST(RecordLines, HoldTheAcceptanceTheEncodingAndIdentifiersOfAnyBytes) {
    std::string text = recordHeader(std::string("windows-1250"), 0x3f2a9c0d11e2b7a4ull);
    EXPECT_EQ(text, "torvel-record 1\nencoding windows-1250 3f2a9c0d11e2b7a4\n");
    // Without an encoding the header is the version line alone, and the hash passed with it does
    // not appear.
    EXPECT_EQ(recordHeader(std::nullopt, 0), "torvel-record 1\n");
    appendRecordLine(text, "MENU_NAME", "Torvel", "5d0a7c1e93b2f468", utf8());
    appendRecordLine(text, "MENU_EMPTY", "", "0123456789abcdef", utf8());
    // The identifier is escaped as a text is: the backslash doubles, the tab becomes \t, and byte
    // E9 is written as a UTF-8 é. The two entries before it are plain ASCII, so latin() can read
    // back all three.
    appendRecordLine(text, "ID\\\t\xE9", "x", {}, latin());
    EXPECT_EQ(text.substr(text.find("MENU_NAME")),
              "MENU_NAME accepted 5d0a7c1e93b2f468 Torvel\nMENU_EMPTY accepted 0123456789abcdef\n"
              "ID\\\\\\té made x\n");

    RecordRead read = parseRecord(text, latin());
    ASSERT_TRUE(read.record) << (read.error ? describe(*read.error) : "");
    EXPECT_EQ(read.record->encoding, "windows-1250");
    EXPECT_EQ(read.record->encodingHash, 0x3f2a9c0d11e2b7a4ull);
    ASSERT_EQ(read.record->entries.size(), 3u);
    EXPECT_EQ(read.record->entries[0], (RecordEntry{"MENU_NAME", "Torvel", "5d0a7c1e93b2f468"}));
    EXPECT_EQ(read.record->entries[1], (RecordEntry{"MENU_EMPTY", "", "0123456789abcdef"}));
    EXPECT_EQ(read.record->entries[2], (RecordEntry{"ID\\\t\xE9", "x", ""}));
}

// A checkout that turned line ends into CRLF, or a record of no entries,
// still reads.
TEST(RecordLines, ReadWithCrLfLineEndsAndWithoutEntries) {
    // A carriage return belonging to a text is written as \r, so a raw one before the line break
    // can be dropped: the text is "Close", without a trailing byte.
    RecordRead read = parseRecord("torvel-record 1\r\nA made Open\r\nB made Close\r\n", utf8());
    ASSERT_TRUE(read.record);
    ASSERT_EQ(read.record->entries.size(), 2u);
    EXPECT_EQ(read.record->entries[1].english, "Close");
    read = parseRecord("torvel-record 1\n", utf8());
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.record->entries.empty());
}

// Anything this version does not write makes the whole record unread, and
// says where.
TEST(RecordLines, ARecordNotAsWrittenIsCorruptAsAWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::string detail;
    };
    // Line numbers include the header, and the first bad line is the one reported. In "cut short",
    // "B made Clo" would pass for an entry; only the missing line break at the end shows that text
    // was lost.
    const Case cases[] = {
        {"empty", "", "it is empty"},
        {"no version", "A made Open\n", "its first line is not \"torvel-record 1\""},
        {"a later version", "torvel-record 2\nA made Open\n", "its first line is not \"torvel-record 1\""},
        {"cut short", "torvel-record 1\nA made Open\nB made Clo", "it ends in the middle of line 3"},
        {"a merge conflict", "torvel-record 1\n<<<<<<< HEAD\nA made Open\n=======\n", "line 2 is not an entry's"},
        {"an unknown state", "torvel-record 1\nA fuzzy Open\n", "line 2 is not an entry's"},
        {"no state", "torvel-record 1\nA\n", "line 2 is not an entry's"},
        {"a broken escape", "torvel-record 1\nA made Open\\q\n", "line 2 is not an entry's"},
        {"a cut hex escape", "torvel-record 1\nA made Open\\x4\n", "line 2 is not an entry's"},
        {"a short hash", "torvel-record 1\nA accepted 12ab Open\n", "line 2 is not an entry's"},
        {"a bad encoding line", "torvel-record 1\nencoding windows-1250\n", "line 2 is not an encoding's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordRead read = parseRecord(c.text, utf8());
        EXPECT_FALSE(read.record);
        // Stops the test here if there is no error, since the next lines dereference it.
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->kind, FileError::Kind::Corrupt);
        EXPECT_EQ(read.error->detail, c.detail);
    }
}

}  // namespace
