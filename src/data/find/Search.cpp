/*
 * Finds the table rows that hold a text in any letter case, comparing bytes in place for UTF-8 and
 * single-byte cells. A CaselessText is prepared once: the text is folded, the bytes that can begin
 * its first two characters are marked, and the first set is packed into word-wide probes. Its
 * search then goes from cheap to dear: probes, marked bytes, full comparison. findRows runs this
 * over blocks of rows and joins the lists in block order, so rows_ is ascending, which the
 * stepping methods and update need for their binary searches.
 */
#include "data/find/Search.h"

#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace torvel::data {

namespace {

char32_t fold(UChar32 c) { return static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)); }

// What bytes that are no text read as: equal to no character of a text.
constexpr char32_t noCharacter = 0xFFFFFFFF;

char32_t foldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Reads one character of UTF-8 and folds it.
struct Utf8Reader {
    static bool isLongCharacter(unsigned char first) { return first >= 0x80; }
    char32_t next(const unsigned char*& at, const unsigned char* end) const {
        if (*at < 0x80) return foldAscii(*at++);
        int32_t i = 0;
        // Capped at one character's greatest length, so a long cell cannot overflow the int32_t
        // and U8_NEXT does not read past the cell.
        int32_t length = static_cast<int32_t>(std::min<std::ptrdiff_t>(end - at, U8_MAX_LENGTH));
        UChar32 c;
        U8_NEXT(at, i, length, c);
        at += i;
        return c < 0 ? noCharacter : fold(c);
    }
};

struct SingleByteReader {
    const std::array<char32_t, 256>& folded;
    static bool isLongCharacter(unsigned char) { return false; }
    char32_t next(const unsigned char*& at, const unsigned char*) const { return folded[*at++]; }
};

}  // namespace

CaselessText::CaselessText(std::u16string_view text, const platform::TextCodec& codec)
    : codec_(&codec),
      cells_(codec.isUtf8() ? Cells::Utf8 : codec.isSingleByte() ? Cells::SingleByte : Cells::Other) {
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        folded_.push_back(fold(c));
    }
    if (folded_.empty()) return;
    if (cells_ == Cells::SingleByte) {
        const std::array<char16_t, 256>& characters = codec.byteTable();
        // Filled before the markings below, which read this table for single-byte cells. A byte
        // without a character becomes noCharacter, so even a search for U+FFFD does not match it.
        for (unsigned byte = 0; byte < 256; ++byte)
            byteFolded_[byte] = characters[byte] != u'\uFFFD' ? fold(characters[byte]) : noCharacter;
    }
    // For cells of the third kind these are UTF-8 bytes too, since foundIn converts such cells
    // before it searches.
    markStartBytes(folded_[0], startBytes_);
    if (folded_.size() > 1) markStartBytes(folded_[1], secondBytes_);
    makeProbes();
}

// Marks the first byte of every character whose folding is `folded`.
void CaselessText::markStartBytes(char32_t folded, std::array<bool, 256>& bytes) const {
    if (cells_ == Cells::SingleByte) {
        for (unsigned byte = 0; byte < 256; ++byte) bytes[byte] = byteFolded_[byte] == folded;
        return;
    }
    // For k the closure holds K, k and the Kelvin sign, encoded as 4B, 6B and E2 84 AA, so the
    // bytes 4B, 6B and E2 are marked.
    icu::UnicodeSet variants(static_cast<UChar32>(folded), static_cast<UChar32>(folded));
    variants.closeOver(USET_CASE_INSENSITIVE);
    for (int32_t range = 0; range < variants.getRangeCount(); ++range) {
        for (UChar32 c = variants.getRangeStart(range); c <= variants.getRangeEnd(range); ++c) {
            if (fold(c) != folded) continue;
            uint8_t encoded[U8_MAX_LENGTH];
            int32_t length = 0;
            UBool error = false;
            U8_APPEND(encoded, length, U8_MAX_LENGTH, c, error);
            if (!error) bytes[encoded[0]] = true;
        }
    }
}

