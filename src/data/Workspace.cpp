#include "data/Workspace.h"

#include "data/progress/Navigation.h"
#include "platform/FileSearch.h"

#include <algorithm>
#include <iterator>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

fs::path absoluteFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : folder, ignored);
    return absolute.empty() ? folder : absolute.lexically_normal();
}

}  // namespace

Workspace::Workspace(const fs::path& folder, const platform::IdentifierCollator& collator)
    : collator_(collator) {
    enterFolder(folder);
}

std::vector<std::string> Workspace::languages(Reference reference) const {
    std::vector<std::string> names;
    for (const std::string& file : platform::findFiles(folder_, languageExtension))
        if (reference == Reference::Listed || file != referenceFileName) names.push_back(languageOf(file));
    return names;
}

void Workspace::enterFolder(const fs::path& folder) {
    folder_ = absoluteFolder(folder);
    ++referenceGeneration_;
    // A fresh table: translations kept in rows hidden by an earlier shrink
    // must not come back in the new folder.
    table_ = TranslationTable();
    initHeaders(table_);
    language_.clear();
    reference_ = {folder_ / referenceFileName, {}, {}};
    languageFile_ = {};
    languageBase_.reset();
    referenceFound_ = false;
    acceptances_.clear();
    acceptancesLoaded_ = true;
    outdated_.clear();
    conflicts_.clear();
    languageFailure_.reset();
    referenceFailure_.reset();
    loadedFolder_ = {};
    alsoShown_.clear();
    tableChanged();
}

void Workspace::setAlsoShown(std::string_view language) {
    if (language.empty()) {
        alsoShown_.clear();
        return;
    }
    // A file read again over the same rows shows its last texts meanwhile.
    const bool sameRows = language == alsoShown_.language() && alsoShownGeneration_ == referenceGeneration_;
    alsoShownGeneration_ = referenceGeneration_;
    alsoShown_.read(folder_, language, table_, collator_, reference_.encoding.textCodec(),
                    chosenEncodings_ ? chosenEncodings_->chosenEncoding(folder_ / languageFileName(language))
                                     : std::nullopt,
                    sameRows);
}

void Workspace::rereadAlsoShown() {
    setAlsoShown(std::string(alsoShown_.language()));
}

// An edit moves one row from its old state to its new one: no count over the
// whole table on every key. Every front end's text comes through here, so a
// line break pasted into a replace field, a suggestion or a journal can never
// reach the file raw.
void Workspace::setTranslation(std::size_t row, std::string_view text) {
    if (breaksLine(text)) {
        const std::string clean = oneLineText(text);
        setTranslation(row, clean);
        return;
    }
    if (text != table_.cell(TranslationColumn, row)) outdated_.erase(row);
    countRow(row, -1);
    table_.setCell(TranslationColumn, row, text);
    countRow(row, +1);
    modified_ = true;
    markEdited(row);
}

void Workspace::markEdited(std::size_t row) {
    if (edited_.size() <= row) edited_.resize(std::max(row + 1, table_.rowCount()));
    edited_[row] = true;
}

std::size_t Workspace::accept(const std::vector<std::size_t>& rows) {
    std::size_t accepted = 0;
    for (const std::size_t row : rows) {
        if (row == headerRow || row >= table_.rowCount() || acceptances_.isAccepted(table_, row)) continue;
        countRow(row, -1);
        if (acceptances_.accept(table_, row)) {
            ++accepted;
            outdated_.erase(row);
            markEdited(row);
        }
        countRow(row, +1);
    }
    if (accepted != 0) modified_ = true;
    return accepted;
}

std::size_t Workspace::markUpToDate(const std::vector<std::size_t>& rows) {
    std::size_t marked = 0;
    for (const std::size_t row : rows) {
        if (!outdated_.erase(row)) continue;
        ++marked;
        markEdited(row);
    }
    if (marked != 0) modified_ = true;
    return marked;
}

void Workspace::markOutdated(std::size_t row, std::string english) {
    if (row == headerRow || row >= table_.rowCount() || table_.cell(TranslationColumn, row).empty()) return;
    outdated_.set(row, std::move(english));
    modified_ = true;
    markEdited(row);
}

bool Workspace::isUnchangedOnDisk(const FileFacts& file) {
    return platform::isUnchangedOnDisk(file.identity, file.path);
}

