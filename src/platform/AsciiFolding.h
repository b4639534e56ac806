// Identifiers of printable ASCII alone (space to '~'), compared the cheap way:
// byte by byte after folding the letters to lower case. It is the
// collator's own relation only where IdentifierCollator::foldsPrintableAscii()
// says so; everywhere else the sort keys decide.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvel::platform {

constexpr char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

constexpr bool equalFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

}  // namespace torvel::platform
