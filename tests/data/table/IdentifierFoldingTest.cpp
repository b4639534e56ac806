// Folding ASCII letter case stands in for the collator only where it gives
// exactly the collator's answer; these hold it to the full comparison in
// every locale ICU has, and hold the index to the search from the top.
#include "data/files/FileFormat.h"
#include "data/table/IdentifierIndex.h"
#include "data/table/TranslationTable.h"
#include "platform/AsciiFolding.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "ReferenceSearch.h"

#include <gtest/gtest.h>

#include <unicode/coll.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace torvel::data;
using torvel::platform::IdentifierCollator;
using torvel::platform::TextCodec;
using torvel::test::findIdentifierLinear;

namespace {

// Case, digits, '_', '.', '-', space and the rest of the punctuation, and
// the letter pairs that locales like to contract.
const std::vector<std::string> asciiIdentifiers = {
    "Ident", "IDENT", "MENU_OPEN", "menu_open", "Menu_Open", "MENU_OPEN2", "menu.open", "menu-open",
    "menu open", "menuopen", "", "a", "A", "b", "0", "00", "1", "01", "10", "_", "-", ".", " ",
    "a-b", "A-B", "ab", "AB", "a_b", "A.B", "a b", "CCS", "cscs", "ccs", "CS", "cs", "aa", "AA", "Aa",
    "ll", "LL", "ch", "CH", "dz", "DZS", "ny", "ss", "i", "I", "id", "I.D", "~", "`", "'", "\"",
    "!", "@", "#", "$", "%", "&", "*", "+", "/", ":", ";", "<", "=", ">", "?", "[", "\\", "]", "^",
    "{", "|", "}", "(", ")", ",", "x1_Y.z-2", "X1_y.Z-2", "k", "fi", "FI", "2", "ae", "a b", "ab2",
};

// Outside the folded range: they must still find what the full comparison
// finds, an ASCII identifier among them.
const std::vector<std::string> otherIdentifiers = {
    "\xc3\xa5", "\xc3\x85", "\xef\xbc\xa1", "a\x01", "\x01" "A", "\t", "a\tb", "\xc4\xb1", "\xc4\xb0",
    "caf\xc3\xa9", "x\xff", "\xc3\x9f",
    // Equal to printable ASCII in the root collation, at the second level:
    // the Kelvin sign (K), a ligature (fi), a superscript two, a soft
    // hyphen, a no-break space, a full-width small a.
    "\xe2\x84\xaa", "\xef\xac\x81", "ab\xc2\xb2", "a\xc2\xad" "b", "a\xc2\xa0" "b", "\xef\xbd\x81",
};

// Outside the range, and told apart from every printable ASCII text by an
// accent, a letter of another script, an unassigned character or a byte
// that is not UTF-8: these keep sort keys beside the folded keys of the
// rest. Three pairs differ only in case.
const std::vector<std::string> apartIdentifiers = {
    "caf\xc3\xa9", "CAF\xc3\x89", "e\xcc\x81", "\xc3\xa5", "\xd0\xbe", "\xd0\x9e", "\xe4\xb8\xad",
    "Men\xc3\xbc_\xc3\x89t\xc3\xa9", "MEN\xc3\x9c_\xc3\xa9T\xc3\xa9", "x\xff", "\xf0\x9f\x98\x80",
};

std::vector<std::string> availableLocales() {
    std::vector<std::string> names = {""};
    int32_t count = 0;
    const icu::Locale* locales = icu::Collator::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) names.emplace_back(locales[i].getName());
    return names;
}

TranslationTable tableOf(const std::vector<std::string>& identifiers) {
    TranslationTable table;
    table.setRowCount(identifiers.size());
    for (std::size_t row = 0; row < identifiers.size(); ++row) table.setCell(IdentColumn, row, identifiers[row]);
    return table;
}

