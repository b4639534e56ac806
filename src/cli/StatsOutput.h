// The two forms of `torvel stats`: an aligned table for people, one JSON
// array for scripts.
#pragma once

#include "data/progress/Statistics.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::cli {

struct LanguageStatistics {
    std::string language;
    data::Statistics figures;
};

// A header line, then a line per language with its figures and the share
// translated, numbers right-aligned under their headings. The Accepted and
// Outdated columns show only when some language has such entries.
void printStatsTable(std::ostream& out, const std::vector<LanguageStatistics>& rows);

// [{"language": "French", "entries": 5, "translated": 3, "missing": 1,
//   "unchanged": 1, "accepted": 0, "outdated": 0, "unmatched": 0}, ...]
void printStatsJson(std::ostream& out, const std::vector<LanguageStatistics>& rows);

// "92.5%": the share translated, rounded down so that only a complete
// language shows 100.0%; "-" when there are no entries.
std::string percentTranslated(const data::Statistics& figures);

// `bytes` (text in the locale's character set) as a JSON string in quotes.
// Everything beyond ASCII is written as \u escapes, and a byte that is no
// text as the text \xNN, so the output is valid whatever the bytes are.
std::string jsonString(std::string_view bytes);

}  // namespace torvel::cli
