#include "data/files/FileFormat.h"
#include "platform/Encodings.h"
#include "platform/TextCodec.h"

#include "Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace torvel::platform;
using namespace torvel::test;

namespace {

TEST(TextCodecSamples, DecodeAsIconvWroteThemAndEncodeBackByteForByte) {
    for (const LegacySample& s : legacySamples) {
        SCOPED_TRACE(s.file);
        const TextCodec& codec = TextCodec::forEncoding(s.encoding);
        const std::string bytes = sample(s.file);
        const std::u16string text = codec.decode(bytes);
        EXPECT_EQ(text, utf16Of(utf8Sample(s.file)));
        EXPECT_TRUE(codec.isValid(bytes));
        EncodeResult back = codec.tryEncode(text);
        EXPECT_TRUE(back.ok());
        EXPECT_EQ(back.bytes, bytes);
    }
}

// Converting a file to UTF-8: every text decoded and encoded again; bytes
// that were invalid in the old encoding come through as they were.
TEST(TextCodecSamples, ConvertToUtf8AsIconvDoes) {
    const TextCodec& utf8 = TextCodec::forEncoding("UTF-8");
    for (const LegacySample& s : legacySamples) {
        SCOPED_TRACE(s.file);
        EncodeResult converted = utf8.tryEncode(TextCodec::forEncoding(s.encoding).decodeEscaped(sample(s.file)));
        EXPECT_EQ(converted.bytes, utf8Sample(s.file));
    }
    EncodeResult kept = utf8.tryEncode(TextCodec::forEncoding("Shift_JIS").decodeEscaped("\x93\xFA\x85"));
    EXPECT_EQ(kept.bytes, "\xE6\x97\xA5\x85");  // "日", then the lone lead byte as it was
}

// The second byte of a Shift_JIS or GBK character may be "\", "{", "@" or
// "|", but never CR, LF, NUL or a space: lines and entries split on bytes
// alone still give whole characters.
TEST(TextCodecSamples, MultiByteLinesSplitIntoWholeEntries) {
    for (const LegacySample& s : legacySamples) {
        SCOPED_TRACE(s.file);
        const TextCodec& codec = TextCodec::forEncoding(s.encoding);
        const std::string bytes = sample(s.file), utf8 = utf8Sample(s.file);
        const auto lines = torvel::data::splitLines(bytes), utf8Lines = torvel::data::splitLines(utf8);
        ASSERT_EQ(lines.size(), utf8Lines.size());
        for (std::size_t i = *torvel::data::bodyStart(lines); i < lines.size(); ++i) {
            const auto entry = torvel::data::splitEntry(lines[i]);
            const auto expected = torvel::data::splitEntry(utf8Lines[i]);
            EXPECT_EQ(entry.identifier, expected.identifier);
            EXPECT_EQ(codec.decode(entry.text), utf16Of(expected.text));
        }
    }
}

struct Typed {
    const char* encoding;
    std::u16string_view text;
    std::string bytes;
};

TEST(TextCodec, TypedCharactersBecomeTheEncodingsOwnBytes) {
    const Typed cases[] = {
        {"windows-1252", u"é…€", "\xE9\x85\x80"},   {"windows-1251", u"ж", "\xE6"},
        {"windows-1250", u"łé", "\xB3\xE9"},        {"Shift_JIS", u"日本", "\x93\xFA\x96\x7B"},
        {"GBK", u"日", "\xC8\xD5"},                  {"UTF-8", u"日é", "\xE6\x97\xA5\xC3\xA9"},
        {"KOI8-R", u"ж", "\xD6"},                    {"Big5", u"日", "\xA4\xE9"},
        {"windows-949", u"한", "\xC7\xD1"},          {"ISO-8859-15", u"€", "\xA4"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.encoding);
        const TextCodec& codec = TextCodec::forEncoding(c.encoding);
        EncodeResult encoded = codec.tryEncode(c.text);
        EXPECT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_EQ(codec.decode(c.bytes), c.text);
    }
}

struct Refused {
    const char* encoding;
    std::u16string_view text;
    char32_t character;
    std::size_t position;
};

TEST(TextCodec, NamesTheFirstCharacterItCannotHoldAndWritesNothing) {
    const Refused cases[] = {
        {"windows-1252", u"Caf\u00E9 \u0436 \u65E5", U'\u0436', 5},
        {"windows-1251", u"\u0436\u00E9", U'\u00E9', 1},
        {"windows-1250", u"\u20AC ok \u00E8", U'\u00E8', 5},  // "€" it has, "è" not
        {"ISO-8859-1", u"5 \u20AC", U'\u20AC', 2},
        {"Shift_JIS", u"\u65E5\u20AC", U'\u20AC', 1},
        {"GBK", u"ab\U0001F600c", U'\U0001F600', 2},  // beyond U+FFFF: two code units
        {"UTF-8", u"a\xD800" u"b", U'\xD800', 1},        // an unpaired surrogate
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.encoding);
        EncodeResult encoded = TextCodec::forEncoding(c.encoding).tryEncode(c.text);
        ASSERT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.unencodable->character, c.character);
        EXPECT_EQ(encoded.unencodable->position, c.position);
        EXPECT_EQ(encoded.bytes, "");
    }
}

