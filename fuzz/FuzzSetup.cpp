/*
 * Turns an input byte into a lazily built codec and collator pair that lives until the process
 * exits, and gives a run its own folder on disk to fill with files.
 */
#include "FuzzSetup.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace torvel::fuzz {

namespace {

struct Choice {
    const char* charset;
    const char* locale;
};

// Turkish folds "I" apart from "i"; German sorts ß; Shift_JIS is neither
// UTF-8 nor single-byte.
constexpr std::array<Choice, 4> choices = {{
    {"UTF-8", "en_US"},
    {"UTF-8", "tr_TR"},
    {"ISO-8859-1", "de_DE"},
    {"Shift_JIS", "ja_JP"},
}};

// The references in setup point at this object's own members, so it lives on the heap and is never
// copied or moved.
struct OwnedSetup {
    explicit OwnedSetup(const Choice& choice)
        : codec(choice.charset), collator(choice.locale, codec), setup{codec, collator} {}
    // Declaration order is construction order: the collator needs a finished codec.
    platform::TextCodec codec;
    platform::IdentifierCollator collator;
    Setup setup;
};

}  // namespace

const Setup& setupFor(std::uint8_t choice) {
    static std::array<std::unique_ptr<OwnedSetup>, choices.size()> setups;
    // The remainder accepts any byte: 6 picks entry 2, ISO-8859-1 with de_DE.
    auto& owned = setups[choice % choices.size()];
    if (!owned) owned = std::make_unique<OwnedSetup>(choices[choice % choices.size()]);
    return owned->setup;
}

TemporaryFolder::TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/torvel-fuzz-XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern names the folder only after this call.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace torvel::fuzz
