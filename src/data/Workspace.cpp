#include "data/Workspace.h"

#include "platform/FileSearch.h"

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
    // A fresh table: translations kept in rows hidden by an earlier shrink
    // must not come back in the new folder.
    table_ = TranslationTable();
    initHeaders(table_);
    language_.clear();
    reference_ = {folder_ / referenceFileName};
    languageFile_ = {};
    acceptances_.clear();
    acceptancesLoaded_ = true;
    tableChanged();
}

ReloadResult Workspace::reload() {
    ReloadResult result;
    result.referenceError = data::reloadReference(table_, folder_);
    if (hasLanguage()) result.merge = mergeLanguage(table_, folder_, language_, collator_);
    if (hasLanguage()) {
        auto error = loadAcceptances();
        if (!result.merge.error) result.merge.error = std::move(error);
    }
    tableChanged();
    statistics_.unmatched = result.merge.unmatched.size();
    return result;
}

std::optional<FileError> Workspace::reloadReference() {
    auto error = data::reloadReference(table_, folder_);
    tableChanged();
    return error;
}

MergeResult Workspace::chooseLanguage(std::string_view language) {
    if (language != language_) table_.clearColumn(TranslationColumn, 1);
    language_ = std::string(language);
    languageFile_ = {folder_ / languageFileName(language_)};
    MergeResult result = mergeLanguage(table_, folder_, language_, collator_);
    auto error = loadAcceptances();
    if (!result.error) result.error = std::move(error);
    tableChanged();
    statistics_.unmatched = result.unmatched.size();
    return result;
}

// An edit moves one row from its old state to its new one: no count over the
// whole table on every key.
void Workspace::setTranslation(std::size_t row, std::string_view text) {
    countRow(row, -1);
    table_.setCell(TranslationColumn, row, text);
    countRow(row, +1);
    modified_ = true;
}

std::size_t Workspace::accept(const std::vector<std::size_t>& rows) {
    std::size_t accepted = 0;
    for (const std::size_t row : rows) {
        if (row == 0 || row >= table_.rowCount() || acceptances_.isAccepted(table_, row)) continue;
        countRow(row, -1);
        if (acceptances_.accept(table_, row)) ++accepted;
        countRow(row, +1);
    }
    if (accepted != 0) modified_ = true;
    return accepted;
}

std::optional<FileError> Workspace::save() {
    auto error = saveLanguage(table_, folder_, language_);
    if (!error && acceptancesLoaded_) error = acceptances_.save(folder_ / Acceptances::fileName(language_), table_);
    if (!error) modified_ = false;
    return error;
}

std::optional<FileError> Workspace::loadAcceptances() {
    auto error = acceptances_.load(folder_ / Acceptances::fileName(language_));
    acceptancesLoaded_ = !error;
    return error;
}

// A row's part in the figures, taken away (-1) or added (+1) around a change.
void Workspace::countRow(std::size_t row, long delta) {
    if (row == 0 || row >= table_.rowCount()) return;
    if (acceptances_.isAccepted(table_, row))
        statistics_.addAccepted(delta);
    else
        statistics_.add(classify(table_.cell(IdentColumn, row), table_.cell(EnglishColumn, row),
                                 table_.cell(TranslationColumn, row)),
                        delta);
}

void Workspace::tableChanged() {
    statistics_ = countStatistics(table_, acceptances_);
    modified_ = false;
}

}  // namespace torvel::data