TEST(TextCodec, InvalidBytesDecodeToACharacterOfTheirOwnForComparison) {
    const TextCodec& utf8 = TextCodec::forEncoding("UTF-8");
    // Shown, both are "CAF\uFFFD"; compared, they must differ.
    EXPECT_EQ(utf8.decode("CAF\xC9"), utf8.decode("CAF\xC8"));
    EXPECT_NE(utf8.decodeEscaped("CAF\xC9"), utf8.decodeEscaped("CAF\xC8"));
    EXPECT_NE(utf8.decodeEscaped("CAF\xC9"), utf8.decodeEscaped("CAF\xEF\xBF\xBD"));  // a real U+FFFD
    // A real character in the escapes' range does not pass for an escaped byte.
    EXPECT_NE(utf8.decodeEscaped("X\xF4\x8F\xBB\x89"), utf8.decodeEscaped("X\xC9"));
    EXPECT_EQ(utf8.decodeEscaped("caf\xC3\xA9"), u"café");
    EXPECT_FALSE(utf8.isValid("CAF\xC9"));

    const TextCodec& shiftJis = TextCodec::forEncoding("Shift_JIS");
    EXPECT_NE(shiftJis.decodeEscaped("A\x93"), shiftJis.decodeEscaped("A\x94"));  // a lead byte at the end
    EXPECT_FALSE(shiftJis.isValid("A\x93"));
    EXPECT_TRUE(shiftJis.isValid("\x93\xFA"));

    for (const char* bytes : {"CAF\xC9", "a\xFF\xFE" "b\xE6\x97", "X\xF4\x8F\xBB\x89", "\xED\xA0\x80"}) {
        SCOPED_TRACE(bytes);
        EncodeResult back = utf8.tryEncode(utf8.decodeEscaped(bytes));
        EXPECT_TRUE(back.ok());
        EXPECT_EQ(back.bytes, bytes);
    }
    EXPECT_EQ(shiftJis.tryEncode(shiftJis.decodeEscaped("\x93\xFA" "A\x93")).bytes, "\x93\xFA" "A\x93");
}

TEST(TextCodec, TellsWhatKindOfEncodingItIs) {
    const TextCodec& cp1252 = TextCodec::forEncoding("cp1252");
    EXPECT_TRUE(cp1252.isSingleByte());
    EXPECT_FALSE(cp1252.isUtf8());
    EXPECT_EQ(cp1252.byteTable()[0x85], u'\u2026');
    EXPECT_EQ(cp1252.byteTable()['A'], u'A');
    EXPECT_TRUE(TextCodec::forEncoding("utf8").isUtf8());
    EXPECT_FALSE(TextCodec::forEncoding("GBK").isSingleByte());
    EXPECT_FALSE(TextCodec::forEncoding("GBK").isUtf8());
    // One shared codec per encoding, whatever alias names it.
    EXPECT_EQ(&TextCodec::forEncoding("cp1251"), &TextCodec::forEncoding("windows-1251"));
    EXPECT_EQ(TextCodec::forEncoding("cp1251").displayName(), "windows-1251");
    EXPECT_THROW(TextCodec::forEncoding("no-such-encoding"), std::invalid_argument);
}

