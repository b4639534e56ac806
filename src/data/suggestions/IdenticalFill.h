// The batch fill from identical English texts: every empty translation
// whose English text is also that of a translated row takes that row's
// translation; when rows with that English text disagree, the translation
// most of them have (the first met in the table among equals).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace torvel::data {

class TranslationTable;

struct FilledTranslation {
    std::size_t row;
    std::string translation;
};

// What the fill would write, in row order; the table is left as it is.
std::vector<FilledTranslation> fillFromIdenticalEnglish(const TranslationTable& table);

}  // namespace torvel::data
