/*
 * Saves a window's edited rows to a checksummed file and brings them back into a workspace later.
 * encode makes the bytes and write publishes them through a locked temporary file; findLeft picks
 * candidates by name, take locks and decodes each, and apply replays the entries. Windows
 * coordinate through the file lock alone, so it has to be held from before a journal gets its name
 * until after the name is gone. The fields carry no tags, so encode and decode must keep the same
 * order, or everything after a difference is misread.
 */
#include "data/recovery/RecoveryJournal.h"

#include "data/table/TranslationTable.h"
#include "data/Workspace.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"
#include "platform/TemporaryFile.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view magic1 = "TORVEL RECOVERY 1\n";
// As long as magic1, 18 bytes each: decode skips magic2.size() bytes for both versions.
constexpr std::string_view magic2 = "TORVEL RECOVERY 2\n";
constexpr std::string_view extension = ".journal";
constexpr std::size_t checksumSize = 8;
constexpr std::size_t keySize = 16;  // hex digits of a hash in a name
constexpr mode_t journalMode = S_IRUSR | S_IWUSR;

// UpToDate: an edited row whose translation is taken to be made from today's
// English text (an edit, an acceptance or Mark as Up to Date made it so).
enum EntryFlags : std::uint64_t { Accepted = 1, TextIsUtf8 = 2, UpToDate = 4 };

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes AC 02. A
// full 64-bit value takes ten bytes.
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

    // Takes at most ten bytes, at shifts 0 to 63. Input that ends early, or a tenth byte that
    // still has its high bit set, is a failure and gives 0.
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
        // The length is checked against what is left before anything is cut off. `failed_` is
        // never cleared, so a caller can read many fields and ask once at the end.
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

