#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace torvel::platform {

namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and reports the result (a delayed write error shows here).
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    auto parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A file or folder without any write permission bit is read-only, also for
// root, who could otherwise write it anyway.
bool isReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

mode_t defaultFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileContents readWholeFile(const std::filesystem::path& path) {
    FileContents result;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        result.error = errno;
        result.status = (errno == ENOENT) ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end, whatever the size said: the file may grow or shrink
    // while it is read.
    char buffer[1 << 16];
    for (;;) {
        std::size_t room = result.bytes.capacity() - result.bytes.size();
        if (room >= sizeof buffer) {
            std::size_t old = result.bytes.size();
            result.bytes.resize(result.bytes.capacity());
            ssize_t n = ::read(fd.get(), result.bytes.data() + old, room);
            result.bytes.resize(old + (n > 0 ? static_cast<std::size_t>(n) : 0));
            if (n > 0) continue;
            if (n == 0) break;
        } else {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n > 0) {
                result.bytes.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0) break;
        }
        if (errno == EINTR) continue;
        result.error = errno;
        result.status = ReadStatus::Failed;
        result.bytes.clear();
        result.bytes.shrink_to_fit();
        return result;
    }
    return result;
}

std::string systemErrorText(int error) {
    std::string text = std::strerror(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    return text;
}

bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 1 /* RENAME_NOREPLACE */) == 0)
        return true;
    if (errno != ENOSYS && errno != EINVAL) return false;
#endif
    // No renameat2 here: a new link fails on an existing target, as the
    // rename must.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

bool linkOrCopyNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EEXIST || errno == ENOENT) return false;
    // A file system without hard links: copy, never over an existing file.
    FileContents contents = readWholeFile(from);
    if (contents.status != ReadStatus::Ok) return false;
    struct stat st {};
    mode_t mode = (::stat(from.c_str(), &st) == 0) ? (st.st_mode & 07777) : defaultFileMode();
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!out) return false;
    int error = 0;
    bool ok = writeAll(out.get(), contents.bytes, error) && ::fsync(out.get()) == 0;
    ok = (out.close() == 0) && ok;
    if (!ok) ::unlink(to.c_str());
    return ok;
}

ReplaceResult replaceFile(const std::filesystem::path& path, std::string_view bytes,
                          const std::filesystem::path* backup) {
    using Status = ReplaceResult::Status;
    const std::filesystem::path folder = folderOf(path);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return {Status::CannotCreate, EISDIR};
        if (isReadOnly(old) || ::access(path.c_str(), W_OK) != 0)
            return {Status::CannotCreate, EACCES};
    } else if (errno != ENOENT) {
        return {Status::CannotCreate, errno};
    }
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) return {Status::CannotCreate, errno};
    if (isReadOnly(dir)) return {Status::CannotCreate, EACCES};

    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd) return {Status::CannotCreate, errno};
    auto fail = [&](Status status, int error) {
        fd.reset();
        ::unlink(temp.c_str());
        return ReplaceResult{status, error};
    };

    const mode_t mode = exists ? (old.st_mode & 07777) : defaultFileMode();
    if (::fchmod(fd.get(), mode) != 0) return fail(Status::CannotCreate, errno);
    int error = 0;
    if (!writeAll(fd.get(), bytes, error)) return fail(Status::WriteFailed, error);
    if (::fsync(fd.get()) != 0) return fail(Status::WriteFailed, errno);
    if (fd.close() != 0) return fail(Status::WriteFailed, errno);

    if (backup && exists) linkOrCopyNoReplace(path, *backup);  // its result does not stop the save
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(Status::CannotCreate, errno);
    syncFolder(folder);
    return {};
}

}  // namespace torvel::platform
