/*
 * Builds identities of files and folders and compares them with what is on disk. All file
 * identities take their hash from hashBytes, so bytes just written and the same bytes read back
 * later agree. The modification time is recorded, but isUnchangedOnDisk does not compare it.
 */
#include "platform/FileIdentity.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace torvel::platform {

namespace {

constexpr std::uint64_t mixFactor = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t stepFactor = 0xC2B2AE3D27D4EB4FULL;

std::uint64_t finalMix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}

std::int64_t modifiedTime(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

std::uint64_t hashBytes(std::string_view bytes) {
    // The length goes into the seed because the tail is padded with zero bytes: "a" and "a\0" give
    // the same tail word and differ only here.
    std::uint64_t h = mixFactor ^ (bytes.size() * stepFactor);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = std::rotl(h ^ (word * stepFactor), 31) * mixFactor;
    }
    std::uint64_t tail = 0;
    // An empty view may hold no pointer at all, which memcpy may not be given.
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    // Runs even with nothing left over: 20 bytes make two words and a tail of 4 bytes, 16 bytes
    // two words and a tail of zero.
    h = std::rotl(h ^ (tail * stepFactor), 31) * mixFactor;
    return finalMix(h);
}

FileIdentity identityOf(const FileContents& contents) {
    if (contents.status != ReadStatus::Ok) return {};
    return {true, contents.bytes.size(), contents.modified, hashBytes(contents.bytes)};
}

FileIdentity identifyFile(const std::filesystem::path& path) { return identityOf(readWholeFile(path)); }

FileIdentity identityOfWritten(const std::filesystem::path& path, std::string_view bytes) {
    struct stat st {};
    // A failed stat leaves the time 0, yet the identity still counts as existing, with its size
    // and hash.
    const std::int64_t modified = ::stat(path.c_str(), &st) == 0 ? modifiedTime(st) : 0;
    return {true, bytes.size(), modified, hashBytes(bytes)};
}

bool isUnchangedOnDisk(const FileIdentity& known, const std::filesystem::path& path) {
    struct stat st {};
    // A missing file is unchanged only if it was missing before; any other error counts as a
    // change.
    if (::stat(path.c_str(), &st) != 0) return !known.exists && errno == ENOENT;
    // No text of its own to lose: whatever would write it refuses it anyway.
    if (!S_ISREG(st.st_mode)) return true;
    if (!known.exists || static_cast<std::uint64_t>(st.st_size) != known.size) return false;
    const FileIdentity now = identifyFile(path);
    // The size is compared again because the file may have changed since the stat; a failed read
    // leaves `exists` false and so counts as changed.
    return now.exists && now.size == known.size && now.hash == known.hash;
}

FolderIdentity FolderIdentity::of(const std::filesystem::path& folder) {
    FolderIdentity identity;
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    identity.path = (error || canonical.empty() ? folder.lexically_normal() : canonical).string();
    // "/a/b/" and "/a/b" are one folder.
    while (identity.path.size() > 1 && identity.path.back() == '/') identity.path.pop_back();
    struct statx st {};
    // With no flags statx follows a symbolic link, so a link to a folder yields the folder's own
    // inode.
    if (::statx(AT_FDCWD, folder.c_str(), 0, STATX_TYPE | STATX_INO | STATX_BTIME, &st) == 0 &&
        (st.stx_mask & STATX_INO) && S_ISDIR(st.stx_mode)) {
        identity.device = (static_cast<std::uint64_t>(st.stx_dev_major) << 32) | st.stx_dev_minor;
        identity.inode = st.stx_ino;
        if (st.stx_mask & STATX_BTIME)
            identity.born = static_cast<std::uint64_t>(st.stx_btime.tv_sec) * 1'000'000'000u + st.stx_btime.tv_nsec;
    }
    return identity;
}

bool FolderIdentity::matches(const FolderIdentity& other) const {
    // On one device, inode 7 born at 100 and inode 7 born at 200 are different folders, but a
    // birth time of 0 matches either.
    if (inode != 0 && other.inode != 0 && device == other.device)
        return inode == other.inode && (born == other.born || born == 0 || other.born == 0);
    return path == other.path;
}

}  // namespace torvel::platform
