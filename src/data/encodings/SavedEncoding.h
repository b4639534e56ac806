// The encoding a save wrote a language file in, kept for the next read when
// the file's bytes alone would be read in another: a windows-1250 file
// whose saved bytes happen to be valid UTF-8, a file read by its byte order
// mark (a save writes none) or in an encoding the user chose. Kept in the
// hidden file `.<Language>.encoding` beside it, one line:
//     windows-1250 3f2a9c0d11e2b7a4        encoding, one space, hash
// the hash being platform::hashBytes of the language file as written, in 16
// hex digits. It holds for those very bytes only: once another program
// writes the file, its bytes decide again. A save that the bytes alone
// would read back in the same encoding removes it.
#pragma once

#include "data/files/FileError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvel::data {

// ".French.encoding" for "French"
std::string savedEncodingFileName(std::string_view language);

// The encoding `path` names for a language file holding `bytes`; none when
// there is no such file, it cannot be read, or it was written for other bytes.
std::optional<std::string> readSavedEncoding(const std::filesystem::path& path, std::string_view bytes);

// Writes `encoding` and `hash` to `path` in one atomic replace; with no
// encoding, removes the file if it is there.
[[nodiscard]] std::optional<FileError> writeSavedEncoding(const std::filesystem::path& path,
                                                          const std::optional<std::string>& encoding,
                                                          std::uint64_t hash);

}  // namespace torvel::data
