// The recovery journal of one window's unsaved edits to one language of one
// working folder, kept in a file of their own so that a crash or a kill
// loses none of them. It holds the folder's identity, the language file's
// identity as it was loaded, the encoding the texts were typed in (and
// whether a conversion into it is unsaved) and, per edited or accepted row,
// the row's identifier, which of the rows with that identifier it is, and
// the translation's bytes. It is replaced atomically, so a journal on disk
// is always a whole one.
//
// Each window writes a journal of its own (the session part of the name) and
// holds a lock on it while it lives: a journal nobody holds was left by a
// window that is gone, and only such a one is offered to another window.
//
// Layout (integers are unsigned LEB128, texts a length and their bytes):
//   "TORVEL RECOVERY 2\n" writtenAt folder device inode born language
//   exists size modified hash  encoding converted  count
//   { occurrence identifier text flags [englishHash if accepted or up to date] } * count
//   checksum of all that precedes, 8 bytes
// Version 1 (still read) had neither device, inode, born, encoding,
// converted, flags nor englishHash, and named the folder as it was typed.
#pragma once

#include "platform/FileDescriptor.h"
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

// Which folder a journal belongs to: see platform::FolderIdentity.
using platform::FolderIdentity;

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
        std::string_view text;        // into bytes, in `encoding`, or UTF-8 when textIsUtf8
        bool textIsUtf8 = false;      // typed text the encoding could not hold
        bool accepted = false;        // accepted as it is, with this English text:
        bool upToDate = false;        // or made from it
        std::uint64_t englishHash = 0;
    };
    std::string bytes;               // the journal as read
    unsigned version = 0;
    std::int64_t writtenAt = 0;      // seconds since the epoch
    std::string folder;
    FolderIdentity folderIdentity;   // version 1: the path alone
    std::string language;
    platform::FileIdentity file;     // the language file the edits were made on
    std::string encoding;            // empty (version 1): the language file's own
    bool converted = false;          // the translations were converted into `encoding`, unsaved
    std::vector<Entry> entries;
};

struct RecoveryResult {
    std::size_t applied = 0;
    std::size_t unmatched = 0;     // identifiers the table no longer has
    std::size_t unencodable = 0;   // texts the language file's encoding cannot hold
    std::string firstUnencodable;  // the identifier of the first of them
    char32_t unencodableCharacter = 0;
    bool conversionRefused = false;  // the unsaved conversion could not be done again
};

// A journal that a window which is gone left behind, locked while this
// lives, so that no other window takes it meanwhile.
struct LeftJournal {
    std::filesystem::path path;
    RecoveredEdits edits;
    platform::FileDescriptor lock;

    void remove();
};

class RecoveryJournal {
public:
    // The journal of one window (`session`) for `language` in `folder`,
    // kept in `stateFolder`.
    RecoveryJournal(std::filesystem::path stateFolder, const std::filesystem::path& folder,
                    std::string_view language, std::string session);
    RecoveryJournal(RecoveryJournal&&) = default;
    RecoveryJournal& operator=(RecoveryJournal&&) = default;

    // A name for a window's journals that no other window has: the process
    // and a random part.
    static std::string newSession();

    // "$XDG_STATE_HOME/torvel/recovery", or "~/.local/state/torvel/recovery"
    // when that is unset or not absolute; empty without a home.
    static std::filesystem::path defaultStateFolder();

    const std::filesystem::path& path() const { return path_; }
    const std::string& language() const { return language_; }
    const FolderIdentity& folder() const { return folder_; }

    // Writes the workspace's edited and accepted rows, readable by the owner
    // alone, and keeps the new journal locked. Returns 0, or the errno that
    // stopped it; then the journal on disk is the one before.
    int write(const Workspace& workspace, std::int64_t writtenAt);
    // This window's journal, when there is a whole one.
    std::optional<RecoveredEdits> read() const;
    void remove();

    // The journals of `language` in `folder` that no living window holds:
    // those of every window that is gone, and the one an earlier version of
    // the program kept for the folder's path. Each is locked until dropped.
    static std::vector<LeftJournal> findLeft(const std::filesystem::path& stateFolder,
                                             const std::filesystem::path& folder, std::string_view language);

    // The folder is named as `folder` identifies it, or as the workspace's
    // folder does now.
    static std::string encode(const Workspace& workspace, std::int64_t writtenAt,
                              const FolderIdentity* folder = nullptr);
    static std::optional<RecoveredEdits> decode(std::string bytes);
    // Puts the edits back as the user made them: the unsaved conversion
    // first, then each text through the same entry point as a typed one (so
    // a text the file's encoding cannot hold is treated as when typed), into
    // the row the merge would give its identifier and occurrence, then the
    // acceptances of rows whose English text is still the one accepted.
    static RecoveryResult apply(const RecoveredEdits& edits, Workspace& workspace);

private:
    std::filesystem::path stateFolder_;
    FolderIdentity folder_;
    std::string language_;
    std::filesystem::path path_;
    platform::FileDescriptor lock_;  // the journal written last
};

}  // namespace torvel::data
