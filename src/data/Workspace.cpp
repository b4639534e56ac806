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
    reference_ = {folder_ / referenceFileName, {}};
    languageFile_ = {};
    tableChanged();
}

ReloadResult Workspace::reload() {
    ReloadResult result;
    result.referenceError = reloadReferenceFile();
    if (hasLanguage()) result.merge = mergeCurrentLanguage();
    tableChanged();
    statistics_.unmatched = result.merge.unmatched.size();
    return result;
}

std::optional<FileError> Workspace::reloadReference() {
    auto error = reloadReferenceFile();
    tableChanged();
    return error;
}

MergeResult Workspace::chooseLanguage(std::string_view language) {
    if (language != language_) table_.clearColumn(TranslationColumn, 1);
    language_ = std::string(language);
    MergeResult result = mergeCurrentLanguage();
    tableChanged();
    statistics_.unmatched = result.unmatched.size();
    return result;
}

// An edit moves one row from its old state to its new one: no count over the
// whole table on every key.
void Workspace::setTranslation(std::size_t row, std::string_view text) {
    auto state = [this, row] {
        return classify(table_.cell(IdentColumn, row), table_.cell(EnglishColumn, row),
                        table_.cell(TranslationColumn, row));
    };
    if (row != 0 && row < table_.rowCount()) statistics_.add(state(), -1);
    table_.setCell(TranslationColumn, row, text);
    unencodable_.erase(row);
    if (row != 0 && row < table_.rowCount()) statistics_.add(state(), +1);
    modified_ = true;
}

std::optional<FileError> Workspace::save() {
    if (auto refusal = unencodableError()) return refusal;
    auto error = saveLanguage(table_, folder_, language_, identifierRespelling());
    if (!error) modified_ = false;
    return error;
}

void Workspace::tableChanged() {
    statistics_ = countStatistics(table_);
    modified_ = false;
    unencodable_.clear();
}

}  // namespace torvel::data
