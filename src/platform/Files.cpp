#include "platform/Files.h"

#include "platform/FileDescriptor.h"
#include "platform/TemporaryFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace torvel::platform {

namespace {

namespace fs = std::filesystem;

std::atomic<testSeams::LinkFunction> hardLink{&::link};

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

void syncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

fs::path folderOf(const fs::path& path) {
    auto parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// A file or folder without any write permission bit is read-only, also for
// root, who could otherwise write it anyway.
bool isReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

mode_t defaultFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Reads what an open descriptor holds, to the end whatever its size said:
// the file may grow or shrink while it is read.
int readAll(int fd, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        std::size_t room = bytes.capacity() - bytes.size();
        ssize_t n;
        if (room >= sizeof buffer) {
            std::size_t old = bytes.size();
            bytes.resize(bytes.capacity());
            n = ::read(fd, bytes.data() + old, room);
            bytes.resize(old + (n > 0 ? static_cast<std::size_t>(n) : 0));
        } else {
            n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        }
        if (n > 0) continue;
        if (n == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

// A new file takes the old one's owner and group where the system allows
// (root saving another user's file); the group alone may still be possible.
void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// Copies `from` to `to` through a temporary file, so `to` appears complete
// or not at all. Returns 0 or the errno that stopped it.
int copyNoReplace(const fs::path& from, const fs::path& to) {
    FileContents contents = readWholeFile(from);
    if (contents.status == ReadStatus::NotRegular) return EINVAL;
    if (contents.status != ReadStatus::Ok) return contents.error;
    struct stat st {};
    const bool known = ::stat(from.c_str(), &st) == 0;
    const mode_t mode = known ? (st.st_mode & 07777) : defaultFileMode();
    TemporaryFile temp;
    if (int error = temp.create(folderOf(to), to.filename().string(), mode)) return error;
    if (known) keepOwner(temp.fd(), st);
    if (::fchmod(temp.fd(), mode) != 0) return errno;
    int error = 0;
    if (!writeAll(temp.fd(), contents.bytes, error)) return error;
    if (::fsync(temp.fd()) != 0) return errno;
    return temp.publish(to, TemporaryFile::Publish::NoReplace);
}

// A second name for `from`, or a copy where there can be none. Returns 0 or
// the errno that stopped it.
int linkOrCopy(const fs::path& from, const fs::path& to) {
    if (hardLink.load()(from.c_str(), to.c_str()) == 0) return 0;
    if (errno == EEXIST || errno == ENOENT) return errno;
    return copyNoReplace(from, to);
}

// The file that writing to `path` would write: `path` itself, or the final
// target of the symbolic links it names (which need not exist yet).
int resolveLinks(const fs::path& path, fs::path& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        link.resize(static_cast<std::size_t>(n));
        target = fs::path(link).is_absolute() ? fs::path(link) : folderOf(target) / link;
    }
    return ELOOP;
}

// Why `path` (the resolved target, `old` its status when it exists) and its
// folder may not be replaced, or none.
ReplaceResult refusal(const fs::path& path, bool exists, const struct stat& old) {
    using Status = ReplaceResult::Status;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return {Status::CannotCreate, EISDIR};
        if (!S_ISREG(old.st_mode)) return {Status::NotRegular, 0};
        if (isReadOnly(old) || ::access(path.c_str(), W_OK) != 0) return {Status::CannotCreate, EACCES};
    }
    struct stat dir {};
    if (::stat(folderOf(path).c_str(), &dir) != 0) return {Status::CannotCreate, errno};
    if (isReadOnly(dir)) return {Status::CannotCreate, EACCES};
    return {};
}

}  // namespace

FileContents readWholeFile(const fs::path& path) {
    FileContents result;
    auto fail = [&](ReadStatus status, int error) {
        result.status = status;
        result.error = error;
        return result;
    };
    // A FIFO would block the open itself, and a device may never end: look
    // before opening, and again at what was opened, without blocking.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return fail(ReadStatus::NotRegular, 0);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        // ENXIO: a socket, or a device without its driver.
        const int error = errno;
        if (error == ENOENT) return fail(ReadStatus::Missing, error);
        return fail(error == ENXIO ? ReadStatus::NotRegular : ReadStatus::Failed, error);
    }
    if (::fstat(fd.get(), &st) != 0) return fail(ReadStatus::Failed, errno);
    if (S_ISDIR(st.st_mode)) return fail(ReadStatus::Failed, EISDIR);
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegular, 0);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    result.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;

    if (st.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    if (int error = readAll(fd.get(), result.bytes)) {
        result.bytes.clear();
        result.bytes.shrink_to_fit();
        return fail(ReadStatus::Failed, error);
    }
    return result;
}

