// What went wrong with a file of the working folder, as data: the operation,
// what failed, the file and the system's error. Loading and saving hand back
// the same kind, and each front end words it in its own form (the window in
// an error box, torvel on one line of standard error) from describe().
#pragma once

#include <filesystem>
#include <string>

namespace torvel::data {

enum class FileOperation { LoadReference, MergeLanguage, Save };

struct FileError {
    enum class Kind {
        Unreadable,    // the file is there but could not be read
        NotRegular,    // a FIFO, a device or the like: never read nor replaced
        NoHeaderEnd,   // no empty line ends its header, so it has no entries
        Interrupted,   // an unforeseen failure part-way through (out of memory)
        CannotCreate,  // the file may not be written; nothing was changed
        WriteFailed,   // the text could not be written in full; nothing was changed
        NoReferenceEntries,  // English.txt is missing or empty: a save would empty the file
        ChangedOnDisk, // another program wrote the file after it was loaded; nothing was changed
        NotLoaded,     // its last load failed (detail says why): a save would drop what was not read
        FileGone,      // it was deleted, renamed or moved after it was loaded; nothing was written
        FolderGone,    // its folder was renamed, moved or deleted after the load; nothing was written
        Corrupt,       // a file of ours that does not hold what we write (detail says where)
    };

    FileOperation operation;
    Kind kind;
    std::filesystem::path path;  // the file, in the working folder
    int systemError = 0;         // errno behind Unreadable and CannotCreate
    std::string detail;          // what an Interrupted failure said; why a NotLoaded load failed

    bool operator==(const FileError&) const = default;
};

// The program's own words for the error, without the final period that the
// window adds:
//   "French.txt could not be read: Permission denied."
//   "French.txt has no empty line after its header; nothing was loaded."
//   "French.txt is not a regular file."
//   "Cannot create file "/home/ann/po/French.txt". Read-only file system"
//   "French.txt could not be written: No space left on device; the file was not changed."
//   "French.txt was not saved: English.txt is missing or has no entries, and
//    the file would be left with none."
//   "French.txt was changed by another program after it was loaded; nothing was written."
//   "French.txt was not saved: its last load failed (French.txt has no empty
//    line after its header), and a save would drop every text not loaded;
//    nothing was written. Reload once the file is mended."
//   "French.txt was deleted, renamed or moved after it was loaded; nothing was written."
//   "The folder /home/ann/po was renamed, moved or deleted after French.txt
//    was loaded; nothing was written."
//   ".French.record cannot be read (line 12 is not an entry's); it is set
//    aside, and the next save writes it anew."
std::string describe(const FileError& error);

}  // namespace torvel::data
