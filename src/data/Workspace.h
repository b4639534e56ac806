// The session: what one front end (the window, or one run of torvel) works
// on. It owns the working folder (an absolute path; the process's current
// folder plays no part), the translation table, the current language, what
// is known of the files it loaded, the progress figures kept up to date per
// edit, and whether there are edits since the last load or save. The front
// ends drive it through these operations and word what they hand back.
#pragma once

#include "data/alsoshown/AlsoShown.h"
#include "data/progress/Acceptances.h"
#include "data/encodings/ChosenEncodings.h"
#include "data/encodings/Conversion.h"
#include "data/encodings/FileEncoding.h"
#include "data/files/FileError.h"
#include "data/files/FileFormat.h"
#include "data/files/LoadAndSave.h"
#include "data/history/EntryHistory.h"
#include "data/merge/Conflicts.h"
#include "data/progress/RowsToTranslate.h"
#include "data/progress/Statistics.h"
#include "data/record/Outdated.h"
#include "data/record/RecordFile.h"
#include "data/table/TranslationTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class IdentifierCollator; }

namespace torvel::data {

// What the session knows of one file it reads: its place, the encoding its
// bytes are read in, and what it was when it was last read or written here.
struct FileFacts {
    std::filesystem::path path;
    FileEncoding encoding;
    platform::FileIdentity identity;
};

// What merging the language file another program wrote with the unsaved
// table gave (see Workspace::mergeWithDisk): the translations to take from
// that file, and the entries both changed differently.
struct DiskMerge {
    enum class Outcome {
        Merged,
        Gone,           // the file is no longer there
        Unreadable,     // `error` says why
        NotMergeable,   // `reason` says why, `line` where in the file on disk (0: the file as last read)
        OtherEncoding,  // the file is now in `encoding`, not the one the table holds
        Converted,      // the table was converted to another encoding since
    };
    struct Taken {
        std::size_t row;
        std::string text;
    };
    struct Conflicted {
        std::size_t row;
        EntryConflict conflict;
    };
    Outcome outcome = Outcome::Merged;
    std::optional<FileError> error;
    std::size_t line = 0;
    std::string reason;
    std::string encoding;
    std::vector<Taken> taken;            // changed there only: the table should take them
    std::vector<Conflicted> conflicts;   // changed differently on both: the table keeps its own
};

class Workspace {
public:
    // Works in `folder` (made absolute); the table has its initial shape and
    // headers, and nothing is read yet.
    explicit Workspace(const std::filesystem::path& folder, const platform::IdentifierCollator& collator);

    // A session that only reports on its files (and never saves) reads them
    // without the identity's hash of every byte; a save then finds the file
    // changed on disk and refuses.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Starts reading the file of `language` on a thread of its own, for the
    // choice of that language that follows (while English.txt is read).
    void readAhead(std::string_view language);

