/*
 * Answers questions about a git repository by calling libgit2 and copying each answer into plain
 * strings and structs, so nothing returned points into libgit2's memory. discover() comes first:
 * it sets the library up, opens the repository and fixes the top folder that pathInRepository()
 * measures against. The paths that function gives are the form blame(), fileAt() and blobAt() look
 * up, the last two through entryAt(). An expected absence comes back as an empty optional, while
 * other libgit2 errors go through fail() and leave as GitError.
 */
#include "platform/Git.h"

#include <git2.h>

#include <system_error>

namespace torvel::platform {

namespace fs = std::filesystem;

namespace {

// libgit2 keeps global state (its allocator, thread-local errors) that must
// be set up once before any call; it stays until the process ends.
void initialise() {
    // The initialiser of a function-local static runs once even when several threads arrive
    // together, so later calls cost only a check.
    static const int once = git_libgit2_init();
    (void)once;
}

// "cannot blame French.txt: object not found"
[[noreturn]] void fail(const std::string& what, int code) {
    // The error text belongs to libgit2 and a later call may replace it, so it is copied before
    // anything else is called. Without a text, code -3 gives "libgit2 error -3".
    const git_error* error = git_error_last();
    std::string reason = error && error->message ? error->message : "libgit2 error " + std::to_string(code);
    throw GitError(what + ": " + reason);
}

// Frees a libgit2 handle on every way out of a scope, including the throw in fail(). Calls fill
// `handle` through its address; one left null is not released, and copying is barred because two
// owners would free the same object twice.
template <class T, void (*Release)(T*)>
struct Owned {
    T* handle = nullptr;
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (handle) Release(handle);
    }
};
using Commit = Owned<git_commit, git_commit_free>;
using Tree = Owned<git_tree, git_tree_free>;
using TreeEntry = Owned<git_tree_entry, git_tree_entry_free>;
using Blob = Owned<git_blob, git_blob_free>;
using Blame = Owned<git_blame, git_blame_free>;

git_oid oidOf(const CommitId& id) {
    git_oid oid;
    if (const int code = git_oid_fromstrn(&oid, id.data(), id.size())) fail("not a commit id \"" + id + "\"", code);
    return oid;
}

std::string hexOf(const git_oid& oid) {
    // The extra char holds the terminating NUL; without it git_oid_tostr would cut off the last
    // digit.
    char hex[GIT_OID_HEXSZ + 1];
    git_oid_tostr(hex, sizeof hex, &oid);
    return hex;
}

// The tree entry of `path` at `commit`; false when the commit has none.
bool entryAt(git_repository* repository, const CommitId& id, const std::string& path, TreeEntry& entry) {
    const git_oid oid = oidOf(id);
    Commit commit;
    if (const int code = git_commit_lookup(&commit.handle, repository, &oid)) fail("cannot read commit " + id, code);
    Tree tree;
    if (const int code = git_commit_tree(&tree.handle, commit.handle))
        fail("cannot read the files of commit " + id, code);
    // The path may run through subfolders. The entry found is the caller's own copy, so it stays
    // valid when `tree` and `commit` are freed on return.
    const int code = git_tree_entry_bypath(&entry.handle, tree.handle, path.c_str());
    if (code == GIT_ENOTFOUND) return false;
    if (code) fail("cannot find " + path + " in commit " + id, code);
    // A folder or a submodule can have an entry at this path too, but neither has file bytes, so
    // both count as no such file.
    return git_tree_entry_type(entry.handle) == GIT_OBJECT_BLOB;
}

}  // namespace

void GitRepository::Free::operator()(git_repository* repository) const { git_repository_free(repository); }

GitRepository::GitRepository(std::unique_ptr<git_repository, Free> repository, fs::path workdir)
    : repository_(std::move(repository)), workdir_(std::move(workdir)) {}

GitRepository::~GitRepository() = default;

