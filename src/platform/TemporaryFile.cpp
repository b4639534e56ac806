#include "platform/TemporaryFile.h"

#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>

namespace torvel::platform {

namespace {

constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t suffixLength = 6;  // as mkostemp's "XXXXXX"

std::atomic<bool> unnamedAllowed{true};

std::string namePrefix(const std::string& name) { return "." + name + "."; }

std::string randomSuffix() {
    thread_local std::mt19937_64 random(std::random_device{}());
    std::string suffix(suffixLength, 'x');
    for (char& c : suffix) c = nameLetters[random() % nameLetters.size()];
    return suffix;
}

bool isLeftoverName(std::string_view entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + suffixLength || !entry.starts_with(prefix)) return false;
    return entry.substr(prefix.size()).find_first_not_of(nameLetters) == std::string_view::npos;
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
        if (fd_) return 0;
        // EISDIR: a kernel without O_TMPFILE; EOPNOTSUPP: a file system without.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    std::string path = (folder / (namePrefix(name) + std::string(suffixLength, 'X'))).string();
    fd_.reset(::mkostemp(path.data(), O_CLOEXEC));
    if (!fd_) return errno;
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
    const std::string prefix = namePrefix(name);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isLeftoverName(entry->d_name, prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace torvel::platform
