#include "data/encodings/EncodingChoice.h"
#include "platform/Encodings.h"
#include "platform/TextCodec.h"

#include "Samples.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace torvel::data;
using torvel::test::sample;

namespace torvel::data {
void PrintTo(const EncodingChoice& choice, std::ostream* out) {
    *out << choice.encoding << " (" << reasonText(choice.reason) << ")";
}
}  // namespace torvel::data

namespace {

std::string localeEncoding() {
    return torvel::platform::canonicalEncodingName(torvel::platform::userLocaleCharset()).value();
}

TEST(ChooseEncoding, SamplesGetTheirEncodingAndTheReason) {
    struct Case {
        const char* file;
        EncodingChoice expected;
    };
    const Case cases[] = {
        {"French.txt", {"windows-1252", EncodingReason::LanguageName}},
        {"Russian.txt", {"windows-1251", EncodingReason::LanguageName}},
        {"Polish.txt", {"windows-1250", EncodingReason::LanguageName}},
        {"Japanese.txt", {"Shift_JIS", EncodingReason::LanguageName}},
        {"Chinese.txt", {"GBK", EncodingReason::LanguageName}},
        {"German.txt", {"UTF-8", EncodingReason::ValidUtf8}},
        {"English.txt", {"UTF-8", EncodingReason::PlainAscii}},
        {"Strings.txt", {"windows-1251", EncodingReason::Detected}},  // no language in its name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(chooseEncoding(c.file, sample(c.file)), c.expected);
    }
}

// Catalogs of a few hundred bytes of interface strings, written by iconv in
// the legacy encoding of their language, under a name that names none: only
// the detector can tell. Where uchardet names the ISO page beside the
// Windows one that wrote the file, every letter must still read right.
TEST(ChooseEncoding, DetectsTheLegacyEncodingOfCatalogsUnderANeutralName) {
    struct Case {
        const char* sample;  // under samples/detect/, from samples/utf8/detect/<language>.txt
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"Russian-CP1251.txt", "Russian", "windows-1251"},
        {"Russian-KOI8-R.txt", "Russian", "KOI8-R"},
        {"Ukrainian-CP1251.txt", "Ukrainian", "windows-1251"},
        {"Polish-CP1250.txt", "Polish", "windows-1250"},
        {"Czech-ISO-8859-2.txt", "Czech", "ISO-8859-2"},
        {"Hungarian-CP1250.txt", "Hungarian", "ISO-8859-2"},  // its letters are the same bytes in both
        {"Greek-CP1253.txt", "Greek", "windows-1253"},
        {"Hebrew-CP1255.txt", "Hebrew", "windows-1255"},
        {"Japanese-SHIFT_JIS.txt", "Japanese", "Shift_JIS"},
        {"French-CP1252.txt", "French", "windows-1252"},
        {"German-CP1252.txt", "German", "windows-1252"},
        {"Turkish-CP1254.txt", "Turkish", "windows-1254"},
        {"Chinese-GBK.txt", "Chinese", "GB18030"},   // a superset of GBK
        {"Korean-EUC-KR.txt", "Korean", "windows-949"},  // a superset of EUC-KR
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string bytes = sample(std::string("detect/") + c.sample);
        const EncodingChoice choice = chooseEncoding("Custom.txt", bytes);
        EXPECT_EQ(choice, (EncodingChoice{c.expected, EncodingReason::Detected}));
        const auto& codec = torvel::platform::TextCodec::forEncoding(choice.encoding);
        EXPECT_EQ(codec.decode(bytes), torvel::test::utf16Of(torvel::test::utf8Sample(
                                           std::string("detect/") + c.language + ".txt")));
    }
}

