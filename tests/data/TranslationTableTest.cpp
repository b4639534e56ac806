/*
 * Checks that the table keeps its cells through resizing and heavy rewriting, and that looking up
 * an identifier through the index gives the same row as a plain search from the top. The lookup
 * tests fill the identifier column, then put each probe to both searches, or compare with a known
 * row where the encoding decides the match. The index depends on the column, the visible row count
 * and the encoding the column is read in, so the tests change each of these between lookups.
 */
#include "data/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "data/FileFormat.h"
#include "platform/TextCodec.h"

#include "Samples.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace torvel::data;
using torvel::platform::IdentifierCollator;
using torvel::platform::TextCodec;

namespace {

// A new table already has rows 0 to 2, so a few tests below write to row 1 without setting a row
// count.
TEST(TranslationTable, StartsWithThreeEmptyRows) {
    TranslationTable table;
    EXPECT_EQ(table.rowCount(), 3u);
    for (int column = 0; column < 3; ++column)
        for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(table.cell(column, row), "");
}

// Lowering the row count only hides rows. Row 4 is out of sight when the column is cleared and so
// keeps its text, while row 5, never written, shows up empty.
TEST(TranslationTable, HiddenRowsKeepTheirCellsAndShowAgain) {
    TranslationTable table;
    table.setRowCount(5);
    table.setCell(TranslationColumn, 4, "kept");
    table.setRowCount(2);
    table.clearColumn(TranslationColumn);  // empties rows 0 and 1 only
    table.setRowCount(6);
    EXPECT_EQ(table.cell(TranslationColumn, 4), "kept");
    EXPECT_EQ(table.cell(TranslationColumn, 5), "");
}

TEST(TranslationTable, ManyWritesKeepEveryCellIntact) {
    // Rewriting cells again and again makes the column compact its buffer;
    // every value must survive that, including copies from the same column.
    TranslationTable table;
    table.setRowCount(2000);
    std::vector<std::string> expected(2000);
    // The fixed seed makes a failing run repeat exactly.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::size_t row = random() % 2000;
        std::string value;
        if (round % 5 == 0) {
            std::size_t from = random() % 2000;
            value = expected[from];
            // The source is a view into the column being written. If the write moves or compacts
            // the buffer, the text must still be copied intact, also when both rows are the same.
            table.setCell(TranslationColumn, row, table.cell(TranslationColumn, from));
        } else {
            value = std::string(random() % 40, static_cast<char>('a' + round % 26));
            table.setCell(TranslationColumn, row, value);
        }
        expected[row] = value;
    }
    for (std::size_t row = 0; row < 2000; ++row)
        ASSERT_EQ(table.cell(TranslationColumn, row), expected[row]) << row;
}

// The index must answer exactly as the search from the top does.
class IndexAgreement : public ::testing::TestWithParam<const char*> {};

// No fixed row is expected, because the locale decides which spellings are equal, such as the
// dotted and dotless i in Turkish. With duplicates like "Ident" in rows 0 and 20, both searches
// must also settle on the same one.
TEST_P(IndexAgreement, IndexAndLinearSearchFindTheSameRow) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator(GetParam(), codec);
    const std::vector<std::string> identifiers = {
        "Ident", "MENU_OPEN", "menu_open", "", "Menu_Open", "Straße", "STRASSE", "strasse",
        "café", "cafe", "CAFÉ", "i", "I", "ı", "İ", "a\tb", "a b", "x\xff", "x\xfe", "",
        "Ident", "ÅNGSTRÖM", "ångström", "a\x01", "a",
    };
    TranslationTable table;
    table.setRowCount(identifiers.size());
    for (std::size_t row = 0; row < identifiers.size(); ++row)
        table.setCell(IdentColumn, row, identifiers[row]);

    std::vector<std::string> probes = identifiers;
    // These spellings are not in the column as written: some can match only through case folding,
    // others differ by a space, a control character or an invalid byte.
    for (const char* extra : {"IDENT", "ident", "MENU_OPEN ", "missing", "CAFE", "Café", "STRAßE",
                              "A\tB", "X\xff", "\xff", "ÅNGSTRöM", "a\x02"})
        probes.emplace_back(extra);
    for (const std::string& probe : probes) {
        SCOPED_TRACE(probe);
        EXPECT_EQ(table.findIdentifier(probe, collator), table.findIdentifierLinear(probe, collator));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, IndexAgreement,
                         ::testing::Values("", "en_US", "de_DE", "tr_TR", "da_DK", "fr_FR.UTF-8"));

