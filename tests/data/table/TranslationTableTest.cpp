#include "data/table/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "data/files/FileFormat.h"
#include "platform/TextCodec.h"

#include "ReferenceSearch.h"
#include "Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace torvel::data;
using torvel::platform::IdentifierCollator;
using torvel::platform::TextCodec;
using torvel::test::findIdentifierLinear;

namespace {

TEST(TranslationTable, StartsWithThreeEmptyRows) {
    TranslationTable table;
    EXPECT_EQ(table.rowCount(), 3u);
    for (int column = 0; column < 3; ++column)
        for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(table.cell(column, row), "");
}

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
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::size_t row = random() % 2000;
        std::string value;
        if (round % 5 == 0) {
            std::size_t from = random() % 2000;
            value = expected[from];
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

// Cells of many megabytes, their lengths kept aside, beside short ones,
// through rewrites, copies within the column, clears and the compaction that
// many rewrites bring.
TEST(TranslationTable, LongCellsKeepTheirLengthThroughRewritesAndCompaction) {
    constexpr std::size_t limit = (std::size_t{1} << 24) - 1;
    const std::size_t lengths[] = {limit - 1, limit, limit + 1, 3, 0, limit + 7};
    TranslationTable table;
    table.setRowCount(std::size(lengths) + 1);
    std::vector<std::string> expected(table.rowCount());
    auto write = [&](std::size_t row, std::string text) {
        table.setCell(TranslationColumn, row, text);
        expected[row] = std::move(text);
    };
    for (std::size_t i = 0; i < std::size(lengths); ++i) write(i, std::string(lengths[i], static_cast<char>('a' + i)));
    write(1, "short now");                                  // long to short
    write(3, std::string(limit + 3, 'z'));                  // short to long
    table.setCell(TranslationColumn, 6, table.cell(TranslationColumn, 2));  // a long copy from the column
    expected[6] = expected[2];
    table.clearColumn(TranslationColumn, 5);                // rows 5 and 6: half the column is garbage now,
    expected[5].clear();                                    // and it compacts
    expected[6].clear();
    write(4, "x");
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        ASSERT_TRUE(table.cell(TranslationColumn, row) == expected[row]) << row;
}

// A cell holds a length below 255 itself and keeps a longer one aside: the
// lengths at the edge must read back through every way a cell changes, and
// the length aside must go with the long text, whether the cell turns short,
// empty or long again.
TEST(TranslationTable, CellsAtTheEdgeOfALengthKeptAsideReadBackAndDropIt) {
    struct Step {
        const char* name;
        std::size_t length;
    };
    const Step steps[] = {{"254: held by the cell", 254}, {"255: the first kept aside", 255},
                          {"256", 256},                   {"long to short", 3},
                          {"short to long", 300},         {"long to empty", 0},
                          {"empty to long", 255},         {"long to 254", 254},
                          {"254 to long", 256},           {"long to long", 70'000}};
    TranslationTable table;
    table.setRowCount(4);
    table.setCell(TranslationColumn, 1, std::string(255, 'n'));  // a neighbour that stays long
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::string text(step.length, static_cast<char>('a' + step.length % 26));
        table.setCell(TranslationColumn, 2, text);
        EXPECT_EQ(table.cell(TranslationColumn, 2), text);
        EXPECT_EQ(table.cell(TranslationColumn, 1), std::string(255, 'n'));
        EXPECT_EQ(table.cellStorage(TranslationColumn).longCells, step.length >= 255 ? 2u : 1u);
        // A copy from the column itself lands in the next row and goes again.
        table.setCell(TranslationColumn, 3, table.cell(TranslationColumn, 2));
        EXPECT_EQ(table.cell(TranslationColumn, 3), text);
        EXPECT_EQ(table.cellStorage(TranslationColumn).longCells, step.length >= 255 ? 3u : 1u);
        table.setCell(TranslationColumn, 3, "");
    }
    table.clearStoredColumn(TranslationColumn);
    EXPECT_EQ(table.cellStorage(TranslationColumn).longCells, 0u);
}

// Texts at the edge in a file's bytes, written at once on many threads: the
// long ones are written after, one by one, and must read as setCell leaves
// them, their lengths aside counted once. So too in a file too large for
// offsets of 4 bytes (2 GiB; here 4 KiB), placed with offsets of 8.
TEST(TranslationTable, TextsAtTheEdgeWrittenAtOnceReadAsWrittenOneByOne) {
    for (const std::uint64_t wideFrom : {std::uint64_t{1} << 31, std::uint64_t{4096}}) {
        SCOPED_TRACE(wideFrom);
        constexpr std::size_t lines = 40'000;  // enough for several blocks
        auto lengthOf = [](std::size_t i) { return std::size_t{253} + i % 5; };  // 253 to 257
        std::string file;
        for (std::size_t i = 0; i < lines; ++i) file += std::string(lengthOf(i), static_cast<char>('a' + i % 26)) + '\n';
        auto bytes = std::make_shared<const std::string>(std::move(file));
        const std::vector<std::string_view> texts = splitLines(*bytes);
        std::vector<std::size_t> rows(lines);
        for (std::size_t i = 0; i < lines; ++i) rows[i] = i + 1;

        TranslationTable table(wideFrom);
        table.setRowCount(lines + 1);
        table.reserve(TranslationColumn, lines + 1, 0);
        table.shareBytes(TranslationColumn, bytes);
        table.setCells(TranslationColumn, rows, texts);
        std::size_t long_ = 0;
        for (std::size_t i = 0; i < lines; ++i) {
            ASSERT_EQ(table.cell(TranslationColumn, i + 1), texts[i]) << i;
            ASSERT_EQ(table.cell(TranslationColumn, i + 1).size(), lengthOf(i)) << i;
            long_ += lengthOf(i) >= 255;
        }
        EXPECT_EQ(table.cellStorage(TranslationColumn).longCells, long_);
        EXPECT_EQ(table.cellStorage(TranslationColumn).bytesPerRow, bytes->size() > wideFrom ? 9u : 5u);
    }
}

// A column's offsets take 8 bytes once one of its buffers outgrows 4 bytes'
// worth (2 GiB; here 1 KiB), and 4 again once both fit: every cell must read
// the same across each switch, whichever buffer it lies in.
TEST(TranslationTable, CellsReadTheSameAcrossTheSwitchToWideOffsetsAndBack) {
    constexpr std::uint64_t wideFrom = 1024;
    auto storage = [](const TranslationTable& table) { return table.cellStorage(TranslationColumn).bytesPerRow; };
    TranslationTable table(wideFrom);
    table.setRowCount(40);
    std::vector<std::string> expected(40);
    auto write = [&](std::size_t row, std::string_view text) {
        table.setCell(TranslationColumn, row, text);
        expected[row] = text;
    };
    auto check = [&] {
        for (std::size_t row = 0; row < expected.size(); ++row)
            ASSERT_EQ(table.cell(TranslationColumn, row), expected[row]) << row;
    };

    // A file of exactly 1 KiB fits: its last byte is at offset 1023.
    std::string fits(wideFrom - 1, 'f');
    fits += 'F';
    auto small = std::make_shared<const std::string>(fits);
    table.shareBytes(TranslationColumn, small);
    write(0, std::string_view(*small).substr(wideFrom - 1));
    write(1, std::string_view(*small).substr(0, 300));
    EXPECT_EQ(storage(table), 5u);
    check();

    // One byte more does not: the switch comes with the bytes, before any
    // cell points past the edge, so threads may place cells in them.
    auto large = std::make_shared<const std::string>(fits + 'G');
    table.shareBytes(TranslationColumn, large);
    EXPECT_EQ(storage(table), 9u);
    check();  // rows 0 and 1 moved into the column's own bytes
    write(2, std::string_view(*large).substr(wideFrom));
    write(3, std::string_view(*large).substr(wideFrom - 300, 300));
    check();

    // Other bytes that fit, with own bytes that fit: back to 4 bytes.
    table.shareBytes(TranslationColumn, small);
    EXPECT_EQ(storage(table), 5u);
    check();

    // Own bytes growing past the edge switch it as well...
    for (std::size_t row = 4; row < 40; ++row) write(row, std::string(row, static_cast<char>('a' + row % 26)));
    EXPECT_EQ(storage(table), 9u);
    check();
    // ...and the compaction that rewrites bring switches back when what is
    // left fits.
    for (std::size_t row = 4; row < 40; ++row) write(row, "");
    write(39, std::string(70'000, 'L'));
    EXPECT_EQ(storage(table), 9u);
    write(39, "");  // most of the bytes are waste now: they go
    EXPECT_EQ(storage(table), 5u);
    check();
}

// Every way a cell changes, at random, over both layouts and lengths at the
// edge, against a plain copy of each text.
TEST(TranslationTable, RandomWritesReadBackInEitherLayout) {
    constexpr std::size_t rows = 300;
    for (const std::uint64_t wideFrom : {std::uint64_t{1} << 31, std::uint64_t{4096}, std::uint64_t{1} << 16}) {
        SCOPED_TRACE(wideFrom);
        std::mt19937 random(static_cast<unsigned>(wideFrom % 1000 + 3));
        auto lengthOf = [&] {
            const std::size_t edge[] = {0, 1, 254, 255, 256};
            return random() % 3 == 0 ? edge[random() % 5] : random() % 600;
        };
        auto fileOf = [&](std::size_t size) {
            std::string bytes(size, ' ');
            for (char& byte : bytes) byte = static_cast<char>('a' + random() % 26);
            return std::make_shared<const std::string>(std::move(bytes));
        };
        TranslationTable table(wideFrom);
        table.setRowCount(rows);
        std::vector<std::string> expected(rows);
        std::shared_ptr<const std::string> file;
        bool sawWide = false, sawNarrow = false;
        for (int round = 0; round < 20'000; ++round) {
            const std::size_t row = random() % rows;
            const auto what = random() % 100;
            if (what < 50) {
                expected[row] = std::string(lengthOf(), static_cast<char>('A' + round % 26));
                table.setCell(TranslationColumn, row, expected[row]);
            } else if (what < 75 && file) {
                const std::size_t length = std::min(lengthOf(), file->size());
                const std::size_t at = random() % (file->size() - length + 1);
                const std::string_view text = std::string_view(*file).substr(at, length);
                table.setCell(TranslationColumn, row, text);
                expected[row] = text;
            } else if (what < 90) {
                const std::size_t from = random() % rows;
                table.setCell(TranslationColumn, row, table.cell(TranslationColumn, from));
                expected[row] = expected[from];
            } else if (what < 92) {
                const std::size_t first = random() % rows;
                table.clearColumn(TranslationColumn, first);
                std::fill(expected.begin() + static_cast<std::ptrdiff_t>(first), expected.end(), std::string());
            } else if (what < 93) {
                file = random() % 4 == 0 ? nullptr : fileOf(random() % 2 ? 2000 : 70'000);
                table.shareBytes(TranslationColumn, file);
            }
            (table.cellStorage(TranslationColumn).bytesPerRow == 9 ? sawWide : sawNarrow) = true;
            if (round % 1000 != 999) continue;
            for (std::size_t r = 0; r < rows; ++r) ASSERT_EQ(table.cell(TranslationColumn, r), expected[r]) << r;
            std::size_t long_ = 0;
            for (const std::string& text : expected) long_ += text.size() >= 255;
            ASSERT_EQ(table.cellStorage(TranslationColumn).longCells, long_);
        }
        EXPECT_TRUE(sawNarrow);
        EXPECT_EQ(sawWide, wideFrom < std::uint64_t{1} << 31);
    }
}

// Cells set from a file's bytes point into them; every value must survive
// rewrites, clears, copies, compaction of the column's own buffer and a
// second file's bytes taking the first's place, and the bytes must go once
// no cell points into them.
TEST(TranslationTable, CellsInSharedBytesStayIntactAndLetTheBytesGo) {
    constexpr std::size_t rows = 3000;
    auto fileOf = [](char letter) {
        std::string bytes;
        for (std::size_t i = 0; i < rows; ++i) bytes += std::string(i % 23 + 1, letter) + std::to_string(i) + '\n';
        return std::make_shared<const std::string>(std::move(bytes));
    };
    auto lines = [](const std::string& bytes) {
        std::vector<std::string_view> views;
        for (std::string_view line : splitLines(bytes)) views.push_back(line);
        return views;
    };
    TranslationTable table;
    table.setRowCount(rows);
    std::vector<std::string> expected(rows);
    auto first = fileOf('a');
    std::weak_ptr<const std::string> firstBytes = first;
    table.shareBytes(TranslationColumn, first);
    const auto firstLines = lines(*first);
    for (std::size_t row = 0; row < rows; ++row) {
        table.setCell(TranslationColumn, row, firstLines[row]);
        expected[row] = firstLines[row];
    }
    first.reset();
    ASSERT_FALSE(firstBytes.expired()) << "the cells hold the bytes they point into";

    std::mt19937 random(11);
    for (int round = 0; round < 5000; ++round) {
        const std::size_t row = random() % rows;
        if (round % 7 == 0) {
            const std::size_t from = random() % rows;
            table.setCell(TranslationColumn, row, table.cell(TranslationColumn, from));
            expected[row] = expected[from];
        } else if (round % 11 == 0) {
            table.clearColumn(TranslationColumn, rows - 50);
            std::fill(expected.end() - 50, expected.end(), std::string());
        } else {
            expected[row] = std::string(random() % 30, static_cast<char>('A' + round % 26));
            table.setCell(TranslationColumn, row, expected[row]);
        }
    }
    // The second file fills half the rows; the rest, still in the first
    // file's bytes, move into the column's own buffer.
    auto second = fileOf('b');
    table.shareBytes(TranslationColumn, second);
    EXPECT_TRUE(firstBytes.expired());
    const auto secondLines = lines(*second);
    for (std::size_t row = 0; row < rows; row += 2) {
        table.setCell(TranslationColumn, row, secondLines[row]);
        expected[row] = secondLines[row];
    }
    for (std::size_t row = 0; row < rows; ++row) ASSERT_EQ(table.cell(TranslationColumn, row), expected[row]) << row;

    std::weak_ptr<const std::string> secondBytes = second;
    second.reset();
    for (std::size_t row = 0; row < rows; row += 2) table.setCell(TranslationColumn, row, "own");
    EXPECT_TRUE(secondBytes.expired());
}

// A load of the reference fills both columns on every core at once: the
// cells must read as setCell would have written them, texts outside the
// shared bytes and a long one included, and the bytes must go with the
// last cell that points into them, not before.
TEST(TranslationTable, ReferenceRowsFilledAtOnceReadAsWrittenOneByOne) {
    constexpr std::size_t rows = 250'000;  // enough rows for more than one block
    constexpr std::size_t longRow = 77'777;
    std::string file;
    for (std::size_t row = 1; row < rows; ++row) {
        if (row == longRow) file += "LONG " + std::string(std::size_t{16} << 20, 'x') + '\n';
        else if (row % 1000 == 3) file += "ONLY_AN_IDENTIFIER\n";
        else if (row % 1000 == 4) file += " no identifier\n";
        else file += "ID_" + std::to_string(row) + " text " + std::to_string(row) + '\n';
    }
    auto bytes = std::make_shared<const std::string>(std::move(file));
    const std::vector<std::string_view> lines = splitLines(*bytes);
    const std::string elsewhere = "a text outside the file";
    auto entryOf = [&](std::size_t row) {
        Entry entry = splitEntry(lines[row - 1]);
        if (row % 5000 == 17) entry.text = elsewhere;
        return entry;
    };

    TranslationTable table;
    table.setRowCount(rows);
    table.reserve(IdentColumn, rows, 0);
    table.reserve(EnglishColumn, rows, 0);
    table.shareBytes(IdentColumn, bytes);
    table.shareBytes(EnglishColumn, bytes);
    table.fillReferenceRows(1, rows, entryOf);
    for (std::size_t row = 1; row < rows; ++row) {
        const Entry entry = entryOf(row);
        ASSERT_EQ(table.cell(IdentColumn, row), entry.identifier) << row;
        ASSERT_EQ(table.cell(EnglishColumn, row), entry.text) << row;
    }
    EXPECT_EQ(table.cell(EnglishColumn, longRow).size(), std::size_t{16} << 20);

    std::weak_ptr<const std::string> held = bytes;
    bytes.reset();
    table.clearColumn(IdentColumn, 1);
    table.clearColumn(EnglishColumn, 2);
    ASSERT_FALSE(held.expired()) << "row 1's text still points into the bytes";
    table.clearColumn(EnglishColumn, 1);
    EXPECT_TRUE(held.expired());
}

// A merge writes a run of lines at once: rows that only go up on every core,
// others in order. Either way the cells must read as setCell one line at a
// time leaves them: cells written before, texts outside the file's bytes,
// rows not yet stored, a row given twice, and the file's bytes held exactly
// while a cell points into them.
TEST(TranslationTable, CellsWrittenAtOnceReadAsWrittenOneByOne) {
    constexpr std::size_t lines = 100'000;
    const std::string elsewhere = "a text outside the file";
    for (const bool rising : {true, false}) {
        SCOPED_TRACE(rising ? "rising rows" : "a row given twice");
        std::string file;
        for (std::size_t i = 0; i < lines; ++i) file += "text " + std::to_string(i) + '\n';
        auto bytes = std::make_shared<const std::string>(std::move(file));
        const std::vector<std::string_view> fileLines = splitLines(*bytes);
        std::vector<std::size_t> rows(lines);
        std::vector<std::string_view> texts(lines);
        for (std::size_t i = 0; i < lines; ++i) {
            rows[i] = i % 97 == 5 ? TranslationTable::notFound : 2 * i + 1;  // the last rows not yet stored
            texts[i] = i % 1000 == 7 ? std::string_view(elsewhere) : fileLines[i];
        }
        if (!rising) rows[lines / 2] = rows[10];

        TranslationTable table, oneByOne;
        for (TranslationTable* t : {&table, &oneByOne}) {
            t->setRowCount(2 * lines + 2);
            t->reserve(TranslationColumn, lines, 0);
            for (std::size_t row = 1; row < lines; row += 50) t->setCell(TranslationColumn, row, "written before");
            t->shareBytes(TranslationColumn, bytes);
        }
        table.setCells(TranslationColumn, rows, texts);
        for (std::size_t i = 0; i < lines; ++i)
            if (rows[i] != TranslationTable::notFound) oneByOne.setCell(TranslationColumn, rows[i], texts[i]);
        for (std::size_t row = 0; row < 2 * lines + 2; ++row)
            ASSERT_EQ(table.cell(TranslationColumn, row), oneByOne.cell(TranslationColumn, row)) << row;

        std::weak_ptr<const std::string> held = bytes;
        bytes.reset();
        oneByOne = TranslationTable();
        table.clearColumn(TranslationColumn, 2);
        ASSERT_FALSE(held.expired()) << "row 1 still points into the bytes";
        table.clearColumn(TranslationColumn, 1);
        EXPECT_TRUE(held.expired());
    }
}

// A load hashes the identifiers for the index it is followed by; an
// identifier changed in between must be found as it is now, not as loaded.
TEST(TranslationTable, IdentifiersChangedAfterALoadAreFoundAsTheyAreNow) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    auto bytes = std::make_shared<const std::string>("A one\nB two\nC three\nB again\n");
    const std::vector<std::string_view> lines = splitLines(*bytes);
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "as loaded");
        TranslationTable table;
        table.setCell(IdentColumn, 0, "Ident");
        table.setRowCount(lines.size() + 1);
        table.shareBytes(IdentColumn, bytes);
        table.shareBytes(EnglishColumn, bytes);
        table.fillReferenceRows(1, lines.size() + 1, [&](std::size_t row) { return splitEntry(lines[row - 1]); });
        if (changed) table.setCell(IdentColumn, 2, "Z");
        EXPECT_EQ(table.findIdentifier("b", collator), changed ? 4u : 2u);
        EXPECT_EQ(table.findIdentifier("z", collator), changed ? std::optional<std::size_t>(2) : std::nullopt);
        EXPECT_EQ(table.findIdentifier("ident", collator), 0u);
    }
}

// The index must answer exactly as the search from the top does.
class IndexAgreement : public ::testing::TestWithParam<const char*> {};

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
    for (const char* extra : {"IDENT", "ident", "MENU_OPEN ", "missing", "CAFE", "Café", "STRAßE",
                              "A\tB", "X\xff", "\xff", "ÅNGSTRöM", "a\x02"})
        probes.emplace_back(extra);
    for (const std::string& probe : probes) {
        SCOPED_TRACE(probe);
        EXPECT_EQ(table.findIdentifier(probe, collator), findIdentifierLinear(table, probe, collator));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, IndexAgreement,
                         ::testing::Values("", "en_US", "de_DE", "tr_TR", "da_DK", "fr_FR.UTF-8"));

TEST(IndexAgreement, IndexFollowsChangesToTheIdentifierColumn) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    TranslationTable table;
    table.setRowCount(3);
    table.setCell(IdentColumn, 1, "a");
    EXPECT_EQ(table.findIdentifier("A", collator), 1u);
    table.setCell(IdentColumn, 0, "A");  // the header row counts too
    EXPECT_EQ(table.findIdentifier("a", collator), 0u);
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
        for (int i = 0, n = 1 + static_cast<int>(random() % 4); i < n; ++i) id += alphabet[random() % 8];
        return id;
    };
    TranslationTable table;
    table.setRowCount(30000);  // large enough for the index to split its work
    for (std::size_t row = 0; row < 30000; ++row) table.setCell(IdentColumn, row, randomId());
    for (int i = 0; i < 300; ++i) {
        std::string probe = randomId();
        SCOPED_TRACE(probe);
        ASSERT_EQ(table.findIdentifier(probe, collator), findIdentifierLinear(table, probe, collator));
    }
}

// The rule for the lines of a language file, by a plain search from the top:
// the k-th line naming an identifier goes to the k-th row with it, or to the
// last such row when there are fewer.
std::vector<std::size_t> rowsByTheRule(const TranslationTable& table,
                                       const std::vector<std::string_view>& lines,
                                       const IdentifierCollator& collator) {
    std::vector<std::string> rowKeys(table.rowCount());
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        collator.sortKey(table.cell(IdentColumn, row), rowKeys[row]);
    std::vector<std::string> lineKeys(lines.size());
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        collator.sortKey(lines[i], lineKeys[i]);
        std::size_t earlier = 0;
        for (std::size_t j = 0; j < i; ++j) earlier += lineKeys[j] == lineKeys[i];
        std::size_t found = TranslationTable::notFound, seen = 0;
        for (std::size_t row = 0; row < table.rowCount() && seen <= earlier; ++row)
            if (rowKeys[row] == lineKeys[i]) found = row, ++seen;
        rows.push_back(found);
    }
    return rows;
}

