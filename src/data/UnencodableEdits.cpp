/*
 * Keeps the latest unencodable edit of each row and writes a code point as one to four UTF-8
 * bytes.
 */
#include "data/UnencodableEdits.h"

namespace torvel::data {

void UnencodableEdits::set(std::size_t row, std::u16string text, char32_t character) {
    // A second edit of a row replaces the first; emplace would keep the old one.
    edits_.insert_or_assign(row, Edit{std::move(text), character});
}

const UnencodableEdits::Edit* UnencodableEdits::find(std::size_t row) const {
    const auto found = edits_.find(row);
    // Points into the map, so it is valid only until the row is erased or the map cleared.
    return found == edits_.end() ? nullptr : &found->second;
}

std::string utf8Character(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then 6 and 6.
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

}  // namespace torvel::data
