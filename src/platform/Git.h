// What the program reads of a git repository, through libgit2: the
// repository a folder lies in, its HEAD, one file's blame at HEAD, a file's
// bytes at a commit and a commit's author and subject. Each handle is RAII;
// a repository is used by one thread at a time (libgit2's rule).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct git_repository;

namespace torvel::platform {

// What libgit2 said when a call failed, with what was being done:
// "cannot blame po/French.txt: object not found".
class GitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A commit's object id in 40 hex digits.
using CommitId = std::string;

// Who made a commit, when, and its subject (the first paragraph of its
// message, on one line).
struct CommitFacts {
    CommitId id;
    std::string author;  // as git keeps it: UTF-8 as a rule
    std::int64_t time = 0;  // the author's time, seconds since the epoch
    int offsetMinutes = 0;  // the author's time zone, east of UTC
    std::string subject;
};

// A run of lines of the blamed file that one commit last changed; lines
// count from 1, as git numbers them (a line ends at LF).
struct BlameRun {
    std::size_t firstLine = 0;
    std::size_t lines = 0;
    CommitId commit;
};

class GitRepository {
public:
    // The repository `folder` lies in, searched upwards as git does; none
    // when there is none (or it is bare: no file of it is a working file).
    // Throws GitError when there is one that cannot be opened.
    static std::optional<GitRepository> discover(const std::filesystem::path& folder);

    GitRepository(GitRepository&&) noexcept = default;
    GitRepository& operator=(GitRepository&&) noexcept = default;
    ~GitRepository();

    // The working tree's top folder.
    const std::filesystem::path& workdir() const { return workdir_; }
    // `file`'s path inside the repository, '/' between names, its folder
    // resolved (a link of the file itself is the link's path); none when
    // it lies outside the working tree.
    std::optional<std::string> pathInRepository(const std::filesystem::path& file) const;

    // HEAD's commit; none before the first commit.
    std::optional<CommitId> head() const;
    // The lines of `path` (inside the repository) at `commit` and the commit
    // that last changed each, in line order.
    std::vector<BlameRun> blame(const std::string& path, const CommitId& commit) const;
    // The bytes of `path` at `commit`; none when the commit has no such file.
    std::optional<std::string> fileAt(const CommitId& commit, const std::string& path) const;
    // The id of the blob `path` has at `commit` (files with the same bytes
    // share one); none when the commit has no such file.
    std::optional<std::string> blobAt(const CommitId& commit, const std::string& path) const;
    CommitFacts commit(const CommitId& id) const;

private:
    struct Free {
        void operator()(git_repository* repository) const;
    };
    GitRepository(std::unique_ptr<git_repository, Free> repository, std::filesystem::path workdir);

    std::unique_ptr<git_repository, Free> repository_;
    std::filesystem::path workdir_;
};

}  // namespace torvel::platform
