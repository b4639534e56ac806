/*
 * Encodes one code point as UTF-8 and quotes it in the message about an encoding that lacks it.
 */
#include "data/encodings/Unencodable.h"

namespace torvel::data {

// The first byte carries the length mark and the top bits, each later byte six more bits. U+0151
// takes two bytes: 0xC0 | 5 is 0xC5, and 0x80 | 0x11 is 0x91. The value is taken as a valid code
// point, unchecked.
std::string utf8Character(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string cannotHold(std::string_view encoding, char32_t character) {
    return std::string(encoding) + " cannot hold \"" + utf8Character(character) + "\"";
}

}  // namespace torvel::data
