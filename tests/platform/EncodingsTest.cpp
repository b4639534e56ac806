// The names of encodings and the UTF-8 scan every read makes.
#include "platform/Encodings.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace torvel::platform;

namespace {

TEST(EncodingNames, EveryAliasShowsUnderOneName) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"cp1252", "windows-1252"}, {"latin1", "ISO-8859-1"}, {"SJIS", "Shift_JIS"},
        {"cp932", "Shift_JIS"},     {"utf8", "UTF-8"},        {"CP936", "GBK"},
        {"koi8", "KOI8-R"},         {"ms949", "windows-949"}, {"TIS-620", "windows-874"},
        {"latin9", "ISO-8859-15"},  {"big5", "Big5"},         {"no-such-encoding", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [alias, expected] : cases) {
        SCOPED_TRACE(alias);
        EXPECT_EQ(canonicalEncodingName(alias), expected);
    }
}

TEST(EncodingNames, EveryKnownEncodingOpensUnderItsOwnName) {
    for (const KnownEncoding& known : knownEncodings()) {
        SCOPED_TRACE(known.name);
        EXPECT_EQ(canonicalEncodingName(known.name), std::string(known.name));
        EXPECT_EQ(TextCodec::forEncoding(known.name).decode("ID text\r\n"), u"ID text\r\n");
    }
}

struct Scan {
    std::string bytes;
    bool valid;
    std::size_t firstNonAscii;
};

TEST(ScanUtf8, AcceptsOnlyWellFormedSequences) {
    const std::string ascii(20, 'a');  // past the eight-byte steps
    const Scan cases[] = {
        {"", true, 0},
        {ascii, true, 20},
        {ascii + "\xC3\xA9" + ascii + "\xF0\x9F\x98\x80", true, 20},
        {"\xE2\x80\xA6", true, 0},
        {"\xF4\x8F\xBF\xBF", true, 0},                    // U+10FFFF
        {ascii + "\xC9", false, 20},                       // a lead byte at the end
        {"a\xC3" "a", false, 1},                           // no continuation
        {"\xC0\x80", false, 0},                            // overlong NUL
        {"\xE0\x80\x80", false, 0},                        // overlong
        {"\xED\xA0\x80", false, 0},                        // a surrogate
        {"\xF4\x90\x80\x80", false, 0},                    // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false, 0},
        {"\x80", false, 0},                                // a continuation alone
        {ascii + "\xE6\x97\xA5" + ascii + "\xE6\x97", false, 20},  // cut short at the end
    };
    for (const Scan& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        Utf8Scan scan = scanUtf8(c.bytes);
        EXPECT_EQ(scan.valid, c.valid);
        EXPECT_EQ(scan.firstNonAscii, c.firstNonAscii);
    }
}

// UTF-8 read one code point at a time, by the definition: the answer
// scanUtf8 must give however it skips through the bytes.
Utf8Scan referenceScan(std::string_view bytes) {
    Utf8Scan scan{true, bytes.size()};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            scan.firstNonAscii = i;
            break;
        }
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > bytes.size()) return {false, scan.firstNonAscii};
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return {false, scan.firstNonAscii};
            code = code << 6 | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return {false, scan.firstNonAscii};
        i += length;
    }
    return scan;
}

void expectReferenceScan(std::string_view bytes) {
    const Utf8Scan scan = scanUtf8(bytes), expected = referenceScan(bytes);
    EXPECT_EQ(scan.valid, expected.valid);
    EXPECT_EQ(scan.firstNonAscii, expected.firstNonAscii);
}