TEST(AsciiFolding, IsTheCollatorsEqualityWhereverTheCollatorClaimsIt) {
    TextCodec utf8("UTF-8");
    std::vector<std::string> mixed = asciiIdentifiers;
    mixed.insert(mixed.end(), otherIdentifiers.begin(), otherIdentifiers.end());
    std::size_t folding = 0;
    const std::vector<std::string> locales = availableLocales();
    for (const std::string& locale : locales) {
        SCOPED_TRACE("locale " + locale);
        const IdentifierCollator collator(locale, utf8);
        if (collator.foldsPrintableAscii()) {
            ++folding;
            for (const std::string& a : asciiIdentifiers)
                for (const std::string& b : asciiIdentifiers)
                    ASSERT_EQ(torvel::platform::equalFolded(a, b), collator.equal(a, b)) << a << " / " << b;
        }
        // Whichever keys the index uses, it answers as the search from the
        // top. Fresh tables: each collator may take the last one's address.
        const TranslationTable asciiTable = tableOf(asciiIdentifiers);
        const TranslationTable mixedTable = tableOf(mixed);
        for (const TranslationTable* table : {&asciiTable, &mixedTable})
            for (const std::string& probe : mixed)
                ASSERT_EQ(table->findIdentifier(probe, collator), findIdentifierLinear(*table, probe, collator))
                    << "probe " << probe;
    }
    // Folding is no corner case: most locales, the root among them, allow it.
    EXPECT_GT(folding, locales.size() / 2);
    EXPECT_TRUE(IdentifierCollator("", utf8).foldsPrintableAscii());
    EXPECT_TRUE(IdentifierCollator("en_US", utf8).foldsPrintableAscii());
}

// The collator says an identifier differs from every printable ASCII text
// only when none of them equals it, in every locale; in the root
// collation it says so of accents and other scripts, never of what the
// second level leaves equal.
TEST(AsciiFolding, OnlyWhatEqualsNoAsciiTextIsToldApart) {
    TextCodec utf8("UTF-8");
    std::vector<std::string> outside = otherIdentifiers;
    outside.insert(outside.end(), apartIdentifiers.begin(), apartIdentifiers.end());
    for (const std::string& locale : availableLocales()) {
        SCOPED_TRACE("locale " + locale);
        const IdentifierCollator collator(locale, utf8);
        for (const std::string& other : outside) {
            if (!collator.differsFromPrintableAscii(other, utf8)) continue;
            ASSERT_TRUE(collator.foldsPrintableAscii()) << other;
            for (const std::string& ascii : asciiIdentifiers) ASSERT_FALSE(collator.equal(other, ascii)) << other << " / " << ascii;
        }
    }
    const IdentifierCollator root("", utf8);
    for (const std::string& apart : apartIdentifiers) EXPECT_TRUE(root.differsFromPrintableAscii(apart, utf8)) << apart;
    for (const char* equalToAscii : {"\xe2\x84\xaa", "\xef\xac\x81", "ab\xc2\xb2", "a\xc2\xad" "b", "a\xc2\xa0" "b",
                                     "\xef\xbd\x81", "a\x01"}) {
        EXPECT_FALSE(root.differsFromPrintableAscii(equalToAscii, utf8)) << equalToAscii;
        EXPECT_TRUE(std::any_of(asciiIdentifiers.begin(), asciiIdentifiers.end(),
                                [&](const std::string& ascii) { return root.equal(equalToAscii, ascii); }))
            << equalToAscii;
    }
    EXPECT_FALSE(IdentifierCollator("hu", utf8).differsFromPrintableAscii("caf\xc3\xa9", utf8));
}

// A table of printable ASCII with a few identifiers outside it that the
// collator tells apart keeps folded keys, in every locale that folds, and
// answers as the search from the top: a probe inside the range never meets
// a row outside it, and one outside is looked up among those rows alone.
TEST(AsciiFolding, RowsToldApartKeepTheRestFolded) {
    TextCodec utf8("UTF-8");
    std::vector<std::string> identifiers = asciiIdentifiers;
    identifiers.insert(identifiers.begin() + 10, apartIdentifiers.begin(), apartIdentifiers.end());
    std::vector<std::string> probes = identifiers;
    probes.insert(probes.end(), otherIdentifiers.begin(), otherIdentifiers.end());
    probes.insert(probes.end(), {"CAF\xc3\xa9", "\xc3\x89", "E\xcc\x81", "MEN\xc3\xbc_\xc3\x89T\xc3\xa9", "X\xff", "cafe"});
    std::size_t folding = 0;
    for (const std::string& locale : availableLocales()) {
        SCOPED_TRACE("locale " + locale);
        const IdentifierCollator collator(locale, utf8);
        const TranslationTable table = tableOf(identifiers);
        const IdentifierIndex index(table, collator, utf8);
        if (index.foldsCase()) {
            ++folding;
            EXPECT_EQ(index.outsideCount(), 8u);  // the three pairs share a key each
        }
        for (const std::string& probe : probes)
            ASSERT_EQ(index.find(table, probe, utf8), findIdentifierLinear(table, probe, collator)) << "probe " << probe;
    }
    EXPECT_GT(folding, 1u);
}

