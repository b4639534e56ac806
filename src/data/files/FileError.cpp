#include "data/files/FileError.h"

#include "data/files/FileFormat.h"
#include "platform/Files.h"

namespace torvel::data {

namespace {

std::string interruptedText(const FileError& error, const std::string& name) {
    switch (error.operation) {
    case FileOperation::LoadReference: return name + " could not be loaded completely: " + error.detail + ".";
    case FileOperation::MergeLanguage: return name + " could not be merged completely: " + error.detail + ".";
    case FileOperation::Save: break;
    }
    return name + " could not be saved: " + error.detail + ".";
}

}  // namespace

std::string describe(const FileError& error) {
    const std::string name = error.path.filename().string();
    switch (error.kind) {
    case FileError::Kind::Unreadable:
        return name + " could not be read: " + platform::systemErrorText(error.systemError) + ".";
    case FileError::Kind::NotRegular:
        return name + " is not a regular file.";
    case FileError::Kind::NoHeaderEnd:
        return name + " has no empty line after its header; nothing was loaded.";
    case FileError::Kind::Interrupted:
        return interruptedText(error, name);
    case FileError::Kind::CannotCreate: {
        // The full path, as a user would type it to find the file.
        std::error_code ignored;
        const std::filesystem::path full = std::filesystem::absolute(error.path, ignored).lexically_normal();
        return "Cannot create file \"" + full.string() + "\". " + platform::systemErrorText(error.systemError);
    }
    case FileError::Kind::WriteFailed:
        // A full disk, most often: the reason is what the user can act on.
        return name + " could not be written: " +
               (error.systemError != 0 ? platform::systemErrorText(error.systemError) : std::string("write error")) +
               "; the file was not changed.";
    case FileError::Kind::NoReferenceEntries:
        return name + " was not saved: " + std::string(referenceFileName) +
               " is missing or has no entries, and the file would be left with none.";
    case FileError::Kind::ChangedOnDisk:
        return name + " was changed by another program after it was loaded; nothing was written.";
    case FileError::Kind::NotLoaded:
        return name + " was not saved: its last load failed (" + error.detail +
               "), and a save would drop every text not loaded; nothing was written. Reload once the file is mended.";
    case FileError::Kind::FileGone:
        return name + " was deleted, renamed or moved after it was loaded; nothing was written.";
    case FileError::Kind::FolderGone:
        return "The folder " + error.path.parent_path().string() + " was renamed, moved or deleted after " + name +
               " was loaded; nothing was written.";
    case FileError::Kind::Corrupt:
        return name + " cannot be read (" + error.detail + "); it is set aside, and the next save writes it anew.";
    }
    return {};
}

}  // namespace torvel::data