// Joins start bytes that differ in bit 0x20 alone into one probe. With 4B, 6B and E2 marked, 4B
// meets its partner 6B and gives mask 20 with value 6B; 6B is then covered, and E2, whose partner
// C2 is unmarked, gives mask 0 with value E2.
void CaselessText::makeProbes() {
    constexpr std::uint64_t everyByte = 0x0101010101010101;
    std::array<bool, 256> covered{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (!startBytes_[byte] || covered[byte]) continue;
        if (probeCount_ == probes_.size()) return;  // too many: every byte is looked at
        std::uint64_t mask = startBytes_[byte ^ 0x20] ? 0x20 : 0;
        covered[byte] = covered[byte | mask] = true;
        probes_[probeCount_++] = {mask * everyByte, (byte | mask) * everyByte};
    }
    // With no start byte at all this is reached with no probe, and mayStartIn then rules out every
    // block.
    probed_ = true;
}

bool CaselessText::mayStartIn(std::uint64_t eightBytes) const {
    if (!probed_) return true;
    constexpr std::uint64_t low = 0x0101010101010101, high = 0x8080808080808080;
    for (std::size_t i = 0; i < probeCount_; ++i) {
        // A byte turns to zero where it is a start byte: 4B | 20 is 6B, and 6B ^ 6B is 0. The test
        // below is nonzero exactly when some byte is zero, but a borrow may flag a neighbour too,
        // so it does not tell where.
        std::uint64_t zeroWhereHit = (eightBytes | probes_[i].mask) ^ probes_[i].value;
        if ((zeroWhereHit - low) & ~zeroWhereHit & high) return true;
    }
    return false;
}

bool CaselessText::foundIn(std::string_view cell) const {
    switch (cells_) {
    case Cells::Utf8: return search(cell, Utf8Reader{});
    case Cells::SingleByte: return search(cell, SingleByteReader{byteFolded_});
    case Cells::Other: break;
    }
    // FIXME: multi-byte character sets other than UTF-8 are converted to it
    // first, several times slower.
    thread_local std::u16string decoded;
    // Per thread, as the blocks of findRows search with one CaselessText at once, and kept between
    // calls to reuse the memory.
    thread_local std::string utf8;
    codec_->decode(cell, decoded);
    // One UTF-16 unit takes at most three bytes: a surrogate pair takes four for its two units,
    // and a lone surrogate becomes U+FFFD, which takes three.
    utf8.resize(decoded.size() * 3);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length, decoded.data(),
                       static_cast<int32_t>(decoded.size()), 0xFFFD, nullptr, &status);
    return U_SUCCESS(status) &&
           search(std::string_view(utf8.data(), static_cast<std::size_t>(length)), Utf8Reader{});
}

template <class Reader>
bool CaselessText::search(std::string_view cell, const Reader& reader) const {
    // Every character takes at least one byte.
    if (cell.size() < folded_.size() || folded_.empty()) return false;
    const auto* begin = reinterpret_cast<const unsigned char*>(cell.data());
    const auto* end = begin + cell.size();
    // The last place with a byte left for each character: in a cell of 10 bytes a text of 3 can
    // start at offsets 0 to 7. The size test above keeps this from falling before begin.
    const auto* lastStart = end - folded_.size();
    // Where the whole text can still fit, the second character's byte is
    // there to read; a first character of several bytes hides where the
    // second one starts.
    auto mayStartAt = [&](const unsigned char* at) {
        return startBytes_[at[0]] &&
               (folded_.size() == 1 || Reader::isLongCharacter(at[0]) || secondBytes_[at[1]]);
    };
    auto matchesAt = [&](const unsigned char* at) {
        // The reader moves this lambda's own copy of at. Characters of several bytes can use up
        // the cell before the text ends, hence the test for end before each read.
        for (char32_t wanted : folded_)
            if (at == end || reader.next(at, end) != wanted) return false;
        return true;
    };
    const unsigned char* at = begin;
    // Eight bytes at a time past the stretches where no match can start.
    for (; at + 8 <= lastStart + 1; at += 8) {
        std::uint64_t eightBytes;
        std::memcpy(&eightBytes, at, 8);
        if (!mayStartIn(eightBytes)) continue;
        for (int i = 0; i < 8; ++i)
            if (mayStartAt(at + i) && matchesAt(at + i)) return true;
    }
    for (; at <= lastStart; ++at)
        if (mayStartAt(at) && matchesAt(at)) return true;
    return false;
}

bool rowContains(const TranslationTable& table, std::size_t row, const CaselessText& text) {
    return rowContains(table, row, text, text);
}

