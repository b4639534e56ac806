// What the program does with the table and the files of its working folder:
// header initialisation, reloading the reference, merging a language file, and
// saving it with a backup. Nothing here shows anything: each operation hands
// back what happened, and the caller decides how to tell the user.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class IdentifierCollator; }

namespace torvel::data {

class TranslationTable;

inline constexpr std::string_view referenceFileName = "English.txt";
inline constexpr std::string_view languageExtension = ".txt";
inline constexpr std::string_view backupExtension = ".~txt";

// "French" + ".txt"
std::string languageFileName(std::string_view language);
std::string backupFileName(std::string_view language);

// Empties columns 0 and 1 and writes their headers "Ident" and "English".
void initHeaders(TranslationTable& table);

// Fills columns 0 and 1 and the row count from English.txt in `folder`.
// A missing file changes nothing and says nothing. A file that cannot be
// read changes nothing; one without an empty line after its header leaves
// column 1 empty below its header; both give an error message.
std::optional<std::string> reloadReference(TranslationTable& table,
                                           const std::filesystem::path& folder);

struct MergeResult {
    // Lines of the language file whose identifier the table lacks, whole and
    // in file order; they are dropped.
    std::vector<std::string> unmatched;
    // Why the file could not be merged; none for a merge or a missing file.
    std::optional<std::string> error;
};

// Merges the language file `language`.txt of `folder` into column 2: each
// entry line's text goes to the row findIdentifiers gives (the first row
// whose identifier matches, unless several rows share it); the header of
// column 2 becomes the language's name. Rows the file lacks keep
// their texts.
MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                          std::string_view language,
                          const platform::IdentifierCollator& collator);

// Makes `language` the current language and merges its file. Choosing a
// language other than `currentLanguage` first empties column 2 below its
// header, so no text of one language is carried into another.
MergeResult loadLanguage(TranslationTable& table, std::string& currentLanguage,
                         std::string_view language, const std::filesystem::path& folder,
                         const platform::IdentifierCollator& collator);

struct ReloadResult {
    std::optional<std::string> referenceError;
    MergeResult merge;  // of the current language; empty when none is chosen
};

// Reloads the reference and, when a language is current, merges it again.
ReloadResult reload(TranslationTable& table, const std::string& currentLanguage,
                    const std::filesystem::path& folder,
                    const platform::IdentifierCollator& collator);

// "Some values were not found in original english file and were deleted:"
// followed by CR LF and every unmatched line with its CR LF.
std::string unmatchedReport(const std::vector<std::string>& unmatched);

// Raised when a save fails. The message is the one to show the user.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes column 2 to `language`.txt in `folder` in the normalised form. The
// first save keeps the old file as `language`.~txt; an existing backup is
// never replaced; a backup that cannot be made stops the save. A language
// file that is a symbolic link is written through. The file is replaced
// atomically: on any failure it keeps its old text. Throws SaveError with
// "Cannot create file "<full path of the file or its backup>". <reason>",
// "Stream write error" or "<name> is not a regular file.".
void saveLanguage(const TranslationTable& table, const std::filesystem::path& folder,
                  std::string_view language);

}  // namespace torvel::data
