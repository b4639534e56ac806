// The recovery journal of one language of one working folder: the unsaved
// edits of a session, kept in a file of their own so that a crash or a kill
// loses none of them. It holds the language file's identity as it was loaded
// and, per edited row, the row's identifier, which of the rows with that
// identifier it is, and the translation's bytes. It is replaced atomically,
// so a journal on disk is always a whole one.
//
// Layout (integers are unsigned LEB128, texts a length and their bytes):
//   "TORVEL RECOVERY 1\n" writtenAt folder language
//   exists size modified hash  count  { occurrence identifier text } * count
//   checksum of all that precedes, 8 bytes
#pragma once

#include "platform/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

class Workspace;

// Move-only: the entries point into `bytes`.
struct RecoveredEdits {
    RecoveredEdits() = default;
    RecoveredEdits(RecoveredEdits&&) = default;
    RecoveredEdits& operator=(RecoveredEdits&&) = default;
    RecoveredEdits(const RecoveredEdits&) = delete;
    RecoveredEdits& operator=(const RecoveredEdits&) = delete;

    struct Entry {
        std::string_view identifier;  // into bytes
        std::uint64_t occurrence = 0; // 0 for the first row with the identifier
        std::string_view text;        // into bytes
    };
    std::string bytes;               // the journal as read
    std::int64_t writtenAt = 0;      // seconds since the epoch
    std::string folder;
    std::string language;
    platform::FileIdentity file;     // the language file the edits were made on
    std::vector<Entry> entries;
};

struct RecoveryResult {
    std::size_t applied = 0;
    std::size_t unmatched = 0;  // identifiers the table no longer has
};

class RecoveryJournal {
public:
    // The journal of `language` in `folder`, kept in `stateFolder`.
    RecoveryJournal(std::filesystem::path stateFolder, const std::filesystem::path& folder,
                    std::string_view language);

    // "$XDG_STATE_HOME/torvel/recovery", or "~/.local/state/torvel/recovery"
    // when that is unset or not absolute; empty without a home.
    static std::filesystem::path defaultStateFolder();

    const std::filesystem::path& path() const { return path_; }

    // Writes the workspace's edited rows. Returns 0, or the errno that
    // stopped it; then the journal on disk is the one before.
    int write(const Workspace& workspace, std::int64_t writtenAt) const;
    // The journal, when there is a whole one for this folder and language.
    std::optional<RecoveredEdits> read() const;
    void remove() const;

    static std::string encode(const Workspace& workspace, std::int64_t writtenAt);
    static std::optional<RecoveredEdits> decode(std::string bytes);
    // Sets each entry's translation in the row the merge would give its
    // identifier and occurrence, as edits of the workspace.
    static RecoveryResult apply(const RecoveredEdits& edits, Workspace& workspace);

private:
    std::filesystem::path stateFolder_;
    std::filesystem::path folder_;
    std::string language_;
    std::filesystem::path path_;
};

}  // namespace torvel::data
