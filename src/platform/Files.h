// Whole-file reads and writes as the language files need them: a file is read
// in one piece and closed before any line is used, and a file is replaced so
// that at every moment it holds either its old or its new full text.
#pragma once

#include "platform/TemporaryFile.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace torvel::platform {

enum class ReadStatus {
    Ok,
    Missing,
    Failed,
    NotRegular,  // a FIFO, a device, a socket: never read, as it may block or never end
};

struct FileContents {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;  // the whole file, byte for byte, when status is Ok
    int error = 0;      // errno when status is not Ok
    std::int64_t modified = 0;  // the file's modification time when opened, in nanoseconds
};

// Reads the whole file. A file that does not exist is Missing; one that is
// no regular file and no folder is NotRegular, found without blocking even
// on a FIFO; anything else that stops the read (no permission, a folder, an
// I/O error) is Failed.
FileContents readWholeFile(const std::filesystem::path& path);

// The system's description of an error number, without trailing blanks and
// periods ("Permission denied").
std::string systemErrorText(int error);

// Whether both paths name one existing file: the same name in another letter
// case on a file system that ignores case, a link, a second hard link.
bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Renames `from` to `to` unless `to` exists; never replaces. Returns false on
// any failure, including an existing target.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes `to` a second name of `from` (a hard link), or, where the file system
// has no hard links, a full copy of it. Never replaces an existing `to`, and
// never leaves a partial copy behind, even when killed. Returns false on any
// failure.
bool linkOrCopyNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

struct ReplaceResult {
    enum class Status {
        Ok,
        CannotCreate,  // the file may not be written, or no temporary file could be made
        WriteFailed,   // the text could not be written in full (a full disk, say)
        NotRegular,    // the file is a FIFO, a device or a socket
        BackupFailed,  // the backup could be neither linked nor copied
    };
    Status status = Status::Ok;
    int error = 0;  // errno behind a failure
};

// Replaces `path` with `bytes` atomically: the text goes to a temporary file
// in the same folder, is flushed to disk, and is renamed over `path`. The
// temporary file has no name until just before the rename where the file
// system allows, so a killed save leaves nothing behind; elsewhere it is the
// hidden ".<name>.torvel-save.<pid>.XXXXXX", and such leftovers of killed
// saves are removed (see TemporaryFile::removeLeftovers); no other name is.
// A `path` that is a symbolic link is written through: its final target is
// replaced in the target's own folder and the link stays. A `path` that may
// not be written (no write permission bit, or the folder refuses it) or that
// is no regular file is refused before anything changes. The new file keeps
// the old file's permission bits and, where the system lets it, its owner
// and group. When `backup` is given, does not exist yet and `path` does,
// the old file is given the second name `backup` (or copied there) just
// before the rename; when that fails nothing is replaced. After any failure
// no temporary file is left and `path` is unchanged.
// A write past the file-size limit is a WriteFailed only in a program that
// ignores SIGXFSZ (ignoreFileSizeSignal); elsewhere the signal ends it.
ReplaceResult replaceFile(const std::filesystem::path& path, std::string_view bytes,
                          const std::filesystem::path* backup = nullptr);

// A replacement of one file made in two steps, for a file that must take its
// place only after another one did: prepareReplacement() does everything
// replaceFile() does up to the rename (the refusals, the temporary file, its
// text, mode and owner, the flush to disk), publish() renames it over the
// file. Dropped unpublished, it leaves the file and the folder as they were.
class PreparedReplacement {
public:
    PreparedReplacement() = default;
    PreparedReplacement(PreparedReplacement&&) = default;
    PreparedReplacement& operator=(PreparedReplacement&&) = default;

    // Ok when prepared; otherwise why not, and publish() does nothing.
    const ReplaceResult& prepared() const { return prepared_; }
    ReplaceResult publish();

private:
    friend PreparedReplacement prepareReplacement(const std::filesystem::path&,
                                                  std::initializer_list<std::string_view>);
    friend ReplaceResult replaceFile(const std::filesystem::path&, std::string_view, const std::filesystem::path*);

    ReplaceResult prepared_;
    std::unique_ptr<TemporaryFile> temp_;
    std::filesystem::path target_;  // the file replaced, its links followed
    bool existed_ = false;
};

// Prepares the replacement of `path` with the concatenation of `parts`.
PreparedReplacement prepareReplacement(const std::filesystem::path& path,
                                       std::initializer_list<std::string_view> parts);

// Whether `path` is a regular file that holds exactly the concatenation of
// `parts`: a size that differs answers at once, and the bytes are compared a
// block at a time, never read whole. False for anything that stops the read.
bool fileHolds(const std::filesystem::path& path, std::initializer_list<std::string_view> parts);

// Seams for tests of paths that the machine running them may not take by
// itself. Not for use outside tests.
namespace testSeams {
// The call that makes a backup a second name of the old file; nullptr
// restores link(2).
using LinkFunction = int (*)(const char* from, const char* to);
void setLinkFunction(LinkFunction link);
// Whether temporary files may be made without a name (O_TMPFILE).
void setUnnamedTemporaryFiles(bool allowed);
}  // namespace testSeams

}  // namespace torvel::platform