TranslationTable tableOf(const std::vector<std::string>& identifiers) {
    TranslationTable table;
    table.setRowCount(identifiers.size());
    for (std::size_t row = 0; row < identifiers.size(); ++row) table.setCell(IdentColumn, row, identifiers[row]);
    return table;
}

TEST(FindIdentifiers, KthLineGoesToTheKthRowOfItsIdentifier) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    constexpr std::size_t none = TranslationTable::notFound;
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string_view> lines;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"an identifier of one row: every line to it", {"Ident", "A", "B"}, {"A", "a", "B", "A"}, {1, 1, 2, 1}},
        {"exact duplicates in order", {"Ident", "A", "B", "A"}, {"A", "B", "A"}, {1, 2, 3}},
        {"case variants count as one identifier", {"Ident", "MENU_OPEN", "menu_open"},
         {"MENU_OPEN", "menu_open"}, {1, 2}},
        {"a line beyond the last row goes to the last", {"Ident", "A", "A"}, {"a", "A", "A"}, {1, 2, 2}},
        {"the header row is the first of its identifier", {"Ident", "X", "IDENT"}, {"ident", "Ident"}, {0, 2}},
        {"other lines in between do not count", {"Ident", "A", "B", "A", "B"},
         {"B", "A", "missing", "b", "a"}, {2, 1, none, 4, 3}},
        {"empty identifiers", {"Ident", "", "A", ""}, {"", "", ""}, {1, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TranslationTable table = tableOf(c.rows);
        EXPECT_EQ(table.findIdentifiers(c.lines, collator), c.expected);
        EXPECT_EQ(rowsByTheRule(table, c.lines, collator), c.expected);
    }
}

