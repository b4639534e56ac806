// The least any merge of two files can cost: read both files whole, and
// write the output the way a safe save does (a temporary file beside it,
// flushed to the disk, renamed over it). Nothing is parsed. Shared by the
// disk_floor program and the benchmarks that hold themselves to it.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace torvel::bench {

[[noreturn]] inline void fail(const char* what, const char* path) {
    std::fprintf(stderr, "disk_floor: %s %s: %s\n", what, path, std::strerror(errno));
    std::exit(1);
}

// The whole file in one buffer, as large as the file says it is.
inline std::string readWhole(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail("cannot stat", path);
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot read", path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

// `size` bytes taken from the files read, one after another, over again if
// they hold fewer.
inline std::string outputOf(const std::vector<std::string>& files, std::size_t size) {
    std::string out;
    out.reserve(size);
    while (out.size() < size) {
        const std::size_t before = out.size();
        for (const std::string& file : files) out.append(file, 0, std::min(file.size(), size - out.size()));
        if (out.size() == before) out.resize(size, '\n');
    }
    return out;
}

inline void writeSafely(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".floor-tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create", temp.c_str());
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write", temp.c_str());
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd) != 0) fail("cannot flush", temp.c_str());
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot rename", temp.c_str());
}

}  // namespace torvel::bench
