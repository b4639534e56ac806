#include "data/IdentifierIndex.h"

#include "data/Parallel.h"
#include "data/TranslationTable.h"
#include "platform/IdentifierCollator.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace torvel::data {

namespace {

std::uint64_t hashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Sort keys of a run of rows, packed one after another. The keys of a block
// of long identifiers pass 4 GiB long before the rows do: offsets are 64-bit.
struct KeyBlock {
    std::string bytes;
    std::vector<std::size_t> ends;  // end offset of each row's key
};
static_assert(std::numeric_limits<decltype(KeyBlock::ends)::value_type>::max() >=
              std::numeric_limits<decltype(KeyBlock::bytes)::size_type>::max());

KeyBlock computeKeys(const TranslationTable& table, const platform::IdentifierCollator& collator,
                     const platform::TextCodec& codec, std::size_t first, std::size_t last) {
    KeyBlock block;
    block.ends.reserve(last - first);
    std::string key;
    for (std::size_t row = first; row < last; ++row) {
        collator.sortKey(table.cell(IdentColumn, row), codec, key);
        block.bytes += key;
        block.ends.push_back(block.bytes.size());
    }
    return block;
}

}  // namespace

Split sortKeySplit() { return {coresUpTo(8), 10'000}; }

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
    const auto ranges = splitIntoBlocks(0, rows, sortKeySplit());
    std::vector<KeyBlock> blocks(ranges.size());
    runBlocks(ranges, [&](std::size_t block, std::size_t first, std::size_t last) {
        blocks[block] = computeKeys(table, collator, tableCodec, first, last);
    });

    std::size_t row = 0;
    for (const KeyBlock& block : blocks) {
        std::size_t begin = 0;
        for (std::size_t end : block.ends) {
            std::string_view key(block.bytes.data() + begin, end - begin);
            begin = end;
            std::uint64_t hash = hashKey(key);
            std::size_t mask = slots_.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                Slot& slot = slots_[i];
                if (slot.row == 0) {
                    slot = {hash, keys_.size(), key.size(), row + 1};
                    keys_ += key;
                    break;
                }
                if (slot.hash == hash && std::string_view(keys_).substr(slot.keyOffset, slot.keyLength) == key) {
                    // An earlier row has this key already.
                    std::vector<std::size_t>& rowsOfKey = shared_[slot.row - 1];
                    if (rowsOfKey.empty()) rowsOfKey.push_back(slot.row - 1);
                    rowsOfKey.push_back(row);
                    break;
                }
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

std::size_t IdentifierIndex::sameIdentifierRow(std::size_t firstRow, std::size_t occurrence) const {
    const auto rowsOfKey = shared_.find(firstRow);
    if (rowsOfKey == shared_.end()) return firstRow;
    const std::vector<std::size_t>& rows = rowsOfKey->second;
    return rows[std::min(occurrence, rows.size() - 1)];
}

std::size_t IdentifierIndex::occurrenceOf(std::size_t firstRow, std::size_t row) const {
    const auto rowsOfKey = shared_.find(firstRow);
    if (rowsOfKey == shared_.end()) return 0;
    const std::vector<std::size_t>& rows = rowsOfKey->second;
    return static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), row) - rows.begin());
}

std::optional<std::size_t> IdentifierIndex::find(std::string_view identifier,
                                                 const platform::TextCodec& codec) const {
    thread_local std::string key;
    collator_.sortKey(identifier, codec, key);
    return lookup(key, hashKey(key));
}

}  // namespace torvel::data
