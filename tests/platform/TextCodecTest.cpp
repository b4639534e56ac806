// The text codecs: samples that iconv wrote, what a codec refuses or marks,
// and what it tells of its encoding.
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

TEST(TextCodec, Utf8KeepsValidTextAndMarksInvalidBytes) {
    TextCodec codec("UTF-8");
    EXPECT_EQ(codec.decode("Fichier ouvert"), u"Fichier ouvert");
    EXPECT_EQ(codec.decode("caf\xc3\xa9"), u"café");
    EXPECT_EQ(codec.decode("a\xff" "b"), u"a\uFFFDb");
    EXPECT_EQ(codec.encode(u"café"), "caf\xc3\xa9");
}

TEST(TextCodec, SingleByteCharsetMapsEveryByte) {
    TextCodec latin1("ISO-8859-1");
    EXPECT_EQ(latin1.decode("caf\xe9"), u"café");
    EXPECT_EQ(latin1.encode(u"café"), "caf\xe9");
    TextCodec cp1251("windows-1251");
    EXPECT_EQ(cp1251.decode("\xcf\xf0\xe8"), u"При");
    EXPECT_EQ(cp1251.encode(u"При"), "\xcf\xf0\xe8");
}

TEST(TextCodec, UnknownCharsetIsRefused) {
    EXPECT_THROW(TextCodec("no-such-charset"), std::invalid_argument);
}

}  // namespace