// Repeated identifiers outside the range are counted as those inside are,
// and the lines of a language file find them, in order or not, beside
// lines of printable ASCII that a row outside stands among.
TEST(AsciiFolding, LinesFindRowsOutsideTheRangeAmongFoldedOnes) {
    TextCodec utf8("UTF-8");
    const IdentifierCollator collator("en_US", utf8);
    const TranslationTable table =
        tableOf({"Ident", "caf\xc3\xa9", "MENU", "CAF\xc3\x89", "menu", "x", "\xd0\xbe", "Y", "z"});
    const IdentifierIndex index(table, collator, utf8);
    EXPECT_TRUE(index.foldsCase());
    EXPECT_EQ(index.outsideCount(), 2u);
    EXPECT_EQ(index.find(table, "Caf\xc3\xa9", utf8), 1u);
    EXPECT_TRUE(index.isShared(1));
    EXPECT_EQ(index.sameIdentifierRow(1, 1), 3u);
    EXPECT_EQ(index.occurrenceOf(1, 3), 1u);
    EXPECT_EQ(index.sameIdentifierRow(2, 1), 4u);
    EXPECT_EQ(index.find(table, "\xd0\x9e", utf8), 6u);
    EXPECT_EQ(index.find(table, "o", utf8), std::nullopt);

    // Each line of the file once, and in the order of the reference with
    // letter case changed; the second line of a shared key goes to the
    // second row that has it.
    const std::vector<std::string_view> lines = {"CAF\xc3\xa9", "menu", "caf\xc3\x89", "Menu", "X", "\xd0\x9e",
                                                 "y", "Z", "\xd0\xbe\xd0\xbe", "o", "X"};
    const std::vector<std::size_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, TranslationTable::notFound,
                                               TranslationTable::notFound, 5};
    EXPECT_EQ(table.findIdentifiers(lines, collator), expected);
}

// Where the collation is stranger than case folding: the collator says
// equal, folding would not, and the index must follow the collator.
TEST(AsciiFolding, LocalesStrangerThanFoldingKeepTheCollatorsAnswer) {
    struct Case {
        const char* locale;
        const char* inTable;
        const char* probe;
        bool folds;
    };
    const Case cases[] = {
        {"hu", "CCS", "cscs", false},            // a contraction: cs is one letter
        {"th", "A-B", "AB", false},              // punctuation ignorable
        {"da", "AA", "\xc3\xa5", false},         // aa is å
        {"en_US", "a\x01" "b", "AB", true},      // control characters ignorable
        {"en_US", "A", "\xef\xbc\xa1", true},    // full-width A differs in the third level only
        {"", "MENU_OPEN", "Menu_Open", true},
    };
    TextCodec utf8("UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.inTable + " / " + c.probe);
        const IdentifierCollator collator(c.locale, utf8);
        EXPECT_EQ(collator.foldsPrintableAscii(), c.folds);
        EXPECT_TRUE(collator.equal(c.inTable, c.probe));
        const TranslationTable table = tableOf({"Ident", "other", c.inTable, "more"});
        EXPECT_EQ(table.findIdentifier(c.probe, collator), 2u);
        EXPECT_EQ(table.findIdentifier(c.inTable, collator), 2u);
    }
}

