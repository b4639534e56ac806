/*
 * Tells from git who last changed a translation entry and whether it differs from HEAD, and pairs
 * each committed translation with the English text of the commit that last wrote it. Both tasks
 * blame the language file at HEAD and join git's line numbers to the parsed entries through
 * LineCommits. EntryHistoryCache::lookup keeps the repository, blame and parsed working file
 * between calls and renews each when its key changes. madeFromHistory keeps its last result for
 * the whole process, behind a mutex. Git failures become an error message in the first and null in
 * the second.
 */
#include "data/history/EntryHistory.h"

#include "data/files/FileFormat.h"
#include "data/words/Words.h"
#include "platform/AsciiFolding.h"
#include "platform/Files.h"
#include "platform/Git.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <system_error>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

// The history's words are in the interface's language (see Words.h).
std::string words(const char* text) {
    return translated("History", text);
}

std::string folded(std::string_view identifier) {
    std::string text(identifier);
    for (char& c : text) c = platform::foldAscii(c);
    return text;
}

// A language file's entries, by identifier, each with its text and the
// number git gives its line (counted by LF alone, from 1). The views point
// into the file's own bytes: made in place, never moved.
class ParsedFile {
public:
    struct Line {
        std::string_view text;
        std::size_t gitLine = 0;
    };

    ParsedFile() = default;
    explicit ParsedFile(std::string bytes) : bytes_(std::move(bytes)) { parse(); }
    // A copied or moved string may hold its bytes elsewhere, which would leave the views dangling.
    // With copying deleted there is no implicit move either, so the caches hold this class by
    // unique_ptr.
    ParsedFile(const ParsedFile&) = delete;
    ParsedFile& operator=(const ParsedFile&) = delete;

    const Line* find(std::string_view identifier) const {
        // The exact spelling wins. Otherwise folded_ names the first identifier seen with that
        // folding, as try_emplace in parse keeps it: after Ok and then OK, a search for ok gives
        // the line of Ok.
        if (const auto found = entries_.find(identifier); found != entries_.end()) return &found->second;
        const auto other = folded_.find(folded(identifier));
        return other == folded_.end() ? nullptr : &entries_.at(other->second);
    }
    const std::unordered_map<std::string_view, Line>& entries() const { return entries_; }

private:
    // A later line naming an identifier wins, as it does in a load.
    void parse() {
        const std::vector<std::string_view> lines = splitLines(bytes_);
        const std::optional<std::size_t> body = bodyStart(lines);
        if (!body) return;
        entries_.reserve(lines.size() - *body);
        std::size_t counted = 0;  // bytes looked at for LFs
        std::size_t gitLine = 1;
        for (std::size_t index = *body; index < lines.size(); ++index) {
            const std::size_t start = static_cast<std::size_t>(lines[index].data() - bytes_.data());
            // The index in lines need not agree with git's count, so LFs are counted here. The
            // scan goes on from where the last line left it, so no byte is looked at twice; a body
            // whose first line follows two LFs starts at 3.
            for (; counted < start; ++counted)
                if (bytes_[counted] == '\n') ++gitLine;
            const Entry entry = splitEntry(lines[index]);
            if (entry.identifier.empty()) continue;
            entries_.insert_or_assign(entry.identifier, Line{entry.text, gitLine});
            folded_.try_emplace(folded(entry.identifier), entry.identifier);
        }
    }

    std::string bytes_;
    std::unordered_map<std::string_view, Line> entries_;
    std::unordered_map<std::string, std::string_view> folded_;
};

// The commit of each line, by git's line number less one, as an index into
// `commits`.
struct LineCommits {
    std::vector<std::uint32_t> ofLine;
    std::vector<platform::CommitId> commits;
    static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

