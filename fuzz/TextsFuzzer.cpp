// Arbitrary texts through the checks and through find. Checks that the
// verdict agrees with the findings, that a text equal to its English one or
// empty has none, that a search over the table agrees with a test of each row,
// that going from match to match agrees with the list of matches, and that a
// text is found where its own bytes are.
//
// Input: an English text, a translation, a text to find and a last cell, each
// up to an unescaped "\ " (a backslash and any other byte; "\\" is one
// backslash), then one byte (the last) choosing the character set.
#include "FuzzSetup.h"

#include "data/checks/Checks.h"
#include "data/find/Search.h"
#include "data/table/TranslationTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace torvel;
using data::TranslationTable;

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    std::abort();
}

// The one place that calls the checks.
void checkTexts(std::string_view english, std::string_view translation) {
    const bool passes = data::passesChecks(english, translation);
    if (passes != data::checkTranslation(english, translation).empty())
        fail("passesChecks and checkTranslation disagree");
    for (const data::CheckFinding& finding : data::checkTranslation(english, translation))
        if (finding.message.empty()) fail("a finding without a message");
    if (!data::checkTranslation(english, english).empty()) fail("an unchanged text has findings");
    if (!data::checkTranslation(english, "").empty()) fail("an empty translation has findings");
}

// Rows of every pairing of the texts, the last one holding `needle` between
// two letters.
TranslationTable tableOf(const std::vector<std::string>& texts, const std::string& around) {
    TranslationTable table;
    table.setRowCount(texts.size() * texts.size() + 2);
    std::size_t row = 1;
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            table.setCell(data::IdentColumn, row, a);
            table.setCell(data::EnglishColumn, row, b);
            table.setCell(data::TranslationColumn, row, a + b);
            ++row;
        }
    table.setCell(data::TranslationColumn, row, around);
    return table;
}

void checkMoves(const data::FindMatches& matches, std::size_t rows) {
    const auto& list = matches.rows();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (matches.ordinal(list[i]) != i + 1) fail("ordinal is not the place in the list");
        if (matches.next(list[i]) != list[(i + 1) % list.size()]) fail("next skips a match");
        if (matches.previous(list[i]) != list[(i + list.size() - 1) % list.size()])
            fail("previous skips a match");
    }
    for (std::size_t row = 0; row < rows; ++row) {
        const auto it = std::lower_bound(list.begin(), list.end(), row);
        const auto expected = it != list.end() ? std::optional(*it)
                                               : list.empty() ? std::nullopt : std::optional(list.front());
        if (matches.nextFrom(row) != expected) fail("nextFrom is not the first match from the row");
    }
}

// The one place that calls find.
void checkFind(const TranslationTable& table, std::u16string_view needle, const platform::TextCodec& codec,
               std::size_t aroundRow, bool mustFindAround) {
    const data::FindMatches matches = data::findRows(table, needle, codec);
    const data::CaselessText text(needle, codec);
    std::vector<std::size_t> expected;
    for (std::size_t row = 1; row < table.rowCount(); ++row)
        if (!text.empty() && data::rowContains(table, row, text)) expected.push_back(row);
    if (matches.rows() != expected) fail("the search and the row by row test disagree");
    checkMoves(matches, table.rowCount());
    if (mustFindAround && !std::binary_search(expected.begin(), expected.end(), aroundRow))
        fail("a text is not found in its own bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const fuzz::Setup& setup = fuzz::setupFor(input.ConsumeIntegral<std::uint8_t>());
    const std::string english = input.ConsumeRandomLengthString();
    const std::string translation = input.ConsumeRandomLengthString();
    const std::string needleBytes = input.ConsumeRandomLengthString();
    const std::string last = input.ConsumeRemainingBytesAsString();

    checkTexts(english, translation);

    const std::u16string needle = setup.codec.decode(needleBytes);
    // Only where the bytes are the text (no invalid bytes, nothing a
    // multi-byte set could join with the letters around them).
    const bool wellFormed = !needle.empty() && setup.codec.encode(needle) == needleBytes &&
                            needle.find(u'\uFFFD') == std::u16string::npos &&
                            setup.codec.name() != "Shift_JIS";
    const TranslationTable table = tableOf({english, translation, last}, "x" + needleBytes + "y");
    checkFind(table, needle, setup.codec, table.rowCount() - 1, wellFormed);
    return 0;
}
