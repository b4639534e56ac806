// How an English text changed, word by word: what the window shows for an
// outdated entry and what `torvel check` prints for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

struct DiffPiece {
    enum class Kind { Same, Deleted, Inserted };
    Kind kind;
    std::string text;
    bool operator==(const DiffPiece&) const = default;
};

// The change from `before` to `after`, word by word.
std::vector<DiffPiece> wordDiff(std::string_view before, std::string_view after);
// git's word-diff notation: "[-deleted-]{+inserted+}", unchanged text as it is.
std::string wordDiffNotation(const std::vector<DiffPiece>& pieces);

}  // namespace torvel::data