// Folded keys are used only when every identifier of the table is in the
// range or told apart from it, and its codec reads that range as ASCII; a
// probe outside the range still finds its row through the sort keys.
TEST(AsciiFolding, IndexFoldsOnlyATableOfPrintableAsciiInAnAsciiCodec) {
    TextCodec utf8("UTF-8");
    TextCodec utf16("UTF-16LE");
    const IdentifierCollator collator("en_US", utf8);
    const TranslationTable ascii = tableOf({"Ident", "MENU_OPEN", "A", "menu_open"});
    const IdentifierIndex folded(ascii, collator, utf8);
    EXPECT_TRUE(folded.foldsCase());
    EXPECT_EQ(folded.find(ascii, "Menu_Open", utf8), 1u);
    EXPECT_EQ(folded.find(ascii, "\xef\xbc\xa1", utf8), 2u);
    EXPECT_EQ(folded.find(ascii, "MENU_OPEN\x01", utf8), 1u);
    EXPECT_TRUE(folded.isShared(1));
    EXPECT_EQ(folded.sameIdentifierRow(1, 1), 3u);
    EXPECT_EQ(folded.find(ascii, "missing", utf8), std::nullopt);

    // The range is checked eight bytes at a time: its edges, inside a whole
    // word and in the bytes left over after the last.
    EXPECT_TRUE(IdentifierIndex(tableOf({"Ident", " ~EDGES ~", "~", "SIXTEEN BYTES ~~"}), collator, utf8).foldsCase());
    // Control characters the collation ignores leave an identifier that may
    // equal one of printable ASCII: then every row has a sort key.
    const struct {
        const char* outside;
        bool apart;
    } outsideCases[] = {
        {"caf\xc3\xa9", true}, {"tab\there", true}, {"bell\x07", false}, {"DEL\x7f", false},
        {"EIGHT_B\x1f", false}, {"\xff_IN_THE_FIRST_WORD", true}, {"THE_TAIL\x80", true}, {"NINE_BYTE\x7f", false},
    };
    for (const auto& [outside, apart] : outsideCases) {
        const TranslationTable table = tableOf({"Ident", "MENU_OPEN", outside});
        const IdentifierIndex index(table, collator, utf8);
        EXPECT_EQ(index.foldsCase(), apart) << outside;
        EXPECT_EQ(index.outsideCount(), apart ? 1u : 0u) << outside;
        EXPECT_EQ(index.find(table, "menu_open", utf8), 1u);
        EXPECT_EQ(index.find(table, outside, utf8), 2u);
    }
    EXPECT_FALSE(IdentifierIndex(ascii, collator, utf16).foldsCase());
    EXPECT_FALSE(IdentifierIndex(ascii, IdentifierCollator("hu", utf8), utf8).foldsCase());
}

// A slot keeps its row in as few bits as the row count needs and part of
// the key's hash in the rest. At the counts where one more bit is needed
// the last row is the one that needs it: every row of such tables, loaded
// as a reference is (the load hashing the identifiers for the index) or
// written cell by cell, is found by its identifier in another letter case.
// 2^19 rows are enough for the index to be filled in parts.
TEST(IdentifierIndexSlots, EveryRowIsFoundWhereTheRowCountMeetsItsBits) {
    TextCodec utf8("UTF-8");
    const IdentifierCollator collator("en_US", utf8);
    for (const std::size_t rows : {1u, 2u, 3u, 4u, 7u, 8u, 9u, 255u, 256u, 257u, 65535u, 65536u, 65537u, 524288u}) {
        for (const bool loaded : {true, false}) {
            if (!loaded && rows > 65537) continue;
            SCOPED_TRACE(std::to_string(rows) + (loaded ? " rows loaded" : " rows written"));
            std::string bytes;
            for (std::size_t row = 1; row < rows; ++row) bytes += "id_" + std::to_string(row) + " text\n";
            const auto shared = std::make_shared<const std::string>(std::move(bytes));
            const std::vector<std::string_view> lines = splitLines(*shared);
            TranslationTable table;
            table.setRowCount(rows);
            table.setCell(IdentColumn, 0, "id_0");
            if (loaded) {
                table.shareBytes(IdentColumn, shared);
                table.shareBytes(EnglishColumn, shared);
                table.fillReferenceRows(1, rows, [&](std::size_t row) { return splitEntry(lines[row - 1]); });
            } else {
                for (std::size_t row = 1; row < rows; ++row)
                    table.setCell(IdentColumn, row, splitEntry(lines[row - 1]).identifier);
            }
            std::vector<std::string> upper(rows);
            std::vector<std::size_t> expected(rows);
            for (std::size_t row = 0; row < rows; ++row) upper[row] = "ID_" + std::to_string(row), expected[row] = row;
            EXPECT_EQ(table.findIdentifiers(std::vector<std::string_view>(upper.rbegin(), upper.rend()), collator),
                      std::vector<std::size_t>(expected.rbegin(), expected.rend()));
            EXPECT_EQ(table.findIdentifier(upper.back(), collator), rows - 1);
            EXPECT_EQ(table.findIdentifier("ID_" + std::to_string(rows), collator), std::nullopt);
        }
    }
}

