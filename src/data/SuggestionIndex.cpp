#include "data/SuggestionIndex.h"

#include "data/Parallel.h"
#include "data/Similarity.h"
#include "data/TranslationTable.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace torvel::data {

namespace {

// How many postings a lookup reads at most, the rarest trigrams' first: the
// trigrams every text has (" the") would cost a full scan and tell nothing.
constexpr std::size_t postingBudget = 4'000'000;
// How many candidates, best by shared trigrams, have their distance measured.
constexpr std::size_t measuredCandidates = 64;
constexpr unsigned char textStart = 0x02;
constexpr unsigned char textEnd = 0x03;

std::uint32_t trigramHash(unsigned char a, unsigned char b, unsigned char c, unsigned bits) {
    const std::uint32_t key = (std::uint32_t{a} << 16) | (std::uint32_t{b} << 8) | c;
    return (key * 2654435761u) >> (32 - bits);
}

bool lengthsAllowSimilarity(std::size_t a, std::size_t b) {
    const std::size_t longer = std::max(a, b);
    const std::size_t difference = longer - std::min(a, b);
    return difference * 100 <= longer * static_cast<std::size_t>(100 - SuggestionIndex::leastSimilarity);
}

// The trigrams of the text framed by a start and an end mark, so that a
// text of one or two bytes has some and the ends of a text count; every
// `step`-th one from the first. A text is indexed by every third trigram
// (its grams without overlap) and looked up by all of its own: a similar
// text still shares most of them, at a third of the postings to write and
// to read.
template <typename Visit>
void forEachTrigram(std::string_view text, std::size_t step, unsigned bits, Visit visit) {
    auto byte = [text](std::size_t i) {  // i from 0, the start mark
        if (i == 0) return textStart;
        return i <= text.size() ? static_cast<unsigned char>(text[i - 1]) : textEnd;
    };
    for (std::size_t i = 0; i < text.size(); i += step) visit(trigramHash(byte(i), byte(i + 1), byte(i + 2), bits));
}

}  // namespace

SuggestionIndex::Snapshot SuggestionIndex::Snapshot::of(const TranslationTable& table) {
    Snapshot snapshot;
    snapshot.shared = table.sharedBytes(EnglishColumn);
    const std::size_t rows = table.rowCount();
    // A row without an identifier is no entry (a blank or comment line of
    // English.txt): it neither gets nor gives suggestions.
    auto english = [&table](std::size_t row) {
        return table.cell(IdentColumn, row).empty() ? std::string_view() : table.cell(EnglishColumn, row);
    };
    auto inShared = [&snapshot](std::string_view text) {
        return snapshot.shared && liesWithin(text, *snapshot.shared);
    };
    // Room for the copies first: the views into `own` must not move.
    std::size_t copied = 0;
    for (std::size_t row = 0; row < rows; ++row)
        if (const std::string_view text = english(row); !inShared(text)) copied += text.size();
    snapshot.own.reserve(copied);
    snapshot.texts.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string_view text = english(row);
        if (text.empty() || inShared(text)) {
            snapshot.texts.push_back(text);
            continue;
        }
        snapshot.own.insert(snapshot.own.end(), text.begin(), text.end());
        snapshot.texts.emplace_back(snapshot.own.data() + snapshot.own.size() - text.size(), text.size());
    }
    return snapshot;
}

std::optional<SuggestionIndex> SuggestionIndex::build(Snapshot snapshot, std::stop_token stop) {
    SuggestionIndex index;
    index.snapshot_ = std::move(snapshot);
    if (!index.indexTexts(stop) || !index.indexTrigrams(stop)) return std::nullopt;
    return index;
}

std::size_t SuggestionIndex::memoryUsed() const {
    auto bytes = [](const auto& vector) { return vector.capacity() * sizeof(vector[0]); };
    return bytes(snapshot_.own) + bytes(snapshot_.texts) + bytes(firstRow_) + bytes(rowText_) + bytes(rowsStart_) +
           bytes(rows_) + bytes(postingStart_) + bytes(postings_);
}

std::string_view SuggestionIndex::distinct(std::uint32_t text) const {
    return snapshot_.text(firstRow_[text]);
}