// Each change follows a lookup, so an index kept from before would give the old answer.
TEST(IndexAgreement, IndexFollowsChangesToTheIdentifierColumn) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    TranslationTable table;
    table.setRowCount(3);
    table.setCell(IdentColumn, 1, "a");
    EXPECT_EQ(table.findIdentifier("A", collator), 1u);
    table.setCell(IdentColumn, 0, "A");  // the header row counts too
    EXPECT_EQ(table.findIdentifier("a", collator), 0u);
    // Row 1 with its "a" is now hidden and must not be found, although its cell is kept.
    table.setRowCount(1);
    table.setCell(IdentColumn, 0, "b");
    EXPECT_EQ(table.findIdentifier("a", collator), std::nullopt);
    table.setRowCount(3);  // row 1 shows again, with its "a"
    EXPECT_EQ(table.findIdentifier("a", collator), 1u);
}

TEST(IndexAgreement, LargeRandomTableWithCaseVariantsAndDuplicates) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    std::mt19937 random(11);
    const char* alphabet[] = {"a", "B", "é", "É", "_", "1", "ß", "SS"};
    auto randomId = [&] {
        std::string id;
        // One to four pieces out of eight make at most 8 + 64 + 512 + 4096 = 4680 different
        // identifiers, so 30000 rows are certain to hold duplicates. Probes come from the same
        // generator, which makes hits likely.
        for (int i = 0, n = 1 + static_cast<int>(random() % 4); i < n; ++i) id += alphabet[random() % 8];
        return id;
    };
    TranslationTable table;
    table.setRowCount(30000);  // large enough for the index to split its work
    for (std::size_t row = 0; row < 30000; ++row) table.setCell(IdentColumn, row, randomId());
    for (int i = 0; i < 300; ++i) {
        std::string probe = randomId();
        SCOPED_TRACE(probe);
        ASSERT_EQ(table.findIdentifier(probe, collator), table.findIdentifierLinear(probe, collator));
    }
}

// The reference's identifiers read in its encoding, the language file's in
// its own; the index must still answer as the search from the top.
TEST(IndexAcrossEncodings, LegacyIdentifiersFindTheirRowsInAUtf8Reference) {
    IdentifierCollator collator("en_US", TextCodec::forEncoding("UTF-8"));
    const TextCodec& utf8 = TextCodec::forEncoding("UTF-8");
    const std::vector<std::string> identifiers = {
        "Ident", "MENU_OPEN", "MSG_\xC3\x89T\xC3\x89", "\xD0\x98\xD0\x9C\xD0\xAF", "caf\xC3\xA9",
        "CAF\xC9", "CAF\xC8", "\xE6\x97\xA5\xE6\x9C\xAC", "",
    };
    TranslationTable table;
    table.setRowCount(identifiers.size());
    for (std::size_t row = 0; row < identifiers.size(); ++row) table.setCell(IdentColumn, row, identifiers[row]);

    struct Probe {
        const char* encoding;
        std::string identifier;
        std::optional<std::size_t> row;
    };
    const Probe probes[] = {
        {"windows-1252", "menu_open", 1},
        {"windows-1252", "msg_\xE9t\xE9", 2},      // "msg_été"
        {"windows-1251", "\xE8\xEC\xFF", 3},        // "имя"
        {"windows-1250", "CAF\xC9", 4},             // "CAFÉ": the letter, not the invalid byte
        {"UTF-8", "CAF\xC9", 5},                    // invalid bytes: each its own
        {"UTF-8", "caf\xC8", 6},
        {"UTF-8", "CAF\xBF", std::nullopt},
        {"UTF-8", "CAF\xEF\xBF\xBD", std::nullopt}, // a real U+FFFD is no invalid byte
        {"Shift_JIS", "\x93\xFA\x96\x7B", 7},       // "日本"
        {"GBK", "\xC8\xD5\xB1\xBE", 7},
        {"windows-1251", "\xC9", std::nullopt},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.encoding) + " " + p.identifier);
        const TextCodec& codec = TextCodec::forEncoding(p.encoding);
        // The first codec reads the table's column, the second the probe.
        EXPECT_EQ(table.findIdentifier(p.identifier, collator, utf8, codec), p.row);
        EXPECT_EQ(table.findIdentifierLinear(p.identifier, collator, utf8, codec), p.row);
        // The batch lookup gives plain row numbers, so a miss is the notFound value instead of an
        // empty optional.
        EXPECT_EQ(table.findIdentifiers({p.identifier}, collator, utf8, codec)[0],
                  p.row.value_or(TranslationTable::notFound));
    }
}