std::string systemErrorText(int error) {
    std::string text = std::strerror(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    return text;
}

bool isSameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool renameNoReplace(const fs::path& from, const fs::path& to) {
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

bool linkOrCopyNoReplace(const fs::path& from, const fs::path& to) { return linkOrCopy(from, to) == 0; }

PreparedReplacement prepareReplacement(const fs::path& path, std::initializer_list<std::string_view> parts) {
    using Status = ReplaceResult::Status;
    PreparedReplacement prepared;
    ReplaceResult& result = prepared.prepared_;
    if (int error = resolveLinks(path, prepared.target_)) {
        result = {Status::CannotCreate, error};
        return prepared;
    }
    const fs::path& target = prepared.target_;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    prepared.existed_ = exists;
    if (!exists && errno != ENOENT) {
        result = {Status::CannotCreate, errno};
        return prepared;
    }
    if (result = refusal(target, exists, old); result.status != Status::Ok) return prepared;

    const fs::path folder = folderOf(target);
    TemporaryFile::removeLeftovers(folder, target.filename().string());
    const mode_t mode = exists ? (old.st_mode & 07777) : defaultFileMode();
    auto temp = std::make_unique<TemporaryFile>();
    int error = temp->create(folder, target.filename().string(), mode);
    if (error == 0) {
        if (exists) keepOwner(temp->fd(), old);
        if (::fchmod(temp->fd(), mode) != 0) error = errno;
    }
    if (error != 0) {
        result = {Status::CannotCreate, error};
        return prepared;
    }
    for (const std::string_view part : parts)
        if (!writeAll(temp->fd(), part, error)) {
            result = {Status::WriteFailed, error};
            return prepared;
        }
    if (::fsync(temp->fd()) != 0) {
        result = {Status::WriteFailed, errno};
        return prepared;
    }
    prepared.temp_ = std::move(temp);
    return prepared;
}

ReplaceResult PreparedReplacement::publish() {
    if (prepared_.status != ReplaceResult::Status::Ok || !temp_) return prepared_;
    const std::unique_ptr<TemporaryFile> temp = std::move(temp_);
    if (int error = temp->publish(target_, TemporaryFile::Publish::Replace))
        return {ReplaceResult::Status::CannotCreate, error};
    syncFolder(folderOf(target_));
    return {};
}

bool fileHolds(const fs::path& path, std::initializer_list<std::string_view> parts) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    if (static_cast<std::uint64_t>(st.st_size) != size) return false;
    std::string block(std::min<std::size_t>(size, std::size_t{1} << 20), '\0');
    for (std::string_view part : parts) {
        while (!part.empty()) {
            const ssize_t got = ::read(fd.get(), block.data(), std::min(block.size(), part.size()));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || std::string_view(block.data(), static_cast<std::size_t>(got)) != part.substr(0, got))
                return false;
            part.remove_prefix(static_cast<std::size_t>(got));
        }
    }
    char more;
    return ::read(fd.get(), &more, 1) == 0;
}

ReplaceResult replaceFile(const fs::path& path, std::string_view bytes, const fs::path* backup) {
    if (backup) TemporaryFile::removeLeftovers(folderOf(*backup), backup->filename().string());
    PreparedReplacement prepared = prepareReplacement(path, {bytes});
    if (prepared.prepared().status != ReplaceResult::Status::Ok) return prepared.prepared();
    struct stat existing {};
    if (backup && prepared.existed_ && ::lstat(backup->c_str(), &existing) != 0) {
        const int error = linkOrCopy(prepared.target_, *backup);
        if (error != 0 && error != EEXIST) return {ReplaceResult::Status::BackupFailed, error};
    }
    return prepared.publish();
}

namespace testSeams {

void setLinkFunction(LinkFunction link) { hardLink = link ? link : &::link; }

void setUnnamedTemporaryFiles(bool allowed) { TemporaryFile::allowUnnamed(allowed); }

}  // namespace testSeams

}  // namespace torvel::platform