    const std::filesystem::path& folder() const { return folder_; }
    const TranslationTable& table() const { return table_; }
    const platform::IdentifierCollator& collator() const { return collator_; }
    // Empty until a language is chosen.
    const std::string& language() const { return language_; }
    bool hasLanguage() const { return !language_.empty(); }
    const FileFacts& reference() const { return reference_; }
    const FileFacts& languageFile() const { return languageFile_; }
    // The figures of the current table; `unmatched` is the last merge's.
    // Counted over every row when first asked for after a load.
    const Statistics& statistics() const;
    // Whether a translation was set or an entry accepted since the last
    // load, language choice or save. Texts typed before any language was
    // chosen stay unsaved edits of the language chosen next.
    bool isModified() const { return modified_; }
    // For a front end that keeps an undo history: undoing back to the saved
    // state leaves no unsaved edits, and redoing past it brings them back.
    void setModified(bool modified) { modified_ = modified; }
    // The lines of English.txt after a NUL at its last load: no row holds them.
    const UnreadLines& referenceUnread() const { return referenceUnread_; }
    // Whether English.txt was there at the last load of the reference.
    bool referenceFound() const { return referenceFound_; }
    // Changes whenever the reference may have been read again (a reload, a
    // new folder), and only then: what is derived from the English texts
    // alone outlives a language choice.
    std::uint64_t referenceGeneration() const { return referenceGeneration_; }
    // The current language's acceptances, loaded with it and saved with it.
    const Acceptances& acceptances() const { return acceptances_; }
    bool isAccepted(std::size_t row) const { return acceptances_.isAccepted(table_, row); }
    // The current language's entries whose English text changed since they
    // were translated, as its record tells; loaded with it and saved with it.
    const Outdated& outdated() const { return outdated_; }
    bool isOutdated(std::size_t row) const { return outdated_.contains(row); }
    // The current language's entries that a merge left in conflict, as its
    // record tells; loaded with it, and saved with it until resolved.
    const Conflicts& conflicts() const { return conflicts_; }
    const EntryConflict* conflict(std::size_t row) const { return conflicts_.find(row); }
    // Ends a row's conflict: keeps its translation (Mine) or sets the other
    // side's (Theirs; empty when that side deleted the entry), as an edit.
    // The record loses the conflict at the next save. False when the row
    // has none.
    bool resolve(std::size_t row, Resolution resolution);
    // Puts a row's conflict back as it was before it was resolved (an undo),
    // the translation left as it is.
    void restoreConflict(std::size_t row, EntryConflict conflict);
    // Whether a row still needs work: missing, unchanged or failing a check
    // and not accepted, outdated, or in conflict.
    bool needsWork(std::size_t row) const;
    // The rows that need work of the given kinds, ascending (see
    // rowsToTranslate); the rows in conflict always among them.
    std::vector<std::size_t> rowsToTranslate(WorkKinds kinds = {}) const;
    // The rows whose translation was set or that were accepted since then,
    // true by row.
    const std::vector<bool>& editedRows() const { return edited_; }
    // Whether the translations were converted into another encoding since
    // then (convertLanguage), which the next save writes.
    bool isConverted() const { return converted_; }
    // Whether the file on disk is still the one last read or written here.
    static bool isUnchangedOnDisk(const FileFacts& file);

    enum class Reference { Listed, Omitted };
    // The languages of the folder's ".txt" files, sorted by name; English
    // itself when `reference` is Listed.
    std::vector<std::string> languages(Reference reference) const;

