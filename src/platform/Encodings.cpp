#include "platform/Encodings.h"

#include "platform/ByteMasks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <system_error>
#include <thread>

#include <unicode/ucnv.h>

namespace torvel::platform {

namespace {

// ICU's own name of the converter behind `name`, which differs from the
// alias used ("windows-1252" is "ibm-5348_P100-1997").
std::optional<std::string> converterName(const std::string& name) {
    if (name.empty()) return std::nullopt;  // ICU would take it for its default converter
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status) || !converter) return std::nullopt;
    std::string result = ucnv_getName(converter, &status);
    ucnv_close(converter);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

struct NamedConverter {
    std::string converter;
    std::string_view displayName;
};

const std::vector<NamedConverter>& knownConverters() {
    static const std::vector<NamedConverter> converters = [] {
        std::vector<NamedConverter> list;
        for (const KnownEncoding& known : knownEncodings())
            if (auto converter = converterName(std::string(known.name)))
                list.push_back({*converter, known.name});
        return list;
    }();
    return converters;
}

}  // namespace

const std::vector<KnownEncoding>& knownEncodings() {
    static const std::vector<KnownEncoding> encodings{
        {"UTF-8", "Unicode"},
        {"windows-1250", "Central European"},
        {"windows-1251", "Cyrillic"},
        {"windows-1252", "Western European"},
        {"windows-1253", "Greek"},
        {"windows-1254", "Turkish"},
        {"windows-1255", "Hebrew"},
        {"windows-1256", "Arabic"},
        {"windows-1257", "Baltic"},
        {"windows-1258", "Vietnamese"},
        {"windows-874", "Thai"},
        {"ISO-8859-1", "Western European"},
        {"ISO-8859-2", "Central European"},
        {"ISO-8859-5", "Cyrillic"},
        {"ISO-8859-7", "Greek"},
        {"ISO-8859-9", "Turkish"},
        {"ISO-8859-15", "Western European"},
        {"KOI8-R", "Russian"},
        {"KOI8-U", "Ukrainian"},
        {"Shift_JIS", "Japanese"},
        {"GBK", "Chinese Simplified"},
        {"GB18030", "Chinese Simplified"},
        {"Big5", "Chinese Traditional"},
        {"EUC-KR", "Korean"},
        {"windows-949", "Korean"},
    };
    return encodings;
}

std::optional<std::string> canonicalEncodingName(std::string_view name) {
    const std::optional<std::string> converter = converterName(std::string(name));
    if (!converter) return std::nullopt;
    for (const NamedConverter& known : knownConverters())
        if (known.converter == *converter) return std::string(known.displayName);
    UErrorCode status = U_ZERO_ERROR;
    for (const char* standard : {"IANA", "MIME", "WINDOWS"}) {
        const char* standardName = ucnv_getStandardName(converter->c_str(), standard, &status);
        if (U_SUCCESS(status) && standardName) return std::string(standardName);
        status = U_ZERO_ERROR;
    }
    return converter;
}

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence that starts with the non-ASCII byte
// at `at`, or 0.
std::size_t sequenceLength(const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = at[0];
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - at) < length || at[1] < low || at[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(at[i])) return 0;
    return length;
}

// Validates the sequence at `at` unless an earlier one took it in, moving
// `next` past it; false when it is not well-formed.
bool checkSequence(const unsigned char* at, const unsigned char* end, const unsigned char*& next) {
    if (at < next) return true;
    // Most text beyond ASCII is two-byte letters, one every few words.
    if (at[0] >= 0xC2 && at[0] <= 0xDF && end - at >= 2 && isContinuation(at[1])) {
        next = at + 2;
        return true;
    }
    const std::size_t length = sequenceLength(at, end);
    next = at + length;
    return length != 0;
}

Utf8Scan scanPart(std::string_view bytes) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    const auto* next = begin;  // the first byte no sequence took in
    Utf8Scan scan{true, bytes.size()};
    auto check = [&](const unsigned char* at) {
        if (next == begin) scan.firstNonAscii = static_cast<std::size_t>(at - begin);
        return checkSequence(at, end, next);
    };
    const auto* block = begin;
    for (; end - block >= 64; block += 64)
        for (std::uint64_t high = nonAsciiIn64(reinterpret_cast<const char*>(block)); high != 0; high &= high - 1)
            if (!check(block + std::countr_zero(high))) return {false, scan.firstNonAscii};
    for (; block < end; ++block)
        if (*block >= 0x80 && !check(block)) return {false, scan.firstNonAscii};
    return scan;
}

}  // namespace

// A large text is scanned in two parts on two cores, cut at an ASCII byte,
// which no sequence has inside it: a sequence the cut would split is one
// that an ASCII byte breaks anyway, and the first part finds it so.
Utf8Scan scanUtf8(std::string_view bytes) {
    constexpr std::size_t twoPartsFrom = std::size_t{1} << 20;
    if (bytes.size() < twoPartsFrom) return scanPart(bytes);
    const auto ascii = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const auto cut = static_cast<std::size_t>(ascii - bytes.begin());
    Utf8Scan second;
    std::jthread part;
    try {
        part = std::jthread([&] { second = scanPart(bytes.substr(cut)); });
    } catch (const std::system_error&) {
        return scanPart(bytes);  // no thread to be had
    }
    const Utf8Scan first = scanPart(bytes.substr(0, cut));
    part.join();
    if (!first.valid || first.firstNonAscii < cut) return {first.valid && second.valid, first.firstNonAscii};
    return {second.valid, cut + second.firstNonAscii};
}

}  // namespace torvel::platform