// Zeros pad the number to 16 digits (255 gives "00000000000000ff"), since findLeft expects the
// dots of a name at fixed places.
std::string hex(std::uint64_t value) {
    char digits[keySize + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

// The zero byte keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would give
// one key.
std::uint64_t keyOf(std::string_view part, std::string_view language) {
    std::string key(part);
    key.push_back('\0');
    key.append(language);
    return platform::hashBytes(key);
}

// Both keys are in a journal's name, so either finds it without reading it:
// "<device and inode>.<canonical path>.<session>.journal".
std::string inodeKey(const FolderIdentity& folder, std::string_view language) {
    // The colons keep the numbers apart: device 1 with inode 23 and device 12 with inode 3 would
    // otherwise both begin "123".
    return hex(keyOf(std::to_string(folder.device) + ":" + std::to_string(folder.inode) + ":" +
                         std::to_string(folder.born),
                     language));
}
std::string pathKey(const FolderIdentity& folder, std::string_view language) {
    return hex(keyOf(folder.path, language));
}

// The name an earlier version gave the one journal of a folder, by the
// folder's path as the session held it.
std::string legacyName(const fs::path& folder, std::string_view language) {
    return hex(keyOf(folder.string(), language)) + std::string(extension);
}

void putIdentity(std::string& out, const platform::FileIdentity& file) {
    putNumber(out, file.exists ? 1 : 0);
    putNumber(out, file.size);
    // A negative time goes through the unsigned type as ten bytes, and takeIdentity's cast brings
    // the sign back.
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

// Returns 0 or the errno. A write may take only part of the bytes, so the loop goes on with the
// rest, and one interrupted by a signal is tried again.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Flushes the folder entry itself, so that a name just published outlasts a power cut. Failure is
// ignored: the journal is already in place by then.
void syncFolder(const fs::path& folder) {
    platform::FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

// Opens and locks the journal at `path` when no living window holds it, and
// reads it. A writer locks its new journal before it takes the name, so a
// file that was replaced between the open and the lock is a living one's.
std::optional<LeftJournal> take(const fs::path& path) {
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps the
    // open from waiting on a FIFO, which the S_ISREG test then drops.
    platform::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    // LOCK_NB gives up at once when the lock is taken. A flock belongs to the open file, not the
    // process, so this window's own journal, opened here a second time, is refused as well.
    if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
    struct stat held {}, named {};
    // The lock is on the file that was opened, which may no longer be the one with the name: if
    // inode 100 was opened and the path now leads to 101, the lock says nothing about 101.
    if (::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) || ::lstat(path.c_str(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return std::nullopt;
    platform::FileContents contents = platform::readWholeFile(path);
    if (contents.status != platform::ReadStatus::Ok) return std::nullopt;
    auto edits = RecoveryJournal::decode(std::move(contents.bytes));
    if (!edits) return std::nullopt;
    // The descriptor goes along with the edits, so the lock lasts as long as the result does.
    return LeftJournal{path, std::move(*edits), std::move(fd)};
}

// Null for an empty or unknown name; apply then falls back to the language file's own codec.
const platform::TextCodec* codecNamed(std::string_view name) {
    if (name.empty()) return nullptr;
    try {
        return &platform::TextCodec::forEncoding(name);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

}  // namespace

void LeftJournal::remove() {
    // The file goes first and the lock after it, so no other window can find the name unlocked in
    // between. A file that is already gone is no error.
    std::error_code ignored;
    if (!path.empty()) fs::remove(path, ignored);
    lock.reset();
}

// The folder's identity is taken once, here, and write passes it to encode, so the name and the
// contents of a journal agree even if the folder is moved meanwhile. An empty state folder leaves
// `path_` empty: write then returns ENOENT, read gives nothing and remove deletes nothing.
RecoveryJournal::RecoveryJournal(fs::path stateFolder, const fs::path& folder, std::string_view language,
                                 std::string session)
    : stateFolder_(std::move(stateFolder)), folder_(FolderIdentity::of(folder)), language_(language) {
    if (!stateFolder_.empty())
        path_ = stateFolder_ / (inodeKey(folder_, language_) + "." + pathKey(folder_, language_) + "." + session +
                                std::string(extension));
}

std::string RecoveryJournal::newSession() {
    std::random_device random;
    // Room enough: 20 characters for the longest long, a dash, eight hex digits and the final zero
    // make 30.
    char name[32];
    std::snprintf(name, sizeof name, "%ld-%08x", static_cast<long>(::getpid()), static_cast<unsigned>(random()));
    return name;
}

fs::path RecoveryJournal::defaultStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    fs::path base;
    // An empty variable is not an absolute path either, so it too leads on to HOME.
    if (state && fs::path(state).is_absolute()) {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return base / "torvel" / "recovery";
}

std::string RecoveryJournal::encode(const Workspace& workspace, std::int64_t writtenAt,
                                    const FolderIdentity* identity) {
    const TranslationTable& table = workspace.table();
    const FolderIdentity folder = identity ? *identity : FolderIdentity::of(workspace.folder());
    std::string out(magic2);
    putNumber(out, static_cast<std::uint64_t>(writtenAt));
    putText(out, folder.path);
    putNumber(out, folder.device);
    putNumber(out, folder.inode);
    putNumber(out, folder.born);
    putText(out, workspace.language());
    putIdentity(out, workspace.languageFile().identity);
    putText(out, workspace.languageFile().encoding.textCodec().name());
    putNumber(out, workspace.isConverted() ? 1 : 0);
    const std::vector<bool>& edited = workspace.editedRows();
    // Sized first: a journal of a million rows grown by doubling would
    // briefly take twice its size.
    std::size_t count = 0;
    // One eight is for the checksum, the other is room for the count, which is written after this
    // point.
    std::size_t size = out.size() + 2 * checksumSize;
    // Bounded by both sizes, as the flags and the table need not be equally long.
    for (std::size_t row = firstEntryRow; row < edited.size() && row < table.rowCount(); ++row) {
        if (!edited[row]) continue;
        ++count;
        // Five numbers at most, of up to ten bytes each: the occurrence, two text lengths, the
        // flags and the English hash.
        size += 5 * 10 + table.cell(IdentColumn, row).size() + table.cell(TranslationColumn, row).size();
    }
    out.reserve(size);
    putNumber(out, count);
    // The conditions must stay those of the counting loop: decode reads exactly `count` entries
    // and refuses a journal with bytes left over.
    for (std::size_t row = firstEntryRow; row < edited.size() && row < table.rowCount(); ++row) {
        if (!edited[row]) continue;
        // Counted with the workspace's collator and its codec, as apply does when it looks the row
        // up again.
        putNumber(out, table.occurrenceOf(row, workspace.collator(), workspace.collator().codec()));
        putText(out, table.cell(IdentColumn, row));
        std::uint64_t flags = 0;
        putText(out, table.cell(TranslationColumn, row));
        const bool accepted = workspace.isAccepted(row);
        const bool upToDate = !workspace.isOutdated(row);
        if (accepted) flags |= Accepted;
        if (upToDate) flags |= UpToDate;
        putNumber(out, flags);
        // Ties the mark to the English text of this moment: apply restores it only when the row's
        // English text still has this hash.
        if (accepted || upToDate) putNumber(out, platform::hashBytes(table.cell(EnglishColumn, row)));
    }
    // Covers the magic line too. The eight bytes are copied in the machine's own order, and decode
    // copies them back the same way.
    const std::uint64_t checksum = platform::hashBytes(out);
    out.append(reinterpret_cast<const char*>(&checksum), checksumSize);
    return out;
}

// Gives nothing unless the journal is whole: known magic, matching checksum, each field complete
// and no byte left over. `bytes` is taken by value because the result keeps it as the store its
// entries point into.
std::optional<RecoveredEdits> RecoveryJournal::decode(std::string bytes) {
    unsigned version = 0;
    if (bytes.starts_with(magic1)) version = 1;
    else if (bytes.starts_with(magic2)) version = 2;
    // The length test comes before the subtraction below, which would wrap around on a shorter
    // input. The least that passes is 18 + 8 = 26 bytes.
    if (version == 0 || bytes.size() < magic2.size() + checksumSize) return std::nullopt;
    const std::string_view body = std::string_view(bytes).substr(0, bytes.size() - checksumSize);
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + body.size(), checksumSize);
    if (checksum != platform::hashBytes(body)) return std::nullopt;

    RecoveredEdits edits;
    edits.version = version;
    Reader in(body.substr(magic2.size()));
    edits.writtenAt = static_cast<std::int64_t>(in.number());
    // Copied into a string of its own, unlike the identifiers and texts of the entries, which stay
    // views.
    edits.folder = in.text();
    edits.folderIdentity.path = edits.folder;
    if (version >= 2) {
        edits.folderIdentity.device = in.number();
        edits.folderIdentity.inode = in.number();
        edits.folderIdentity.born = in.number();
    }
    edits.language = in.text();
    edits.file = takeIdentity(in);
    if (version >= 2) {
        edits.encoding = in.text();
        edits.converted = in.number() != 0;
    }
    // The failure test has to precede the reserve. With a body of 3000 bytes, a count above 1000
    // is refused.
    const std::uint64_t count = in.number();
    // Each entry takes three bytes at least: a bad count cannot reserve much.
    if (in.failed() || count > body.size() / 3) return std::nullopt;
    edits.entries.reserve(count);
    for (std::uint64_t i = 0; i < count && !in.failed(); ++i) {
        RecoveredEdits::Entry entry;
        entry.occurrence = in.number();
        entry.identifier = in.text();
        entry.text = in.text();
        if (version >= 2) {
            const std::uint64_t flags = in.number();
            // An unknown bit, such as 8, refuses the whole journal: it might announce a field that
            // this code would not skip, and the entries after it would be misread.
            if (flags & ~std::uint64_t(Accepted | TextIsUtf8 | UpToDate)) return std::nullopt;
            entry.textIsUtf8 = (flags & TextIsUtf8) != 0;
            entry.accepted = (flags & Accepted) != 0;
            entry.upToDate = (flags & UpToDate) != 0;
            // The hash is there only when one of the two flags is set, just as encode writes it.
            // Version 1 entries keep the defaults, so no mark is restored from them.
            if (entry.accepted || entry.upToDate) entry.englishHash = in.number();
        }
        edits.entries.push_back(entry);
    }
    if (in.failed() || !in.atEnd()) return std::nullopt;
    // The views point into the string that the result keeps: a moved string
    // keeps its heap buffer, and `bytes` is too long for the small-string one.
    edits.bytes = std::move(bytes);
    return edits;
}

int RecoveryJournal::write(const Workspace& workspace, std::int64_t writtenAt) {
    if (path_.empty()) return ENOENT;
    std::error_code error;
    // True only when the folder was created just now: one that existed keeps the permissions it
    // has.
    if (fs::create_directories(stateFolder_, error))
        fs::permissions(stateFolder_, fs::perms::owner_all, error);
    if (error) return error.value();
    // A folder the user made read-only is refused even where the system
    // would let this user write to it (root), as a save refuses one.
    struct stat folder {};
    if (::stat(stateFolder_.c_str(), &folder) != 0) return errno;
    // No write bit for owner, group or others, as with mode 0555, counts as read-only.
    if ((folder.st_mode & 0222) == 0) return EACCES;
    try {
        // Built before the temporary file exists, so running out of memory here leaves nothing on
        // disk.
        const std::string bytes = encode(workspace, writtenAt, &folder_);
        platform::TemporaryFile temp;
        if (const int failed = temp.create(stateFolder_, path_.filename().string(), journalMode)) return failed;
        // Sets the mode exactly, which a umask cannot narrow.
        if (::fchmod(temp.fd(), journalMode) != 0) return errno;
        // Locked before it has its name: no other window ever finds this
        // window's journal unlocked.
        if (::flock(temp.fd(), LOCK_EX) != 0) return errno;
        if (const int failed = writeAll(temp.fd(), bytes)) return failed;
        // The contents must reach the disk before the name does; otherwise a power cut could leave
        // the name on a file that is empty or cut short.
        if (::fsync(temp.fd()) != 0) return errno;
        // A duplicate shares the open file and therefore its flock, so the lock stays when `temp`
        // closes its own descriptor. It is made before publishing, so that a failure here still
        // leaves the old journal in place.
        platform::FileDescriptor held(::fcntl(temp.fd(), F_DUPFD_CLOEXEC, 0));
        if (!held) return errno;
        if (const int failed = temp.publish(path_, platform::TemporaryFile::Publish::Replace)) return failed;
        syncFolder(stateFolder_);
        // Only now is the lock on the previous journal let go, after the new one has replaced it.
        // On the error returns above, `lock_` still holds the old one.
        lock_ = std::move(held);
        return 0;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

// Takes no lock. A missing, unreadable or damaged journal gives nothing, without telling which it
// was.
std::optional<RecoveredEdits> RecoveryJournal::read() const {
    if (path_.empty()) return std::nullopt;
    platform::FileContents contents = platform::readWholeFile(path_);
    if (contents.status != platform::ReadStatus::Ok) return std::nullopt;
    return decode(std::move(contents.bytes));
}

void RecoveryJournal::remove() {
    // Deleted while still locked, as in LeftJournal::remove.
    std::error_code ignored;
    if (!path_.empty()) fs::remove(path_, ignored);
    lock_.reset();
}

std::vector<LeftJournal> RecoveryJournal::findLeft(const fs::path& stateFolder, const fs::path& folder,
                                                   std::string_view language) {
    std::vector<LeftJournal> left;
    if (stateFolder.empty()) return left;
    // Looked for at every load of a language: the time to clear what killed
    // journal writes left, as large as the journals they were to replace.
    platform::TemporaryFile::removeLeftovers(stateFolder);
    const FolderIdentity identity = FolderIdentity::of(folder);
    const std::string byInode = inodeKey(identity, language);
    const std::string byPath = pathKey(identity, language);
    std::error_code error;
    // An error ends the walk but keeps what was found so far, and the older name is still tried
    // below.
    for (fs::directory_iterator it(stateFolder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Two keys of 16 digits, each with its dot, and the extension make 42 characters, so a
        // session of at least one more is required. The dots stand at 16 and 33. A name from
        // legacyName has 24 characters and is passed over here.
        if (name.size() <= 2 * (keySize + 1) + extension.size() || !name.ends_with(extension) ||
            name[keySize] != '.' || name[2 * keySize + 1] != '.')
            continue;
        // One matching key is enough: a moved folder can still match by the first, and one made
        // anew at the same path by the second.
        if (name.compare(0, keySize, byInode) != 0 && name.compare(keySize + 1, keySize, byPath) != 0) continue;
        auto taken = take(it->path());
        // The keys are only hashes, so the language and folder written inside decide. A journal
        // that is turned down loses its lock when `taken` goes out of scope.
        if (taken && taken->edits.version >= 2 && taken->edits.language == language &&
            taken->edits.folderIdentity.matches(identity))
            left.push_back(std::move(*taken));
    }
    // A name shared by chance with another folder's journal is not ours.
    auto legacy = take(stateFolder / legacyName(folder, language));
    if (legacy && legacy->edits.version == 1 && legacy->edits.folder == folder.string() &&
        legacy->edits.language == language)
        left.push_back(std::move(*legacy));
    // Oldest first, by the time written in the journal rather than the file's own.
    std::sort(left.begin(), left.end(), [](const LeftJournal& a, const LeftJournal& b) {
        return a.edits.writtenAt < b.edits.writtenAt;
    });
    return left;
}

RecoveryResult RecoveryJournal::apply(const RecoveredEdits& edits, Workspace& workspace) {
    RecoveryResult result;
    const platform::TextCodec* typedIn = codecNamed(edits.encoding);
    if (!typedIn) typedIn = &workspace.languageFile().encoding.textCodec();
    // The codecs are compared by address. A refused conversion is only reported: the texts are
    // still decoded with `typedIn` and put in below.
    if (edits.converted && typedIn != &workspace.languageFile().encoding.textCodec())
        result.conversionRefused = workspace.convertLanguage(*typedIn).refused.has_value();
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    // Gathered first and marked after the loop, when all the texts are in place.
    std::vector<std::size_t> accepted;
    std::vector<std::size_t> upToDate;
    for (const RecoveredEdits::Entry& entry : edits.entries) {
        const auto row = workspace.table().findOccurrence(entry.identifier, entry.occurrence, workspace.collator(),
                                                             workspace.collator().codec());
        // An identifier that leads to the header row counts as unmatched, so the header is never
        // overwritten.
        if (!row || *row == headerRow) {
            ++result.unmatched;
            continue;
        }
        // Escaped, the bytes that are no text in their encoding come back
        // as the same bytes.
        const std::u16string text = (entry.textIsUtf8 ? utf8 : *typedIn).decodeEscaped(entry.text);
        // Counted before the text is set, so a text that turns out unencodable is in both counts.
        ++result.applied;
        if (const auto unencodable = workspace.setTranslationText(*row, text)) {
            // Only the first one is described. The `continue` below also leaves such a row without
            // its accepted or up-to-date mark.
            if (result.unencodable++ == 0) {
                result.firstUnencodable = std::string(entry.identifier);
                result.unencodableCharacter = unencodable->character;
            }
            continue;
        }
        // Made from the English text the row has now, as was the journal's.
        if ((entry.accepted || entry.upToDate) &&
            platform::hashBytes(workspace.table().cell(EnglishColumn, *row)) == entry.englishHash) {
            if (entry.accepted) accepted.push_back(*row);
            if (entry.upToDate) upToDate.push_back(*row);
        }
    }
    (void)workspace.accept(accepted);
    (void)workspace.markUpToDate(upToDate);
    return result;
}

}  // namespace torvel::data
