// How alike two texts are: the edit distance (insertions, deletions and
// substitutions of one unit each) and the similarity in per cent that the
// suggestions rank by, and which units of one text the other lacks, for
// showing the differences.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace torvel::data {

// The edit distance of the byte strings, or `limit + 1` when it exceeds
// `limit`: only a band of 2 * limit + 1 diagonals is computed.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit);

// 100 * (1 - distance / longer length), rounded down: 100 only for equal
// texts, 0 when nothing is alike. Distances beyond what `least` per cent
// allows give a value below `least` (not necessarily the exact one).
int similarityPercent(std::string_view a, std::string_view b, int least = 0);

// The ranges [first, end) of `text` that are not part of a longest common
// subsequence with `other`: what the eye should go to when `text` is shown
// under `other`. Texts whose product of lengths exceeds `budget` are not
// compared and give no ranges.
template <typename Char>
std::vector<std::pair<std::size_t, std::size_t>> differingRanges(std::basic_string_view<Char> text,
                                                                 std::basic_string_view<Char> other,
                                                                 std::size_t budget = 4'000'000) {
    const std::size_t n = text.size();
    const std::size_t m = other.size();
    if (n == 0 || n * m > budget) return {};
    // lcs[i][j]: the longest common subsequence of text[i..] and other[j..].
    std::vector<unsigned> lcs((n + 1) * (m + 1), 0);
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[at(i, j)] = text[i] == other[j] ? lcs[at(i + 1, j + 1)] + 1
                                                : std::max(lcs[at(i + 1, j)], lcs[at(i, j + 1)]);
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    auto mark = [&ranges](std::size_t i) {
        if (!ranges.empty() && ranges.back().second == i) ++ranges.back().second;
        else ranges.emplace_back(i, i + 1);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n) {
        if (j < m && text[i] == other[j]) {
            ++i;
            ++j;
        } else if (j < m && lcs[at(i, j + 1)] >= lcs[at(i + 1, j)]) {
            ++j;
        } else {
            mark(i++);
        }
    }
    return ranges;
}

}  // namespace torvel::data
