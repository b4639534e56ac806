// CSV as spreadsheets write and read it (RFC 4180).
#include "data/exchange/Csv.h"

#include <gtest/gtest.h>

using namespace torvel::data::exchange;

namespace {

// Each unit exercises a different rule of the writer: a comma with inner quotes, an outdated
// translation, an accepted one, an empty one, and a non-ASCII identifier with texts whose outer
// spaces must survive.
TEST(Csv, QuotesEveryFieldAndEndsLinesInCrLf) {
    Document document{"French", "fr", {}};
    // The braces fill identifier, English, translation, madeFrom, accepted, printfFormat and note,
    // in that order. The writer has no state to copy, so it derives one: accepted gives
    // "accepted", a set madeFrom "outdated", an empty translation "missing", and the rest
    // "translated".
    document.units = {
        {"MENU_OPEN", "&Open, \"quick\"", "&Ouvrir", std::nullopt, false, false, ""},
        {"MSG_DELETE", "Move it?", "Supprimer ?", "Delete it?", false, false, ""},
        {"NAME_OK", "OK", "OK", std::nullopt, true, false, ""},
        {"MSG_MISSING", "Cancel", "", std::nullopt, false, false, ""},
        {"\xC3\x89L", "  a  ", "  b  ", std::nullopt, false, false, ""},
    };
    // The header row is bare while data fields are quoted even when empty. An inner quote is
    // doubled, so "quick" with its quotes becomes ""quick"" inside the field.
    EXPECT_EQ(writeCsv(document),
              "identifier,English,translation,state,made from\r\n"
              "\"MENU_OPEN\",\"&Open, \"\"quick\"\"\",\"&Ouvrir\",\"translated\",\"\"\r\n"
              "\"MSG_DELETE\",\"Move it?\",\"Supprimer ?\",\"outdated\",\"Delete it?\"\r\n"
              "\"NAME_OK\",\"OK\",\"OK\",\"accepted\",\"\"\r\n"
              "\"MSG_MISSING\",\"Cancel\",\"\",\"missing\",\"\"\r\n"
              "\"\xC3\x89L\",\"  a  \",\"  b  \",\"translated\",\"\"\r\n");
    const ReadResult read = readCsv(writeCsv(document));
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_EQ(read.documents.at(0).units.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Unit& unit = read.documents[0].units[i];
        SCOPED_TRACE(unit.identifier);
        EXPECT_EQ(unit.identifier, document.units[i].identifier);
        EXPECT_EQ(unit.english, document.units[i].english);
        EXPECT_EQ(unit.translation, document.units[i].translation);
        // An empty "made from" cell has to come back as nullopt, not as an empty string, or the
        // four units that are not outdated would fail here.
        EXPECT_EQ(unit.madeFrom, document.units[i].madeFrom);
        EXPECT_EQ(unit.accepted, document.units[i].accepted);
    }
}

TEST(Csv, ReadsWhatSpreadsheetsSave) {
    // Columns moved, a byte order mark, LF line ends, fields quoted only
    // where needed, a line break inside one, an empty last line.
    const ReadResult read = readCsv(
        "\xEF\xBB\xBFstate,translation,identifier,Note\n"
        "accepted,OK,NAME_OK,\n"
        "translated,\"deux\nlignes\",TWO,\"a, note\"\n"
        "\n");
    ASSERT_FALSE(read.error) << read.error->message;
    // The header and the blank last line yield no units, and the line break inside quotes does not
    // split a row, so two remain.
    const auto& units = read.documents.at(0).units;
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].identifier, "NAME_OK");
    EXPECT_TRUE(units[0].accepted);
    // The file has no English column, which leaves the text empty and is no error.
    EXPECT_EQ(units[0].english, "");
    EXPECT_EQ(units[1].translation, "deux\nlignes");
    EXPECT_EQ(units[1].note, "a, note");
}

TEST(Csv, AMalformedFileSaysWhichLine) {
    struct Case {
        const char* name;
        const char* bytes;
        std::size_t line;
    };
    const Case cases[] = {
        {"no identifier column", "id,text\r\nA,B\r\n", 1},
        {"unclosed quote", "identifier,translation\r\nA,b\r\nB,\"c\r\nd\r\n", 3},
        {"quote in a bare field", "identifier,translation\r\nA,b\"c\r\n", 2},
        {"text after a quoted field", "identifier,translation\r\nA,\"b\"c\r\n", 2},
        {"too few fields", "identifier,translation\r\nA,b\r\n\"two\nlines\"\r\n", 3},
        {"unknown state", "identifier,translation,state\r\nA,b,done\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult read = readCsv(c.bytes);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, c.line) << read.error->message;
        // An error discards the whole read: the unclosed quote comes after a good row, yet no
        // document is returned.
        EXPECT_TRUE(read.documents.empty());
    }
}

}  // namespace
