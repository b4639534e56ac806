/*
 * Keeps the accepted entries of one language as a set of text lines, each an identifier and a hash
 * over both of its texts. Lines come in from a row (accept), from the record (restore) or from a
 * file (load), and all three pass through remember, which also indexes the identifier. A lookup
 * rebuilds the line from the row's present texts and asks whether the set has it, so a changed
 * text simply stops matching and needs no clean-up. format and save go the other way, from the
 * table's rows to lines, and so leave behind whatever no longer matches.
 */
#include "data/progress/Acceptances.h"

#include "data/checks/Checks.h"
#include "data/files/FileFormat.h"
#include "data/progress/Statistics.h"
#include "data/table/TranslationTable.h"
#include "platform/Files.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <system_error>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

// The standard 64-bit FNV parameters. Hashes are stored on disk and compared digit for digit, so
// changing either constant would make every stored acceptance lapse.
constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

// Takes the running hash, so calls can be chained over several pieces as if they were one string.
// The cast to unsigned char matters for UTF-8: a negative char would be sign-extended and disturb
// the upper bits, and the result would depend on the platform's char.
std::uint64_t hashBytes(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * fnvPrime;
    return hash;
}

// The English text's length goes first, so that ("ab", "c") and ("a", "bc")
// hash apart.
std::uint64_t textsHash(std::string_view english, std::string_view translation) {
    // Filled from the end backwards, since the division yields the lowest digit first. A 64-bit
    // length has at most 20 digits, which with the colon fits in 24. For ("ab", "c") the hashed
    // bytes are "2:abc", for ("a", "bc") they are "1:abc".
    char digits[24];
    char* start = std::end(digits);
    *--start = ':';
    std::size_t length = english.size();
    // A do loop, so that an empty English text still writes its digit and gives "0:".
    do {
        *--start = static_cast<char>('0' + length % 10);
        length /= 10;
    } while (length != 0);
    const std::string_view prefix(start, static_cast<std::size_t>(std::end(digits) - start));
    return hashBytes(hashBytes(hashBytes(fnvOffset, prefix), english), translation);
}

// "identifier hash" appended to `out`, built in place for the lookups of
// every row.
void appendLine(std::string& out, std::string_view identifier, std::uint64_t hash) {
    // Appends only: a caller that reuses its buffer has to clear it first, as holds does.
    out.append(identifier).append(1, ' ');
    // Highest four bits first and no zero skipped, so the hash always has 16 lowercase digits.
    // Lines are compared as whole strings, so another width or case would never match.
    for (int shift = 60; shift >= 0; shift -= 4)
        out.push_back("0123456789abcdef"[(hash >> shift) & 0xF]);
}

FileError fileError(FileOperation operation, FileError::Kind kind, const fs::path& path, int systemError) {
    return FileError{operation, kind, path, systemError, {}};
}

std::optional<FileError> removeIfThere(const fs::path& path) {
    std::error_code error;
    // exists follows a symbolic link and reports false for one whose target is gone; is_symlink
    // looks at the link itself, so such a link is removed too.
    if (!fs::is_symlink(path, error) && !fs::exists(path, error)) return std::nullopt;
    // remove gives false without an error when the file vanished after the test above, which is
    // the result wanted anyway.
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
    // A translation that passes its checks has nothing to accept.
    case CellState::Translated: return !passesChecks(english, translation);
    case CellState::Missing:
    case CellState::Blank: return false;
    }
    return false;
}

std::string Acceptances::line(std::string_view identifier, std::string_view english, std::string_view translation) {
    std::string text;
    appendLine(text, identifier, textsHash(english, translation));
    return text;
}

void Acceptances::clear() {
    // The views go before the strings they point into.
    identifiers_.clear();
    lines_.clear();
}

// A line without a space has no identifier that a row's line could match.
bool Acceptances::remember(std::string line) {
    // insert leaves an equal line in place and `kept` then refers to that one. The view taken
    // below must point into the set's own element, not into the argument, which dies with this
    // call.
    const auto [kept, added] = lines_.insert(std::move(line));
    // The last space separates, because an identifier may hold spaces itself: "MENU OK
    // 5d0a7c1e93b2f468" gives "MENU OK". A line that was there already has its identifier indexed.
    if (const std::size_t space = kept->rfind(' '); added && space != std::string::npos)
        identifiers_.insert(std::string_view(*kept).substr(0, space));
    return added;
}

