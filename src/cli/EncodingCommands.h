// `torvel encoding` (which encoding each file is read in, and why) and
// `torvel convert --to ENCODING` (the language files written anew in
// another encoding, through the same save as normalize).
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace torvel::platform { class TextCodec; }

namespace torvel::cli {

class CommandFolder;

// One line per file, English.txt first:
//   French.txt: windows-1252 (from its language name)
// and for a file whose bytes are not all valid in that encoding:
//   Custom.txt: UTF-8 (the locale's character set), but it is not valid
//   UTF-8: choose its encoding with --encoding
int runEncoding(CommandFolder& folder, std::ostream& out, std::ostream& err);

// Exit status 1 when a file holds a text `target` cannot hold: that file is
// not written, the others are.
int runConvert(CommandFolder& folder, const platform::TextCodec& target, std::ostream& err);

// The display name of an encoding given on the command line, none for none.
// Throws Failure for a name no converter knows.
std::optional<std::string> knownEncoding(const std::optional<std::string>& name);

}  // namespace torvel::cli
