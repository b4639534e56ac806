/*
 * Picks the encoding to read a language file in, together with the reason for it. chooseEncoding()
 * tries its sources in a fixed order and stops at the first that answers: the user's choice, a
 * UTF-8 byte order mark, valid UTF-8, the language in the file name, the ICU detector, the locale.
 * Only bytes that are not valid UTF-8 get as far as the file name. The detector sees just a sample
 * and may decline, while the locale step always has an answer.
 */
#include "data/EncodingChoice.h"

#include "platform/Encodings.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <unicode/ucsdet.h>

namespace torvel::data {

namespace {

struct LanguageCodePage {
    std::string_view language;  // lower case, letters only
    // Reaches the caller as spelled here, without passing through canonicalEncodingName().
    std::string_view encoding;
};

// The ANSI code page that Windows uses for each language.
constexpr std::array<LanguageCodePage, 62> languageCodePages{{
    {"english", "windows-1252"},      {"french", "windows-1252"},     {"german", "windows-1252"},
    {"spanish", "windows-1252"},      {"italian", "windows-1252"},    {"portuguese", "windows-1252"},
    {"brazilian", "windows-1252"},    {"dutch", "windows-1252"},      {"flemish", "windows-1252"},
    {"swedish", "windows-1252"},      {"danish", "windows-1252"},     {"norwegian", "windows-1252"},
    {"finnish", "windows-1252"},      {"catalan", "windows-1252"},    {"basque", "windows-1252"},
    {"galician", "windows-1252"},     {"icelandic", "windows-1252"},  {"faroese", "windows-1252"},
    {"irish", "windows-1252"},        {"welsh", "windows-1252"},      {"afrikaans", "windows-1252"},
    {"indonesian", "windows-1252"},   {"malay", "windows-1252"},      {"swahili", "windows-1252"},
    {"polish", "windows-1250"},       {"czech", "windows-1250"},      {"slovak", "windows-1250"},
    {"hungarian", "windows-1250"},    {"slovenian", "windows-1250"},  {"croatian", "windows-1250"},
    {"romanian", "windows-1250"},     {"albanian", "windows-1250"},   {"bosnian", "windows-1250"},
    {"serbianlatin", "windows-1250"}, {"russian", "windows-1251"},    {"ukrainian", "windows-1251"},
    {"bulgarian", "windows-1251"},    {"belarusian", "windows-1251"}, {"serbian", "windows-1251"},
    {"macedonian", "windows-1251"},   {"kazakh", "windows-1251"},     {"mongolian", "windows-1251"},
    {"greek", "windows-1253"},        {"turkish", "windows-1254"},    {"azerbaijani", "windows-1254"},
    {"hebrew", "windows-1255"},       {"arabic", "windows-1256"},     {"persian", "windows-1256"},
    {"farsi", "windows-1256"},        {"urdu", "windows-1256"},       {"estonian", "windows-1257"},
    {"latvian", "windows-1257"},      {"lithuanian", "windows-1257"}, {"vietnamese", "windows-1258"},
    {"thai", "windows-874"},          {"japanese", "Shift_JIS"},      {"chinese", "GBK"},
    {"chinesesimplified", "GBK"},     {"simplifiedchinese", "GBK"},   {"chinesetraditional", "Big5"},
    {"traditionalchinese", "Big5"},   {"korean", "windows-949"},
}};

// "dir/Portuguese (Brazil).txt" -> "portuguesebrazil"
std::string letters(std::string_view fileName) {
    if (auto slash = fileName.find_last_of('/'); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    // A dot in first place starts no extension: ".txt" gives "txt", while "French.old.txt" gives
    // "frenchold".
    if (auto dot = fileName.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        fileName = fileName.substr(0, dot);
    std::string out;
    for (const char c : fileName) {
        if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c - 'A' + 'a'));
        else if (c >= 'a' && c <= 'z') out.push_back(c);
    }
    return out;
}

// The bytes from the start of the line that holds the first byte that is
// not ASCII: what tells one code page from another.
std::string_view detectorSample(std::string_view bytes, std::size_t firstNonAscii) {
    // With an LF at 2 and the first non-ASCII byte at 5, the sample starts at 3. The index must be
    // that of a real byte; chooseEncoding() sees to it, as bytes that are not valid UTF-8 hold at
    // least one outside ASCII.
    std::size_t start = bytes.find_last_of("\r\n", firstNonAscii);
    start = start == std::string_view::npos ? 0 : start + 1;
    return bytes.substr(start, detectorSampleSize);
}

// An encoding that reads the format's ASCII as ASCII, and ICU can convert:
// not UTF-16 or UTF-32, not EBCDIC.
bool keepsAscii(const char* name) {
    // UTF-16 would pair these bytes into other characters, and a name that forEncoding() rejects
    // as an invalid argument counts as a no.
    try {
        return platform::TextCodec::forEncoding(name).decode("ID text\r\n") == u"ID text\r\n";
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// ICU rates a clear page of Russian in windows-1251 at about 45 of 100, and
// three code pages at 42 each for a lone letter: confident means a fair
// rating well ahead of the next encoding that could read the file.
constexpr int32_t confidentEnough = 40;
constexpr int32_t aheadOfTheNext = 10;
// A lone letter rates 60 for KOI8-R: below this many bytes that are not
// ASCII, no rating counts.
constexpr std::size_t enoughNonAscii = 32;

std::size_t nonAsciiBytes(std::string_view sample) {
    // char may be signed, and then no byte would reach 0x80 without the cast.
    return static_cast<std::size_t>(std::count_if(sample.begin(), sample.end(),
                                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
}

// Goes down ICU's list to the first encoding that keeps ASCII, which must rate at least 40, then
// compares it with the second such one. Matches that fail keepsAscii() are passed over and do not
// count as rivals.
std::optional<std::string> detect(std::string_view sample) {
    if (nonAsciiBytes(sample) < enoughNonAscii) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The matches belong to the detector, and ICU reads the sample in place without copying it, so
    // both must outlive the loop.
    std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), ucsdet_close);
    if (U_FAILURE(status)) return std::nullopt;
    ucsdet_setText(detector.get(), sample.data(), static_cast<int32_t>(sample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status)) return std::nullopt;
    std::optional<std::string> best;
    int32_t bestConfidence = 0;
    for (int32_t i = 0; i < count; ++i) {  // best first
        const int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        const char* name = ucsdet_getName(matches[i], &status);
        if (U_FAILURE(status) || !keepsAscii(name)) continue;
        // With 45 for the best, a runner-up at 35 lets it stand, and one at 36 makes the answer
        // nothing.
        if (best) return confidence + aheadOfTheNext <= bestConfidence ? best : std::nullopt;
        if (confidence < confidentEnough) return std::nullopt;
        // A name without a canonical form leaves `best` empty, and the next usable match is then
        // judged as if it were the first.
        best = platform::canonicalEncodingName(name);
        bestConfidence = confidence;
    }
    return best;
}

std::string localeEncoding() {
    // Can be UTF-8 even though the bytes are not valid UTF-8, as this is the last resort.
    return platform::canonicalEncodingName(platform::userLocaleCharset()).value_or("UTF-8");
}

}  // namespace

std::string_view reasonText(EncodingReason reason) {
    switch (reason) {
    case EncodingReason::UserChoice: return "as chosen for it";
    case EncodingReason::ByteOrderMark: return "from its byte order mark";
    case EncodingReason::PlainAscii: return "plain ASCII";
    case EncodingReason::ValidUtf8: return "its bytes are valid UTF-8";
    case EncodingReason::LanguageName: return "from its language name";
    case EncodingReason::Detected: return "detected from its bytes";
    case EncodingReason::Locale: return "the locale's character set";
    }
    return {};
}

std::optional<std::string_view> languageCodePage(std::string_view fileName) {
    const std::string name = letters(fileName);
    const LanguageCodePage* best = nullptr;
    // The longest prefix wins, so the table's order does not matter: "Chinese Traditional.txt"
    // fits "chinese" (GBK) and "chinesetraditional" (Big5), and gets Big5. Letters after the
    // language are ignored, as in "portuguesebrazil".
    for (const LanguageCodePage& entry : languageCodePages)
        if (name.starts_with(entry.language) && (!best || entry.language.size() > best->language.size()))
            best = &entry;
    if (!best) return std::nullopt;
    return best->encoding;
}

EncodingChoice chooseEncoding(std::string_view fileName, std::string_view bytes,
                              std::optional<std::string_view> userChoice, const platform::Utf8Scan* scanned) {
    // A name that is not known is no error: the choice falls through to the rules below.
    if (userChoice)
        if (auto name = platform::canonicalEncodingName(*userChoice))
            return {*name, EncodingReason::UserChoice};
    // Comes ahead of the scan, so a marked file is UTF-8 even if a later byte is malformed.
    if (bytes.starts_with(platform::utf8ByteOrderMark)) return {"UTF-8", EncodingReason::ByteOrderMark};
    // A scan handed in must be of these same bytes, as its firstNonAscii is used as an index into
    // them.
    const platform::Utf8Scan scan = scanned ? *scanned : platform::scanUtf8(bytes);
    if (scan.valid)
        return {"UTF-8", scan.firstNonAscii == bytes.size() ? EncodingReason::PlainAscii
                                                             : EncodingReason::ValidUtf8};
    if (auto codePage = languageCodePage(fileName)) return {std::string(*codePage), EncodingReason::LanguageName};
    if (auto detected = detect(detectorSample(bytes, scan.firstNonAscii)))
        return {*detected, EncodingReason::Detected};
    return {localeEncoding(), EncodingReason::Locale};
}

}  // namespace torvel::data
