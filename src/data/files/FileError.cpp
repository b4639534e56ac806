/*
 * Turns a FileError into one sentence for the user. describe() picks a sentence by the error's
 * kind and, for an interrupted operation, hands over to interruptedText(), which picks by
 * operation instead. The chosen sentence first goes through words() for translation, and fill()
 * then puts in the file name, the detail or the system's error text. No state is kept, so the
 * result depends on the error and on what the translation and system text calls return.
 */
#include "data/files/FileError.h"

#include "data/files/FileFormat.h"
#include "data/words/Words.h"
#include "platform/Files.h"

namespace torvel::data {

namespace {

// The sentences are the interface's (see Words.h); the names and the
// system's words go into them.
std::string words(const char* text) {
    // The context here is the one each marked sentence below carries, so the two have to be
    // changed together.
    return translated("FileError", text);
}

// Reached for Interrupted alone; loading and saving fill detail with the caught exception's
// what().
std::string interruptedText(const FileError& error, const std::string& name) {
    switch (error.operation) {
    case FileOperation::LoadReference:
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 could not be loaded completely: %2.")),
                    {name, error.detail});
    case FileOperation::MergeLanguage:
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 could not be merged completely: %2.")),
                    {name, error.detail});
    // Leaves the switch for the return below it, which also gives every path out of the function a
    // value.
    case FileOperation::Save: break;
    }
    return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 could not be saved: %2.")), {name, error.detail});
}

}  // namespace

std::string describe(const FileError& error) {
    const std::string name = error.path.filename().string();
    switch (error.kind) {
    case FileError::Kind::Unreadable:
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 could not be read: %2.")),
                    {name, platform::systemErrorText(error.systemError)});
    case FileError::Kind::NotRegular:
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 is not a regular file.")), {name});
    case FileError::Kind::NoHeaderEnd:
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 has no empty line after its header; nothing was loaded.")),
                    {name});
    case FileError::Kind::Interrupted:
        return interruptedText(error, name);
    case FileError::Kind::CannotCreate: {
        // The full path, as a user would type it to find the file.
        std::error_code ignored;
        // The error_code overload reports a failure without throwing for it; the path is then
        // empty and the sentence shows empty quotes. Normalising works on the text alone:
        // /home/ann/po/../French.txt becomes /home/ann/French.txt, with no symbolic link followed.
        // When the backup could not be made, saveLanguage() passes the backup's path, so that is
        // the file named.
        const std::filesystem::path full = std::filesystem::absolute(error.path, ignored).lexically_normal();
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "Cannot create file \"%1\". %2")),
                    {full.string(), platform::systemErrorText(error.systemError)});
    }
    case FileError::Kind::WriteFailed:
        // A full disk, most often: the reason is what the user can act on.
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError", "%1 could not be written: %2; the file was not changed.")),
                    {name, error.systemError != 0 ? platform::systemErrorText(error.systemError)
                                                  : words(TORVEL_TRANSLATE_NOOP("FileError", "write error"))});
    // The second name is the fixed reference file's, not taken from the error, whose path is the
    // file being saved.
    case FileError::Kind::NoReferenceEntries:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "FileError", "%1 was not saved: %2 is missing or has no entries, and the file would be left with none.")),
                    {name, referenceFileName});
    case FileError::Kind::ChangedOnDisk:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "FileError", "%1 was changed by another program after it was loaded; nothing was written.")),
                    {name});
    // The detail lands inside parentheses mid-sentence, so it reads best as a phrase without a
    // final period.
    case FileError::Kind::NotLoaded:
        return fill(words(TORVEL_TRANSLATE_NOOP("FileError",
                                                "%1 was not saved: its last load failed (%2), and a save would drop every "
                                                "text not loaded; nothing was written. Reload once the file is mended.")),
                    {name, error.detail});
    case FileError::Kind::FileGone:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "FileError", "%1 was deleted, renamed or moved after it was loaded; nothing was written.")),
                    {name});
    // Here %1 is the folder and %2 the file: /home/ann/po/French.txt gives /home/ann/po and
    // French.txt.
    case FileError::Kind::FolderGone:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "FileError", "The folder %1 was renamed, moved or deleted after %2 was loaded; nothing was written.")),
                    {error.path.parent_path().string(), name});
    case FileError::Kind::Corrupt:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "FileError", "%1 cannot be read (%2); it is set aside, and the next save writes it anew.")),
                    {name, error.detail});
    }
    // Every Kind returns above, so only a value outside the enumeration gets here and yields an
    // empty string.
    return {};
}

}  // namespace torvel::data
