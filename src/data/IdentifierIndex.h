// A hash index over the identifier column: the collator's sort key of each
// identifier mapped to the first row that has it, and, for the rare key that
// several rows share, to all of them from the top. Looking an identifier up
// gives exactly what a search from the top would give. The identifiers of the
// table are read with the codec of the reference file; each looked-up one
// with the codec of its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class TranslationTable;
struct Split;

// How the passes that compute a sort key per row split their rows over the
// cores: a block of ten thousand keys takes milliseconds, a thread's start
// a tenth of one.
Split sortKeySplit();

class IdentifierIndex {
public:
    IdentifierIndex(const TranslationTable& table, const platform::IdentifierCollator& collator,
                    const platform::TextCodec& tableCodec);

    std::optional<std::size_t> find(std::string_view identifier, const platform::TextCodec& codec) const;
    // Among the rows whose identifier equals that of `firstRow` (a row find()
    // gave), the one `occurrence` places down from it, counting from 0; the
    // last of them when there are fewer.
    std::size_t sameIdentifierRow(std::size_t firstRow, std::size_t occurrence) const;
    // The reverse: how many places `row` is down from `firstRow` among the
    // rows with its identifier.
    std::size_t occurrenceOf(std::size_t firstRow, std::size_t row) const;
    bool hasSharedIdentifiers() const { return !shared_.empty(); }
    bool isShared(std::size_t firstRow) const { return shared_.contains(firstRow); }

    const platform::IdentifierCollator& collator() const { return collator_; }
    const platform::TextCodec& tableCodec() const { return tableCodec_; }
    std::uint64_t builtForVersion() const { return version_; }

private:
    // Offsets and lengths hold any size: all keys together pass 4 GiB in a
    // large reference of long identifiers.
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t keyOffset = 0;
        std::size_t keyLength = 0;
        std::size_t row = 0;  // row + 1; 0 marks an empty slot
    };
    template <class Offset>
    static constexpr bool holdsAnySize =
        std::numeric_limits<Offset>::max() >= std::numeric_limits<std::string::size_type>::max();
    static_assert(holdsAnySize<decltype(Slot::keyOffset)> && holdsAnySize<decltype(Slot::keyLength)> &&
                  holdsAnySize<decltype(Slot::row)>);
    std::optional<std::size_t> lookup(std::string_view key, std::uint64_t hash) const;

    const platform::IdentifierCollator& collator_;
    const platform::TextCodec& tableCodec_;
    std::uint64_t version_;
    std::string keys_;          // all distinct sort keys, one after another
    std::vector<Slot> slots_;   // open addressing, power-of-two size
    // First row of a key that later rows repeat -> every row with that key.
    std::unordered_map<std::size_t, std::vector<std::size_t>> shared_;
};

}  // namespace torvel::data
