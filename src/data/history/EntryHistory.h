// What git knows of a language file's entries: who last changed an entry's
// line, when and why (the blame of the file as HEAD has it), whether the
// working tree's text of the entry differs from HEAD's, and, for a language
// with no record yet, the English text each committed translation was made
// from (English.txt at the commit that last changed the translation's line).
// Outside a repository there is no answer, and nothing is said.
//
// Entries are found by identifier: its very bytes, else letter case aside
// (ASCII letters) as a language file's line would name it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvel::platform { class GitRepository; }

namespace torvel::data {

// The commit that last changed an entry's line.
struct LastChange {
    std::string commit;  // 40 hex digits
    std::string author;  // as git keeps it: UTF-8 as a rule
    std::int64_t time = 0;  // the author's time, seconds since the epoch
    int offsetMinutes = 0;  // the author's time zone, east of UTC
    std::string subject;    // the first line of its message
    // "2026-12-01", the day in the author's time zone.
    std::string date() const;
};

struct EntryHistory {
    // None when HEAD has no line for the entry: it was never committed.
    std::optional<LastChange> lastChange;
    // The working tree's text of the entry differs from HEAD's, or only one
    // of them has a line for it.
    bool changedSinceCommit = false;
};

// The words both front ends show, in UTF-8 and the interface's language
// (English in `torvel`, see Words.h): "Last changed by Ann Smith on
// 2026-12-01: Fix menu texts", or "Never committed" for an entry HEAD lacks.
std::string lastChangeWords(const EntryHistory& entry);
// "Changed since the last commit".
std::string changedSinceCommitWords();

struct HistoryAnswer {
    bool inRepository = false;
    // When in a repository and its history could be read.
    std::optional<EntryHistory> entry;
    // Why it could not be read, in words: "The history of French.txt cannot
    // be read: …".
    std::string error;
};

// Answers for the entries of one language file at a time, keeping what it
// read: the blame of the file until HEAD or the file's place changes, the
// working tree's file until its size or time changes, so that a second
// lookup reads only HEAD and the file's status. One thread at a time.
class EntryHistoryCache {
public:
    EntryHistoryCache();
    ~EntryHistoryCache();
    EntryHistoryCache(const EntryHistoryCache&) = delete;
    EntryHistoryCache& operator=(const EntryHistoryCache&) = delete;

    // The entry `identifier` (bytes of English.txt) of `language`'s file in
    // `folder`.
    HistoryAnswer lookup(const std::filesystem::path& folder, std::string_view language, std::string_view identifier);

private:
    struct Blamed;
    struct Working;
    void openRepository(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    bool discovered_ = false;
    std::unique_ptr<platform::GitRepository> repository_;
    std::unique_ptr<Blamed> blamed_;
    std::unique_ptr<Working> working_;
};

// For each entry of the language file as HEAD has it, its translation there
// and the English text it was made from: that of English.txt beside it at
// the commit that last changed the entry's line (none when English.txt then
// had no such entry). Costs one blame of the file and one read of
// English.txt for each of its versions those commits hold.
class MadeFromHistory {
public:
    struct Line {
        std::string translation;
        std::optional<std::string> english;
    };
    const Line* find(std::string_view identifier) const;
    std::size_t size() const { return lines_.size(); }

    void add(std::string identifier, Line line);

private:
    std::unordered_map<std::string, Line> lines_;
    std::unordered_map<std::string, std::string> folded_;  // folded identifier -> identifier
};

// None outside a repository, before the first commit, when HEAD has no such
// file, or when the history cannot be read: a language with no record then
// has its translations made from today's English, as without git. The
// answer depends on HEAD alone, so the last one is kept for the process
// and handed out again while HEAD stays: a reload costs no second blame.
// None too for a file of more than historyLineLimit lines (in the working
// tree): a blame grows
// with the lines times the commits, and a load waits for it, so a large
// catalog loads at the speed of the disk and its translations are taken to
// be made from today's English, as without git.
// Safe to call from several threads at once.
inline constexpr std::size_t historyLineLimit = 100'000;
std::shared_ptr<const MadeFromHistory> madeFromHistory(const std::filesystem::path& folder,
                                                       std::string_view language);

}  // namespace torvel::data