// The hash is looked up before the checks run: most rows are not accepted,
// and a check costs more than a hash.
bool Acceptances::isAccepted(const TranslationTable& table, std::size_t row) const {
    if (lines_.empty()) return false;
    const std::string_view identifier = table.cell(IdentColumn, row);
    const std::string_view english = table.cell(EnglishColumn, row);
    const std::string_view translation = table.cell(TranslationColumn, row);
    const CellState state = classify(identifier, english, translation);
    // Missing and blank rows are refused even if a stored line should match them, in step with
    // isAcceptable.
    if (state != CellState::Unchanged && state != CellState::Translated) return false;
    // A matching line is not enough for a translated row: it must still fail a check, or there is
    // nothing left to accept.
    if (!holds(identifier, english, translation)) return false;
    return state == CellState::Unchanged || !passesChecks(english, translation);
}

// The texts are hashed only for a known identifier, and the line built in a
// buffer of the thread's, so a pass over every row (the grid's filter)
// allocates nothing per row.
bool Acceptances::holds(std::string_view identifier, std::string_view english, std::string_view translation) const {
    if (lines_.empty() || !identifiers_.contains(identifier)) return false;
    // One buffer per thread lets this const method run on several threads at once, as
    // rowsToTranslate does, provided that nothing changes the acceptances meanwhile.
    thread_local std::string key;
    key.clear();
    appendLine(key, identifier, textsHash(english, translation));
    return lines_.contains(key);
}

bool Acceptances::accept(const TranslationTable& table, std::size_t row) {
    const std::string_view identifier = table.cell(IdentColumn, row);
    const std::string_view english = table.cell(EnglishColumn, row);
    const std::string_view translation = table.cell(TranslationColumn, row);
    if (!isAcceptable(identifier, english, translation)) return false;
    // False here means that the same line was already held.
    return remember(line(identifier, english, translation));
}

// The identifiers are views into the lines: rebuilt once, after every line
// to go is gone, since another line may share a withdrawn one's identifier.
std::size_t Acceptances::withdraw(const TranslationTable& table, const std::vector<std::size_t>& rows) {
    std::size_t withdrawn = 0;
    for (const std::size_t row : rows) {
        if (!isAccepted(table, row)) continue;
        withdrawn += lines_.erase(line(table.cell(IdentColumn, row), table.cell(EnglishColumn, row),
                                       table.cell(TranslationColumn, row)));
    }
    if (withdrawn == 0) return 0;
    identifiers_.clear();
    for (const std::string& kept : lines_)
        if (const std::size_t space = kept.rfind(' '); space != std::string::npos)
            identifiers_.insert(std::string_view(kept).substr(0, space));
    return withdrawn;
}

void Acceptances::restore(std::string_view identifier, std::string_view hash) {
    std::string text;
    // The hash is taken as given, without a check. One that does not fit the entry's present texts
    // does no harm: no lookup matches it, and format leaves it out.
    text.reserve(identifier.size() + 1 + hash.size());
    text.append(identifier).append(1, ' ').append(hash);
    remember(std::move(text));
}

std::string Acceptances::hashOf(const TranslationTable& table, std::size_t row) const {
    if (!isAccepted(table, row)) return {};
    const std::string text = line(table.cell(IdentColumn, row), table.cell(EnglishColumn, row),
                                  table.cell(TranslationColumn, row));
    // line always puts a space before the hash, so rfind finds one even when the identifier is
    // empty.
    return text.substr(text.rfind(' ') + 1);
}

std::optional<FileError> Acceptances::load(const fs::path& path) {
    // Cleared before reading, so every early return below leaves no acceptances rather than the
    // former ones.
    clear();
    const platform::FileContents file = platform::readWholeFile(path);
    switch (file.status) {
    case platform::ReadStatus::Missing: return std::nullopt;
    case platform::ReadStatus::Failed:
        return fileError(FileOperation::MergeLanguage, FileError::Kind::Unreadable, path, file.error);
    case platform::ReadStatus::NotRegular:
        return fileError(FileOperation::MergeLanguage, FileError::Kind::NotRegular, path, 0);
    case platform::ReadStatus::Ok: break;
    }
    // The pieces are views, so each is copied into a string of its own before it is kept. Nothing
    // is compared with a table here; a lapsed line stays in the set until it fails to match.
    for (const std::string_view text : splitLines(file.bytes))
        if (!text.empty()) remember(std::string(text));
    return std::nullopt;
}

std::string Acceptances::format(const TranslationTable& table) const {
    std::string text;
    std::unordered_set<std::string> written;
    // Walks the table rather than the set, whose order is unspecified, so the same table and
    // acceptances always give the same bytes.
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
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
    // Both leave the switch for the return below and are reported as CannotCreate with the
    // system's error.
    case platform::ReplaceResult::Status::CannotCreate:
    case platform::ReplaceResult::Status::BackupFailed: break;
    }
    return fileError(FileOperation::Save, FileError::Kind::CannotCreate, path, result.error);
}

}  // namespace torvel::data