// At every cut, the prefix is the whole text's decoding up to the last
// character boundary before the cut: no character cut in two, none left out.
// Of invalid bytes, it is at least a start of the whole text's decoding.
TEST(TextCodec, DecodesAPrefixOfALongTextWithoutCuttingACharacter) {
    const struct {
        const char* name;
        const char* encoding;
        std::string bytes;
        std::vector<std::size_t> boundaries;  // where each character starts, and the end; none for invalid bytes
    } cases[] = {
        {"UTF-8 of two, three and four bytes", "UTF-8", "a\xc3\xa9" "b\xe2\x82\xac" "c\xf0\x9f\x98\x80" "d",
         {0, 1, 3, 4, 7, 8, 12, 13}},
        {"UTF-8 with invalid bytes", "UTF-8", "a\xff\xc3" "z\xe2\x82", {}},
        {"windows-1252", "windows-1252", "caf\xe9 \x85", {0, 1, 2, 3, 4, 5, 6}},
        {"Shift_JIS", "Shift_JIS", "a\x82\xa0" "b\x83\x41\xb1" "c", {0, 1, 3, 4, 6, 7, 8}},
        {"GBK", "GBK", "a\xc4\xe3\xba\xc3" "b", {0, 1, 3, 5, 6}},
        {"Big5", "Big5", "x\xa4\xa4\xa4\xe5" "y", {0, 1, 3, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextCodec& codec = TextCodec::forEncoding(c.encoding);
        const std::u16string whole = codec.decode(c.bytes);
        for (std::size_t most = 0; most <= c.bytes.size() + 1; ++most) {
            SCOPED_TRACE(most);
            const std::u16string prefix = codec.decodePrefix(c.bytes, most);
            EXPECT_EQ(whole.substr(0, prefix.size()), prefix);
            if (c.boundaries.empty()) continue;
            const std::size_t boundary = *std::prev(std::upper_bound(c.boundaries.begin(), c.boundaries.end(), most));
            EXPECT_EQ(prefix, codec.decode(c.bytes.substr(0, boundary)));
        }
        EXPECT_EQ(codec.decodePrefix(c.bytes, c.bytes.size()), whole);
    }
}

TEST(TextCodec, DecodesAPrefixOfAHundredMegabytesAsAPageOfIt) {
    const std::string page = std::string(4000, 'x') + "\xc3\xa9";
    std::string huge(100 << 20, 'y');
    huge.replace(0, page.size(), page);
    const std::u16string prefix = TextCodec::forEncoding("UTF-8").decodePrefix(huge, 4001);
    EXPECT_EQ(prefix, std::u16string(4000, u'x')) << "the cut falls inside the é";
}

// A file of this format is ASCII where it counts (line breaks, the space after
// an identifier, the identifier itself): an encoding that writes those bytes
// otherwise, or changes their meaning after a shift, reads nothing of it.
TEST(TextCodec, TellsWhetherItCanReadTheFormatsAsciiBytes) {
    const std::pair<const char*, bool> cases[] = {
        {"UTF-8", true},        {"windows-1252", true}, {"windows-1251", true}, {"KOI8-R", true},
        {"ISO-8859-2", true},   {"Shift_JIS", true},    {"GBK", true},          {"Big5", true},
        {"windows-949", true},  {"EUC-KR", true},       {"GB18030", true},      {"EUC-JP", true},
        {"UTF-16", false},      {"UTF-16LE", false},    {"UTF-16BE", false},    {"UTF-32", false},
        {"IBM037", false},      {"ibm-1047", false},    {"BOCU-1", false},      {"SCSU", false},
        {"UTF-7", false},       {"HZ", false},          {"ISO-2022-JP", false}, {"ISO-2022-KR", false},
        {"ISO-2022-CN", false}, {"ibm-930", false},
    };
    for (const auto& [name, readsFormat] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextCodec::forEncoding(name).readsFormatAscii(), readsFormat);
    }
    for (const KnownEncoding& known : knownEncodings()) {
        SCOPED_TRACE(known.name);
        EXPECT_TRUE(TextCodec::forEncoding(known.name).readsFormatAscii());
    }
}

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
