/*
 * Copies bytes into an anonymous memfd and names it through /proc/self/fd, so that opening the
 * path reaches the same file, whose size and bytes contents() reads afresh each time.
 */
#include "platform/MemoryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace torvel::platform {

namespace {

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

MemoryFile::MemoryFile(std::string_view bytes) : fd_(::memfd_create("torvel-exchange", MFD_CLOEXEC)) {
    if (!fd_) fail("memfd_create");
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd_.get(), bytes.data() + written, bytes.size() - written);
        // A write may take only part of the bytes, so the loop goes on from `written`; a signal
        // only repeats the call.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write");
        written += static_cast<std::size_t>(n);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_.get());
}

std::string MemoryFile::contents() const {
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0) fail("fstat");
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t read = 0; read < bytes.size();) {
        // pread leaves the descriptor's offset alone, so reading changes nothing.
        const ssize_t n = ::pread(fd_.get(), bytes.data() + read, bytes.size() - read, static_cast<off_t>(read));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("read");
        // Shorter than fstat said: drop the unread NULs.
        if (n == 0) {
            bytes.resize(read);
            break;
        }
        read += static_cast<std::size_t>(n);
    }
    return bytes;
}

}  // namespace torvel::platform