    // Starts over in another folder, as at start-up: a fresh table with its
    // headers, no language, nothing read yet.
    void enterFolder(const std::filesystem::path& folder);
    // Reads English.txt and, when a language is chosen, merges it again:
    // the table then holds exactly what the file holds (no text of a line
    // the file no longer has stays).
    [[nodiscard]] ReloadResult reload();
    // Reads English.txt only.
    [[nodiscard]] std::optional<FileError> reloadReference();
    // Makes `language` current and merges its file. When a language was
    // chosen before (this one or another), every stored cell of column 2
    // below its header is emptied first, those of hidden rows too, so no
    // text of one language, nor of a line its file no longer holds, is
    // carried over. The texts typed while no language was chosen are kept:
    // the rows the file lacks keep them.
    [[nodiscard]] MergeResult chooseLanguage(std::string_view language);
    // The user's edit of the translation of a table row, made one line
    // (oneLineText) whichever path it came by.
    void setTranslation(std::size_t row, std::string_view text);
    // Accepts the rows as they are (see Acceptances); rows that are not
    // acceptable are passed over. Gives how many were newly accepted; any
    // is an unsaved edit.
    std::size_t accept(const std::vector<std::size_t>& rows);
    // Takes today's English text of the rows as the one their translations
    // were made from: what a translator does when a change of the English
    // text needs no new translation. Gives how many were outdated; any is an
    // unsaved edit. An edit of a translation, or an acceptance, does the same.
    std::size_t markUpToDate(const std::vector<std::size_t>& rows);
    // Makes a translated row outdated again, made from `english` (bytes of
    // English.txt's encoding): for an undone edit or Mark as Up to Date.
    // An unsaved edit.
    void markOutdated(std::size_t row, std::string english);
    // Writes the current language's file; see saveLanguage. Refused, with
    // nothing written, while the reference has no entries: the file would
    // be left with none; while the last load of the language file (or an
    // interrupted one of English.txt) failed, as NotLoaded: the table lacks
    // what the file holds, so told to overwrite or not; until a load of the
    // language succeeds. Refused too when the folder is no longer the one
    // the language was loaded from (FolderGone). Unless told to overwrite, a
    // file that another program changed or removed since it was loaded is
    // left alone and the error is ChangedOnDisk or FileGone. Then its
    // record (see RecordFile), whole: what it holds for entries that are gone
    // is dropped. The files that kept the acceptances and the encoding before
    // there was a record are removed once it is written (the acceptances'
    // only when it could be read).
    enum class Overwrite { IfUnchanged, Always };
    [[nodiscard]] std::optional<FileError> save(Overwrite overwrite = Overwrite::IfUnchanged);
    // Merges the language file another program wrote since it was last
    // read or saved with the table, entry by entry against the bytes read or
    // saved then: an entry that program changed and this session did not is
    // to be taken from it, and one both changed differently becomes a
    // conflict. The table is left as it is, for the caller to apply the
    // result (as one undo step); once merged, the file on disk is the one
    // this session started from, and the session is modified.
    [[nodiscard]] DiskMerge mergeWithDisk();
    // Writes the current language's record alone, its file left as it is
    // (for a change that touches no text, such as Mark as Up to Date from
    // the command line). Refused as save() refuses, and when the language
    // file changed or went since it was loaded; unsaved texts are not written.
    [[nodiscard]] std::optional<FileError> writeRecord();

    // Where the user's own encodings for the folder's files are asked, on
    // every read of English.txt and of a language file; not owned, and kept
    // until the session ends or another is set (nullptr: none). Without a
    // choice for a file, a language file this program saved is read in the
    // encoding it was saved in (see SavedEncoding), so a save never changes
    // how it reads.
    void setChosenEncodings(const ChosenEncodings* chosen) { chosenEncodings_ = chosen; }
    // The user's edit as text (typed, pasted, copied, replaced, or replayed
    // from the recovery journal): written in the language file's encoding.
    // A text that encoding cannot hold is refused whole: its first such
    // character is handed back, and the row, the figures and the unsaved
    // state stay as they were.
    [[nodiscard]] std::optional<platform::Unencodable> setTranslationText(std::size_t row, std::u16string_view text);
    // Whether a save would write a text typed here (one of more than ASCII)
    // in the language file's encoding among bytes that are not in it: the
    // file did not read as valid in its encoding (see FileEncoding::valid).
    bool mixesEncodings() const;
    // Reads the current language's file again, its encoding chosen anew
    // (after the user chose one): the same bytes shown anew, edits dropped.
    [[nodiscard]] MergeResult reinterpretLanguage();
    // Makes the next save write every translation in `target`, as an edit;
    // the language file's encoding becomes `target`, as the user's choice.
    [[nodiscard]] ConversionResult convertLanguage(const platform::TextCodec& target);

