/*
 * Remembers which rows were accepted as they stand, although classify() calls them unchanged or
 * their translation fails the checks. Each acceptance is one text line, the identifier and a hash
 * of both texts, so a row whose text is edited no longer matches its line. load() replaces the
 * set, accept() adds to it, and save() writes what format() gives: only the lines that
 * isAccepted() still confirms for a row of the table.
 */
#include "data/Acceptances.h"

#include "data/Checks.h"
#include "data/FileFormat.h"
#include "data/Statistics.h"
#include "data/TranslationTable.h"
#include "platform/Files.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

// FNV-1a with 64 bits. The hashes are stored in the file, so another offset, prime or order of
// hashing would make the saved acceptances stop matching.
constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

std::uint64_t hashBytes(std::uint64_t hash, std::string_view bytes) {
    // Without the cast, a signed char above 0x7F would be sign-extended and change the upper bits
    // of the hash too.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * fnvPrime;
    return hash;
}

// "identifier hash" appended to `out`. The English text's length goes
// first, so that ("ab", "c") and ("a", "bc") hash apart. Built in place,
// without a string of its own, for the lookups of every row.
void appendLine(std::string& out, std::string_view identifier, std::string_view english,
                std::string_view translation) {
    // Room for both uses: a 64-bit size has at most 20 digits, 22 characters with the colon and
    // the NUL; the hash needs 17.
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%zu:", english.size());
    std::uint64_t hash = hashBytes(fnvOffset, std::string_view(text, static_cast<std::size_t>(length)));
    hash = hashBytes(hashBytes(hash, english), translation);
    // Padded to 16 digits, since the append below takes exactly 16: a hash of 0xab gives
    // 00000000000000ab.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    out.append(identifier).append(1, ' ').append(text, 16);
}

FileError fileError(FileOperation operation, FileError::Kind kind, const fs::path& path, int systemError) {
    return FileError{operation, kind, path, systemError, {}};
}

std::optional<FileError> removeIfThere(const fs::path& path) {
    std::error_code error;
    // exists() follows links and says no for a dangling one, so the link itself is asked about
    // first.
    if (!fs::is_symlink(path, error) && !fs::exists(path, error)) return std::nullopt;
    if (fs::remove(path, error) || !error) return std::nullopt;
    return fileError(FileOperation::Save, FileError::Kind::CannotCreate, path, error.value());
}

}  // namespace

std::string Acceptances::fileName(std::string_view language) {
    return "." + std::string(language) + ".accepted";
}

bool Acceptances::isAcceptable(std::string_view identifier, std::string_view english, std::string_view translation) {
    switch (classify(identifier, english, translation)) {
    case CellState::Unchanged: return true;
    case CellState::Translated: return !passesChecks(english, translation);
    case CellState::Missing:
    case CellState::Blank: return false;
    }
    return false;
}

std::string Acceptances::line(std::string_view identifier, std::string_view english, std::string_view translation) {
    std::string text;
    appendLine(text, identifier, english, translation);
    return text;
}

// The hash is looked up before the checks run: most rows are not accepted,
// and a check costs more than a hash.
bool Acceptances::isAccepted(const TranslationTable& table, std::size_t row) const {
    if (lines_.empty()) return false;
    const std::string_view identifier = table.cell(IdentColumn, row);
    const std::string_view english = table.cell(EnglishColumn, row);
    const std::string_view translation = table.cell(TranslationColumn, row);
    const CellState state = classify(identifier, english, translation);
    // The same two states as in isAcceptable(), tested apart here so that passesChecks() can wait
    // until the lookup has hit.
    if (state != CellState::Unchanged && state != CellState::Translated) return false;
    // The key is built in a buffer of the thread's, so a pass over every
    // row (the filter of the grid) allocates nothing per row.
    thread_local std::string key;
    // appendLine() adds to what is there, so a key left from the last row would spoil this one;
    // clear() keeps the capacity.
    key.clear();
    appendLine(key, identifier, english, translation);
    if (!lines_.contains(key)) return false;
    // A line from the file is not enough: a translated row that passes the checks does not count
    // as accepted.
    return state == CellState::Unchanged || !passesChecks(english, translation);
}

// True only when the set grew: false means that the row cannot be accepted or that its line was
// there already.
bool Acceptances::accept(const TranslationTable& table, std::size_t row) {
    const std::string_view identifier = table.cell(IdentColumn, row);
    const std::string_view english = table.cell(EnglishColumn, row);
    const std::string_view translation = table.cell(TranslationColumn, row);
    if (!isAcceptable(identifier, english, translation)) return false;
    return lines_.insert(line(identifier, english, translation)).second;
}

std::optional<FileError> Acceptances::load(const fs::path& path) {
    lines_.clear();
    const platform::FileContents file = platform::readWholeFile(path);
    switch (file.status) {
    case platform::ReadStatus::Missing: return std::nullopt;
    case platform::ReadStatus::Failed:
        return fileError(FileOperation::MergeLanguage, FileError::Kind::Unreadable, path, file.error);
    case platform::ReadStatus::NotRegular:
        return fileError(FileOperation::MergeLanguage, FileError::Kind::NotRegular, path, 0);
    case platform::ReadStatus::Ok: break;
    }
    // Lines are taken unchecked: one that fits no row stays in the set, matches nothing, and is
    // left out by format().
    for (const std::string_view text : splitLines(file.bytes))
        if (!text.empty()) lines_.emplace(text);
    return std::nullopt;
}

std::string Acceptances::format(const TranslationTable& table) const {
    std::string text;
    std::unordered_set<std::string> written;
    // Going by the table keeps the lines in row order, whatever order the set has. Lines whose row
    // has changed are not written but stay in lines_, so undoing the edit before the next load()
    // brings the acceptance back.
    for (std::size_t row = 1; row < table.rowCount(); ++row) {
        if (!isAccepted(table, row)) continue;
        std::string accepted = line(table.cell(IdentColumn, row), table.cell(EnglishColumn, row),
                                    table.cell(TranslationColumn, row));
        // Rows that share an identifier and both texts share one line.
        if (!written.insert(accepted).second) continue;
        text.append(accepted).push_back('\n');
    }
    return text;
}

std::optional<FileError> Acceptances::save(const fs::path& path, const TranslationTable& table) const {
    const std::string text = format(table);
    if (text.empty()) return removeIfThere(path);
    const platform::ReplaceResult result = platform::replaceFile(path, text);
    switch (result.status) {
    case platform::ReplaceResult::Status::Ok: return std::nullopt;
    case platform::ReplaceResult::Status::NotRegular:
        return fileError(FileOperation::Save, FileError::Kind::NotRegular, path, 0);
    case platform::ReplaceResult::Status::WriteFailed:
        return fileError(FileOperation::Save, FileError::Kind::WriteFailed, path, result.error);
    case platform::ReplaceResult::Status::CannotCreate:
    case platform::ReplaceResult::Status::BackupFailed: break;
    }
    return fileError(FileOperation::Save, FileError::Kind::CannotCreate, path, result.error);
}

}  // namespace torvel::data
