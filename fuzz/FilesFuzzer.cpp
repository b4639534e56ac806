// Arbitrary bytes as English.txt and as a language file, reloaded, merged and
// saved in a temporary folder as the window does. Checks that the identifier
// index finds what a search from the top finds, that the first save keeps the
// old file as the backup, and that what a save wrote loads and saves again to
// the same bytes.
//
// Input: English.txt up to the first unescaped "\ " (a backslash and any
// other byte; "\\" is one backslash), then the language file, then one byte
// (the last) choosing the character set and collation locale.
#include "FuzzSetup.h"

#include "data/files/FileFormat.h"
#include "data/files/LoadAndSave.h"
#include "data/Workspace.h"
#include "data/table/TranslationTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace torvel;
using data::TranslationTable;

namespace {

constexpr std::string_view language = "Fuzz";

[[noreturn]] void fail(const char* what);

// The one place that calls the data layer's file operations: English.txt
// reloaded into a new table, the language merged, the table saved.
std::unique_ptr<data::Workspace> loadAndSave(const fs::path& folder, const platform::IdentifierCollator& collator) {
    auto session = std::make_unique<data::Workspace>(folder, collator);
    const data::ReloadResult reload = session->reload();
    const data::MergeResult merge = session->chooseLanguage(language);
    // A temporary folder takes any file: a failed save ends the run as a
    // crash, but for the refusal to empty a language file when English.txt
    // has no entries, and the refusal to save over a file whose load failed.
    if (const auto error = session->save()) {
        if (error->kind == data::FileError::Kind::NotLoaded) {
            if (!merge.error && !reload.referenceError) fail("a save was refused though the load succeeded");
            return nullptr;
        }
        if (error->kind != data::FileError::Kind::NoReferenceEntries) fail("the save failed");
        if (session->table().rowCount() > 1 && session->referenceFound())
            fail("a save was refused though English.txt has entries");
        return nullptr;
    }
    return session;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    std::abort();
}

std::vector<std::string_view> identifiersOf(std::string_view file) {
    std::vector<std::string_view> identifiers;
    for (std::string_view line : data::splitLines(file))
        identifiers.push_back(data::splitEntry(line).identifier);
    return identifiers;
}

// The first row from the top whose identifier equals `identifier`.
std::size_t searchFromTop(const TranslationTable& table, std::string_view identifier,
                          const platform::IdentifierCollator& collator) {
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        if (collator.equal(table.cell(data::IdentColumn, row), identifier)) return row;
    return TranslationTable::notFound;
}

// Where the i-th of `lines` belongs, `first` being the first row of its
// identifier: the k-th line naming an identifier goes to the k-th row with
// it, from the top, or to the last such row when there are fewer.
std::size_t byTheRule(const TranslationTable& table, const std::vector<std::string_view>& lines, std::size_t i,
                      std::size_t first, const platform::IdentifierCollator& collator) {
    if (first == TranslationTable::notFound) return first;
    std::size_t earlier = 0;
    for (std::size_t j = 0; j < i; ++j) earlier += collator.equal(lines[j], lines[i]);
    std::size_t row = first;
    for (std::size_t r = first + 1; r < table.rowCount() && earlier > 0; ++r)
        if (collator.equal(table.cell(data::IdentColumn, r), lines[i])) row = r, --earlier;
    return row;
}

// Up to `count` of `all`, evenly spread: a search from the top per probe
// costs a comparison per row, which a table of thousands of rows cannot pay
// for each of its identifiers.
std::vector<std::string> spread(const std::vector<std::string>& all, std::size_t count) {
    if (all.size() <= count) return all;
    std::vector<std::string> some;
    for (std::size_t i = 0; i < count; ++i) some.push_back(all[i * all.size() / count]);
    return some;
}

// Identifiers of the table and of `file`, as written and with their ASCII
// letters' case swapped, are found by the index where the search finds them.
void checkIndex(const TranslationTable& table, std::string_view file,
                const platform::IdentifierCollator& collator) {
    std::vector<std::string> ofTable, ofFile;
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        ofTable.emplace_back(table.cell(data::IdentColumn, row));
    for (std::string_view identifier : identifiersOf(file)) ofFile.emplace_back(identifier);
    std::vector<std::string> owned = spread(ofTable, 32);
    for (std::string& identifier : spread(ofFile, 32)) owned.push_back(std::move(identifier));
    const std::size_t written = owned.size();
    for (std::size_t i = 0; i < written; ++i) {
        std::string swapped = owned[i];
        for (char& c : swapped)
            if (std::isalpha(static_cast<unsigned char>(c))) c ^= 0x20;
        owned.push_back(std::move(swapped));
    }
    const std::vector<std::string_view> probes(owned.begin(), owned.end());
    const std::vector<std::size_t> found = table.findIdentifiers(probes, collator);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const std::size_t first = searchFromTop(table, probes[i], collator);
        if (table.findIdentifier(probes[i], collator).value_or(TranslationTable::notFound) != first)
            fail("the index and the search from the top disagree");
        if (found[i] != byTheRule(table, probes, i, first, collator))
            fail("findIdentifiers does not send the k-th line to the k-th row of its identifier");
    }
}

// Whether no entry's identifier equals the header row's ("Ident"): then every
// saved line loads back into the row it came from, rows that share an
// identifier included. A line naming "Ident" goes to the header row first.
bool noEntryNamesTheHeader(const TranslationTable& table, const platform::IdentifierCollator& collator) {
    for (std::size_t row = 1; row < table.rowCount(); ++row)
        if (collator.equal(table.cell(data::IdentColumn, row), table.cell(data::IdentColumn, 0))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const fuzz::Setup& setup = fuzz::setupFor(input.ConsumeIntegral<std::uint8_t>());
    const std::string english = input.ConsumeRandomLengthString();
    const std::string translation = input.ConsumeRemainingBytesAsString();

    fuzz::TemporaryFolder folder;
    const fs::path file = folder.path() / data::languageFileName(language);
    fuzz::writeFile(folder.path() / data::referenceFileName, english);
    fuzz::writeFile(file, translation);

    const auto first = loadAndSave(folder.path(), setup.collator);
    if (!first) {
        if (readFile(file) != translation) fail("a refused save changed the language file");
        return 0;
    }
    checkIndex(first->table(), translation, setup.collator);
    if (readFile(folder.path() / data::backupFileName(language)) != translation)
        fail("the backup is not the file as it was before the first save");
    const std::string saved = readFile(file);

    const auto second = loadAndSave(folder.path(), setup.collator);
    if (!second) fail("the second save was refused");
    checkIndex(second->table(), saved, setup.collator);
    const std::string savedAgain = readFile(file);
    // The saved file is another file: its encoding is chosen anew from its
    // bytes, and may differ from the first one's (a dropped line held the
    // only byte that was not UTF-8); then its texts mean something else and
    // nothing is compared. Read in the same encoding, it must load back into
    // the rows it came from.
    const bool sameEncoding =
        &first->languageFile().encoding.textCodec() == &second->languageFile().encoding.textCodec();
    if (!sameEncoding) return 0;
    if (noEntryNamesTheHeader(first->table(), setup.collator) ? savedAgain != saved
                                                              : identifiersOf(savedAgain) != identifiersOf(saved))
        fail("a saved file, loaded and saved again, changed");
    return 0;
}