TEST(FindIdentifiers, IndexFollowsTheRuleOnALargeTableWithDuplicates) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    std::mt19937 random(13);
    const char* alphabet[] = {"a", "B", "é", "É", "_", "1", "ß", "SS"};
    auto randomId = [&] {
        std::string id;
        for (int i = 0, n = 1 + static_cast<int>(random() % 3); i < n; ++i) id += alphabet[random() % 8];
        return id;
    };
    std::vector<std::string> identifiers(30000);  // large enough for the index to split its work
    for (std::string& id : identifiers) id = randomId();
    const TranslationTable table = tableOf(identifiers);
    std::vector<std::string> probes(3000);
    for (std::string& probe : probes) probe = randomId();
    const std::vector<std::string_view> lines(probes.begin(), probes.end());
    EXPECT_EQ(table.findIdentifiers(lines, collator), rowsByTheRule(table, lines, collator));
}

// A file's lines looked up run by run, as a merge does, go where the rule
// puts them when all are looked up at once: the k-th line of a repeated
// identifier may come runs after the first. With identifiers of ASCII alone
// (folded keys) and with others (sort keys).
TEST(FindIdentifiers, RunByRunFollowsTheRuleAcrossRuns) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    const std::vector<std::vector<const char*>> alphabets = {{"a", "B", "_", "1", "A", "b"},
                                                             {"a", "B", "\xc3\xa9", "\xc3\x89", "_", "1"}};
    for (const auto& alphabet : alphabets) {
        std::mt19937 random(17);
        auto randomId = [&] {
            std::string id;
            for (int i = 0, n = 1 + static_cast<int>(random() % 3); i < n; ++i)
                id += alphabet[random() % alphabet.size()];
            return id;
        };
        std::vector<std::string> identifiers(2000);
        for (std::string& id : identifiers) id = randomId();
        const TranslationTable table = tableOf(identifiers);
        std::vector<std::string> probes(2000);
        for (std::string& probe : probes) probe = randomId();
        const std::vector<std::string_view> lines(probes.begin(), probes.end());

        TranslationTable::LineCounts counts;
        std::vector<std::size_t> rows;
        for (std::size_t start = 0, run = 1; start < lines.size(); start += run, run = run * 2 + 1) {
            const std::vector<std::string_view> part(lines.begin() + static_cast<long>(start),
                                                     lines.begin() + static_cast<long>(std::min(lines.size(), start + run)));
            const auto found = table.findIdentifiers(part, collator, codec, codec, counts);
            rows.insert(rows.end(), found.begin(), found.end());
        }
        EXPECT_EQ(rows, rowsByTheRule(table, lines, collator)) << alphabet[2];
    }
}

