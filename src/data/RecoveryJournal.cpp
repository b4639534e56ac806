/*
 * Turns a workspace's edited rows into one checksummed byte string and back, and keeps it on disk
 * under a name derived from the folder and the language. Writing passes the encoded string to an
 * atomic replacement; reading decodes the file, rejects one that is damaged or incomplete, and
 * then checks that it belongs to this folder and language. Putting the entries back into a
 * workspace is a separate step. The encoder and decoder must agree field by field, because the
 * fields carry no tags.
 */
#include "data/RecoveryJournal.h"

#include "data/TranslationTable.h"
#include "data/Workspace.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"
#include "platform/TemporaryFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view magic = "TORVEL RECOVERY 1\n";
constexpr std::size_t checksumSize = 8;

// Seven bits go into each byte, lowest first, and a set top bit says that another byte follows:
// 300 becomes 0xAC 0x02, and zero is a single 0x00.
void putNumber(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void putText(std::string& out, std::string_view text) {
    putNumber(out, text.size());
    out.append(text);
}

// Reads what putNumber and putText wrote; any shortfall sets `failed`.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // Takes at most ten bytes, at shifts 0 to 63, which is enough for 64 bits. Input that ends
    // early, or whose tenth byte still has its top bit set, fails. The failure is never reset, so
    // a caller can read several fields and check once.
    std::uint64_t number() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && !rest_.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(rest_.front());
            rest_.remove_prefix(1);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return value;
        }
        failed_ = true;
        return 0;
    }
    std::string_view text() {
        const std::uint64_t size = number();
        // Checking the size against what is left keeps a corrupt length from cutting past the end.
        if (failed_ || size > rest_.size()) {
            failed_ = true;
            return {};
        }
        const std::string_view text = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return text;
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    bool failed_ = false;
};

std::string fileName(const fs::path& folder, std::string_view language) {
    std::string key = folder.string();
    // The zero byte keeps the two parts distinct: without it, folder "/a" with "bc" and folder
    // "/ab" with "c" would give the same key.
    key.push_back('\0');
    key.append(language);
    // Sixteen hex digits, ".journal" and the terminator take 25 of these characters.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.journal",
                  static_cast<unsigned long long>(platform::hashBytes(key)));
    return name;
}

void putIdentity(std::string& out, const platform::FileIdentity& file) {
    putNumber(out, file.exists ? 1 : 0);
    putNumber(out, file.size);
    // The signed time is stored as its 64-bit pattern, so a negative one takes ten bytes and
    // takeIdentity gets it back unchanged.
    putNumber(out, static_cast<std::uint64_t>(file.modified));
    putNumber(out, file.hash);
}

platform::FileIdentity takeIdentity(Reader& in) {
    platform::FileIdentity file;
    file.exists = in.number() != 0;
    file.size = in.number();
    file.modified = static_cast<std::int64_t>(in.number());
    file.hash = in.number();
    return file;
}

}  // namespace

// The file name is joined to the member stateFolder_, not the parameter, which has been moved from
// by then; this needs path_ declared after stateFolder_. An empty state folder leaves path_ empty,
// and then write returns ENOENT, read returns nothing and remove does nothing.
RecoveryJournal::RecoveryJournal(fs::path stateFolder, const fs::path& folder, std::string_view language)
    : stateFolder_(std::move(stateFolder)), folder_(folder), language_(language),
      path_(stateFolder_.empty() ? fs::path() : stateFolder_ / fileName(folder, language)) {}

fs::path RecoveryJournal::defaultStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    fs::path base;
    if (state && fs::path(state).is_absolute()) {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return base / "torvel" / "recovery";
}

std::string RecoveryJournal::encode(const Workspace& workspace, std::int64_t writtenAt) {
    const TranslationTable& table = workspace.table();
    std::string out(magic);
    putNumber(out, static_cast<std::uint64_t>(writtenAt));
    putText(out, workspace.folder().string());
    putText(out, workspace.language());
    putIdentity(out, workspace.languageFile().identity);
    const std::vector<bool>& edited = workspace.editedRows();
    // Sized first: a journal of a million rows grown by doubling would
    // briefly take twice its size.
    std::size_t count = 0;
    // The second checksumSize leaves eight bytes of room for the count.
    std::size_t size = out.size() + 2 * checksumSize;
    for (std::size_t row = 1; row < edited.size() && row < table.rowCount(); ++row) {
        if (!edited[row]) continue;
        ++count;
        // Three numbers of at most ten bytes each, plus the two texts.
        size += 3 * 10 + table.cell(IdentColumn, row).size() + table.cell(TranslationColumn, row).size();
    }
    out.reserve(size);
    putNumber(out, count);
    // Must pass over the same rows as the counting loop, or the stored count would not fit the
    // entries and decode would reject the journal.
    for (std::size_t row = 1; row < edited.size() && row < table.rowCount(); ++row) {
        if (!edited[row]) continue;
        // Tells apart rows that share an identifier. apply resolves it with the workspace's
        // collator and codec too, so both sides count alike.
        putNumber(out, table.occurrenceOf(row, workspace.collator(), workspace.collator().codec()));
        putText(out, table.cell(IdentColumn, row));
        putText(out, table.cell(TranslationColumn, row));
    }
    // Covers the magic and all fields. It is stored in the machine's own byte order, and decode
    // copies it back the same way.
    const std::uint64_t checksum = platform::hashBytes(out);
    out.append(reinterpret_cast<const char*>(&checksum), checksumSize);
    return out;
}

