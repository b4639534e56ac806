/*
 * Moves text between the files of a folder and the columns of a translation table, whose row 0
 * holds the headers. Loading goes from a file's whole bytes to its lines, past the header block,
 * and then entry by entry into cells. The reference has to be in the table before a language is
 * merged, because a merge writes only to rows whose identifier is found there. Load errors come
 * back as text in the results, whereas a failed save throws SaveError.
 */
#include "data/Operations.h"

#include "data/FileFormat.h"
#include "data/TranslationTable.h"
#include "platform/Files.h"

namespace torvel::data {

namespace {

using platform::ReadStatus;

// A file's lines, or why there are none. A missing file is no error.
struct FileLines {
    // Owns the bytes that `lines` and the entries split from them point into, so it must outlive
    // every use of those views.
    platform::FileContents file;
    std::vector<std::string_view> lines;  // into file.bytes
    std::size_t body = 0;                 // the first entry line
    std::optional<std::string> error;
};

std::string notRegular(const std::string& name) { return name + " is not a regular file."; }

// Never returning is what lets the cases of saveLanguage that call this end without a break.
[[noreturn]] void throwCannotCreate(const std::filesystem::path& path, int error) {
    std::error_code ec;
    // The error code overload keeps a failed lookup of the current directory from throwing in
    // place of the SaveError. Normalising works on the text alone: "./French.txt" under /work is
    // shown as "/work/French.txt".
    const std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
    throw SaveError("Cannot create file \"" + full.string() + "\". " + platform::systemErrorText(error));
}

// Reads and splits the file; false when it is missing or unreadable.
bool readLines(const std::filesystem::path& folder, const std::string& name, FileLines& out) {
    out.file = platform::readWholeFile(folder / name);
    if (out.file.status == ReadStatus::Failed)
        out.error = name + " could not be read: " + platform::systemErrorText(out.file.error) + ".";
    if (out.file.status == ReadStatus::NotRegular) out.error = notRegular(name);
    // A missing file gets here with `error` unset, which is how callers tell it from a failure, as
    // both return false.
    if (out.file.status != ReadStatus::Ok) return false;
    out.lines = splitLines(out.file.bytes);
    return true;
}

// Skips the header block; false when it never ends.
bool skipHeader(const std::string& name, FileLines& out) {
    const auto body = bodyStart(out.lines);
    if (!body) {
        out.error = name + " has no empty line after its header; nothing was loaded.";
        return false;
    }
    out.body = *body;
    return true;
}

std::optional<std::string> fillFromReference(TranslationTable& table, const std::filesystem::path& folder,
                                             const std::string& name) {
    FileLines file;
    if (!readLines(folder, name, file)) return file.error;
    // Column 1 is emptied before the header is looked for, so a file without
    // an empty line leaves it empty while column 0 and the row count stay.
    table.clearColumn(EnglishColumn);
    table.setCell(EnglishColumn, 0, "English");
    if (!skipHeader(name, file)) return file.error;

    const std::size_t entries = file.lines.size() - file.body;
    table.setRowCount(entries + 1);
    for (std::size_t i = 0; i < entries; ++i) {
        const Entry entry = splitEntry(file.lines[file.body + i]);
        table.setCell(IdentColumn, i + 1, entry.identifier);
        table.setCell(EnglishColumn, i + 1, entry.text);
    }
    return std::nullopt;
}

void mergeFile(TranslationTable& table, const std::filesystem::path& folder, const std::string& name,
               const platform::IdentifierCollator& collator, MergeResult& result) {
    FileLines loaded;
    if (!readLines(folder, name, loaded) || !skipHeader(name, loaded)) {
        // Still unset when the file is missing, so a language without a file gives an empty result
        // and not an error.
        result.error = std::move(loaded.error);
        return;
    }

    // All identifiers are collected first so that one call looks them up together. Element i of
    // the answer belongs to line body + i, and the writing loop relies on that pairing.
    std::vector<std::string_view> identifiers;
    identifiers.reserve(loaded.lines.size() - loaded.body);
    for (std::size_t i = loaded.body; i < loaded.lines.size(); ++i)
        identifiers.push_back(splitEntry(loaded.lines[i]).identifier);
    const std::vector<std::size_t> rows = table.findIdentifiers(identifiers, collator);
    // Written in file order, so a later line for the same row wins.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view line = loaded.lines[loaded.body + i];
        if (rows[i] != TranslationTable::notFound)
            table.setCell(TranslationColumn, rows[i], splitEntry(line).text);
        else
            result.unmatched.emplace_back(line);
    }
}

}  // namespace