    explicit LineCommits(const std::vector<platform::BlameRun>& runs) {
        std::unordered_map<std::string_view, std::uint32_t> numbers;
        for (const platform::BlameRun& run : runs) {
            // A commit seen for the first time takes the next free number: runs of commits A, B
            // and A leave A and B in commits and give the numbers 0, 1 and 0.
            const auto [slot, added] = numbers.try_emplace(run.commit, static_cast<std::uint32_t>(commits.size()));
            if (added) commits.push_back(run.commit);
            if (ofLine.size() < run.firstLine - 1 + run.lines) ofLine.resize(run.firstLine - 1 + run.lines, none);
            for (std::size_t line = 0; line < run.lines; ++line) ofLine[run.firstLine - 1 + line] = slot->second;
        }
    }
    std::uint32_t of(std::size_t gitLine) const {
        // A line number of 0 wraps to the largest value and so gives none.
        return gitLine - 1 < ofLine.size() ? ofLine[gitLine - 1] : none;
    }
};

std::optional<std::string> pathIn(const platform::GitRepository& repository, const fs::path& file) {
    return repository.pathInRepository(file);
}

}  // namespace

std::string LastChange::date() const {
    // Shifting the time and then reading it as UTC gives the date in the commit's own zone, not
    // the reader's: 23:30 UTC with an offset of 60 minutes falls on the next day.
    const std::time_t local = static_cast<std::time_t>(time + std::int64_t{offsetMinutes} * 60);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

std::string lastChangeWords(const EntryHistory& entry) {
    if (!entry.lastChange) return words(TORVEL_TRANSLATE_NOOP("History", "Never committed"));
    const LastChange& change = *entry.lastChange;
    if (change.subject.empty())
        return fill(words(TORVEL_TRANSLATE_NOOP("History", "Last changed by %1 on %2")), {change.author, change.date()});
    return fill(words(TORVEL_TRANSLATE_NOOP("History", "Last changed by %1 on %2: %3")),
                {change.author, change.date(), change.subject});
}

std::string changedSinceCommitWords() {
    return words(TORVEL_TRANSLATE_NOOP("History", "Changed since the last commit"));
}

// The blame of the language file at one HEAD, and the facts of the commits
// asked for so far.
struct EntryHistoryCache::Blamed {
    std::string path;
    std::optional<platform::CommitId> head;
    std::unique_ptr<ParsedFile> committed;  // null: HEAD has no such file
    std::unique_ptr<LineCommits> lines;
    std::map<std::uint32_t, LastChange> facts;
};

// The working tree's file, as it was at its size and time.
struct EntryHistoryCache::Working {
    fs::path path;
    bool exists = false;
    fs::file_time_type time;
    std::uintmax_t size = 0;
    std::unique_ptr<ParsedFile> file;
};

EntryHistoryCache::EntryHistoryCache() = default;
EntryHistoryCache::~EntryHistoryCache() = default;

void EntryHistoryCache::openRepository(const fs::path& folder) {
    if (discovered_ && folder == folder_) return;
    blamed_.reset();
    working_.reset();
    repository_.reset();
    // Stays false until discover returns, so if that throws, the next call tries again. A folder
    // without a repository is remembered as well, and not looked into again until another folder
    // has been asked for.
    discovered_ = false;
    folder_ = folder;
    if (auto found = platform::GitRepository::discover(folder))
        repository_ = std::make_unique<platform::GitRepository>(std::move(*found));
    discovered_ = true;
}

// Each kept part is checked against its key: the repository by folder, the blame by path and HEAD,
// the parsed file by path, time and size. Outside a repository the answer comes back with no entry
// and no error.
HistoryAnswer EntryHistoryCache::lookup(const fs::path& folder, std::string_view language,
                                        std::string_view identifier) {
    HistoryAnswer answer;
    const std::string name = languageFileName(language);
    const fs::path file = folder / name;
    try {
        openRepository(folder);
        if (!repository_) return answer;
        const std::optional<std::string> path = pathIn(*repository_, file);
        if (!path) return answer;
        answer.inRepository = true;

        const std::optional<platform::CommitId> head = repository_->head();
        if (!blamed_ || blamed_->path != *path || blamed_->head != head) {
            // Filled aside and put in place when complete, so a blame that throws leaves no
            // half-filled one behind. With no HEAD, or no such file in it, committed stays null,
            // and that result is kept too.
            auto blamed = std::make_unique<Blamed>();
            blamed->path = *path;
            blamed->head = head;
            if (head)
                if (auto bytes = repository_->fileAt(*head, *path)) {
                    blamed->committed = std::make_unique<ParsedFile>(std::move(*bytes));
                    blamed->lines = std::make_unique<LineCommits>(repository_->blame(*path, *head));
                }
            blamed_ = std::move(blamed);
        }

        std::error_code error;
        // Taken before the file is read, so a later write that changes the time or size makes the
        // next call read again.
        const fs::file_time_type time = fs::last_write_time(file, error);
        const bool exists = !error;
        const std::uintmax_t size = exists ? fs::file_size(file, error) : 0;
        if (!working_ || working_->path != file || working_->exists != exists || working_->time != time ||
            working_->size != size) {
            auto working = std::make_unique<Working>();
            working->path = file;
            working->exists = exists;
            working->time = time;
            working->size = size;
            platform::FileContents contents = platform::readWholeFile(file);
            // A file that cannot be read is parsed as no bytes, so the pointer can be used below
            // without a test.
            working->file = std::make_unique<ParsedFile>(
                contents.status == platform::ReadStatus::Ok ? std::move(contents.bytes) : std::string());
            working_ = std::move(working);
        }

        EntryHistory entry;
        const ParsedFile::Line* committed = blamed_->committed ? blamed_->committed->find(identifier) : nullptr;
        const ParsedFile::Line* working = working_->file->find(identifier);
        if (committed) {
            const std::uint32_t number = blamed_->lines->of(committed->gitLine);
            if (number != LineCommits::none) {
                auto known = blamed_->facts.find(number);
                if (known == blamed_->facts.end()) {
                    const platform::CommitFacts facts = repository_->commit(blamed_->lines->commits[number]);
                    known = blamed_->facts
                                .emplace(number, LastChange{facts.id, facts.author, facts.time, facts.offsetMinutes,
                                                            facts.subject})
                                .first;
                }
                entry.lastChange = known->second;
            }
        }
        // With both present the texts decide. With one alone the entry was added or removed since
        // HEAD, which counts as changed; with neither it is unchanged.
        entry.changedSinceCommit = committed && working ? committed->text != working->text : committed || working;
        answer.entry = std::move(entry);
    } catch (const platform::GitError& failure) {
        answer.error = fill(words(TORVEL_TRANSLATE_NOOP("History", "The history of %1 cannot be read: %2.")),
                            {name, failure.what()});
        // The blame is dropped so that the next call starts it afresh; the working file did not
        // come from git and is kept.
        blamed_.reset();
    } catch (const std::bad_alloc&) {
        answer.error = fill(words(TORVEL_TRANSLATE_NOOP("History", "The history of %1 cannot be read: out of memory.")),
                            {name});
        blamed_.reset();
        working_.reset();
    }
    return answer;
}

const MadeFromHistory::Line* MadeFromHistory::find(std::string_view identifier) const {
    if (const auto found = lines_.find(std::string(identifier)); found != lines_.end()) return &found->second;
    const auto other = folded_.find(folded(identifier));
    return other == folded_.end() ? nullptr : &lines_.at(other->second);
}

void MadeFromHistory::add(std::string identifier, Line line) {
    // Comes first because the next statement moves the identifier away.
    folded_.try_emplace(folded(identifier), identifier);
    lines_.insert_or_assign(std::move(identifier), std::move(line));
}

namespace {

// The last answer of madeFromHistory, by repository, files and HEAD.
std::mutex lastMadeMutex;
// Guarded by lastMadeMutex and set together with lastMade. A key built by madeFromHistory holds
// NULs, so it cannot equal the empty string held before the first answer.
std::string lastMadeKey;
std::shared_ptr<const MadeFromHistory> lastMade;

// Whether the file has more than `limit` lines, read a piece at a time so
// that a large file costs no copy of itself; false when it cannot be read.
bool hasMoreLinesThan(const fs::path& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> piece(1 << 16);
    std::size_t lines = 0;
    while (file) {
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        // The last read ends short and fails the stream, but gcount still tells its bytes, so they
        // are counted before the loop ends. With a limit of 3, the fourth LF gives true.
        const auto got = static_cast<std::size_t>(file.gcount());
        lines += static_cast<std::size_t>(std::count(piece.data(), piece.data() + got, '\n'));
        if (lines > limit) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<const MadeFromHistory> madeFromHistory(const fs::path& folder, std::string_view language) {
    try {
        // Outside a repository the file is not even opened: this runs while
        // the load holds the same file in memory.
        const std::optional<platform::GitRepository> repository = platform::GitRepository::discover(folder);
        if (!repository) return nullptr;
        // The limit is tested on the working file, before any committed version is read or blamed.
        if (hasMoreLinesThan(folder / languageFileName(language), historyLineLimit)) return nullptr;
        const std::optional<std::string> path = pathIn(*repository, folder / languageFileName(language));
        const std::optional<std::string> englishPath = pathIn(*repository, folder / referenceFileName);
        if (!path || !englishPath) return nullptr;
        const std::optional<platform::CommitId> head = repository->head();
        if (!head) return nullptr;
        // A path cannot hold a NUL, so with NULs between the parts two different sets of parts
        // cannot run together into one key. The HEAD id makes a new commit miss the kept answer.
        const std::string key =
            repository->workdir().string() + '\0' + *path + '\0' + *englishPath + '\0' + *head;
        {
            // Held for the comparison alone and not during the git work, so two threads may make
            // the same answer; the later one is then kept.
            const std::lock_guard lock(lastMadeMutex);
            if (lastMadeKey == key) return lastMade;
        }
        std::optional<std::string> bytes = repository->fileAt(*head, *path);
        if (!bytes) return nullptr;
        // The blame numbers the lines of this committed version, not of the working file. ofCommit
        // holds views and pointers into it, so it must outlive the loops below.
        const ParsedFile committed(std::move(*bytes));
        const LineCommits lines(repository->blame(*path, *head));

        // The entries of each commit, and the commits of each version of
        // English.txt: each version is read once, whichever commits hold it.
        std::vector<std::vector<std::pair<std::string_view, const ParsedFile::Line*>>> ofCommit(lines.commits.size());
        auto shared = std::make_shared<MadeFromHistory>();
        MadeFromHistory& made = *shared;
        for (const auto& [identifier, line] : committed.entries()) {
            const std::uint32_t number = lines.of(line.gitLine);
            if (number == LineCommits::none) made.add(std::string(identifier), {std::string(line.text), std::nullopt});
            else ofCommit[number].emplace_back(identifier, &line);
        }
        std::map<std::string, std::vector<std::uint32_t>> ofVersion;  // blob id -> commits
        for (std::uint32_t number = 0; number < lines.commits.size(); ++number) {
            // A commit whose lines name no entry, or were all overridden by later ones, needs no
            // English text.
            if (ofCommit[number].empty()) continue;
            const std::optional<std::string> blob = repository->blobAt(lines.commits[number], *englishPath);
            // Commits without the English file share the empty key, for which nothing is read
            // below.
            ofVersion[blob.value_or(std::string())].push_back(number);
        }
        for (const auto& [blob, commits] : ofVersion) {
            std::optional<std::string> english;
            // One blob id means the same bytes, so any of its commits will do: if commits 0, 2 and
            // 5 share one, it is read through 0 alone.
            if (!blob.empty()) english = repository->fileAt(lines.commits[commits.front()], *englishPath);
            const ParsedFile then(english.value_or(std::string()));
            for (const std::uint32_t number : commits)
                for (const auto& [identifier, line] : ofCommit[number]) {
                    const ParsedFile::Line* source = then.find(identifier);
                    made.add(std::string(identifier),
                             {std::string(line->text),
                              source ? std::optional<std::string>(source->text) : std::nullopt});
                }
        }
        const std::lock_guard lock(lastMadeMutex);
        // Stored when complete; a null from an earlier return is not kept, so the next call tries
        // again.
        lastMadeKey = key;
        lastMade = shared;
        return shared;
    } catch (const platform::GitError&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace torvel::data
