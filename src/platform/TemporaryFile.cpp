#include "platform/TemporaryFile.h"

#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvel::platform {

namespace {

constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t suffixLength = 6;  // as mkostemp's "XXXXXX"
// Between the file's name and the writer's process id: what makes the name
// this program's own. A hidden name with six letters after the file's name
// alone is what editors, rsync and users give their own files too.
constexpr std::string_view marker = ".torvel-save.";

std::atomic<bool> unnamedAllowed{true};

// ".French.txt.torvel-save.4711."
std::string namePrefix(const std::string& name) {
    return "." + name + std::string(marker) + std::to_string(::getpid()) + ".";
}

std::string randomSuffix() {
    thread_local std::mt19937_64 random(std::random_device{}());
    std::string suffix(suffixLength, 'x');
    for (char& c : suffix) c = nameLetters[random() % nameLetters.size()];
    return suffix;
}

// The writer's process id of a name this class gives for the file `name`
// (any file when empty), or 0 for any other name.
pid_t writerOf(std::string_view entry, std::string_view name) {
    if (!entry.starts_with('.')) return 0;
    const std::size_t at = entry.rfind(marker);
    if (at == std::string_view::npos || at < 2) return 0;
    if (!name.empty() && entry.substr(1, at - 1) != name) return 0;
    const std::string_view rest = entry.substr(at + marker.size());  // "4711.a1B2c3"
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 9 || rest.size() - dot - 1 != suffixLength) return 0;
    const std::string_view pid = rest.substr(0, dot), suffix = rest.substr(dot + 1);
    if (pid.find_first_not_of("0123456789") != std::string_view::npos ||
        suffix.find_first_not_of(nameLetters) != std::string_view::npos)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Whether the file `entry` of `dir`, named by a writer `writer`, is a
// leftover: a regular file whose writer is gone. Gone means both that no
// process has the id in its name (kill(pid, 0)) and that nobody holds the
// lock every writer takes on its file while it writes. Either alone could
// be wrong: a process id seen from another PID namespace (a container on the
// same folder) or another machine (a network file system) may be free here
// while its writer runs, and the lock is let go a moment before the rename
// that publishes the file. An age would be no proof: a save may wait long
// between its last write and its rename (a slow disk's fsync). A file still
// taken for a live writer's stays until a later look.
bool isLeftover(int dir, const char* entry, pid_t writer) {
    if (writer == ::getpid()) return false;
    if (::kill(writer, 0) == 0 || errno != ESRCH) return false;
    FileDescriptor fd(::openat(dir, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

// Gives the unnamed file open as `fd` the name `to`, never over an existing
// file. The /proc route needs no privilege; AT_EMPTY_PATH serves where /proc
// is not mounted.
int linkUnnamed(int fd, const std::string& to) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    if (error == EEXIST) return error;
    if (::linkat(fd, "", AT_FDCWD, to.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return error;
}

}  // namespace

TemporaryFile::~TemporaryFile() { discard(); }

void TemporaryFile::discard() {
    fd_.reset();
    if (!named_.empty()) ::unlink(named_.c_str());
    named_.clear();
}

void TemporaryFile::allowUnnamed(bool allowed) { unnamedAllowed = allowed; }

int TemporaryFile::create(const std::filesystem::path& folder, const std::string& name, mode_t mode) {
    discard();
    folder_ = folder;
    name_ = name;
    if (unnamedAllowed) {
        fd_.reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        // Locked too: it has a name for a moment before its rename.
        if (fd_) {
            (void)::flock(fd_.get(), LOCK_EX | LOCK_NB);
            return 0;
        }
        // EISDIR: a kernel without O_TMPFILE; EOPNOTSUPP: a file system without.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    std::string path = (folder / (namePrefix(name) + std::string(suffixLength, 'X'))).string();
    fd_.reset(::mkostemp(path.data(), O_CLOEXEC));
    if (!fd_) return errno;
    // Held until the file is closed, so no other process takes it for a
    // killed writer's leftover (see isLeftover). A file system without locks
    // still has the process id in the name.
    (void)::flock(fd_.get(), LOCK_EX | LOCK_NB);
    named_ = std::move(path);
    return 0;
}

int TemporaryFile::giveName(std::string& named) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = (folder_ / (namePrefix(name_) + randomSuffix())).string();
        const int error = linkUnnamed(fd_.get(), named);
        if (error != EEXIST) {
            if (error != 0) named.clear();
            return error;
        }
    }
    named.clear();
    return EEXIST;
}

int TemporaryFile::publish(const std::filesystem::path& to, Publish how) {
    int error = 0;
    if (named_.empty() && how == Publish::NoReplace) {
        // Linking never replaces: the name appears at once, complete.
        error = linkUnnamed(fd_.get(), to.string());
        if (error == 0 && fd_.close() != 0) {
            error = errno;
            ::unlink(to.c_str());
        }
        fd_.reset();
        return error;
    }
    // A name only now, for the rename that follows at once.
    if (named_.empty() && (error = giveName(named_)) != 0) return error;
    if (fd_.close() != 0) {
        error = errno;
        discard();
        return error;
    }
    const bool renamed = how == Publish::Replace ? ::rename(named_.c_str(), to.c_str()) == 0
                                                 : renameNoReplace(named_, to);
    if (!renamed) {
        error = errno;
        discard();
        return error;
    }
    named_.clear();
    return 0;
}

void TemporaryFile::removeLeftovers(const std::filesystem::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t writer = writerOf(entry->d_name, name);
        if (writer > 0 && isLeftover(::dirfd(dir), entry->d_name, writer)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace torvel::platform
