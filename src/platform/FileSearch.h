// The file search behind the Languages menu.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform {

// Names of the regular files in `folder` whose name ends exactly in
// `extension` (".txt"). Folders and hidden files (names starting with a dot)
// are skipped; a link to a regular file counts as that file. The names come
// back sorted byte by byte. A folder that cannot be read gives no names.
std::vector<std::string> findFiles(const std::filesystem::path& folder,
                                   std::string_view extension);

}  // namespace torvel::platform
