// Folding ASCII letter case stands in for the collator only where it gives
// exactly the collator's answer; these hold it to the full comparison in
// every locale ICU has, and hold the index to the search from the top.
#include "data/table/IdentifierIndex.h"
#include "data/table/TranslationTable.h"
#include "platform/AsciiFolding.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "ReferenceSearch.h"

#include <gtest/gtest.h>

#include <unicode/coll.h>

#include <string>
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
    "{", "|", "}", "(", ")", ",", "x1_Y.z-2", "X1_y.Z-2",
};

// Outside the folded range: they must still find what the full comparison
// finds, an ASCII identifier among them.
const std::vector<std::string> otherIdentifiers = {
    "\xc3\xa5", "\xc3\x85", "\xef\xbc\xa1", "a\x01", "\x01" "A", "\t", "a\tb", "\xc4\xb1", "\xc4\xb0",
    "caf\xc3\xa9", "x\xff", "\xc3\x9f",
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
// range, and its codec reads that range as ASCII; a probe outside the range
// still finds its row through the sort keys.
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
    for (const char* outside : {"caf\xc3\xa9", "tab\there", "bell\x07", "DEL\x7f", "EIGHT_B\x1f", "\xff_IN_THE_FIRST_WORD",
                                "THE_TAIL\x80", "NINE_BYTE\x7f"}) {
        const TranslationTable table = tableOf({"Ident", "MENU_OPEN", outside});
        const IdentifierIndex sorted(table, collator, utf8);
        EXPECT_FALSE(sorted.foldsCase()) << outside;
        EXPECT_EQ(sorted.find(table, "menu_open", utf8), 1u);
    }
    EXPECT_FALSE(IdentifierIndex(ascii, collator, utf16).foldsCase());
    EXPECT_FALSE(IdentifierIndex(ascii, IdentifierCollator("hu", utf8), utf8).foldsCase());
}

}  // namespace
