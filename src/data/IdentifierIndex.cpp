#include "data/IdentifierIndex.h"

#include "data/Parallel.h"
#include "data/TranslationTable.h"
#include "platform/AsciiFolding.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace torvel::data {

namespace {

std::uint64_t hashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// Eight printable ASCII bytes at once, their capitals made small: only a byte
// from 'A' to 'Z' gets its 0x20 bit. No byte carries into the next, as none
// is above 0x7E.
std::uint64_t foldWord(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t atLeastA = word + (0x80 - 'A') * ones;
    const std::uint64_t aboveZ = word + (0x80 - 'Z' - 1) * ones;
    return word | (((atLeastA & ~aboveZ) & 0x80 * ones) >> 2);
}

// The hash of an identifier of printable ASCII as folded to lower case.
std::uint64_t hashFolded(std::string_view id) {
    std::uint64_t h = mix(0, id.size());
    std::size_t i = 0;
    for (; i + 8 <= id.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, id.data() + i, 8);
        h = mix(h, foldWord(word));
    }
    if (i < id.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, id.data() + i, id.size() - i);
        h = mix(h, foldWord(word));
    }
    return h;
}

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

// How many rows ahead a slot is fetched: enough to cover a miss to memory.
constexpr std::size_t prefetchDistance = 16;

std::size_t capacityFor(std::size_t rows) {
    std::size_t capacity = 16;
    while (capacity < rows * 2) capacity *= 2;
    return capacity;
}

// Folding stands for the collator only when every identifier of the table is
// in the range where the collator says it does.
bool canFold(const TranslationTable& table, const platform::IdentifierCollator& collator,
             const platform::TextCodec& tableCodec) {
    if (!collator.foldsPrintableAscii() || !tableCodec.keepsPrintableAscii()) return false;
    std::atomic<bool> all{true};
    runBlocks(splitIntoBlocks(0, table.rowCount(), {coresUpTo(8), 50'000}),
              [&](std::size_t, std::size_t first, std::size_t last) {
                  for (std::size_t row = first; row < last && all.load(std::memory_order_relaxed); ++row)
                      if (!platform::isPrintableAscii(table.cell(IdentColumn, row))) all = false;
              });
    return all;
}

}  // namespace

Split sortKeySplit() { return {coresUpTo(8), 10'000}; }

IdentifierIndex::IdentifierIndex(const TranslationTable& table,
                                 const platform::IdentifierCollator& collator,
                                 const platform::TextCodec& tableCodec)
    : IdentifierIndex(table, collator, tableCodec,
                      canFold(table, collator, tableCodec) ? Keys::Folded : Keys::Sort) {}

IdentifierIndex::IdentifierIndex(const TranslationTable& table,
                                 const platform::IdentifierCollator& collator,
                                 const platform::TextCodec& tableCodec, Keys keys)
    : collator_(collator), tableCodec_(tableCodec), version_(table.identifierVersion()),
      folded_(keys == Keys::Folded) {
    if (table.rowCount() >= Slot::rowLimit) throw std::length_error("too many rows to index");
    slots_.resize(capacityFor(table.rowCount()));
    if (folded_)
        buildFolded(table);
    else
        buildSorted(table);
}

IdentifierIndex::~IdentifierIndex() = default;

template <class SameKey>
std::size_t IdentifierIndex::probe(std::uint64_t hash, SameKey&& sameKey) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.empty() || (slot.mayHold(hash) && sameKey(i))) return i;
    }
}

void IdentifierIndex::addShared(std::size_t slot, std::size_t row) {
    std::vector<std::size_t>& rowsOfKey = shared_[slots_[slot].row()];
    if (rowsOfKey.empty()) rowsOfKey.push_back(slots_[slot].row());
    rowsOfKey.push_back(row);
}

