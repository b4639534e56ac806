// `torvel mark-current LANGUAGE [ID...]`: what a maintainer runs after a
// change of English that needs no new translation (a typo fixed): today's
// English text becomes the one the named entries' translations were made
// from, in the language's record, which is written alone.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace torvel::cli {

class CommandFolder;

// `identifiers` as typed, in the locale's character set; none marks every
// entry. An identifier English.txt lacks fails the command (exit status 2)
// before anything is read or written. Prints how many outdated entries it
// marked; the language file is left as it is.
int runMarkCurrent(CommandFolder& folder, const std::vector<std::string>& identifiers, std::ostream& out,
                   std::ostream& err);

}  // namespace torvel::cli