std::optional<RecoveredEdits> RecoveryJournal::decode(std::string bytes) {
    if (bytes.size() < magic.size() + checksumSize || !bytes.starts_with(magic)) return std::nullopt;
    const std::string_view body = std::string_view(bytes).substr(0, bytes.size() - checksumSize);
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + body.size(), checksumSize);
    if (checksum != platform::hashBytes(body)) return std::nullopt;

    RecoveredEdits edits;
    Reader in(body.substr(magic.size()));
    edits.writtenAt = static_cast<std::int64_t>(in.number());
    edits.folder = in.text();
    edits.language = in.text();
    edits.file = takeIdentity(in);
    const std::uint64_t count = in.number();
    // Each entry takes three bytes at least: a bad count cannot reserve much.
    if (in.failed() || count > body.size() / 3) return std::nullopt;
    edits.entries.reserve(count);
    for (std::uint64_t i = 0; i < count && !in.failed(); ++i) {
        RecoveredEdits::Entry entry;
        entry.occurrence = in.number();
        entry.identifier = in.text();
        entry.text = in.text();
        edits.entries.push_back(entry);
    }
    // Bytes left over after the last entry also reject the journal, so the count must account for
    // the whole body.
    if (in.failed() || !in.atEnd()) return std::nullopt;
    // The views point into the string that the result keeps: a moved string
    // keeps its heap buffer, and `bytes` is too long for the small-string one.
    edits.bytes = std::move(bytes);
    return edits;
}

int RecoveryJournal::write(const Workspace& workspace, std::int64_t writtenAt) const {
    if (path_.empty()) return ENOENT;
    std::error_code error;
    // True only when the folder was newly made, so the permissions of an existing one stay as they
    // are. A failure gives false and leaves `error` set for the check below.
    if (fs::create_directories(stateFolder_, error))
        fs::permissions(stateFolder_, fs::perms::owner_all, error);
    if (error) return error.value();
    try {
        const platform::ReplaceResult result = platform::replaceFile(path_, encode(workspace, writtenAt));
        if (result.status == platform::ReplaceResult::Status::Ok) return 0;
        // EIO fills in when the replacement reports no errno, since returning 0 would mean
        // success.
        return result.error != 0 ? result.error : EIO;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

std::optional<RecoveredEdits> RecoveryJournal::read() const {
    if (path_.empty()) return std::nullopt;
    // Read at every load of a language: the time to clear what killed
    // journal writes left, as large as the journals they were to replace.
    platform::TemporaryFile::removeLeftovers(stateFolder_);
    platform::FileContents contents = platform::readWholeFile(path_);
    if (contents.status != platform::ReadStatus::Ok) return std::nullopt;
    auto edits = decode(std::move(contents.bytes));
    // A name shared by chance with another folder's journal is not ours.
    if (!edits || edits->folder != folder_.string() || edits->language != language_) return std::nullopt;
    return edits;
}

void RecoveryJournal::remove() const {
    std::error_code ignored;
    // The error code overload does not throw on a file system error, and a journal that is already
    // gone counts as removed.
    if (!path_.empty()) fs::remove(path_, ignored);
}

RecoveryResult RecoveryJournal::apply(const RecoveredEdits& edits, Workspace& workspace) {
    RecoveryResult result;
    for (const RecoveredEdits::Entry& entry : edits.entries) {
        const auto row = workspace.table().findOccurrence(entry.identifier, entry.occurrence, workspace.collator(),
                                                             workspace.collator().codec());
        // Row 0 holds the headers, so an entry that resolves to it is counted as unmatched and not
        // written.
        if (row && *row != 0) {
            workspace.setTranslation(*row, entry.text);
            ++result.applied;
        } else {
            ++result.unmatched;
        }
    }
    return result;
}

}  // namespace torvel::data