// The hashes come from every core; the rows go in in row order, so the first
// row with a key wins, each slot fetched a few rows ahead of its use.
void IdentifierIndex::buildFolded(const TranslationTable& table) {
    std::vector<std::uint64_t> hashes(table.rowCount());
    runBlocks(splitIntoBlocks(0, hashes.size(), {coresUpTo(8), 50'000}),
              [&](std::size_t, std::size_t first, std::size_t last) {
                  for (std::size_t row = first; row < last; ++row)
                      hashes[row] = hashFolded(table.cell(IdentColumn, row));
              });
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t row = 0; row < hashes.size(); ++row) {
        if (row + prefetchDistance < hashes.size())
            __builtin_prefetch(&slots_[hashes[row + prefetchDistance] & mask], 1);
        const std::string_view id = table.cell(IdentColumn, row);
        const std::size_t slot = probe(hashes[row], [&](std::size_t i) {
            return platform::equalFolded(table.cell(IdentColumn, slots_[i].row()), id);
        });
        if (slots_[slot].empty())
            slots_[slot] = Slot(hashes[row], row);
        else
            addShared(slot, row);
    }
}

// The keys are the costly part: compute them on every core in blocks of
// rows, then insert in row order so the first row with a key wins.
void IdentifierIndex::buildSorted(const TranslationTable& table) {
    keySpans_.resize(slots_.size());
    const auto ranges = splitIntoBlocks(0, table.rowCount(), sortKeySplit());
    std::vector<KeyBlock> blocks(ranges.size());
    runBlocks(ranges, [&](std::size_t block, std::size_t first, std::size_t last) {
        blocks[block] = computeKeys(table, collator_, tableCodec_, first, last);
    });

    std::size_t row = 0;
    for (KeyBlock& block : blocks) {
        std::size_t begin = 0;
        for (std::size_t end : block.ends) {
            const std::string_view key(block.bytes.data() + begin, end - begin);
            begin = end;
            const std::uint64_t hash = hashKey(key);
            const std::size_t slot = probe(hash, [&](std::size_t i) {
                return std::string_view(keys_).substr(keySpans_[i].offset, keySpans_[i].length) == key;
            });
            if (slots_[slot].empty()) {
                slots_[slot] = Slot(hash, row);
                keySpans_[slot] = {keys_.size(), key.size()};
                keys_ += key;
            } else {
                addShared(slot, row);
            }
            ++row;
        }
        block = {};  // done with: the keys kept are in keys_
    }
}

const IdentifierIndex& IdentifierIndex::sortKeyed(const TranslationTable& table) const {
    std::call_once(sortKeyedOnce_, [&] {
        sortKeyed_.reset(new IdentifierIndex(table, collator_, tableCodec_, Keys::Sort));
    });
    return *sortKeyed_;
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

void IdentifierIndex::findAll(const TranslationTable& table, const std::string_view* identifiers,
                              std::size_t count, const platform::TextCodec& codec, std::size_t* rows) const {
    if (!folded_ || !codec.keepsPrintableAscii()) {
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = find(table, identifiers[i], codec).value_or(notFound);
        return;
    }
    // Hashes a run ahead, each slot fetched before it is probed.
    constexpr std::size_t run = 64;
    std::uint64_t hashes[run];
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t start = 0; start < count; start += run) {
        const std::size_t n = std::min(run, count - start);
        for (std::size_t i = 0; i < n; ++i) {
            hashes[i] = hashFolded(identifiers[start + i]);
            __builtin_prefetch(&slots_[hashes[i] & mask]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view id = identifiers[start + i];
            if (!platform::isPrintableAscii(id)) {
                rows[start + i] = find(table, id, codec).value_or(notFound);
                continue;
            }
            const std::size_t slot = probe(hashes[i], [&](std::size_t s) {
                return platform::equalFolded(table.cell(IdentColumn, slots_[s].row()), id);
            });
            rows[start + i] = slots_[slot].empty() ? notFound : slots_[slot].row();
        }
    }
}

std::optional<std::size_t> IdentifierIndex::find(const TranslationTable& table, std::string_view identifier,
                                                 const platform::TextCodec& codec) const {
    if (folded_) {
        if (!codec.keepsPrintableAscii() || !platform::isPrintableAscii(identifier))
            return sortKeyed(table).find(table, identifier, codec);
        const std::size_t slot = probe(hashFolded(identifier), [&](std::size_t i) {
            return platform::equalFolded(table.cell(IdentColumn, slots_[i].row()), identifier);
        });
        if (slots_[slot].empty()) return std::nullopt;
        return slots_[slot].row();
    }
    thread_local std::string key;
    collator_.sortKey(identifier, codec, key);
    const std::size_t slot = probe(hashKey(key), [&](std::size_t i) {
        return std::string_view(keys_).substr(keySpans_[i].offset, keySpans_[i].length) == key;
    });
    if (slots_[slot].empty()) return std::nullopt;
    return slots_[slot].row();
}

}  // namespace torvel::data
