/*
 * Measures how far apart two byte strings are and expresses it in per cent. similarityPercent
 * turns the least similarity wanted into the largest distance that still reaches it. editDistance
 * works within that limit and gives up as soon as it must be exceeded, which keeps unlike pairs
 * cheap.
 */
#include "data/suggestions/Similarity.h"


namespace torvel::data {

std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
    if (a.size() > b.size()) std::swap(a, b);
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // Each edit changes the length by one at most, so the difference in length is a lower bound.
    if (m - n > limit) return limit + 1;
    if (n == 0) return m;
    const std::size_t beyond = limit + 1;
    // One row of the table over b; cells outside the band stay "beyond".
    std::vector<std::size_t> previous(m + 1, beyond);
    std::vector<std::size_t> current(m + 1, beyond);
    for (std::size_t j = 0; j <= std::min(m, limit); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t first = i > limit ? i - limit : 1;
        const std::size_t last = std::min(m, i + limit);
        // Column 0 costs i deletions; further right, this is the cell just outside the band.
        current[first - 1] = first == 1 && i <= limit ? i : beyond;
        std::size_t best = current[first - 1];
        for (std::size_t j = first; j <= last; ++j) {
            const std::size_t substitute = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            const std::size_t value = std::min({substitute, previous[j] + 1, current[j - 1] + 1, beyond});
            current[j] = value;
            best = std::min(best, value);
        }
        // After the swaps this cell may hold a value from an older row, and the next row reads it.
        if (last < m) current[last + 1] = beyond;
        // The smallest value of a row never falls in later rows.
        if (best > limit) return beyond;
        std::swap(previous, current);
    }
    return std::min(previous[m], beyond);
}

int similarityPercent(std::string_view a, std::string_view b, int least) {
    const std::size_t longer = std::max(a.size(), b.size());
    if (longer == 0) return 100;
    // d <= longer * (100 - least) / 100 is what reaching `least` allows.
    const std::size_t limit = longer * static_cast<std::size_t>(100 - std::clamp(least, 0, 100)) / 100;
    const std::size_t distance = editDistance(a, b, limit);
    // Here distance is limit + 1, perhaps less than the true one. With length 10 and least 75,
    // limit is 2, and 3 gives 70.
    if (distance > limit) return std::min(least - 1, static_cast<int>(100 * (longer - std::min(distance, longer)) / longer));
    return static_cast<int>(100 * (longer - distance) / longer);
}

}  // namespace torvel::data