// Rows with one English text share one distinct text, found through an
// open-addressing table of text numbers (a node per row would cost more than
// the load).
bool SuggestionIndex::indexTexts(std::stop_token stop) {
    const Snapshot& snapshot = snapshot_;
    const std::size_t rows = snapshot.rowCount();
    rowText_.assign(rows, noText);
    const std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(16, rows * 2));
    // A slot holds the upper half of the text's hash beside its number, so
    // that texts are compared only when their hashes agree.
    constexpr std::uint64_t emptySlot = ~std::uint64_t{0};
    std::vector<std::uint64_t> slots(slotCount, emptySlot);
    // The hashes first, so that the slot of a row some rows ahead can be
    // fetched into the cache while this one is placed: the probes, one
    // cache miss each, are what the pass costs.
    std::vector<std::uint64_t> hashes(rows);
    const std::hash<std::string_view> hash;
    for (std::size_t row = 1; row < rows; ++row) hashes[row] = hash(snapshot.text(row));
    constexpr std::size_t lookahead = 16;
    for (std::size_t row = 1; row < rows; ++row) {
        if (row % 65536 == 0 && stop.stop_requested()) return false;
        if (row + lookahead < rows) __builtin_prefetch(&slots[hashes[row + lookahead] & (slotCount - 1)]);
        const std::string_view text = snapshot.text(row);
        if (text.empty()) continue;
        const std::uint64_t hashed = hashes[row];
        const std::uint64_t tag = hashed & 0xFFFF'FFFF'0000'0000u;
        std::size_t slot = hashed & (slotCount - 1);
        for (; slots[slot] != emptySlot; slot = (slot + 1) & (slotCount - 1)) {
            const auto id = static_cast<std::uint32_t>(slots[slot]);
            if ((slots[slot] & 0xFFFF'FFFF'0000'0000u) == tag && snapshot.text(firstRow_[id]) == text) break;
        }
        if (slots[slot] == emptySlot) {
            slots[slot] = tag | firstRow_.size();
            firstRow_.push_back(static_cast<std::uint32_t>(row));
        }
        rowText_[row] = static_cast<std::uint32_t>(slots[slot]);
    }
    // The rows of each text, grouped, in table order.
    rowsStart_.assign(firstRow_.size() + 1, 0);
    for (std::uint32_t text : rowText_)
        if (text != noText) ++rowsStart_[text + 1];
    for (std::size_t i = 1; i < rowsStart_.size(); ++i) rowsStart_[i] += rowsStart_[i - 1];
    rows_.resize(rowsStart_.back());
    std::vector<std::uint32_t> next(rowsStart_.begin(), rowsStart_.end() - 1);
    for (std::size_t row = 0; row < rows; ++row)
        if (rowText_[row] != noText) rows_[next[rowText_[row]]++] = static_cast<std::uint32_t>(row);
    return !stop.stop_requested();
}

std::vector<std::uint32_t> SuggestionIndex::bucketsOf(std::string_view text) const {
    std::vector<std::uint32_t> buckets;
    buckets.reserve(text.size());
    forEachTrigram(text, 1, bucketBits_, [&buckets](std::uint32_t bucket) { buckets.push_back(bucket); });
    std::sort(buckets.begin(), buckets.end());
    buckets.erase(std::unique(buckets.begin(), buckets.end()), buckets.end());
    return buckets;
}

// Two passes over the texts, each split among the cores: one counts the
// postings of each bucket per block of texts, the other writes them, every
// block from its own place in each bucket, so each bucket lists its texts
// in order.
bool SuggestionIndex::indexTrigrams(std::stop_token stop) {
    constexpr std::size_t step = 3;
    const std::size_t texts = firstRow_.size();
    bucketBits_ = std::clamp(static_cast<unsigned>(std::bit_width(texts)), 10u, 22u);
    const std::size_t buckets = std::size_t{1} << bucketBits_;
    const std::vector<RowBlock> blocks = splitIntoBlocks(0, texts, {coresUpTo(4), 100'000});
    std::vector<std::vector<std::uint32_t>> next(blocks.size());
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        std::vector<std::uint32_t>& counts = next[block];
        counts.assign(buckets, 0);
        for (std::size_t text = first; text < last; ++text) {
            if (text % 65536 == 0 && stop.stop_requested()) return;
            forEachTrigram(distinct(static_cast<std::uint32_t>(text)), step, bucketBits_,
                           [&counts](std::uint32_t bucket) { ++counts[bucket]; });
        }
    });
    if (stop.stop_requested()) return false;
    postingStart_.assign(buckets + 1, 0);
    std::uint32_t total = 0;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        postingStart_[bucket] = total;
        for (std::vector<std::uint32_t>& counts : next) total += std::exchange(counts[bucket], total);
    }
    postingStart_[buckets] = total;
    postings_.resize(total);
    runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
        std::vector<std::uint32_t>& place = next[block];
        for (std::size_t text = first; text < last; ++text) {
            if (text % 65536 == 0 && stop.stop_requested()) return;
            const auto id = static_cast<std::uint32_t>(text);
            forEachTrigram(distinct(id), step, bucketBits_,
                           [&](std::uint32_t bucket) { postings_[place[bucket]++] = id; });
        }
    });
    return !stop.stop_requested();
}

