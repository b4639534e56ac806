// The hash that tells whether a file is still the one read or written.
#include "platform/FileIdentity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

// Recovery journals already on disk are named and checked by these values
// and hold them for the file their edits were made on: a faster function
// must not take this one's place.
TEST(FileHash, KeepsTheValuesStoredJournalsHold) {
    EXPECT_EQ(torvel::platform::hashBytes(""), 0x36ae4ed98394af04ULL);
    // An empty cell is a view without a pointer: the same value, read from nowhere.
    EXPECT_EQ(torvel::platform::hashBytes(std::string_view()), 0x36ae4ed98394af04ULL);
    EXPECT_EQ(torvel::platform::hashBytes("French"), 0x2d0d455b613fe8a3ULL);
    EXPECT_EQ(torvel::platform::hashBytes("The quick brown fox jumps"), 0xf4ed5f855b3a37b3ULL);
}

TEST(FileHash, EveryByteAndLengthCounts) {
    std::set<std::uint64_t> seen;
    const std::string text = "The quick brown fox jumps";
    for (std::size_t size = 0; size <= text.size(); ++size) seen.insert(torvel::platform::hashBytes(text.substr(0, size)));
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        changed[at] ^= 1;
        seen.insert(torvel::platform::hashBytes(changed));
    }
    seen.insert(torvel::platform::hashBytes(std::string(8, '\0')));
    seen.insert(torvel::platform::hashBytes(std::string(9, '\0')));
    EXPECT_EQ(seen.size(), 2 * text.size() + 3);
}

}  // namespace
