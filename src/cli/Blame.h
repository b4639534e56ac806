// `torvel blame LANGUAGE ID`: who last changed the entry's line in the
// language file as git's HEAD has it, when and why, and whether the working
// tree's text differs from HEAD's, in the words of the window's details pane.
#pragma once

#include <ostream>
#include <string>

namespace torvel::cli {

class CommandFolder;

// `identifier` as typed, in the locale's character set, found as
// mark-current finds it. Exit status 1 when English.txt has no such entry,
// 2 when the history cannot be read; outside a git repository it says so
// and succeeds.
int runBlame(CommandFolder& folder, const std::string& identifier, std::ostream& out, std::ostream& err);

}  // namespace torvel::cli
