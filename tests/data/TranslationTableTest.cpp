#include "data/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "ReferenceSearch.h"

#include <gtest/gtest.h>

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

}  // namespace
