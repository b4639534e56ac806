/*
 * Finds the dropped lines again in one forward pass over the entry lines, comparing each with only
 * the next one sought.
 */
#include "data/Diagnostics.h"

#include "data/FileFormat.h"

namespace torvel::data {

std::vector<std::size_t> unmatchedLineNumbers(std::string_view fileText,
                                              const std::vector<std::string>& unmatched) {
    std::vector<std::size_t> numbers(unmatched.size(), 0);
    const std::vector<std::string_view> lines = splitLines(fileText);
    const auto body = bodyStart(lines);
    if (!body) return numbers;
    std::size_t next = 0;
    // `next` moves only on a hit, so a line that is not found leaves itself and those after it at
    // 0.
    for (std::size_t i = *body; i < lines.size() && next < unmatched.size(); ++i)
        if (lines[i] == unmatched[next]) numbers[next++] = i + 1;
    return numbers;
}

}  // namespace torvel::data
