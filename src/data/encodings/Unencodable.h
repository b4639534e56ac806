// The words for a character that a file's encoding cannot hold, the same in
// the window and on the command line.
#pragma once

#include <string>
#include <string_view>

namespace torvel::data {

// A character as UTF-8, for messages.
std::string utf8Character(char32_t character);

// "windows-1252 cannot hold "ő""
std::string cannotHold(std::string_view encoding, char32_t character);

}  // namespace torvel::data
