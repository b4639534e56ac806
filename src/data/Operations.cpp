#include "data/Operations.h"

#include "data/FileFormat.h"
#include "data/TranslationTable.h"
#include "platform/Files.h"

namespace torvel::data {

namespace {

using platform::ReadStatus;

// A file's entry lines, or why there are none. A missing file is no error.
struct LoadedLines {
    platform::FileContents file;
    std::vector<std::string_view> lines;  // into file.bytes
    std::size_t body = 0;
    std::optional<std::string> error;
    bool ok = false;
};

LoadedLines loadEntryLines(const std::filesystem::path& path, const std::string& name) {
    LoadedLines loaded;
    loaded.file = platform::readWholeFile(path);
    if (loaded.file.status == ReadStatus::Missing) return loaded;
    if (loaded.file.status == ReadStatus::Failed) {
        loaded.error = name + " could not be read: " + platform::systemErrorText(loaded.file.error) + ".";
        return loaded;
    }
    loaded.lines = splitLines(loaded.file.bytes);
    auto body = bodyStart(loaded.lines);
    if (!body) {
        loaded.error = name + " has no empty line after its header; nothing was loaded.";
        return loaded;
    }
    loaded.body = *body;
    loaded.ok = true;
    return loaded;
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
    platform::FileContents file = platform::readWholeFile(folder / name);
    if (file.status == ReadStatus::Missing) return std::nullopt;
    if (file.status == ReadStatus::Failed)
        return name + " could not be read: " + platform::systemErrorText(file.error) + ".";

    // Column 1 is emptied before the header is looked for, so a file without
    // an empty line leaves it empty while column 0 and the row count stay.
    table.clearColumn(EnglishColumn);
    table.setCell(EnglishColumn, 0, "English");
    const std::vector<std::string_view> lines = splitLines(file.bytes);
    const auto body = bodyStart(lines);
    if (!body) return name + " has no empty line after its header; nothing was loaded.";

    const std::size_t entries = lines.size() - *body;
    table.setRowCount(entries + 1);
    for (std::size_t i = 0; i < entries; ++i) {
        const Entry entry = splitEntry(lines[*body + i]);
        table.setCell(IdentColumn, i + 1, entry.identifier);
        table.setCell(EnglishColumn, i + 1, entry.text);
    }
    return std::nullopt;
}

MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                          std::string_view language,
                          const platform::IdentifierCollator& collator) {
    MergeResult result;
    table.setCell(TranslationColumn, 0, language);
    const std::string name = languageFileName(language);
    LoadedLines loaded = loadEntryLines(folder / name, name);
    result.error = std::move(loaded.error);
    if (!loaded.ok) return result;

    for (std::size_t i = loaded.body; i < loaded.lines.size(); ++i) {
        const std::string_view line = loaded.lines[i];
        const Entry entry = splitEntry(line);
        if (auto row = table.findIdentifier(entry.identifier, collator))
            table.setCell(TranslationColumn, *row, entry.text);
        else
            result.unmatched.emplace_back(line);
    }
    return result;
}

MergeResult loadLanguage(TranslationTable& table, std::string& currentLanguage,
                         std::string_view language, const std::filesystem::path& folder,
                         const platform::IdentifierCollator& collator) {
    if (language != currentLanguage) table.clearColumn(TranslationColumn, 1);
    currentLanguage = std::string(language);
    return mergeLanguage(table, folder, language, collator);
}

ReloadResult reload(TranslationTable& table, const std::string& currentLanguage,
                    const std::filesystem::path& folder,
                    const platform::IdentifierCollator& collator) {
    ReloadResult result;
    result.referenceError = reloadReference(table, folder);
    if (!currentLanguage.empty())
        result.merge = mergeLanguage(table, folder, currentLanguage, collator);
    return result;
}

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
    const std::string text = formatLanguageFile(language, table);
    const platform::ReplaceResult result = platform::replaceFile(path, text, &backup);
    switch (result.status) {
    case platform::ReplaceResult::Status::Ok:
        return;
    case platform::ReplaceResult::Status::CannotCreate: {
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
        throw SaveError("Cannot create file \"" + full.string() + "\". " +
                        platform::systemErrorText(result.error));
    }
    case platform::ReplaceResult::Status::WriteFailed:
        throw SaveError("Stream write error");
    }
}

}  // namespace torvel::data
