// The one place where 8-bit text becomes Unicode and back: the character set
// of the user's locale (UTF-8 on any current Linux). Files are never
// converted; only display, editing and the identifier comparison go through
// here.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct UConverter;

namespace torvel::platform {

class TextCodec {
public:
    // The codec of the locale's character set (LC_ALL, LC_CTYPE, LANG).
    static const TextCodec& forUserLocale();

    // Throws std::invalid_argument for a character set ICU does not know.
    explicit TextCodec(const std::string& charset);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    const std::string& name() const { return name_; }

    // Bytes that are not valid in the character set become U+FFFD.
    std::u16string decode(std::string_view bytes) const;
    void decode(std::string_view bytes, std::u16string& out) const;
    // Characters the character set cannot hold become its substitute ('?').
    std::string encode(std::u16string_view text) const;

private:
    enum class Kind { Utf8, SingleByte, Other };
    std::string name_;
    Kind kind_ = Kind::Other;
    std::array<char16_t, 256> byteTable_{};
    mutable std::mutex mutex_;  // guards the converter, which is stateful
    UConverter* converter_ = nullptr;
};

// The locale's character set name as the C library reports it, or "UTF-8"
// where the locale leaves it at plain ASCII.
std::string userLocaleCharset();

}  // namespace torvel::platform
