// What the program knows about encodings apart from any one codec: the list
// a user chooses from, one display name per encoding whatever alias named it,
// and the fast UTF-8 validity scan that decides most files' encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform {

struct KnownEncoding {
    std::string_view name;         // the display name: "windows-1252"
    std::string_view description;  // what it is for: "Western European"
};

// The encodings a user can choose for a file, in the order a menu lists them:
// UTF-8, the Windows code pages, the ISO-8859 and KOI8 families, then the
// East Asian multi-byte code pages.
const std::vector<KnownEncoding>& knownEncodings();

// The display name of an encoding given by any of its aliases ("cp1252",
// "latin1", "SJIS"): the known encoding's own name when it is one of them,
// otherwise its IANA name. None for a name that no converter knows.
std::optional<std::string> canonicalEncodingName(std::string_view name);

struct Utf8Scan {
    bool valid = true;
    std::size_t firstNonAscii = 0;  // the size when every byte is ASCII
};

// One pass over the whole of `bytes`: are they well-formed UTF-8 (no overlong
// forms, surrogates or code points above U+10FFFF), and where is the first
// byte that is not ASCII. Bytes are looked at 64 at a time, only those that
// are not ASCII one by one; a text of a megabyte or more on two cores.
Utf8Scan scanUtf8(std::string_view bytes);
inline bool isValidUtf8(std::string_view bytes) { return scanUtf8(bytes).valid; }

inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace torvel::platform
