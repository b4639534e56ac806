// A language shown beside the one being edited (View > Also Show Language),
// for translators who read a neighbouring language better than English:
// another language file of the folder, matched by identifier against
// English.txt's rows as a language choice merges it, in that file's own
// encoding (the user's choice for it, the one this program saved it in, or
// what its bytes say), and kept as one column of texts that point into the
// bytes read. It is read, never written: no record, backup or temporary file
// of that language is made or removed, and nothing of it is ever saved.
//
// A read runs on a thread of its own, as long as a language load takes at
// most, over a copy of the identifiers taken on the caller's thread (which
// points into English.txt's bytes, as the table does); the caller's table
// may change meanwhile. What the read gives is taken on the caller's thread.
#pragma once

#include "data/encodings/FileEncoding.h"
#include "data/files/FileError.h"
#include "data/table/TranslationTable.h"
#include "platform/FileIdentity.h"

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

// What one read of a language file to show gives.
struct AlsoShownColumn {
    // Column 2 holds the file's text for each row of the reference (empty
    // where the file lacks the entry); the other columns hold nothing.
    TranslationTable texts;
    FileEncoding encoding;
    // The file that was read; a missing file has no identity.
    platform::FileIdentity identity;
    // Why the file could not be read, or not whole; a missing file is none.
    std::optional<FileError> error;
};

// A table of `reference`'s row count and identifiers alone, sharing its
// bytes: what a read of another language matches its lines against.
TranslationTable identifiersOf(const TranslationTable& reference);

// Reads `language`'s file in `folder` against the rows of `identifiers` (see
// identifiersOf; its column 0 is read in `referenceCodec`), in its own
// encoding: `userChoice` when given, else the one its last save here left
// in its record, else what its bytes say. Writes nothing.
AlsoShownColumn readAlsoShown(TranslationTable identifiers, const std::filesystem::path& folder,
                              std::string_view language, const platform::IdentifierCollator& collator,
                              const platform::TextCodec& referenceCodec,
                              const std::optional<std::string>& userChoice);

// The language shown, its read under way, and the texts of the last read
// taken.
class AlsoShownLanguage {
public:
    // Called on the reading thread once a read is over, so that the front
    // end takes it on its own thread; it must not throw.
    using Listener = std::function<void()>;

    AlsoShownLanguage() = default;
    // Waits for a read under way.
    ~AlsoShownLanguage();
    AlsoShownLanguage(const AlsoShownLanguage&) = delete;
    AlsoShownLanguage& operator=(const AlsoShownLanguage&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Starts reading `language` (see readAlsoShown) against the rows of
    // `reference` as they are now. A read under way is waited for and
    // dropped first. Until the new read is taken, the texts of the last one
    // stay shown when they are of the same language and `keepShown` (its
    // file read again, the rows unchanged), and none otherwise.
    void read(const std::filesystem::path& folder, std::string_view language, const TranslationTable& reference,
              const platform::IdentifierCollator& collator, const platform::TextCodec& referenceCodec,
              const std::optional<std::string>& userChoice, bool keepShown = false);
    // Shows no language; a read under way is waited for and dropped.
    void clear();

    // Takes the read that ended: its texts are the ones shown from now on.
    // False while it goes on, and when there is none to take; `error`, when
    // given, receives why the file could not be read, if it could not.
    bool take(std::optional<FileError>* error = nullptr);
    // Waits for the read under way, if any, and takes it.
    bool wait(std::optional<FileError>* error = nullptr);

    // The language shown or being read; empty for none.
    const std::string& language() const { return language_; }
    bool isReading() const { return reading_.valid(); }
    // Whether the texts shown are the language's (a read of it was taken).
    bool isShown() const { return !language_.empty() && shownLanguage_ == language_; }
    // The language file's text for a row of the reference; empty for a row
    // the file lacks, and while no read of the language was taken.
    std::string_view text(std::size_t row) const {
        return isShown() && row >= firstEntryRow ? shown_.texts.cell(TranslationColumn, row) : std::string_view();
    }
    // The file shown, the encoding it was read in, and what it was when read.
    const std::filesystem::path& path() const { return path_; }
    const FileEncoding& encoding() const { return shown_.encoding; }
    const platform::FileIdentity& identity() const { return shown_.identity; }

private:
    void stop();

    Listener listener_;
    std::string language_;
    std::filesystem::path path_;
    std::string shownLanguage_;
    AlsoShownColumn shown_;
    std::future<AlsoShownColumn> reading_;
    std::jthread thread_;  // last: joined before what it fills goes
};

}  // namespace torvel::data
