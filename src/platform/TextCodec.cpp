#include "platform/TextCodec.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <stdexcept>

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

namespace torvel::platform {

std::string userLocaleCharset() {
    std::string charset;
    if (locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
        charset = ::nl_langinfo_l(CODESET, locale);
        ::freelocale(locale);
    }
    // The C locale reports plain ASCII; UTF-8 is its superset and what a
    // current system writes.
    if (charset.empty() || charset == "ANSI_X3.4-1968" || charset == "ASCII")
        charset = "UTF-8";
    return charset;
}

const TextCodec& TextCodec::forUserLocale() {
    static const TextCodec* codec = [] {
        try {
            return new TextCodec(userLocaleCharset());
        } catch (const std::invalid_argument&) {
            return new TextCodec("UTF-8");
        }
    }();
    return *codec;
}

TextCodec::TextCodec(const std::string& charset) : name_(charset) {
    UErrorCode status = U_ZERO_ERROR;
    converter_ = ucnv_open(charset.c_str(), &status);
    if (U_FAILURE(status) || !converter_)
        throw std::invalid_argument("unknown character set: " + charset);
    const char* canonical = ucnv_getName(converter_, &status);
    if (U_SUCCESS(status) && std::string_view(canonical) == "UTF-8") {
        kind_ = Kind::Utf8;
    } else if (ucnv_getMaxCharSize(converter_) == 1) {
        kind_ = Kind::SingleByte;
        for (int byte = 0; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            UChar out[4];
            UErrorCode s = U_ZERO_ERROR;
            ucnv_reset(converter_);
            int32_t n = ucnv_toUChars(converter_, out, 4, &in, 1, &s);
            byteTable_[static_cast<std::size_t>(byte)] =
                (U_SUCCESS(s) && n == 1) ? static_cast<char16_t>(out[0]) : u'\uFFFD';
        }
    }
}

TextCodec::~TextCodec() {
    if (converter_) ucnv_close(converter_);
}

std::u16string TextCodec::decode(std::string_view bytes) const {
    std::u16string out;
    decode(bytes, out);
    return out;
}

void TextCodec::decode(std::string_view bytes, std::u16string& out) const {
    out.clear();
    if (bytes.empty()) return;
    switch (kind_) {
    case Kind::SingleByte:
        out.resize(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            out[i] = byteTable_[static_cast<unsigned char>(bytes[i])];
        return;
    case Kind::Utf8: {
        // Plain ASCII needs no decoder.
        std::size_t i = 0;
        out.resize(bytes.size());
        for (; i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
            out[i] = static_cast<char16_t>(bytes[i]);
        if (i == bytes.size()) return;
        out.resize(bytes.size() + 1);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, bytes.data(),
                             static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
        out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        return;
    }
    case Kind::Other: {
        std::lock_guard lock(mutex_);
        ucnv_reset(converter_);
        out.resize(bytes.size() * 2 + 2);
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = ucnv_toUChars(converter_, out.data(), static_cast<int32_t>(out.size()),
                                       bytes.data(), static_cast<int32_t>(bytes.size()), &status);
        out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        return;
    }
    }
}

std::string TextCodec::encode(std::u16string_view text) const {
    std::string out;
    if (text.empty()) return out;
    if (kind_ == Kind::Utf8) {
        out.resize(text.size() * 3 + 1);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                           static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
        out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        return out;
    }
    std::lock_guard lock(mutex_);
    ucnv_reset(converter_);
    out.resize(text.size() * static_cast<std::size_t>(ucnv_getMaxCharSize(converter_)) + 1);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucnv_fromUChars(converter_, out.data(), static_cast<int32_t>(out.size()),
                                     text.data(), static_cast<int32_t>(text.size()), &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

}  // namespace torvel::platform