std::optional<GitRepository> GitRepository::discover(const fs::path& folder) {
    initialise();
    git_repository* opened = nullptr;
    const int code = git_repository_open_ext(&opened, folder.c_str(), 0, nullptr);
    if (code == GIT_ENOTFOUND) return std::nullopt;
    if (code) fail("cannot open the git repository of " + folder.string(), code);
    // Owned from here on, so the return for a bare repository below closes it as well.
    std::unique_ptr<git_repository, Free> repository(opened);
    const char* workdir = git_repository_workdir(opened);
    if (!workdir) return std::nullopt;
    std::error_code error;
    // Links are resolved here because pathInRepository() compares paths purely as text, against a
    // folder it has resolved the same way.
    fs::path top = fs::weakly_canonical(workdir, error);
    if (error) top = workdir;
    return GitRepository(std::move(repository), std::move(top));
}

std::optional<std::string> GitRepository::pathInRepository(const fs::path& file) const {
    // The folder resolved, not the file: git keeps a link at its own path.
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(file.parent_path(), error) / file.filename();
    if (error) return std::nullopt;
    const fs::path relative = canonical.lexically_relative(workdir_);
    // With the top folder /w/repo, /w/repo/po/a.txt gives "po/a.txt", while /w/other/a.txt gives
    // "../other/a.txt" and is turned away.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.generic_string();
}

std::optional<CommitId> GitRepository::head() const {
    git_oid oid;
    const int code = git_reference_name_to_id(&oid, repository_.get(), "HEAD");
    if (code == GIT_ENOTFOUND || code == GIT_EUNBORNBRANCH) return std::nullopt;
    if (code) fail("cannot read HEAD of the repository at " + workdir_.string(), code);
    return hexOf(oid);
}

std::vector<BlameRun> GitRepository::blame(const std::string& path, const CommitId& commit) const {
    git_blame_options options;
    git_blame_options_init(&options, GIT_BLAME_OPTIONS_VERSION);
    // Blame starts from this commit instead of whatever HEAD is at the time of the call.
    options.newest_commit = oidOf(commit);
    Blame blame;
    if (const int code = git_blame_file(&blame.handle, repository_.get(), path.c_str(), &options))
        fail("cannot blame " + path, code);
    std::vector<BlameRun> runs;
    const std::uint32_t count = git_blame_get_hunk_count(blame.handle);
    runs.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        // The hunk belongs to `blame` and goes with it, hence the copy into a run of its own.
        const git_blame_hunk* hunk = git_blame_get_hunk_byindex(blame.handle, index);
        runs.push_back({hunk->final_start_line_number, hunk->lines_in_hunk, hexOf(hunk->final_commit_id)});
    }
    return runs;
}

std::optional<std::string> GitRepository::fileAt(const CommitId& commit, const std::string& path) const {
    TreeEntry entry;
    if (!entryAt(repository_.get(), commit, path, entry)) return std::nullopt;
    Blob blob;
    if (const int code = git_blob_lookup(&blob.handle, repository_.get(), git_tree_entry_id(entry.handle)))
        fail("cannot read " + path + " of commit " + commit, code);
    const auto* bytes = static_cast<const char*>(git_blob_rawcontent(blob.handle));
    // Built from pointer and size, so NUL bytes in the file are kept.
    return std::string(bytes, static_cast<std::size_t>(git_blob_rawsize(blob.handle)));
}

std::optional<std::string> GitRepository::blobAt(const CommitId& commit, const std::string& path) const {
    TreeEntry entry;
    if (!entryAt(repository_.get(), commit, path, entry)) return std::nullopt;
    // The id stands in the tree entry itself, so the blob is never loaded.
    return hexOf(*git_tree_entry_id(entry.handle));
}

CommitFacts GitRepository::commit(const CommitId& id) const {
    const git_oid oid = oidOf(id);
    Commit commit;
    if (const int code = git_commit_lookup(&commit.handle, repository_.get(), &oid))
        fail("cannot read commit " + id, code);
    CommitFacts facts;
    facts.id = id;
    if (const git_signature* author = git_commit_author(commit.handle)) {
        facts.author = author->name ? author->name : "";
        facts.time = author->when.time;
        // In minutes: 120 is two hours east of UTC.
        facts.offsetMinutes = author->when.offset;
    }
    if (const char* summary = git_commit_summary(commit.handle)) facts.subject = summary;
    return facts;
}

}  // namespace torvel::platform
