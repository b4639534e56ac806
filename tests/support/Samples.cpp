/*
 * Loads sample files as raw bytes from the directory that TORVEL_SAMPLES_DIR fixes at build time,
 * and converts UTF-8 to UTF-16 through ICU. A file that cannot be read throws, so a test stops
 * there.
 */
#include "Samples.h"

#include "platform/Files.h"

#include <stdexcept>

#include <unicode/unistr.h>

namespace torvel::test {

namespace {

std::string readSample(const std::string& path) {
    platform::FileContents contents = platform::readWholeFile(path);
    if (contents.status != platform::ReadStatus::Ok) throw std::runtime_error("no sample " + path);
    return std::move(contents.bytes);
}

}  // namespace

std::string sample(std::string_view name) {
    return readSample(std::string(TORVEL_SAMPLES_DIR) + "/" + std::string(name));
}

std::string utf8Sample(std::string_view name) {
    return readSample(std::string(TORVEL_SAMPLES_DIR) + "/utf8/" + std::string(name));
}

std::u16string utf16Of(std::string_view utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // The length counts UTF-16 units, so a character above U+FFFF adds two.
    return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

}  // namespace torvel::test
