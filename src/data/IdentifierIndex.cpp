#include "data/IdentifierIndex.h"

#include "data/Parallel.h"
#include "data/TranslationTable.h"
#include "platform/IdentifierCollator.h"

#include <algorithm>
#include <functional>

namespace torvel::data {

namespace {

std::uint64_t hashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Sort keys of a run of rows, packed one after another.
struct KeyBlock {
    std::string bytes;
    std::vector<std::uint32_t> ends;  // end offset of each row's key
};

KeyBlock computeKeys(const TranslationTable& table, const platform::IdentifierCollator& collator,
                     const platform::TextCodec& codec, std::size_t first, std::size_t last) {
    KeyBlock block;
    block.ends.reserve(last - first);
    std::string key;
    for (std::size_t row = first; row < last; ++row) {
        collator.sortKey(table.cell(IdentColumn, row), codec, key);
        block.bytes += key;
        block.ends.push_back(static_cast<std::uint32_t>(block.bytes.size()));
    }
    return block;
}

}  // namespace

IdentifierIndex::IdentifierIndex(const TranslationTable& table,
                                 const platform::IdentifierCollator& collator,
                                 const platform::TextCodec& tableCodec)
    : collator_(collator), tableCodec_(tableCodec), version_(table.identifierVersion()) {
    const std::size_t rows = table.rowCount();
    std::size_t capacity = 16;
    while (capacity < rows * 2) capacity *= 2;
    slots_.resize(capacity);

    // The keys are the costly part: compute them on every core in blocks of
    // rows, then insert in row order so the first row with a key wins.
    const auto ranges = splitIntoBlocks(rows);
    std::vector<KeyBlock> blocks(ranges.size());
    runBlocks(ranges, [&](std::size_t block, std::size_t first, std::size_t last) {
        blocks[block] = computeKeys(table, collator, tableCodec, first, last);
    });

    std::size_t row = 0;
    for (const KeyBlock& block : blocks) {
        std::uint32_t begin = 0;
        for (std::uint32_t end : block.ends) {
            std::string_view key(block.bytes.data() + begin, end - begin);
            begin = end;
            std::uint64_t hash = hashKey(key);
            std::size_t mask = slots_.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                Slot& slot = slots_[i];
                if (slot.row == 0) {
                    slot = {hash, keys_.size(), static_cast<std::uint32_t>(key.size()),
                            static_cast<std::uint32_t>(row + 1)};
                    keys_ += key;
                    break;
                }
                if (slot.hash == hash && std::string_view(keys_).substr(slot.keyOffset, slot.keyLength) == key)
                    break;  // an earlier row has this key already
            }
            ++row;
        }
    }
}

std::optional<std::size_t> IdentifierIndex::lookup(std::string_view key, std::uint64_t hash) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.row == 0) return std::nullopt;
        if (slot.hash == hash && std::string_view(keys_).substr(slot.keyOffset, slot.keyLength) == key)
            return slot.row - 1;
    }
}

std::optional<std::size_t> IdentifierIndex::find(std::string_view identifier,
                                                 const platform::TextCodec& codec) const {
    thread_local std::string key;
    collator_.sortKey(identifier, codec, key);
    return lookup(key, hashKey(key));
}

}  // namespace torvel::data
