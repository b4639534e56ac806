// Names and texts of the files, made fit for a terminal, a CI log or a JSON
// reader whatever their encodings: decoded from their own file's encoding,
// with control characters and bytes that are no text written as escapes, so
// no file can drive a terminal and two names that differ only in such bytes
// still print differently.
#pragma once

#include <string>
#include <string_view>

namespace torvel::platform { class TextCodec; }

namespace torvel::cli {

// `bytes`, read in `codec`, in the locale's character set. A control
// character (ESC, TAB, DEL, the C1 range) or a byte not valid in `codec`
// becomes "\xNN"; a character the locale's set cannot hold, and a bidi
// control that would reorder the line (U+202A to U+202E, U+2066 to U+2069),
// "\u{NNNN}".
//   "Men\xFA" in windows-1252, for a UTF-8 terminal: "Menú"
//   "\x1b[31mRED" in UTF-8: "\x1b[31mRED" as the seven letters, not a colour
std::string terminalText(std::string_view bytes, const platform::TextCodec& codec);

// The same in UTF-8 whatever the locale: for git, which shows what
// `textconv` prints as UTF-8.
std::string utf8Text(std::string_view bytes, const platform::TextCodec& codec);

// A file's name as the terminal shows it: its bytes read in the locale's
// character set, as the system gave them.
std::string shownFile(std::string_view name);

// `bytes`, read in `codec`, as a JSON string in quotes: ASCII as it is (quote,
// backslash and controls escaped), everything beyond it as \u escapes, and
// each byte not valid in `codec` as the text \xNN; valid UTF-8 in any case.
std::string jsonString(std::string_view bytes, const platform::TextCodec& codec);

}  // namespace torvel::cli
