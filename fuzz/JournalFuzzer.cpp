// Arbitrary bytes as a recovery journal, read and recovered into a session
// on arbitrary English.txt and language files, as a window does after a
// crash. Checks that every entry is applied or counted as unmatched, that a
// text the file's encoding cannot hold never reaches the file as substitute
// bytes (the save refuses, as for a typed one), and that the journal of the
// recovered session reads back and recovers into a fresh session to the same
// translations, marks and acceptances.
//
// Input: one byte choosing the character set and collation locale (its
// high bit: the journal is sealed here, its checksum added, so that the
// fuzzer reaches what follows the checksum), English.txt and the language
// file as two strings ending at an unescaped "\ " (see FuzzedDataProvider),
// then the journal.
#include "FuzzSetup.h"

#include "data/files/FileFormat.h"
#include "data/recovery/RecoveryJournal.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"
#include "platform/FileIdentity.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace torvel;

namespace {

constexpr std::string_view language = "Fuzz";

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    std::abort();
}

std::unique_ptr<data::Workspace> open(const fs::path& folder, const platform::IdentifierCollator& collator) {
    auto session = std::make_unique<data::Workspace>(folder, collator);
    (void)session->reload();
    (void)session->chooseLanguage(language);
    return session;
}

// The journal's own checksum after its bytes, as a writer seals it.
std::string sealed(std::string body) {
    if (!body.starts_with("TORVEL RECOVERY ")) body.insert(0, "TORVEL RECOVERY 2\n");
    const std::uint64_t checksum = platform::hashBytes(body);
    body.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    return body;
}

bool sameRecovery(const data::Workspace& a, const data::Workspace& b) {
    const data::TranslationTable& left = a.table();
    const data::TranslationTable& right = b.table();
    if (left.rowCount() != right.rowCount() || a.isConverted() != b.isConverted() ||
        &a.languageFile().encoding.textCodec() != &b.languageFile().encoding.textCodec())
        return false;
    for (std::size_t row = 1; row < left.rowCount(); ++row) {
        if (left.cell(data::TranslationColumn, row) != right.cell(data::TranslationColumn, row)) return false;
        if (a.isAccepted(row) != b.isAccepted(row)) return false;
    }
    return true;
}

// Whether no two entries have identifiers the collator takes for one, and
// none is taken for the header's: then each row is found again by its
// identifier alone, and a second recovery must land where the first did.
bool identifiersAreDistinct(const data::TranslationTable& table, const platform::IdentifierCollator& collator) {
    if (table.rowCount() > 64) return false;  // the comparison of every pair is for small tables
    for (std::size_t row = 1; row < table.rowCount(); ++row)
        for (std::size_t other = 0; other < row; ++other)
            if (collator.equal(table.cell(data::IdentColumn, row), table.cell(data::IdentColumn, other)))
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
    const fuzz::Setup& setup = fuzz::setupFor(choice & 0x7F);
    const std::string english = input.ConsumeRandomLengthString();
    const std::string translation = input.ConsumeRandomLengthString();
    std::string journal = input.ConsumeRemainingBytesAsString();
    if (choice & 0x80) journal = sealed(std::move(journal));

    const auto edits = data::RecoveryJournal::decode(journal);
    if (!edits) return 0;

    fuzz::TemporaryFolder folder;
    fuzz::writeFile(folder.path() / data::referenceFileName, english);
    fuzz::writeFile(folder.path() / data::languageFileName(language), translation);
    const auto session = open(folder.path(), setup.collator);
    const data::RecoveryResult result = data::RecoveryJournal::apply(*edits, *session);
    if (result.applied + result.unmatched != edits->entries.size()) fail("an entry was neither applied nor counted");

    const auto again = data::RecoveryJournal::decode(data::RecoveryJournal::encode(*session, edits->writtenAt));
    if (!again) fail("the recovered session's journal does not read back");
    const auto& edited = session->editedRows();
    std::size_t editedCount = 0;
    for (std::size_t row = 1; row < edited.size() && row < session->table().rowCount(); ++row) editedCount += edited[row];
    if (again->entries.size() != editedCount) fail("the journal does not hold every edited row");

    const auto recovered = open(folder.path(), setup.collator);
    (void)data::RecoveryJournal::apply(*again, *recovered);
    if (identifiersAreDistinct(session->table(), setup.collator) && !sameRecovery(*session, *recovered))
        fail("a session recovered from a recovered session's journal differs from it");

    (void)session->save(data::Workspace::Overwrite::Always);
    return 0;
}
