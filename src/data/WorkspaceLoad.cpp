// The session's load path: English.txt read, the current language's file
// merged into the table (read ahead on a thread of its own while English.txt
// is read), and its record read beside the merge (WorkspaceRecord.cpp). Each read chooses its
// file's encoding from the bytes it read (WorkspaceEncodings.cpp).
#include "data/Workspace.h"

#include "data/files/DottedI.h"
#include "platform/IdentifierCollator.h"
#include "platform/TemporaryFile.h"

#include <filesystem>

namespace torvel::data {

namespace fs = std::filesystem;

// Without a language no file is read again, so texts typed so far stay
// unsaved edits.
ReloadResult Workspace::reload() {
    const bool typedWithoutLanguage = modified_ && !hasLanguage();
    ReloadResult result;
    if (hasLanguage()) readAhead(language_);
    result.referenceError = reloadReferenceFile();
    referenceLoaded(result.referenceError);
    if (hasLanguage()) {
        table_.clearStoredColumn(TranslationColumn, firstEntryRow);
        result.merge = mergeCurrentLanguage();
    }
    tableChanged();
    modified_ = typedWithoutLanguage;
    statistics_.unmatched = result.merge.unmatched.size();
    rereadAlsoShown();
    return result;
}

std::optional<FileError> Workspace::reloadReference() {
    const bool typedWithoutLanguage = modified_ && !hasLanguage();
    auto error = reloadReferenceFile();
    referenceLoaded(error);
    tableChanged();
    modified_ = typedWithoutLanguage;
    rereadAlsoShown();
    return error;
}

MergeResult Workspace::chooseLanguage(std::string_view language) {
    const bool typedWithoutLanguage = modified_ && !hasLanguage();
    if (hasLanguage()) table_.clearStoredColumn(TranslationColumn, firstEntryRow);
    language_ = std::string(language);
    MergeResult result = mergeCurrentLanguage();
    tableChanged();
    modified_ = typedWithoutLanguage;
    statistics_.unmatched = result.unmatched.size();
    return result;
}

std::optional<FileError> Workspace::reloadReferenceFile() {
    ++referenceGeneration_;
    reference_.encoding = {};
    return data::reloadReference(
        table_, folder_, readOnly_ ? nullptr : &reference_.identity,
        [this](std::string_view bytes, const platform::Utf8Scan* scanned) -> const platform::TextCodec& {
            return chooseEncoding(reference_, bytes, scanned);
        },
        &referenceUnread_);
}

void Workspace::readAhead(std::string_view language) {
    readAhead_ = std::make_unique<LanguageReadAhead>(folder_, language, readOnly_ ? Identify::No : Identify::Yes);
}

// A missing file has the encoding that empty bytes (or the user) give it:
// that is what its first save writes. The language's record, read while the
// file is merged, tells its acceptances and outdated entries; an old
// acceptances file that cannot be read is the merge's error, as it was.
MergeResult Workspace::mergeCurrentLanguage() {
    startRecordRead();
    // What killed saves of this folder's files left: a file of the size of
    // the language file each, never otherwise removed until its next save.
    platform::TemporaryFile::removeLeftovers(folder_);
    languageFile_.path = folder_ / languageFileName(language_);
    chooseEncoding(languageFile_, {});
    MergeResult result = mergeLanguage(table_, folder_, language_, collator_, reference_.encoding.textCodec(),
                                       [this](std::string_view bytes,
                                              const platform::Utf8Scan* scanned) -> const platform::TextCodec& {
                                           return chooseEncoding(languageFile_, bytes, scanned);
                                       },
                                       readOnly_ ? Identify::No : Identify::Yes, readAhead_.get());
    readAhead_.reset();
    languageFile_.identity = result.file;
    languageBase_ = result.error ? nullptr : table_.sharedBytes(TranslationColumn);
    languageFailure_ = result.error;
    loadedFolder_ = platform::FolderIdentity::of(folder_);
    result.dottedI = unmatchedOnlyByDottedI(table_, result.unmatched, collator_, reference_.encoding.textCodec(),
                                            languageFile_.encoding.textCodec());
    if (!result.dottedI.empty()) result.dottedILocale = collator_.localeName();
    recordRead();
    result.recordError = record_->error;
    auto acceptancesError = applyRecord();
    if (!result.error) result.error = std::move(acceptancesError);
    return result;
}

// A reference that could not be read leaves the table, and what is known
// of it, as they were; one read only in part leaves the table short of
// entries, and a save would drop the language's texts for them.
void Workspace::referenceLoaded(const std::optional<FileError>& error) {
    if (!error) referenceFailure_.reset();
    if (error && error->kind == FileError::Kind::Interrupted) referenceFailure_ = error;
    if (error) return;
    std::error_code ignored;
    referenceFound_ = fs::exists(reference_.path, ignored);
}

}  // namespace torvel::data
