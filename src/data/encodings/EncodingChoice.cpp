#include "data/encodings/EncodingChoice.h"

#include "platform/Encodings.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <uchardet/uchardet.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace torvel::data {

namespace {

struct LanguageCodePage {
    std::string_view language;  // lower case, letters only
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
    std::size_t start = bytes.find_last_of("\r\n", firstNonAscii);
    start = start == std::string_view::npos ? 0 : start + 1;
    return bytes.substr(start, detectorSampleSize);
}

// An encoding that ICU can convert and that reads the format's ASCII as
// ASCII in every state: not UTF-16 or UTF-32, not EBCDIC, not ISO-2022.
bool readsTheFormat(std::string_view name) {
    try {
        return platform::TextCodec::forEncoding(name).readsFormatAscii();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// uchardet names a code page from a few letters, often wrongly ("Café" is
// ISO-8859-2 to it): below this many bytes that are not ASCII its answer is
// not taken. A page of Polish or French has a few dozen.
constexpr std::size_t enoughNonAscii = 8;

std::size_t nonAsciiBytes(std::string_view sample) {
    return static_cast<std::size_t>(std::count_if(sample.begin(), sample.end(),
                                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
}

// The translation texts of `sample`'s lines, one a line: the identifiers
// are mostly ASCII and the same in every language, so they only dilute what
// tells one code page from another.
std::string translationTexts(std::string_view sample) {
    std::string texts;
    texts.reserve(sample.size());
    while (!sample.empty()) {
        const std::size_t end = std::min(sample.find_first_of("\r\n"), sample.size());
        const std::string_view line = sample.substr(0, end);
        if (const std::size_t space = line.find(' '); space != std::string_view::npos) {
            texts.append(line.substr(space + 1));
            texts.push_back('\n');
        }
        sample.remove_prefix(std::min(end + 1, sample.size()));
    }
    return texts;
}

std::size_t lettersIn(std::string_view bytes, std::string_view encoding) {
    const std::u16string text = platform::TextCodec::forEncoding(encoding).decode(bytes);
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        if (u_isalpha(c)) ++letters;
    }
    return letters;
}

// uchardet often names the ISO 8859 page where the file is in the Windows
// page of the same script, which this format's files mostly are (see rule
// 3). Where the Windows page is a superset it is taken at once; otherwise
// it is taken when it reads more of the bytes as letters (a Greek "Ά" is
// 0xA2 in windows-1253 and a quotation mark in ISO-8859-7; a Polish "ś" is
// 0x9C in windows-1250 and a control character in ISO-8859-2).
std::string preferWindowsPage(const std::string& detected, std::string_view texts) {
    struct Sibling {
        std::string_view iso;
        std::string_view windows;
        bool superset;
    };
    static constexpr Sibling siblings[] = {
        {"ISO-8859-1", "windows-1252", true},   {"ISO-8859-9", "windows-1254", true},
        {"ISO-8859-2", "windows-1250", false},  {"ISO-8859-7", "windows-1253", false},
        {"ISO-8859-8", "windows-1255", false},  {"ISO-8859-13", "windows-1257", false},
    };
    for (const Sibling& sibling : siblings) {
        if (detected != sibling.iso) continue;
        if (sibling.superset || lettersIn(texts, sibling.windows) > lettersIn(texts, sibling.iso))
            return std::string(sibling.windows);
    }
    return detected;
}

// uchardet's name for an encoding, as this program names it; none for an
// answer that is no answer (unsure, ASCII) or no encoding the format can be
// read in.
std::optional<std::string> knownDetection(std::string_view detected) {
    if (detected.empty() || detected == "ASCII") return std::nullopt;
    if (detected == "UHC") detected = "windows-949";  // a name ICU lacks
    std::optional<std::string> name = platform::canonicalEncodingName(detected);
    if (!name || !readsTheFormat(*name)) return std::nullopt;
    return name;
}

std::optional<std::string> detect(std::string_view sample) {
    const std::string texts = translationTexts(sample);
    if (nonAsciiBytes(texts) < enoughNonAscii) return std::nullopt;
    std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(), uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), texts.data(), texts.size()) != 0) return std::nullopt;
    uchardet_data_end(detector.get());
    const char* detected = uchardet_get_charset(detector.get());
    std::optional<std::string> name = knownDetection(detected ? detected : "");
    if (!name) return std::nullopt;
    return preferWindowsPage(*name, texts);
}

std::string localeEncoding() {
    return platform::canonicalEncodingName(platform::userLocaleCharset()).value_or("UTF-8");
}

}  // namespace

std::string_view reasonText(EncodingReason reason) {
    switch (reason) {
    case EncodingReason::UserChoice: return "as chosen for it";
    case EncodingReason::Saved: return "as it was last saved";
    case EncodingReason::ByteOrderMark: return "from its byte order mark";
    case EncodingReason::PlainAscii: return "plain ASCII";
    case EncodingReason::ValidUtf8: return "its bytes are valid UTF-8";
    case EncodingReason::LanguageName: return "from its language name";
    case EncodingReason::Detected: return "detected from its bytes";
    case EncodingReason::Locale: return "the locale's character set";
    }
    return {};
}

std::optional<std::string> whyUnusable(std::string_view encoding) {
    const std::optional<std::string> name = platform::canonicalEncodingName(encoding);
    if (!name || readsTheFormat(*name)) return std::nullopt;
    return *name + " cannot read these files: their line breaks, spaces and identifiers are ASCII bytes, "
                   "which " + *name + " does not keep as they are";
}

std::optional<std::string_view> languageCodePage(std::string_view fileName) {
    const std::string name = letters(fileName);
    const LanguageCodePage* best = nullptr;
    for (const LanguageCodePage& entry : languageCodePages)
        if (name.starts_with(entry.language) && (!best || entry.language.size() > best->language.size()))
            best = &entry;
    if (!best) return std::nullopt;
    return best->encoding;
}

EncodingChoice chooseEncoding(std::string_view fileName, std::string_view bytes,
                              std::optional<std::string_view> userChoice, const platform::Utf8Scan* scanned) {
    if (userChoice)
        if (auto name = platform::canonicalEncodingName(*userChoice); name && readsTheFormat(*name))
            return {*name, EncodingReason::UserChoice};
    if (bytes.starts_with(platform::utf8ByteOrderMark)) return {"UTF-8", EncodingReason::ByteOrderMark};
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
