// Lines a Turkish or Azerbaijani collation leaves unmatched only because
// they spell an i otherwise than English.txt does ("menu_file" for
// "MENU_FILE": under these locales the lower case of I is a dotless ı). The
// locale's rule stands; this finds them, so that a front end can say why
// they are dropped.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class TranslationTable;

// Which of `unmatched` (whole lines, read in `lineCodec`) have an
// identifier that equals one of column 0 (read in `tableCodec`) once i, ı,
// İ and I are taken as one letter and case is ignored; empty when the
// collator tells no dotted i apart, so the cost falls on those locales alone.
std::vector<std::size_t> unmatchedOnlyByDottedI(const TranslationTable& table,
                                                const std::vector<std::string>& unmatched,
                                                const platform::IdentifierCollator& collator,
                                                const platform::TextCodec& tableCodec,
                                                const platform::TextCodec& lineCodec);

}  // namespace torvel::data
