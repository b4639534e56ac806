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

#include "data/FileFormat.h"
#include "data/Operations.h"
#include "data/TranslationTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace torvel;
using data::TranslationTable;

namespace {

constexpr std::string_view language = "Fuzz";

// The one place that calls the data layer's file operations: English.txt
// reloaded into a new table, the language merged, the table saved.
TranslationTable loadAndSave(const fs::path& folder, const platform::IdentifierCollator& collator) {
    TranslationTable table;
    data::initHeaders(table);
    (void)data::reloadReference(table, folder);
    (void)data::mergeLanguage(table, folder, language, collator);
    // A temporary folder takes any file: a SaveError ends the run as a crash.
    data::saveLanguage(table, folder, language);
    return table;
}

// A fresh folder under $TMPDIR, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/torvel-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void fail(const char* what) {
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
        if (found[i] != searchFromTop(table, probes[i], collator))
            fail("the index and the search from the top disagree");
        const auto one = table.findIdentifier(probes[i], collator);
        if (found[i] != one.value_or(TranslationTable::notFound))
            fail("findIdentifier and findIdentifiers disagree");
    }
}

// Whether no two rows' identifiers are equal (two identifiers are equal
// exactly when their sort keys are): then every saved line loads back into
// the row it came from.
bool identifiersAreDistinct(const TranslationTable& table, const platform::IdentifierCollator& collator) {
    std::vector<std::string> keys(table.rowCount());
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        collator.sortKey(table.cell(data::IdentColumn, row), keys[row]);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const fuzz::Setup& setup = fuzz::setupFor(input.ConsumeIntegral<std::uint8_t>());
    const std::string english = input.ConsumeRandomLengthString();
    const std::string translation = input.ConsumeRemainingBytesAsString();

    TemporaryFolder folder;
    const fs::path file = folder.path() / data::languageFileName(language);
    writeFile(folder.path() / data::referenceFileName, english);
    writeFile(file, translation);

    const TranslationTable first = loadAndSave(folder.path(), setup.collator);
    checkIndex(first, translation, setup.collator);
    if (readFile(folder.path() / data::backupFileName(language)) != translation)
        fail("the backup is not the file as it was before the first save");
    const std::string saved = readFile(file);

    const TranslationTable second = loadAndSave(folder.path(), setup.collator);
    checkIndex(second, saved, setup.collator);
    const std::string savedAgain = readFile(file);
    if (identifiersAreDistinct(first, setup.collator) ? savedAgain != saved
                                                      : identifiersOf(savedAgain) != identifiersOf(saved))
        fail("a saved file, loaded and saved again, changed");
    return 0;
}
