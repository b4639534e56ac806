// Which encoding a file is read in, and why. The first rule that applies
// decides:
//   1. the user's own choice for the file, or else the encoding this
//      program last saved these very bytes in (see SavedEncoding);
//   2. a UTF-8 byte order mark, or bytes that are valid UTF-8 (plain ASCII
//      included): UTF-8;
//   3. the Windows ANSI code page of the language the file's name names
//      ("Russian.txt": windows-1251);
//   4. uchardet on the translation texts of a sample of the lines, when it
//      names an encoding the format can be read in;
//   5. the locale's character set.
// Only the UTF-8 check reads all of the bytes; the detector reads a bounded
// sample, so a large file costs one fast pass.
#pragma once

#include "platform/Encodings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvel::data {

enum class EncodingReason { UserChoice, Saved, ByteOrderMark, PlainAscii, ValidUtf8, LanguageName, Detected, Locale };

struct EncodingChoice {
    std::string encoding;  // a display name, as platform::canonicalEncodingName gives it
    EncodingReason reason;

    bool operator==(const EncodingChoice&) const = default;
};

// The reason in words, to follow the encoding's name: "from its language name".
std::string_view reasonText(EncodingReason reason);

// The Windows code page of the language that a file name names, the
// extension and any folder ignored: "French.txt", "Portuguese (Brazil).txt"
// and "chinese_traditional.txt" all name one. Letter case, spaces and
// punctuation do not count; the longest language name that begins the name
// wins ("Serbian Latin" over "Serbian").
std::optional<std::string_view> languageCodePage(std::string_view fileName);

// Whether files of this format can be read in the encoding a user names:
// none when they can (or the name is no encoding), otherwise why not, in
// words that follow its name: "UTF-16 cannot read these files: ...".
std::optional<std::string> whyUnusable(std::string_view encoding);

// How much of a file the charset detector looks at, from the line where the
// first byte that is not ASCII stands.
inline constexpr std::size_t detectorSampleSize = 64 * 1024;

// The encoding of a file named `fileName` holding `bytes`. A user's choice
// that names no encoding ICU knows, or one that cannot read the format
// (see whyUnusable), is passed over. `scanned`, when given, is
// platform::scanUtf8(bytes), worked out already.
EncodingChoice chooseEncoding(std::string_view fileName, std::string_view bytes,
                              std::optional<std::string_view> userChoice = std::nullopt,
                              const platform::Utf8Scan* scanned = nullptr);

}  // namespace torvel::data
