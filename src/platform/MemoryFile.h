// A file that lives in memory only (memfd), reachable by a path of its own
// ("/proc/self/fd/7"), for a library that reads and writes files by name
// only, never buffers: gettext's PO reader and writer. Gone when it goes out
// of scope; nothing ever reaches a disk or a folder.
#pragma once

#include "platform/FileDescriptor.h"

#include <string>
#include <string_view>

namespace torvel::platform {

class MemoryFile {
public:
    // Holding `bytes`. Throws std::system_error when the system has none to give.
    explicit MemoryFile(std::string_view bytes = {});

    // A name that opens this file, for reading or for writing anew.
    const std::string& path() const { return path_; }
    // What it holds now, after whatever wrote it by path() closed it.
    std::string contents() const;

private:
    FileDescriptor fd_;
    std::string path_;
};

}  // namespace torvel::platform