std::string languageFileName(std::string_view language) {
    return std::string(language) + std::string(languageExtension);
}

std::string backupFileName(std::string_view language) {
    return std::string(language) + std::string(backupExtension);
}

void initHeaders(TranslationTable& table) {
    table.clearColumn(IdentColumn);
    table.setCell(IdentColumn, 0, "Ident");
    table.clearColumn(EnglishColumn);
    table.setCell(EnglishColumn, 0, "English");
}

std::optional<std::string> reloadReference(TranslationTable& table,
                                           const std::filesystem::path& folder) {
    const std::string name(referenceFileName);
    try {
        return fillFromReference(table, folder, name);
    } catch (const std::exception& error) {
        // Out of memory, most likely: what was filled so far stays.
        return name + " could not be loaded completely: " + error.what() + ".";
    }
}

MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                          std::string_view language,
                          const platform::IdentifierCollator& collator) {
    MergeResult result;
    // Set before the file is looked for, so the column carries the language's name even when the
    // file is missing or cannot be read.
    table.setCell(TranslationColumn, 0, language);
    const std::string name = languageFileName(language);
    try {
        mergeFile(table, folder, name, collator, result);
    } catch (const std::exception& error) {
        // The cells written and the lines collected so far stay.
        result.error = name + " could not be merged completely: " + error.what() + ".";
    }
    return result;
}

MergeResult loadLanguage(TranslationTable& table, std::string& currentLanguage,
                         std::string_view language, const std::filesystem::path& folder,
                         const platform::IdentifierCollator& collator) {
    // Choosing the current language again skips the clearing, so rows that its file lacks keep the
    // text they hold.
    if (language != currentLanguage) table.clearColumn(TranslationColumn, 1);
    // Set ahead of the merge, so the language stays current even when its file is missing or fails
    // to merge.
    currentLanguage = std::string(language);
    return mergeLanguage(table, folder, language, collator);
}

ReloadResult reload(TranslationTable& table, const std::string& currentLanguage,
                    const std::filesystem::path& folder,
                    const platform::IdentifierCollator& collator) {
    ReloadResult result;
    // Goes first because the merge looks identifiers up in the column this fills. An error here
    // does not stop the merge, which then works on the rows the table has.
    result.referenceError = reloadReference(table, folder);
    if (!currentLanguage.empty())
        result.merge = mergeLanguage(table, folder, currentLanguage, collator);
    return result;
}

// An empty list still gives the heading, so whether there is anything to report is for the caller
// to check.
std::string unmatchedReport(const std::vector<std::string>& unmatched) {
    std::string text = "Some values were not found in original english file and were deleted:\r\n";
    for (const std::string& line : unmatched) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void saveLanguage(const TranslationTable& table, const std::filesystem::path& folder,
                  std::string_view language) {
    const std::filesystem::path path = folder / languageFileName(language);
    const std::filesystem::path backup = folder / backupFileName(language);
    // The whole text is built before replaceFile is called, so an exception while formatting
    // leaves the file and its backup untouched.
    const std::string text = formatLanguageFile(language, table);
    const platform::ReplaceResult result = platform::replaceFile(path, text, &backup);
    switch (result.status) {
    case platform::ReplaceResult::Status::Ok:
        return;
    case platform::ReplaceResult::Status::CannotCreate:
        throwCannotCreate(path, result.error);
    case platform::ReplaceResult::Status::BackupFailed:
        // Names the backup's path, because that is the file that could not be made.
        throwCannotCreate(backup, result.error);
    case platform::ReplaceResult::Status::NotRegular:
        throw SaveError(notRegular(languageFileName(language)));
    case platform::ReplaceResult::Status::WriteFailed:
        throw SaveError("Stream write error");
    }
}

}  // namespace torvel::data
