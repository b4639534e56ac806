// Where the lines that a merge read lie in their file, so that a message can
// point at them ("French.txt:12: ..."). The merge hands back the lines it
// dropped and the texts it wrote; this finds their lines again without
// deciding anything about matching.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class TranslationTable;

// The line number (from 1, header lines counted) of each of `unmatched` in
// `fileText`, the text of the file that the merge read. The merge drops a
// line for its identifier alone, so every entry line equal to a dropped line
// was dropped too: the dropped lines are exactly the entry lines, in file
// order, that equal the next one not yet found. A line that cannot be found
// (the file changed since the merge) gets 0.
std::vector<std::size_t> unmatchedLineNumbers(std::string_view fileText,
                                              const std::vector<std::string>& unmatched);

// For each row of `table` (row 0 included), the line number (from 1, header
// lines counted) of the entry line of `fileText` whose text the merge left
// in the row's translation cell. The merge writes in file order, so of the
// lines whose identifier finds a row, the last one wins. `table` must be as
// that merge left it: the rows are found again by the same identifier
// search. 0 for a row that no line wrote, and for one whose translation is
// not that line's text (the file changed since the merge). The identifiers
// are compared as the merge did: column 0 through the reference's codec,
// the file's through its own (both the collator's when not given).
std::vector<std::size_t> translationLineNumbers(std::string_view fileText,
                                                const TranslationTable& table,
                                                const platform::IdentifierCollator& collator);
std::vector<std::size_t> translationLineNumbers(std::string_view fileText,
                                                const TranslationTable& table,
                                                const platform::IdentifierCollator& collator,
                                                const platform::TextCodec& referenceCodec,
                                                const platform::TextCodec& fileCodec);

}  // namespace torvel::data
