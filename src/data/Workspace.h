// The session: what one front end (the window, or one run of torvel) works
// on. It owns the working folder (an absolute path; the process's current
// folder plays no part), the translation table, the current language, what
// is known of the files it loaded, the progress figures kept up to date per
// edit, and whether there are edits since the last load or save. The front
// ends drive it through these operations and word what they hand back.
#pragma once

#include "data/Conversion.h"
#include "data/FileEncoding.h"
#include "data/FileError.h"
#include "data/FileFormat.h"
#include "data/Operations.h"
#include "data/Statistics.h"
#include "data/TranslationTable.h"
#include "data/UnencodableEdits.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class IdentifierCollator; }

namespace torvel::data {

// What the session knows of one file it reads: its place, and the encoding
// its bytes are read in.
struct FileFacts {
    std::filesystem::path path;
    FileEncoding encoding;
};

class Workspace {
public:
    // Works in `folder` (made absolute); the table has its initial shape and
    // headers, and nothing is read yet.
    explicit Workspace(const std::filesystem::path& folder, const platform::IdentifierCollator& collator);

    const std::filesystem::path& folder() const { return folder_; }
    const TranslationTable& table() const { return table_; }
    const platform::IdentifierCollator& collator() const { return collator_; }
    // Empty until a language is chosen.
    const std::string& language() const { return language_; }
    bool hasLanguage() const { return !language_.empty(); }
    const FileFacts& reference() const { return reference_; }
    const FileFacts& languageFile() const { return languageFile_; }
    // The figures of the current table; `unmatched` is the last merge's.
    const Statistics& statistics() const { return statistics_; }
    // Whether a translation was set since the last load, language choice or save.
    bool isModified() const { return modified_; }

    enum class Reference { Listed, Omitted };
    // The languages of the folder's ".txt" files, sorted by name; English
    // itself when `reference` is Listed.
    std::vector<std::string> languages(Reference reference) const;

    // Starts over in another folder, as at start-up: a fresh table with its
    // headers, no language, nothing read yet.
    void enterFolder(const std::filesystem::path& folder);
    // Reads English.txt and, when a language is chosen, merges it again.
    ReloadResult reload();
    // Reads English.txt only.
    std::optional<FileError> reloadReference();
    // Makes `language` current and merges its file. Choosing a language
    // other than the current one first empties column 2 below its header,
    // so no text of one language is carried into another.
    MergeResult chooseLanguage(std::string_view language);
    // The user's edit of the translation of a table row.
    void setTranslation(std::size_t row, std::string_view text);
    // Writes the current language's file; see saveLanguage.
    std::optional<FileError> save();

    // The user's own encoding for a file of the folder (by full path), if
    // any: asked on every read of English.txt and of a language file.
    using EncodingPreference = std::function<std::optional<std::string>(const std::filesystem::path& file)>;
    void setEncodingPreference(EncodingPreference preference) { preference_ = std::move(preference); }
    // The user's edit as text: written in the language file's encoding. A
    // text the encoding cannot hold is kept aside (see UnencodableEdits) and
    // its first such character handed back; save() then refuses.
    std::optional<platform::Unencodable> setTranslationText(std::size_t row, std::u16string_view text);
    const UnencodableEdits& unencodableEdits() const { return unencodable_; }
    // Reads the current language's file again, its encoding chosen anew
    // (after the user chose one): the same bytes shown anew, edits dropped.
    MergeResult reinterpretLanguage();
    // Makes the next save write every translation in `target`, as an edit;
    // the language file's encoding becomes `target`, as the user's choice.
    ConversionResult convertLanguage(const platform::TextCodec& target);

private:
    void tableChanged();
    const platform::TextCodec& chooseEncoding(FileFacts& file, std::string_view bytes);
    std::optional<FileError> reloadReferenceFile();
    MergeResult mergeCurrentLanguage();
    std::optional<FileError> unencodableError() const;
    Respell identifierRespelling() const;

    std::filesystem::path folder_;
    const platform::IdentifierCollator& collator_;
    TranslationTable table_;
    std::string language_;
    FileFacts reference_;
    FileFacts languageFile_;
    Statistics statistics_;
    bool modified_ = false;
    EncodingPreference preference_;
    UnencodableEdits unencodable_;
};

}  // namespace torvel::data