// The cell's bytes stay the same and only the codec changes, so watching the column for edits is
// not enough. The byte E9 is "é" in windows-1252 and "й" in windows-1251; an index kept from the
// first lookup would hold "É" and miss the second probe.
TEST(IndexAcrossEncodings, RebuildsWhenTheReferencesEncodingChanges) {
    IdentifierCollator collator("en_US", TextCodec::forEncoding("UTF-8"));
    const TextCodec& cp1252 = TextCodec::forEncoding("windows-1252");
    const TextCodec& cp1251 = TextCodec::forEncoding("windows-1251");
    TranslationTable table;
    table.setCell(IdentColumn, 1, "\xC9");  // "É" in windows-1252, "Й" in windows-1251
    EXPECT_EQ(table.findIdentifier("\xE9", collator, cp1252, cp1252), 1u);
    EXPECT_EQ(table.findIdentifier("\xE9", collator, cp1251, cp1251), 1u);
    EXPECT_EQ(table.findIdentifier("\xE9", collator, cp1251, cp1252), std::nullopt);  // "Й" is not "é"
}

// Every entry of every legacy sample finds its row of the ASCII English.txt,
// the lower-case "msg_done" too.
TEST(IndexAcrossEncodings, SamplesMatchTheAsciiReference) {
    IdentifierCollator collator("en_US", TextCodec::forEncoding("UTF-8"));
    const std::string english = torvel::test::sample("English.txt");
    const auto englishLines = splitLines(english);
    TranslationTable table;
    table.setRowCount(englishLines.size() - *bodyStart(englishLines) + 1);
    for (std::size_t i = *bodyStart(englishLines), row = 1; i < englishLines.size(); ++i, ++row)
        table.setCell(IdentColumn, row, splitEntry(englishLines[i]).identifier);
    for (const auto& s : torvel::test::legacySamples) {
        SCOPED_TRACE(s.file);
        const std::string bytes = torvel::test::sample(s.file);
        const auto lines = splitLines(bytes);
        // These are views into bytes, which must outlive the lookup.
        std::vector<std::string_view> identifiers;
        for (std::size_t i = *bodyStart(lines); i < lines.size(); ++i)
            identifiers.push_back(splitEntry(lines[i]).identifier);
        const auto rows = table.findIdentifiers(identifiers, collator, TextCodec::forEncoding("UTF-8"),
                                                TextCodec::forEncoding(s.encoding));
        // Entry i belongs in row i + 1 because row 0 is the header; this relies on the samples
        // listing the same entries in the same order as the reference.
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], i + 1) << identifiers[i];
    }
}

TEST(IndexAcrossEncodings, RandomLegacyIdentifiersAgreeWithTheLinearSearch) {
    IdentifierCollator collator("de_DE", TextCodec::forEncoding("UTF-8"));
    const TextCodec& utf8 = TextCodec::forEncoding("UTF-8");
    const TextCodec& cp1252 = TextCodec::forEncoding("windows-1252");
    std::mt19937 random(5);
    // UTF-8 and windows-1252 spellings of the same letters, and bytes that
    // are invalid UTF-8.
    const char* utf8Letters[] = {"a", "B", "\xC3\xA9", "\xC3\x89", "\xC3\x9F", "SS", "\xC9", "\xE9"};
    // The last two bytes are "Ã" and "…" in windows-1252, letters the table's list lacks, though
    // C3 also starts several of its UTF-8 sequences. A comparison by bytes would confuse them.
    const char* cp1252Letters[] = {"A", "b", "\xE9", "\xC9", "\xDF", "ss", "\xC3", "\x85"};
    auto randomId = [&](const char* const* letters) {
        std::string id;
        for (int i = 0, n = 1 + static_cast<int>(random() % 3); i < n; ++i) id += letters[random() % 8];
        return id;
    };
    TranslationTable table;
    table.setRowCount(3000);
    for (std::size_t row = 0; row < 3000; ++row) table.setCell(IdentColumn, row, randomId(utf8Letters));
    for (int i = 0; i < 400; ++i) {
        const std::string probe = randomId(cp1252Letters);
        SCOPED_TRACE(probe);
        ASSERT_EQ(table.findIdentifier(probe, collator, utf8, cp1252),
                  table.findIdentifierLinear(probe, collator, utf8, cp1252));
    }
}

}  // namespace