    // View > Also Show Language: another language of the folder whose text
    // for each entry a front end shows beside the one edited (see
    // AlsoShownLanguage). Read on a thread of its own, against the rows as
    // they are, with the user's encoding for its file; read again by every
    // reload of English.txt, since the rows may change, and shown no more
    // in another folder. Never written, nor is anything else of it. Empty:
    // none.
    void setAlsoShown(std::string_view language);
    // Reads the language shown again (another program wrote its file).
    void rereadAlsoShown();
    // Called on the reading thread when a read is over; see
    // AlsoShownLanguage::Listener.
    void setAlsoShownListener(AlsoShownLanguage::Listener listener) { alsoShown_.setListener(std::move(listener)); }
    // Takes the read that is over, or waits for the one under way; false
    // when there is none. See AlsoShownLanguage::take.
    bool takeAlsoShown(std::optional<FileError>* error = nullptr) { return alsoShown_.take(error); }
    bool waitForAlsoShown(std::optional<FileError>* error = nullptr) { return alsoShown_.wait(error); }
    const AlsoShownLanguage& alsoShown() const { return alsoShown_; }
    // The language shown's text for a table row; empty for none.
    std::string_view alsoShownText(std::size_t row) const { return alsoShown_.text(row); }

private:
    void tableChanged();
    void referenceLoaded(const std::optional<FileError>& error);
    void startRecordRead();
    RecordRead& recordRead();
    [[nodiscard]] std::optional<FileError> applyRecord();
    void applyHistory();
    std::optional<std::string> savedEncoding(std::string_view bytes);
    std::optional<platform::PreparedReplacement> prepareRecord(const std::optional<std::string>& encoding,
                                                               std::uint64_t hash, std::string_view lines) const;
    [[nodiscard]] std::optional<FileError> publishRecord(std::optional<platform::PreparedReplacement> record);
    std::optional<RowRecord> rowRecord(std::size_t row) const;
    std::string recordLines() const;
    void applyConflicts(const std::vector<RecordConflict>& recorded);
    std::vector<RecordConflict> conflictsKeptApart() const;
    void forgetOutdated(std::size_t row);
    void countRow(std::size_t row, long delta);
    void markEdited(std::size_t row);
    const platform::TextCodec& chooseEncoding(FileFacts& file, std::string_view bytes,
                                              const platform::Utf8Scan* scanned = nullptr);
    [[nodiscard]] std::optional<FileError> reloadReferenceFile();
    [[nodiscard]] MergeResult mergeCurrentLanguage();
    [[nodiscard]] std::optional<FileError> loadRefusal(const std::filesystem::path& path) const;
    Respell identifierRespelling() const;
    std::string headerLanguage() const;
    std::optional<std::string> encodingToRemember(std::string_view written) const;

    std::filesystem::path folder_;
    const platform::IdentifierCollator& collator_;
    TranslationTable table_;
    std::string language_;
    FileFacts reference_;
    FileFacts languageFile_;
    // The language file's bytes as last read or written: what a merge with
    // the file another program wrote starts from. On a load, the bytes the
    // table's translations point into.
    std::shared_ptr<const std::string> languageBase_;
    // Counted when asked for: a load that a language choice follows at once
    // would count every row twice. Kept up to date by each edit once counted.
    mutable Statistics statistics_;
    mutable bool counted_ = false;
    Acceptances acceptances_;
    // False when an acceptances file of an earlier version could not be
    // read: the record's first save must not remove it.
    bool acceptancesLoaded_ = true;
    Outdated outdated_;
    Conflicts conflicts_;
    // The record being read beside the language file's merge, and once read.
    std::future<RecordRead> recordReading_;
    std::optional<RecordRead> record_;
    // While there is no record yet: what git tells of the English texts the
    // committed translations were made from, read beside the record.
    std::future<std::shared_ptr<const MadeFromHistory>> historyReading_;
    bool modified_ = false;
    bool converted_ = false;
    bool referenceFound_ = false;
    bool readOnly_ = false;
    std::uint64_t referenceGeneration_ = 0;
    std::vector<bool> edited_;
    UnreadLines referenceUnread_;
    const ChosenEncodings* chosenEncodings_ = nullptr;  // not owned
    std::unique_ptr<LanguageReadAhead> readAhead_;
    // Why the last load of the language file, or an interrupted one of the
    // reference, left the table without all the file holds: save() refuses.
    std::optional<FileError> languageFailure_;
    std::optional<FileError> referenceFailure_;
    // The folder the language file was last loaded from.
    platform::FolderIdentity loadedFolder_;
    // The reference's generation the language also shown was last read for.
    std::uint64_t alsoShownGeneration_ = 0;
    // Last: its read, under way on a thread of its own, ends before the
    // collator and the table's bytes may go.
    AlsoShownLanguage alsoShown_;
};

}  // namespace torvel::data
