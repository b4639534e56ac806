// `torvel check`: every finding on the language files (unmatched, repeated
// and unread lines, outdated entries, failed checks, unknown words, missing
// translations) at its line, and a summary line per language; or, with --json, the findings
// alone as one JSON array. The words of the unknown words come from
// SpellingCheck.
#pragma once

#include <ostream>

namespace torvel::cli {

class CommandFolder;

// With Spelling::Check, every unknown word of a translation is a finding
// too, a warning like a failed check.
enum class Spelling { Leave, Check };
// Format::Json prints the findings as one JSON array and no summaries.
enum class Format { Text, Json };
// Exit status 1 for unmatched, repeated or unread lines and missing
// translations, and with `strict` for failed checks, unknown words and
// outdated entries too.
int runCheck(CommandFolder& folder, bool strict, std::ostream& out, std::ostream& err,
             Spelling spelling = Spelling::Leave, Format format = Format::Text);

}  // namespace torvel::cli