// A language file mostly lists the reference's identifiers in its order; the
// index then tries the next row first. Lines in order, with rows left out,
// unknown lines, repeated identifiers, other letter case and a shuffled
// stretch, must still go where the rule puts them: the k-th line of a key to
// the k-th row with it. Folded keys (ASCII) and sort keys alike, and a table
// large enough for the folded index to be filled in parts on every core.
TEST(FindIdentifiers, LinesInTheTablesOrderFollowTheRule) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US", codec);
    struct Case {
        std::string accent;
        std::size_t rows;
    };
    for (const Case& c : {Case{"", 25'000}, Case{"\xC3\xA9", 25'000}, Case{"", 250'000}}) {
        const std::string& accent = c.accent;
        SCOPED_TRACE((accent.empty() ? "ASCII, " : "accented, ") + std::to_string(c.rows));
        std::mt19937 random(29);
        std::vector<std::string> identifiers = {"Ident"};
        for (int n = 0; identifiers.size() < c.rows; ++n) {
            identifiers.push_back("ID_" + std::to_string(n) + (n % 500 == 7 ? accent : ""));
            // Now and then a row repeats an identifier a little above, in
            // another letter case.
            if (n % 97 == 5) identifiers.push_back("id_" + std::to_string(n - static_cast<int>(random() % 3)));
        }
        const TranslationTable table = tableOf(identifiers);

        std::vector<std::string> probes;
        for (std::size_t row = 1; row < identifiers.size(); ++row) {
            if (random() % 50 == 0) continue;  // a row without a line
            if (row >= 14'000 && row < 16'000 && row % 3 == 0) continue;  // a stretch with every third left out
            if (row >= 17'000 && row < 17'100 && row % 10 < 6) continue;  // and one with runs of six
            if (random() % 70 == 0) probes.push_back("UNKNOWN_" + std::to_string(row));
            std::string id = identifiers[row];
            if (random() % 5 == 0) id[0] = id[0] == 'I' ? 'i' : 'I';
            // Now and then, just before the line, one that differs from it
            // by a byte beyond printable ASCII: its high bit set, or a
            // control character (which the collator ignores) put in or
            // put instead of a character.
            if (random() % 40 == 0) {
                std::string twin = id;
                switch (random() % 3) {
                case 0: twin[1] = static_cast<char>(twin[1] | 0x80); break;
                case 1: twin.insert(2, 1, '\x01'); break;
                default: twin[2] = '\x1f'; break;
                }
                probes.push_back(twin);
            }
            probes.push_back(id);
            if (random() % 300 == 0) probes.push_back(id);  // a line given twice
        }
        std::shuffle(probes.begin() + 8000, probes.begin() + 12'000, random);
        const std::vector<std::string_view> lines(probes.begin(), probes.end());

        // The rule, with the rows of each key listed once.
        std::map<std::string, std::vector<std::size_t>> rowsOfKey;
        std::string key;
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            collator.sortKey(table.cell(IdentColumn, row), key);
            rowsOfKey[key].push_back(row);
        }
        std::map<std::string, std::size_t> seen;
        std::vector<std::size_t> expected;
        for (std::string_view line : lines) {
            collator.sortKey(line, key);
            const auto rows = rowsOfKey.find(key);
            const std::size_t k = seen[key]++;
            expected.push_back(rows == rowsOfKey.end() ? TranslationTable::notFound
                                                       : rows->second[std::min(k, rows->second.size() - 1)]);
        }
        EXPECT_EQ(table.findIdentifiers(lines, collator), expected);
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
        {"windows-1250", "CAF\xC9", 5},             // the same bytes before "CAFÉ", the same letters
        {"windows-1250", "caf\xE9", 4},             // "café": the letters, bytes of its own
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
        EXPECT_EQ(table.findIdentifier(p.identifier, collator, utf8, codec), p.row);
        EXPECT_EQ(findIdentifierLinear(table, p.identifier, collator, utf8, codec), p.row);
        EXPECT_EQ(table.findIdentifiers({p.identifier}, collator, utf8, codec)[0],
                  p.row.value_or(TranslationTable::notFound));
    }
}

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
        std::vector<std::string_view> identifiers;
        for (std::size_t i = *bodyStart(lines); i < lines.size(); ++i)
            identifiers.push_back(splitEntry(lines[i]).identifier);
        const auto rows = table.findIdentifiers(identifiers, collator, TextCodec::forEncoding("UTF-8"),
                                                TextCodec::forEncoding(s.encoding));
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
                  findIdentifierLinear(table, probe, collator, utf8, cp1252));
    }
}

}  // namespace
