// The commands that let git keep language files: merge-file (git's merge
// driver, `torvel merge-file %O %A %B %P`), textconv (what `git diff` shows
// of a file) and git-setup (registers both in a repository).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace torvel::cli {

// BASE OURS THEIRS [PATH]: merges by identifier into OURS (see
// data/merge/LanguageMerge), a language file or, by its name (PATH's, or
// OURS' when there is no PATH) or its first line, a record. A language
// file's conflicts keep OURS' text and go to its record beside PATH (or
// OURS), which a record's later merge carries along. Exit status 0 when
// clean, 1 when conflicts remain, 2 when a file cannot be merged (OURS is
// then left as it is).
int runMergeFile(const std::vector<std::string>& files, std::ostream& err);

// FILE: a language file decoded into UTF-8, a line each, control
// characters and bytes that are no text escaped (\xNN); a record as it is.
int runTextconv(const std::vector<std::string>& files, std::ostream& out);

// [FOLDER]: the .gitattributes lines and the repository's own settings that
// make git merge and show FOLDER's language files and records through torvel.
int runGitSetup(const std::filesystem::path& folder, const std::vector<std::string>& operands, std::ostream& out);

}  // namespace torvel::cli
