// The sample files under samples/: language files that iconv wrote in their
// legacy encodings from the UTF-8 texts under samples/utf8/.
#pragma once

#include <string>
#include <string_view>

namespace torvel::test {

// The bytes of samples/<name>, or of samples/utf8/<name> with `utf8`.
std::string sample(std::string_view name);
std::string utf8Sample(std::string_view name);
std::u16string utf16Of(std::string_view utf8);

struct LegacySample {
    const char* file;
    const char* encoding;
};

// Every sample with the encoding iconv wrote it in.
inline constexpr LegacySample legacySamples[] = {
    {"French.txt", "windows-1252"}, {"Russian.txt", "windows-1251"}, {"Polish.txt", "windows-1250"},
    {"Japanese.txt", "Shift_JIS"},  {"Chinese.txt", "GBK"},          {"German.txt", "UTF-8"},
};

}  // namespace torvel::test