// Every edge of the encoding, alone, after a run of ASCII that ends at each
// place within a block of bytes looked at together, and before more text.
TEST(ScanUtf8, AgreesWithTheDefinitionAtEveryOffset) {
    const std::string pieces[] = {
        "\xC3\xA9", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xEF\xBF\xBF", "\xED\x9F\xBF", "\xEE\x80\x80",
        "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF",                                     // well-formed edges
        "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF",                  // overlong
        "\xED\xA0\x80", "\xED\xBF\xBF",                                             // surrogates
        "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF",     // beyond U+10FFFF
        "\x80", "\xBF", "\xC3", "\xE2\x82", "\xF0\x9F\x98",                          // cut short
        "\xC3\x28", "\xC3\xC3\xA9", "\xE2\x28\xA1", "\xE2\x82\x28", "\xF0\x9F\x98\x28",  // bad continuation
    };
    for (const std::string& piece : pieces)
        for (std::size_t ascii = 0; ascii < 140; ++ascii)
            for (const std::string after : {"", "a", "\xC3\xA9 and more text to go past a block of bytes"}) {
                const std::string bytes = std::string(ascii, 'a') + piece + after;
                SCOPED_TRACE(testing::PrintToString(bytes));
                expectReferenceScan(bytes);
            }
}

// A sequence cut short by the end of the view is malformed, whatever bytes
// follow in memory.
TEST(ScanUtf8, LooksNoFurtherThanItsBytes) {
    for (const std::string piece : {"\xC3\xA9", "\xE2\x80\xA6", "\xF0\x9F\x98\x80"})
        for (std::size_t ascii = 0; ascii < 140; ++ascii) {
            const std::string bytes = std::string(ascii, 'a') + piece;
            SCOPED_TRACE(testing::PrintToString(bytes));
            const Utf8Scan scan = scanUtf8(std::string_view(bytes).substr(0, bytes.size() - 1));
            EXPECT_FALSE(scan.valid);
            EXPECT_EQ(scan.firstNonAscii, ascii);
        }
}

// A text of a megabyte or more is scanned in two parts, cut at an ASCII byte
// from the middle on: sequences and malformed bytes at every place around
// the middle, on texts of ASCII and of two-byte letters, and with no ASCII
// at all after the middle, must give what one pass gives.
TEST(ScanUtf8, AgreesWithTheDefinitionAcrossTheMiddleOfALargeText) {
    constexpr std::size_t size = std::size_t{1} << 20;
    const std::string pieces[] = {"\xC3\xA9", "\xE2\x80\xA6", "\xF0\x9F\x98\x80", "\x80", "\xE2\x82", "\xED\xA0\x80", "a"};
    for (const std::string background : {"a", "\xC3\xA9"}) {
        std::string base;
        while (base.size() < size + 8) base += background;
        for (const std::string& piece : pieces)
            for (std::size_t at = size / 2 - 5; at < size / 2 + 5; ++at) {
                std::string bytes = base;
                bytes.replace(at, piece.size(), piece);
                SCOPED_TRACE(testing::PrintToString(piece) + " at " + std::to_string(at) + " on " + background);
                expectReferenceScan(bytes);
                expectReferenceScan(std::string_view(bytes).substr(0, size + 1));
            }
        // ASCII in the middle and malformed bytes only near the end.
        std::string late = base;
        late.replace(size / 2, 2, "ab");
        late.replace(size - 10, 2, "\xC3\x28");
        expectReferenceScan(late);
    }
}

// Texts strung together from ASCII runs and sequences of every length, now
// and then a malformed one, and texts of bytes near the edges at random.
TEST(ScanUtf8, AgreesWithTheDefinitionOnRandomTexts) {
    const std::string wellFormed[] = {"\xC3\xA9", "\xD0\xAF", "\xE2\x80\xA6", "\xED\x9F\xBF", "\xF0\x9F\x98\x80",
                                      "\xF4\x8F\xBF\xBF"};
    const std::string malformed[] = {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE2\x82", "\xFE"};
    const unsigned char edges[] = {'a', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                   0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        while (bytes.size() < 300) {
            bytes.append(random() % 40, 'a');
            bytes += random() % 150 == 0 ? malformed[random() % std::size(malformed)]
                                         : wellFormed[random() % std::size(wellFormed)];
        }
        bytes.resize(random() % bytes.size());  // may cut a sequence short
        SCOPED_TRACE(testing::PrintToString(bytes));
        expectReferenceScan(bytes);
    }
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 80, 'a');
        for (char& c : bytes) c = static_cast<char>(edges[random() % std::size(edges)]);
        SCOPED_TRACE(testing::PrintToString(bytes));
        expectReferenceScan(bytes);
    }
}

}  // namespace
