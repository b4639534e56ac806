// Where the lines that a merge dropped lie in their file, so that a message
// can point at them ("French.txt:12: ..."). The merge hands back the lines
// themselves; this finds them again without deciding anything about matching.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

// The line number (from 1, header lines counted) of each of `unmatched` in
// `fileText`, the text of the file that the merge read. The merge drops a
// line for its identifier alone, so every entry line equal to a dropped line
// was dropped too: the dropped lines are exactly the entry lines, in file
// order, that equal the next one not yet found. A line that cannot be found
// (the file changed since the merge) gets 0.
std::vector<std::size_t> unmatchedLineNumbers(std::string_view fileText,
                                              const std::vector<std::string>& unmatched);

}  // namespace torvel::data