bool rowContains(const TranslationTable& table, std::size_t row, const CaselessText& referenceText,
                 const CaselessText& translationText) {
    return referenceText.foundIn(table.cell(IdentColumn, row)) ||
           referenceText.foundIn(table.cell(EnglishColumn, row)) ||
           translationText.foundIn(table.cell(TranslationColumn, row));
}

bool FindMatches::rowMatches(const TranslationTable& table, std::size_t row) const {
    return rowContains(table, row, *text_, translationText_ ? *translationText_ : *text_) &&
           (!narrowing_ || narrowing_(table, row));
}

void FindMatches::narrow(const TranslationTable& table, Narrowing test) {
    narrowing_ = std::move(test);
    // Rows are taken out and none put back, so a looser test after a stricter one needs a new
    // findRows.
    std::erase_if(rows_, [&](std::size_t row) { return !narrowing_(table, row); });
}

namespace {

std::vector<std::size_t> collectRows(const TranslationTable& table, const FindMatches& matches,
                                     std::size_t first, std::size_t end) {
    std::vector<std::size_t> rows;
    for (std::size_t row = first; row < end; ++row)
        if (matches.rowMatches(table, row)) rows.push_back(row);
    return rows;
}

}  // namespace

FindMatches findRows(const TranslationTable& table, std::u16string_view text,
                     const platform::TextCodec& codec) {
    return findRows(table, text, codec, codec);
}

FindMatches findRows(const TranslationTable& table, std::u16string_view text,
                     const platform::TextCodec& referenceCodec, const platform::TextCodec& languageCodec) {
    FindMatches matches;
    const CaselessText& caseless = matches.text_.emplace(text, referenceCodec);
    if (&languageCodec != &referenceCodec) matches.translationText_.emplace(text, languageCodec);
    // Row 0 is not searched, so fewer than two rows leave nothing to split, and parts.front()
    // below needs a block. text_ is set already, so update can still list rows later.
    if (caseless.empty() || table.rowCount() < 2) return matches;

    // A block this size is worth a thread's start-up (about 0.1 ms).
    const auto blocks = splitIntoBlocks(1, table.rowCount(), {coresUpTo(4), 100'000});
    std::vector<std::vector<std::size_t>> parts(blocks.size());
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        // Each block writes a slot of its own in a vector already at full size, so no lock is
        // needed.
        parts[block] = collectRows(table, matches, first, last);
    });
    matches.rows_ = std::move(parts.front());
    for (std::size_t b = 1; b < parts.size(); ++b)
        matches.rows_.insert(matches.rows_.end(), parts[b].begin(), parts[b].end());
    return matches;
}

std::optional<std::size_t> FindMatches::nextFrom(std::size_t row) const {
    if (rows_.empty()) return std::nullopt;
    auto it = std::lower_bound(rows_.begin(), rows_.end(), row);
    return it == rows_.end() ? rows_.front() : *it;
}

std::optional<std::size_t> FindMatches::next(std::size_t row) const {
    if (rows_.empty()) return std::nullopt;
    auto it = std::upper_bound(rows_.begin(), rows_.end(), row);
    return it == rows_.end() ? rows_.front() : *it;
}

std::optional<std::size_t> FindMatches::previous(std::size_t row) const {
    if (rows_.empty()) return std::nullopt;
    // Finds the first match not before row, so the one ahead of it is the answer: with matches in
    // rows 3, 7 and 9, 8 gives 7 and 3 wraps to 9.
    auto it = std::lower_bound(rows_.begin(), rows_.end(), row);
    return it == rows_.begin() ? rows_.back() : *std::prev(it);
}

std::optional<std::size_t> FindMatches::ordinal(std::size_t row) const {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), row);
    if (it == rows_.end() || *it != row) return std::nullopt;
    return static_cast<std::size_t>(it - rows_.begin()) + 1;
}

// Inserting at the lower bound keeps rows_ ascending. A row outside the table's entries counts as
// no match and leaves the list; the numbers of other rows are not shifted.
void FindMatches::update(const TranslationTable& table, std::size_t row) {
    if (!text_) return;
    bool matches = row >= firstEntryRow && row < table.rowCount() && rowMatches(table, row);
    auto it = std::lower_bound(rows_.begin(), rows_.end(), row);
    bool listed = it != rows_.end() && *it == row;
    if (matches && !listed) rows_.insert(it, row);
    if (!matches && listed) rows_.erase(it);
}

}  // namespace torvel::data
