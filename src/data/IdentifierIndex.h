// A hash index over the identifier column: the collator's sort key of each
// identifier mapped to the first row that has it. Looking an identifier up
// gives exactly what a search from the top would give. The identifiers of the
// table are read with the codec of the reference file; each looked-up one
// with the codec of its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class TranslationTable;

class IdentifierIndex {
public:
    IdentifierIndex(const TranslationTable& table, const platform::IdentifierCollator& collator,
                    const platform::TextCodec& tableCodec);

    std::optional<std::size_t> find(std::string_view identifier, const platform::TextCodec& codec) const;

    const platform::IdentifierCollator& collator() const { return collator_; }
    const platform::TextCodec& tableCodec() const { return tableCodec_; }
    std::uint64_t builtForVersion() const { return version_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint64_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        std::uint32_t row = 0;  // row + 1; 0 marks an empty slot
    };
    std::optional<std::size_t> lookup(std::string_view key, std::uint64_t hash) const;

    const platform::IdentifierCollator& collator_;
    const platform::TextCodec& tableCodec_;
    std::uint64_t version_;
    std::string keys_;          // all distinct sort keys, one after another
    std::vector<Slot> slots_;   // open addressing, power-of-two size
};

}  // namespace torvel::data
