// Runs the real `torvel` binary as a child process and collects what it
// wrote and how it ended.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::test {

struct ProcessResult {
    int status = -1;  // the exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs torvel with `arguments` in `workingFolder`, under the C.UTF-8 locale
// so that every run decodes and compares names the same way. Standard output
// is collected, or goes to `outputFile` when one is given ("/dev/full").
// A `fileSizeLimit` in bytes caps every file it writes (RLIMIT_FSIZE), as a
// full disk would; keep it above what the run prints.
ProcessResult runTorvel(const std::vector<std::string>& arguments,
                        const std::filesystem::path& workingFolder,
                        const std::filesystem::path& outputFile = {},
                        std::optional<std::uint64_t> fileSizeLimit = std::nullopt);
// The same with LC_ALL=`locale`, whose collation then compares identifiers
// (ICU knows it even where the C library has no such locale installed).
ProcessResult runTorvelUnderLocale(const std::string& locale, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& workingFolder,
                                   const std::filesystem::path& outputFile = {},
                                   std::optional<std::uint64_t> fileSizeLimit = std::nullopt);

// The path of the torvel binary these tests run.
std::string torvelBinary();

}  // namespace torvel::test