// The texts with a translation (in a row other than `row`) that share most
// trigrams with `text`, among those whose length leaves room for the least
// similarity; most shared first, no more than are measured.
std::vector<std::uint32_t> SuggestionIndex::similarTexts(std::uint32_t text, std::size_t row,
                                                         const TranslationTable& table) const {
    std::vector<std::uint32_t> query = bucketsOf(distinct(text));
    auto postingCount = [this](std::uint32_t bucket) { return postingStart_[bucket + 1] - postingStart_[bucket]; };
    std::sort(query.begin(), query.end(),
              [&](std::uint32_t a, std::uint32_t b) { return postingCount(a) < postingCount(b); });
    std::vector<std::uint16_t> shared(firstRow_.size(), 0);
    std::vector<std::uint32_t> touched;
    std::size_t scanned = 0;
    for (std::uint32_t bucket : query) {
        if (scanned != 0 && scanned + postingCount(bucket) > postingBudget) break;
        scanned += postingCount(bucket);
        for (std::uint32_t i = postingStart_[bucket]; i < postingStart_[bucket + 1]; ++i) {
            std::uint16_t& count = shared[postings_[i]];
            if (count == 0) touched.push_back(postings_[i]);
            if (count != UINT16_MAX) ++count;
        }
    }
    const std::size_t length = distinct(text).size();
    std::erase_if(touched, [&](std::uint32_t other) {
        return other == text || !lengthsAllowSimilarity(length, distinct(other).size()) ||
               !hasTranslation(other, row, table);
    });
    const auto best = touched.begin() + static_cast<std::ptrdiff_t>(std::min(touched.size(), measuredCandidates));
    std::partial_sort(touched.begin(), best, touched.end(), [&](std::uint32_t a, std::uint32_t b) {
        return shared[a] != shared[b] ? shared[a] > shared[b] : a < b;
    });
    touched.erase(best, touched.end());
    return touched;
}

bool SuggestionIndex::hasTranslation(std::uint32_t text, std::size_t row, const TranslationTable& table) const {
    for (std::uint32_t i = rowsStart_[text]; i < rowsStart_[text + 1]; ++i)
        if (rows_[i] != row && !table.cell(TranslationColumn, rows_[i]).empty()) return true;
    return false;
}

void SuggestionIndex::addTranslations(std::uint32_t text, int similarity, std::size_t row,
                                      const TranslationTable& table, std::vector<Suggestion>& out) const {
    const std::string_view current = table.cell(TranslationColumn, row);
    for (std::uint32_t i = rowsStart_[text]; i < rowsStart_[text + 1] && out.size() < maximumSuggestions; ++i) {
        const std::string_view translation = table.cell(TranslationColumn, rows_[i]);
        if (rows_[i] == row || translation.empty() || translation == current) continue;
        const bool known = std::any_of(out.begin(), out.end(),
                                       [&](const Suggestion& s) { return s.translation == translation; });
        if (!known) out.push_back({rows_[i], similarity, std::string(distinct(text)), std::string(translation)});
    }
}

std::vector<Suggestion> SuggestionIndex::suggestionsFor(std::size_t row, const TranslationTable& table) const {
    std::vector<Suggestion> suggestions;
    if (row >= rowText_.size() || rowText_[row] == noText) return suggestions;
    const std::uint32_t text = rowText_[row];
    addTranslations(text, 100, row, table, suggestions);
    if (suggestions.size() == maximumSuggestions) return suggestions;

    struct Ranked {
        std::uint32_t text;
        int similarity;
    };
    std::vector<Ranked> ranked;
    for (std::uint32_t other : similarTexts(text, row, table)) {
        const int similarity = similarityPercent(distinct(text), distinct(other), leastSimilarity);
        if (similarity >= leastSimilarity) ranked.push_back({other, similarity});
    }
    // Best first; among equals, the text met first in the table.
    std::stable_sort(ranked.begin(), ranked.end(), [this](const Ranked& a, const Ranked& b) {
        if (a.similarity != b.similarity) return a.similarity > b.similarity;
        return rows_[rowsStart_[a.text]] < rows_[rowsStart_[b.text]];
    });
    for (const Ranked& candidate : ranked) {
        if (suggestions.size() == maximumSuggestions) break;
        addTranslations(candidate.text, candidate.similarity, row, table, suggestions);
    }
    return suggestions;
}

}  // namespace torvel::data
