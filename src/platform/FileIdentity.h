// What tells one version of a file from another: its size, its modification
// time and a hash of its bytes. A session keeps the identity of each file it
// read, so it can tell later whether the file on disk is still that one (a
// save, a reload, another program writing it).
#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace torvel::platform {

struct FileIdentity {
    bool exists = false;         // a missing file has no size, time or hash
    std::uint64_t size = 0;
    std::int64_t modified = 0;   // nanoseconds since the epoch
    std::uint64_t hash = 0;      // hashBytes of the whole file

    bool operator==(const FileIdentity&) const = default;
};

// A fast 64-bit hash, eight bytes at a step; not for security. Its values
// are stored: a recovery journal is named by one, checked by one and holds
// the identity of the file its edits were made on, so a different function
// would lose or misjudge the journals already written.
std::uint64_t hashBytes(std::string_view bytes);

// The identity of what readWholeFile read; a file that was not read has none.
FileIdentity identityOf(const FileContents& contents);

// The identity of the file as it is now; reads it whole.
FileIdentity identifyFile(const std::filesystem::path& path);

// The identity of bytes just written to `path`: their size and hash, and the
// file's modification time.
FileIdentity identityOfWritten(const std::filesystem::path& path, std::string_view bytes);

// Whether `path` still holds the file `known` describes. The bytes decide,
// even when size and time are equal (another program may keep both, or set
// the time back): a file rewritten with the same text (or only touched) is
// still the same, any other text is not. Reads the whole file unless its size
// already differs. A FIFO or a device is taken as unchanged: it holds no text
// to protect, and no save replaces it.
bool isUnchangedOnDisk(const FileIdentity& known, const std::filesystem::path& path);

// Which folder a path names. The device and inode survive a rename of the
// folder and every way of naming it (a symbolic link, a trailing slash, "..")
// where a path would not, so they decide, with the folder's birth time where
// the file system keeps one: a folder removed and another made gets the same
// inode at once. The canonical path decides only when the device number
// differs, as it may for the same folder after a remount (btrfs, a removable
// disk): another inode on the same device is another folder, even at the
// same path.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;  // 0 when the folder could not be examined
    std::uint64_t born = 0;   // nanoseconds since the epoch; 0 where unknown
    std::string path;         // canonical where it exists

    static FolderIdentity of(const std::filesystem::path& folder);
    bool exists() const { return inode != 0; }
    bool matches(const FolderIdentity& other) const;
};

}  // namespace torvel::platform