TEST(ChooseEncoding, FirstRuleThatAppliesWins) {
    const std::string french = sample("French.txt");
    // The user's choice over everything, under any alias.
    EXPECT_EQ(chooseEncoding("German.txt", sample("German.txt"), "latin1"),
              (EncodingChoice{"ISO-8859-1", EncodingReason::UserChoice}));
    // A choice nobody knows is passed over.
    EXPECT_EQ(chooseEncoding("French.txt", french, "no-such-encoding"),
              (EncodingChoice{"windows-1252", EncodingReason::LanguageName}));
    // So is one that cannot read the format (remembered from an older version).
    for (const char* unusable : {"UTF-16", "UTF-32LE", "IBM037", "ISO-2022-JP", "UTF-7"}) {
        SCOPED_TRACE(unusable);
        EXPECT_EQ(chooseEncoding("French.txt", french, unusable),
                  (EncodingChoice{"windows-1252", EncodingReason::LanguageName}));
    }
    // A byte order mark over invalid bytes after it.
    EXPECT_EQ(chooseEncoding("French.txt", "\xEF\xBB\xBF" + french),
              (EncodingChoice{"UTF-8", EncodingReason::ByteOrderMark}));
    // Valid UTF-8 over the language's code page.
    EXPECT_EQ(chooseEncoding("Russian.txt", "H\r\n\r\nA \xD0\x96\r\n"),
              (EncodingChoice{"UTF-8", EncodingReason::ValidUtf8}));
    // The language's code page over what the bytes look like.
    EXPECT_EQ(chooseEncoding("Greek.txt", sample("Strings.txt")).encoding, "windows-1253");
    // Too few bytes for the detector to be sure: the locale's.
    EXPECT_EQ(chooseEncoding("Strings.txt", "H\r\n\r\nA \xC9\r\n"),
              (EncodingChoice{localeEncoding(), EncodingReason::Locale}));
}

TEST(ChooseEncoding, DetectorLooksWhereTheTextStopsBeingAscii) {
    std::string bytes = "Strings.txt\r\n\r\n";
    while (bytes.size() < 2 * detectorSampleSize) bytes += "MSG_PLAIN An entry that is plain ASCII text\r\n";
    bytes += sample("Strings.txt");
    EXPECT_EQ(chooseEncoding("Strings.txt", bytes),
              (EncodingChoice{"windows-1251", EncodingReason::Detected}));
}

TEST(WhyUnusable, NamesTheEncodingAndWhyOnlyForThoseThatCannotReadTheFormat) {
    EXPECT_EQ(whyUnusable("utf16"), "UTF-16 cannot read these files: their line breaks, spaces and identifiers "
                                    "are ASCII bytes, which UTF-16 does not keep as they are");
    for (const char* usable : {"UTF-8", "cp1251", "SJIS", "no-such-encoding"}) {
        SCOPED_TRACE(usable);
        EXPECT_EQ(whyUnusable(usable), std::nullopt);
    }
}

TEST(LanguageCodePage, FindsTheLanguageInTheFileName) {
    const std::pair<const char*, std::optional<std::string_view>> cases[] = {
        {"French.txt", "windows-1252"},
        {"english.txt", "windows-1252"},
        {"/some/folder/Greek.txt", "windows-1253"},
        {"Portuguese (Brazil).txt", "windows-1252"},
        {"Serbian.txt", "windows-1251"},
        {"Serbian (Latin).txt", "windows-1250"},
        {"Chinese.txt", "GBK"},
        {"Chinese Simplified.txt", "GBK"},
        {"chinese_traditional.txt", "Big5"},
        {"Traditional Chinese.txt", "Big5"},
        {"Japanese.txt", "Shift_JIS"},
        {"Korean.txt", "windows-949"},
        {"Thai.txt", "windows-874"},
        {"Vietnamese.txt", "windows-1258"},
        {"Lithuanian.txt", "windows-1257"},
        {"Persian.txt", "windows-1256"},
        {"Hebrew.txt", "windows-1255"},
        {"Turkish.txt", "windows-1254"},
        {"Turkmen.txt", std::nullopt},
        {"Klingon.txt", std::nullopt},
        {".txt", std::nullopt},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(languageCodePage(file), expected);
    }
}

TEST(LanguageCodePage, EveryCodePageIsAKnownEncodingName) {
    for (const char* language : {"French", "Polish", "Russian", "Greek", "Turkish", "Hebrew", "Arabic",
                                 "Estonian", "Vietnamese", "Thai", "Japanese", "Chinese",
                                 "Chinese Traditional", "Korean"}) {
        SCOPED_TRACE(language);
        const std::string_view encoding = languageCodePage(language).value();
        EXPECT_EQ(torvel::platform::canonicalEncodingName(encoding), std::string(encoding));
    }
}

TEST(ChooseEncoding, ReasonsReadAfterTheEncodingsName) {
    EXPECT_EQ(reasonText(EncodingReason::LanguageName), "from its language name");
    EXPECT_EQ(reasonText(EncodingReason::UserChoice), "as chosen for it");
}

}  // namespace
