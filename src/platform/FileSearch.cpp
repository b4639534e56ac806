/*
 * Lists a single folder without descending into it, then sorts the names, since directory order is
 * unspecified.
 */
#include "platform/FileSearch.h"

#include <algorithm>
#include <system_error>

namespace torvel::platform {

std::vector<std::string> findFiles(const std::filesystem::path& folder,
                                   std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    // An error while advancing ends the loop without throwing, and the names found so far are
    // still returned.
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // The length test comes first so that the subtraction cannot wrap around.
        if (name.size() < extension.size() ||
            std::string_view(name).substr(name.size() - extension.size()) != extension)
            continue;
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace torvel::platform
