// Loading and saving: the table's headers, English.txt read into it, a
// language file merged into it (or read ahead for that), and the table saved
// to a language file with a backup. Nothing here shows anything: each
// operation hands back what happened, and the caller decides how to tell the
// user. The session object (Workspace) strings them together as both front
// ends need.
#pragma once

#include "data/files/FileError.h"
#include "platform/Encodings.h"
#include "platform/FileIdentity.h"
#include "data/files/FileFormat.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class TranslationTable;

// Empties columns 0 and 1 and writes their headers "Ident" and "English".
void initHeaders(TranslationTable& table);

// Given the bytes of a file just read, before anything is taken from them:
// the codec they are to be read in. Called once per file read, not for a
// missing file. `scanned`, when not null, is platform::scanUtf8(bytes), known
// already: the split finds out on the way whether every byte is ASCII, and a
// file read ahead is checked on the thread that read it.
using CodecChooser =
    std::function<const platform::TextCodec&(std::string_view bytes, const platform::Utf8Scan* scanned)>;

// Fills columns 0 and 1 and the row count from English.txt in `folder`.
// A missing file changes nothing and is no error. A file that cannot be
// read changes nothing; one without an empty line after its header leaves
// column 1 empty below its header. `identity`, when given, receives what
// identifies the file that was read; `chooseCodec`, when given, hears of the
// bytes read.
// `unread`, when given, receives the lines after a NUL, which no row holds.
[[nodiscard]] std::optional<FileError> reloadReference(TranslationTable& table, const std::filesystem::path& folder,
                                                       platform::FileIdentity* identity = nullptr,
                                                       const CodecChooser& chooseCodec = {},
                                                       UnreadLines* unread = nullptr);

// A line that names the row an earlier line of the same file wrote: its text
// replaced that line's.
struct RepeatedLine {
    std::string line;      // whole, as in the file
    std::string replaced;  // the earlier line's text
    bool operator==(const RepeatedLine&) const = default;
};

struct MergeResult {
    // Lines of the language file whose identifier the table lacks, whole and
    // in file order; they are dropped.
    std::vector<std::string> unmatched;
    // The lines after a NUL, which ends the text: not read, so dropped too.
    UnreadLines unread;
    // Lines beyond those the rows of their identifier take, in file order.
    std::vector<RepeatedLine> repeated;
    // Which of `unmatched` (by index) differ from an identifier of the table
    // only in a dotted or dotless i, which the collator's locale tells apart
    // (Turkish, Azerbaijani); `locale` names it.
    std::vector<std::size_t> dottedI;
    std::string dottedILocale;
    // Why the file could not be merged; none for a merge or a missing file.
    std::optional<FileError> error;
    // Why the language's record could not be read: taken to be absent, it
    // fails nothing, and the next save writes it anew.
    std::optional<FileError> recordError;
    // The file that was read; a missing file has no identity.
    platform::FileIdentity file;
};

// Merges the language file `language`.txt of `folder` into column 2: each
// entry line's text goes to the row findIdentifiers gives (the first row
// whose identifier matches, unless several rows share it); the header of
// column 2 becomes the language's name. Rows the file lacks keep
// their texts. Identifiers compare through the collator's codec on both
// sides, or through `referenceCodec` for column 0 and the codec that
// `chooseCodec` gives for the file's bytes.
[[nodiscard]] MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                                        std::string_view language, const platform::IdentifierCollator& collator);
// With Identify::No the result's `file` is left empty (it names no file),
// sparing a hash of every byte to a reader that will not save.
enum class Identify { Yes, No };
// A language file read and split into lines on a thread of its own, from
// construction on, while the caller does something else (reads English.txt);
// the merge of that language that follows takes what it read instead of
// reading the file itself.
class LanguageReadAhead {
public:
    LanguageReadAhead(const std::filesystem::path& folder, std::string_view language, Identify identify);
    ~LanguageReadAhead();
    LanguageReadAhead(const LanguageReadAhead&) = delete;
    LanguageReadAhead& operator=(const LanguageReadAhead&) = delete;
    // Whether it reads what a merge of `language` in `folder` would read.
    bool reads(const std::filesystem::path& folder, std::string_view language, Identify identify) const;

    struct State;

private:
    std::unique_ptr<State> state_;
    friend MergeResult mergeLanguage(TranslationTable&, const std::filesystem::path&, std::string_view,
                                     const platform::IdentifierCollator&, const platform::TextCodec&,
                                     const CodecChooser&, Identify, LanguageReadAhead*);
};

// `ahead`, when it reads this language, gives the file's bytes.
[[nodiscard]] MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                                        std::string_view language, const platform::IdentifierCollator& collator,
                                        const platform::TextCodec& referenceCodec, const CodecChooser& chooseCodec,
                                        Identify identify = Identify::Yes, LanguageReadAhead* ahead = nullptr);

struct ReloadResult {
    std::optional<FileError> referenceError;
    MergeResult merge;  // of the current language; empty when none is chosen
};

// Writes column 2 to `language`.txt in `folder` in the normalised form. The
// first save keeps the old file as `language`.~txt; an existing backup is
// never replaced; a backup that cannot be made stops the save. A language
// file that is a symbolic link is written through. The file is replaced
// atomically: after any failure it keeps its old text.
// With `loaded`, the file on disk must still be that one just before it is
// replaced; otherwise nothing is written and the error is ChangedOnDisk (or
// FileGone when a file that was there is gone).
// `written`, when given, receives the identity of the new file. `respell`,
// when given, writes each identifier in the file's encoding. `header`, when
// not empty, is the language's name as the header line spells it (in the
// file's encoding); `whileWriting`, when given, is shown the bytes on a thread
// of its own while they are written; it must not throw, and has returned
// when saveLanguage returns.
using WrittenBytes = std::function<void(std::string_view bytes)>;
[[nodiscard]] std::optional<FileError> saveLanguage(const TranslationTable& table, const std::filesystem::path& folder,
                                                    std::string_view language,
                                                    const platform::FileIdentity* loaded = nullptr,
                                                    platform::FileIdentity* written = nullptr,
                                                    const Respell& respell = {}, std::string_view header = {},
                                                    const WrittenBytes& whileWriting = {});

// Seams for tests of a file changed by another program between a read and
// a save. Not for use outside tests.
namespace testSeams {
// Called by saveLanguage with the file's path just before it looks at the
// file on disk; nullptr for none.
using BeforeSaveCheck = void (*)(const std::filesystem::path& path);
void setBeforeSaveCheck(BeforeSaveCheck hook);
}  // namespace testSeams

}  // namespace torvel::data
