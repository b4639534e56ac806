/*
 * Keeps the name of a language file's encoding in a one-line record tied to the file's bytes by a
 * hash. readSavedEncoding gives the name only when the whole record parses and the hash matches;
 * every failure reads as no record. writeSavedEncoding replaces or removes the record and turns
 * what the platform reports into a FileError.
 */
#include "data/encodings/SavedEncoding.h"

#include "platform/FileIdentity.h"
#include "platform/Files.h"

#include <charconv>
#include <string>
#include <system_error>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

// Far more than "windows-1250 " and a hash: anything longer is not ours.
constexpr std::size_t largestRecord = 256;

// Fills the digits from the last one back, four bits a turn, so leading zeros stay: 0x2F gives
// fourteen zeros and then "2f". readSavedEncoding refuses any other length.
std::string hexOf(std::uint64_t hash) {
    std::string hex(16, '0');
    for (std::size_t i = 16; i-- > 0; hash >>= 4) hex[i] = "0123456789abcdef"[hash & 0xF];
    return hex;
}

FileError saveError(FileError::Kind kind, const fs::path& path, int systemError) {
    return FileError{FileOperation::Save, kind, path, systemError, {}};
}

}  // namespace

std::string savedEncodingFileName(std::string_view language) {
    std::string name = ".";
    name += language;
    name += ".encoding";
    return name;
}

std::optional<std::string> readSavedEncoding(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // The size is checked before the read, so a large file under this name is never loaded.
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > largestRecord || error)
        return std::nullopt;
    const platform::FileContents contents = platform::readWholeFile(path);
    if (contents.status != platform::ReadStatus::Ok) return std::nullopt;
    std::string_view record = contents.bytes;
    while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) record.remove_suffix(1);
    const std::size_t space = record.find(' ');
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    const std::string_view hex = record.substr(space + 1);
    std::uint64_t hash = 0;
    const auto [end, status] = std::from_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    // from_chars stops quietly at the first character that is no hex digit and accepts short
    // numbers, so the end and the length are both checked.
    if (status != std::errc() || end != hex.data() + hex.size() || hex.size() != 16) return std::nullopt;
    if (hash != platform::hashBytes(bytes)) return std::nullopt;
    return std::string(record.substr(0, space));
}

std::optional<FileError> writeSavedEncoding(const fs::path& path, const std::optional<std::string>& encoding,
                                            std::uint64_t hash) {
    std::error_code error;
    if (!encoding) {
        // exists follows links, so a link whose target is gone would pass for no file and stay
        // behind; is_symlink catches it first.
        if (!fs::is_symlink(path, error) && !fs::exists(path, error)) return std::nullopt;
        // remove gives false without an error when the file has vanished meanwhile, which is the
        // wanted outcome too.
        if (fs::remove(path, error) || !error) return std::nullopt;
        return saveError(FileError::Kind::CannotCreate, path, error.value());
    }
    const platform::ReplaceResult result = platform::replaceFile(path, *encoding + " " + hexOf(hash) + "\n");
    switch (result.status) {
    case platform::ReplaceResult::Status::Ok: return std::nullopt;
    case platform::ReplaceResult::Status::NotRegular: return saveError(FileError::Kind::NotRegular, path, 0);
    case platform::ReplaceResult::Status::WriteFailed:
        return saveError(FileError::Kind::WriteFailed, path, result.error);
    case platform::ReplaceResult::Status::CannotCreate:
    case platform::ReplaceResult::Status::BackupFailed: break;
    }
    return saveError(FileError::Kind::CannotCreate, path, result.error);
}

}  // namespace torvel::data