std::optional<FileError> Workspace::save(Overwrite overwrite) {
    const fs::path path = folder_ / languageFileName(language_);
    if (auto refusal = loadRefusal(path)) return refusal;
    if (!referenceFound_ || table_.rowCount() <= firstEntryRow)
        return FileError{FileOperation::Save, FileError::Kind::NoReferenceEntries, path, 0, {}};
    const platform::FileIdentity* loaded = overwrite == Overwrite::Always ? nullptr : &languageFile_.identity;
    platform::FileIdentity written;
    // The record's lines are made while the language file is formatted, and
    // the record is written beside it while it is written; it takes its place
    // only once the language file has (its encoding line names that file's
    // bytes), and is dropped unpublished when that fails. Both only read.
    std::future<std::string> recordLines = std::async(std::launch::async, [this] {
        return this->recordLines();
    });
    std::optional<platform::PreparedReplacement> record;  // none: the record holds it already
    std::optional<FileError> recordError = FileError{FileOperation::Save, FileError::Kind::Interrupted,
                                                     folder_ / recordFileName(language_), 0, {}};
    std::shared_ptr<const std::string> writtenBytes;
    const auto writeRecordBeside = [&](std::string_view bytes) {
        try {
            writtenBytes = std::make_shared<const std::string>(bytes);
            const std::optional<std::string> remembered = encodingToRemember(bytes);
            const std::uint64_t hash = platform::hashBytes(bytes);
            record = prepareRecord(remembered, hash, recordLines.get());
            recordError.reset();
        } catch (const std::exception& failure) {
            recordError->detail = failure.what();
        }
    };
    std::optional<FileError> error = saveLanguage(table_, folder_, language_, loaded, &written,
                                                  identifierRespelling(), headerLanguage(), writeRecordBeside);
    if (!error) {
        languageFile_.identity = written;
        languageBase_ = std::move(writtenBytes);
        error = recordError ? std::move(recordError) : publishRecord(std::move(record));
    }
    if (!error) {
        modified_ = false;
        converted_ = false;
        edited_.clear();
    }
    return error;
}

// Why the table may not be written over `path`: a failed load (what was not
// read would be lost, whatever the user answers), or a folder that is no
// longer the one loaded from (a file written there would land in a folder
// the user did not choose, or nowhere).
std::optional<FileError> Workspace::loadRefusal(const fs::path& path) const {
    for (const std::optional<FileError>* failure : {&languageFailure_, &referenceFailure_}) {
        if (!*failure) continue;
        std::string reason = describe(**failure);
        if (!reason.empty() && reason.back() == '.') reason.pop_back();
        return FileError{FileOperation::Save, FileError::Kind::NotLoaded, path, 0, std::move(reason)};
    }
    if (const auto now = platform::FolderIdentity::of(folder_);
        loadedFolder_.exists() && (!now.exists() || !now.matches(loadedFolder_)))
        return FileError{FileOperation::Save, FileError::Kind::FolderGone, path, 0, {}};
    return std::nullopt;
}

const Statistics& Workspace::statistics() const {
    if (!counted_) {
        const std::size_t unmatched = statistics_.unmatched;
        statistics_ = countStatistics(table_, acceptances_);
        statistics_.unmatched = unmatched;
        counted_ = true;
    }
    // Only translated rows are outdated, and an edit that changes their text
    // makes them up to date: the count is the set's.
    statistics_.outdated = outdated_.size();
    statistics_.conflicted = conflicts_.size();
    return statistics_;
}

bool Workspace::needsWork(std::size_t row) const {
    return conflicts_.find(row) != nullptr || data::needsWork(table_, row, acceptances_, outdated_);
}

std::vector<std::size_t> Workspace::rowsToTranslate(WorkKinds kinds) const {
    std::vector<std::size_t> rows = data::rowsToTranslate(table_, acceptances_, outdated_, kinds);
    if (conflicts_.empty()) return rows;
    std::vector<std::size_t> conflicted;
    for (const auto& [row, conflict] : conflicts_.rows()) conflicted.push_back(row);
    std::vector<std::size_t> both;
    std::set_union(rows.begin(), rows.end(), conflicted.begin(), conflicted.end(), std::back_inserter(both));
    return both;
}

// A row's part in the figures, taken away (-1) or added (+1) around a change;
// nothing while they are still to be counted.
void Workspace::countRow(std::size_t row, long delta) {
    if (!counted_ || row == headerRow || row >= table_.rowCount()) return;
    if (acceptances_.isAccepted(table_, row))
        statistics_.addAccepted(delta);
    else
        statistics_.add(classify(table_.cell(IdentColumn, row), table_.cell(EnglishColumn, row),
                                 table_.cell(TranslationColumn, row)),
                        delta);
}

void Workspace::tableChanged() {
    statistics_ = {};
    counted_ = false;
    modified_ = false;
    converted_ = false;
    edited_.clear();
}

}  // namespace torvel::data
