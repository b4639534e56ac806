/*
 * Checks how an encoding is chosen for a language file from its name, its bytes and an optional
 * user choice, and that the reason is reported with it. The rules are tried in a fixed order, and
 * each test either shows one rule at work or sets two against each other. The table of languages
 * behind the name rule is also tested directly, including that its names are ones the encoding
 * lookup returns unchanged.
 */
#include "data/EncodingChoice.h"
#include "platform/Encodings.h"
#include "platform/TextCodec.h"

#include "Samples.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace torvel::data;
using torvel::test::sample;

namespace torvel::data {
// Found by GoogleTest through argument-dependent lookup, which is why it sits in the namespace of
// EncodingChoice. A failed comparison then shows the encoding and its reason in words.
void PrintTo(const EncodingChoice& choice, std::ostream* out) {
    *out << choice.encoding << " (" << reasonText(choice.reason) << ")";
}
}  // namespace torvel::data

namespace {

// The expected fallback depends on the machine that runs the test, so it is computed and not
// written down. value() throws, and so fails the test, when the locale's charset has no known
// name.
std::string localeEncoding() {
    return torvel::platform::canonicalEncodingName(torvel::platform::userLocaleCharset()).value();
}

TEST(ChooseEncoding, SamplesGetTheirEncodingAndTheReason) {
    struct Case {
        const char* file;
        EncodingChoice expected;
    };
    // English.txt is plain ASCII and reports that reason although its name has a code page too, so
    // the name rule comes after both UTF-8 rules.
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

// The order shown is user choice, byte order mark, valid UTF-8, language name, detector, locale.
// Each call offers evidence for a later rule as well, so swapping two rules changes a result: the
// bytes D0 96 are one valid UTF-8 letter and win over the windows-1251 that Russian.txt would get.
TEST(ChooseEncoding, FirstRuleThatAppliesWins) {
    const std::string french = sample("French.txt");
    // The user's choice over everything, under any alias.
    EXPECT_EQ(chooseEncoding("German.txt", sample("German.txt"), "latin1"),
              (EncodingChoice{"ISO-8859-1", EncodingReason::UserChoice}));
    // A choice nobody knows is passed over.
    EXPECT_EQ(chooseEncoding("French.txt", french, "no-such-encoding"),
              (EncodingChoice{"windows-1252", EncodingReason::LanguageName}));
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
    // The filler pushes the first non-ASCII byte past two whole detector samples. A detector fed
    // from the start of the file would see only ASCII and could not report windows-1251.
    std::string bytes = "Strings.txt\r\n\r\n";
    while (bytes.size() < 2 * detectorSampleSize) bytes += "MSG_PLAIN An entry that is plain ASCII text\r\n";
    bytes += sample("Strings.txt");
    EXPECT_EQ(chooseEncoding("Strings.txt", bytes),
              (EncodingChoice{"windows-1251", EncodingReason::Detected}));
}

TEST(LanguageCodePage, FindsTheLanguageInTheFileName) {
    // nullopt means the name gives no code page. Folder, extension and letter case do not matter,
    // and a qualifier may change the answer: Serbian gives windows-1251, Serbian (Latin)
    // windows-1250. Turkmen guards against matching Turkish by its first letters.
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
    // These names carry no extension, which the lookup must accept as well.
    for (const char* language : {"French", "Polish", "Russian", "Greek", "Turkish", "Hebrew", "Arabic",
                                 "Estonian", "Vietnamese", "Thai", "Japanese", "Chinese",
                                 "Chinese Traditional", "Korean"}) {
        SCOPED_TRACE(language);
        const std::string_view encoding = languageCodePage(language).value();
        // Equality asks for more than a known name: an alias such as latin1 is known too, but
        // comes back as ISO-8859-1 and would fail here.
        EXPECT_EQ(torvel::platform::canonicalEncodingName(encoding), std::string(encoding));
    }
}

TEST(ChooseEncoding, ReasonsReadAfterTheEncodingsName) {
    EXPECT_EQ(reasonText(EncodingReason::LanguageName), "from its language name");
    EXPECT_EQ(reasonText(EncodingReason::UserChoice), "as chosen for it");
}

}  // namespace