// Two printable ASCII identifiers of one hash: whatever the table's size,
// they start their probes at one slot and carry one tag, and their letters
// alone tell them apart.
TEST(IdentifierIndexSlots, IdentifiersOfOneHashAreToldApartByTheirLetters) {
    std::unordered_map<IdentifierIndex::Hash, std::string> seen;
    std::string first, second;
    for (std::size_t n = 0; second.empty(); ++n) {
        std::string id = "key_" + std::to_string(n);
        IdentifierIndex::Hash hash = 0;
        ASSERT_TRUE(IdentifierIndex::foldedHash(id, hash));
        const auto [found, added] = seen.try_emplace(hash, id);
        if (!added) first = found->second, second = std::move(id);
    }
    seen.clear();
    TextCodec utf8("UTF-8");
    const IdentifierCollator collator("en_US", utf8);
    for (const std::size_t filler : {0u, 5u, 5000u}) {
        SCOPED_TRACE(first + " and " + second + " among " + std::to_string(filler));
        std::vector<std::string> identifiers = {"Ident", second};
        for (std::size_t i = 0; i < filler; ++i) identifiers.push_back("other_" + std::to_string(i));
        std::string firstUpper = first, secondUpper = second;
        std::transform(first.begin(), first.end(), firstUpper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        std::transform(second.begin(), second.end(), secondUpper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        identifiers.push_back(firstUpper);
        identifiers.push_back(secondUpper);
        const std::size_t firstRow = identifiers.size() - 2, secondAgain = identifiers.size() - 1;
        const TranslationTable table = tableOf(identifiers);
        const IdentifierIndex index(table, collator, utf8);
        ASSERT_TRUE(index.foldsCase());
        EXPECT_EQ(index.find(table, first, utf8), firstRow);
        EXPECT_EQ(index.find(table, secondUpper, utf8), 1u);
        EXPECT_FALSE(index.isShared(firstRow));
        EXPECT_EQ(index.sameIdentifierRow(1, 1), secondAgain);
        EXPECT_EQ(table.findIdentifiers({second, first, second, "key_"}, collator),
                  (std::vector<std::size_t>{1, firstRow, secondAgain, TranslationTable::notFound}));
    }
}

// Where the collator's sort keys are the keys, each is kept after its
// length: keys of every length from one byte to past two bytes of length,
// each told from one that differs in its last letter alone.
TEST(IdentifierIndexSlots, SortKeysOfEveryLengthFindTheirRows) {
    TextCodec utf8("UTF-8");
    const IdentifierCollator collator("hu", utf8);
    std::vector<std::string> identifiers = {"Ident"};
    for (std::size_t length = 1; length <= 300; ++length) identifiers.push_back(std::string(length, 'k') + "a");
    for (const std::size_t length : {5000u, 8191u, 8192u, 9000u, 20000u}) identifiers.push_back(std::string(length, 'k') + "a");
    const TranslationTable table = tableOf(identifiers);
    const IdentifierIndex index(table, collator, utf8);
    ASSERT_FALSE(index.foldsCase());
    for (std::size_t row = 1; row < identifiers.size(); ++row) {
        std::string other = identifiers[row];
        ASSERT_EQ(index.find(table, other, utf8), row) << other.size();
        other.back() = 'A';
        ASSERT_EQ(index.find(table, other, utf8), row) << other.size();
        other.back() = 'b';
        ASSERT_EQ(index.find(table, other, utf8), std::nullopt) << other.size();
    }
}

}  // namespace
