// Whole-file reads and writes as the language files need them: a file is read
// in one piece and closed before any line is used, and a file is replaced so
// that at every moment it holds either its old or its new full text.
#pragma once

#include <filesystem>
#include <string>

namespace torvel::platform {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;  // the whole file, byte for byte, when status is Ok
    int error = 0;      // errno when status is not Ok
};

// Reads the whole file. A file that does not exist is Missing; anything else
// that stops the read (no permission, a folder, an I/O error) is Failed.
FileContents readWholeFile(const std::filesystem::path& path);

// The system's description of an error number, without trailing blanks and
// periods ("Permission denied").
std::string systemErrorText(int error);

// Renames `from` to `to` unless `to` exists; never replaces. Returns false on
// any failure, including an existing target.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes `to` a second name of `from` (a hard link), or, where the file system
// has no hard links, a full copy of it. Never replaces an existing `to`, and
// never leaves a partial copy behind. Returns false on any failure.
bool linkOrCopyNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

struct ReplaceResult {
    enum class Status {
        Ok,
        CannotCreate,  // the file may not be written, or no temporary file could be made
        WriteFailed,   // the text could not be written in full (a full disk, say)
    };
    Status status = Status::Ok;
    int error = 0;  // errno behind a failure
};

// Replaces `path` with `bytes` atomically: the text goes to a hidden temporary
// file in the same folder, is flushed to disk, and is renamed over `path`.
// A `path` that may not be written (no write permission bit, or the folder
// refuses it) is refused before anything changes. The new file keeps the old
// file's permission bits. When `backup` is given, does not exist yet and
// `path` does, `backup` is made a second name of the old file just before the
// rename. After any failure no temporary file is left and `path` is unchanged.
// A write past the file-size limit is a WriteFailed only in a program that
// ignores SIGXFSZ (ignoreFileSizeSignal); elsewhere the signal ends it.
ReplaceResult replaceFile(const std::filesystem::path& path, std::string_view bytes,
                          const std::filesystem::path* backup = nullptr);

}  // namespace torvel::platform
