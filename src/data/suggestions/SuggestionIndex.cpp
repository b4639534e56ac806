#include "data/suggestions/SuggestionIndex.h"

#include "data/suggestions/Similarity.h"
#include "data/table/TranslationTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <stdexcept>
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

// Numbers of seven bits a byte, the lowest first; the top bit of each byte
// but the last is set.
std::size_t numberSize(std::uint64_t n) {
    std::size_t size = 1;
    for (; n >= 0x80; n >>= 7) ++size;
    return size;
}

unsigned char* writeNumber(unsigned char* at, std::uint64_t n) {
    for (; n >= 0x80; n >>= 7) *at++ = static_cast<unsigned char>(n | 0x80);
    *at++ = static_cast<unsigned char>(n);
    return at;
}

std::uint64_t readNumber(const unsigned char*& at) {
    std::uint64_t value = *at++;
    if (value < 0x80) return value;
    value &= 0x7F;
    for (unsigned shift = 7;; shift += 7) {
        const unsigned char byte = *at++;
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return value;
    }
}

// A row's English text as the index sees it: none for a row without an
// identifier (a blank or comment line of English.txt), which neither gets
// nor gives suggestions.
std::string_view englishOf(const TranslationTable& table, std::size_t row) {
    return table.cell(IdentColumn, row).empty() ? std::string_view() : table.cell(EnglishColumn, row);
}

}  // namespace

namespace {

// Calls visit(bucket, text) for each trigram every text is indexed by, in
// text order; false when stopped. The buckets of a text some texts ahead
// are passed to fetch(bucket) first, so that what is kept of them can be
// brought into the cache meanwhile: the buckets come in no order, and the
// cache misses are what the passes cost.
template <typename TextOf, typename Fetch, typename Visit>
bool forEachPosting(std::size_t count, TextOf textOf, unsigned bits, const std::stop_token& stop, Fetch fetch,
                    Visit visit) {
    constexpr std::size_t step = 3;
    constexpr std::size_t lookahead = 2;
    for (std::size_t text = 0; text < count; ++text) {
        if (text % 65536 == 0 && stop.stop_requested()) return false;
        if (text + lookahead < count) forEachTrigram(textOf(text + lookahead), step, bits, fetch);
        forEachTrigram(textOf(text), step, bits,
                       [&](std::uint32_t bucket) { visit(bucket, static_cast<std::uint32_t>(text)); });
    }
    return true;
}

}  // namespace

std::optional<SuggestionIndex> SuggestionIndex::build(Source source, std::stop_token stop) {
    SuggestionIndex index;
    const TranslationTable& table = *source.table;
    index.version_ = {table.identifierVersion(), table.englishVersion()};
    if (!index.indexTexts(table, stop) || !index.indexTrigrams(table, stop)) return std::nullopt;
    return index;
}

std::size_t SuggestionIndex::memoryUsed() const {
    auto bytes = [](const auto& vector) { return vector.capacity() * sizeof(vector[0]); };
    return bytes(rowText_) + bytes(rowsStart_) + bytes(rows_) + bytes(postingStart_) + bytes(postingWraps_) +
           bytes(postings_);
}

std::string_view SuggestionIndex::distinct(const TranslationTable& table, std::uint32_t text) const {
    return englishOf(table, firstRowOf(text));
}

std::uint32_t SuggestionIndex::textOf(std::size_t row) const {
    if (row >= rowCount_) return noText;
    if (oneRowPerText_) return row == headerRow ? noText : static_cast<std::uint32_t>(row - firstEntryRow);
    return rowText_[row];
}

std::span<const std::uint32_t> SuggestionIndex::rowsOf(std::uint32_t text, std::uint32_t& only) const {
    if (!oneRowPerText_) return {rows_.data() + rowsStart_[text], rows_.data() + rowsStart_[text + 1]};
    only = text + 1;
    return {&only, 1};
}

std::uint32_t SuggestionIndex::firstRowOf(std::uint32_t text) const {
    return oneRowPerText_ ? text + 1 : rows_[rowsStart_[text]];
}

std::uint64_t SuggestionIndex::postingOffset(std::uint32_t bucket) const {
    if (postingWraps_.empty()) return postingStart_[bucket];
    const auto wraps = std::upper_bound(postingWraps_.begin(), postingWraps_.end(), bucket) - postingWraps_.begin();
    return std::uint64_t(wraps) << 32 | postingStart_[bucket];
}

// Rows with one English text share one distinct text, found through an
// open-addressing table of the rows where each first occurs (a node per row
// would cost more than the load).
bool SuggestionIndex::indexTexts(const TranslationTable& table, std::stop_token stop) {
    const std::size_t rows = table.rowCount();
    rowCount_ = rows;
    rowText_.assign(rows, noText);
    std::uint32_t texts = 0;
    {
        const std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(16, rows * 2));
        // A slot holds the upper half of the text's hash beside its first
        // row, so that texts are compared only when their hashes agree.
        constexpr std::uint64_t emptySlot = ~std::uint64_t{0};
        std::vector<std::uint64_t> slots(slotCount, emptySlot);
        // Each row's hash is made some rows ahead, so that its slot can be
        // fetched into the cache while the rows before it are placed: the
        // probes, one cache miss each, are what the pass costs. Only the
        // hashes in flight are kept.
        const std::hash<std::string_view> hash;
        constexpr std::size_t lookahead = 16;
        std::array<std::uint64_t, lookahead> ahead{};
        for (std::size_t row = firstEntryRow; row < std::min(rows, firstEntryRow + lookahead); ++row)
            ahead[row % lookahead] = hash(englishOf(table, row));
        for (std::size_t row = firstEntryRow; row < rows; ++row) {
            if (row % 65536 == 0 && stop.stop_requested()) return false;
            const std::uint64_t hashed = ahead[row % lookahead];
            if (row + lookahead < rows) {
                const std::uint64_t later = hash(englishOf(table, row + lookahead));
                ahead[(row + lookahead) % lookahead] = later;
                __builtin_prefetch(&slots[later & (slotCount - 1)]);
            }
            const std::string_view text = englishOf(table, row);
            if (text.empty()) continue;
            const std::uint64_t tag = hashed & 0xFFFF'FFFF'0000'0000u;
            std::size_t slot = hashed & (slotCount - 1);
            for (; slots[slot] != emptySlot; slot = (slot + 1) & (slotCount - 1)) {
                const auto first = static_cast<std::uint32_t>(slots[slot]);
                if ((slots[slot] & 0xFFFF'FFFF'0000'0000u) == tag && englishOf(table, first) == text) break;
            }
            if (slots[slot] == emptySlot) {
                slots[slot] = tag | row;
                rowText_[row] = texts++;
            } else {
                rowText_[row] = rowText_[static_cast<std::uint32_t>(slots[slot])];
            }
        }
    }
    textCount_ = texts;
    oneRowPerText_ = rows > 0 && texts == rows - 1;
    if (oneRowPerText_) std::vector<std::uint32_t>().swap(rowText_);
    else groupRows();
    return !stop.stop_requested();
}

// The rows of each text, grouped, in table order.
void SuggestionIndex::groupRows() {
    rowsStart_.assign(textCount() + 1, 0);
    for (std::uint32_t text : rowText_)
        if (text != noText) ++rowsStart_[text + 1];
    for (std::size_t i = 1; i < rowsStart_.size(); ++i) rowsStart_[i] += rowsStart_[i - 1];
    rows_.resize(rowsStart_.back());
    std::vector<std::uint32_t> next(rowsStart_.begin(), rowsStart_.end() - 1);
    for (std::size_t row = 0; row < rowText_.size(); ++row)
        if (rowText_[row] != noText) rows_[next[rowText_[row]]++] = static_cast<std::uint32_t>(row);
}

std::vector<std::uint32_t> SuggestionIndex::bucketsOf(std::string_view text) const {
    std::vector<std::uint32_t> buckets;
    buckets.reserve(text.size());
    forEachTrigram(text, 1, bucketBits_, [&buckets](std::uint32_t bucket) { buckets.push_back(bucket); });
    std::sort(buckets.begin(), buckets.end());
    buckets.erase(std::unique(buckets.begin(), buckets.end()), buckets.end());
    return buckets;
}

// Two passes over the texts, one to count the postings of each bucket and
// the bytes they take, one to write them. What each pass keeps of a bucket
// is fetched a few texts ahead, as the buckets come in no order: the cache
// misses are what the passes cost.
// Both passes run on one core: splitting the buckets among the cores would
// have each read every text, and splitting the texts would need what each
// core's first and last posting in every bucket is to join the rises.
// Eight bytes a bucket while it is filled: the bytes of its rises (then
// how far into the bucket the next is written) and the text of its last
// posting. The count of its postings goes where the bucket's start will be.
struct SuggestionIndex::BucketFill {
    std::uint32_t bytes = 0;
    std::uint32_t last = 0;
};

bool SuggestionIndex::indexTrigrams(const TranslationTable& table, std::stop_token stop) {
    bucketBits_ = std::clamp(static_cast<unsigned>(std::bit_width(textCount())), 10u, 22u);
    const std::size_t buckets = std::size_t{1} << bucketBits_;
    std::vector<BucketFill> fills(buckets);
    postingStart_.assign(buckets + 1, 0);
    auto fetch = [this, &fills](std::uint32_t bucket) {
        __builtin_prefetch(&fills[bucket], 1);
        __builtin_prefetch(&postingStart_[bucket], 1);
    };
    auto textOf = [this, &table](std::size_t text) { return distinct(table, static_cast<std::uint32_t>(text)); };
    if (!forEachPosting(textCount(), textOf, bucketBits_, stop, fetch,
                        [this, &fills](std::uint32_t bucket, std::uint32_t text) {
                            BucketFill& fill = fills[bucket];
                            std::uint32_t& count = postingStart_[bucket];
                            // A rise takes one to five bytes, and the count
                            // as many: a bucket stays within 4 GiB.
                            if (fill.bytes > UINT32_MAX - 10 || count == UINT32_MAX)
                                throw std::length_error("too many English texts to index");
                            fill.bytes += static_cast<std::uint32_t>(numberSize(text - std::exchange(fill.last, text)));
                            ++count;
                        }))
        return false;
    layOutBuckets(fills);
    return forEachPosting(textCount(), textOf, bucketBits_, stop, fetch,
                          [&](std::uint32_t bucket, std::uint32_t text) {
                              BucketFill& fill = fills[bucket];
                              unsigned char* at = postings_.data() + postingOffset(bucket) + fill.bytes;
                              unsigned char* end = writeNumber(at, text - std::exchange(fill.last, text));
                              fill.bytes += static_cast<std::uint32_t>(end - at);
                          });
}

// Where each bucket begins, in place of its count, which is written there;
// each fill is left where its rises begin.
void SuggestionIndex::layOutBuckets(std::vector<BucketFill>& fills) {
    const std::size_t buckets = fills.size();
    std::uint64_t total = 0;
    for (std::size_t bucket = 0; bucket <= buckets; ++bucket) {
        const std::uint32_t count = postingStart_[bucket];
        postingStart_[bucket] = static_cast<std::uint32_t>(total);
        while ((total >> 32) > postingWraps_.size()) postingWraps_.push_back(static_cast<std::uint32_t>(bucket));
        if (bucket == buckets) break;
        BucketFill& fill = fills[bucket];
        total += count == 0 ? 0 : numberSize(count) + fill.bytes;
        fill.last = count;  // until it is written
    }
    postings_.resize(total);
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        BucketFill& fill = fills[bucket];
        if (fill.last != 0) {
            unsigned char* start = postings_.data() + postingOffset(static_cast<std::uint32_t>(bucket));
            fill.bytes = static_cast<std::uint32_t>(writeNumber(start, fill.last) - start);
        }
        fill.last = 0;
    }
}

// The texts with a translation (in a row other than `row`) that share most
// trigrams with `text`, among those whose length leaves room for the least
// similarity; most shared first, no more than are measured.
std::vector<std::uint32_t> SuggestionIndex::similarTexts(std::uint32_t text, std::size_t row,
                                                         const TranslationTable& table) const {
    struct Bucket {
        std::uint64_t count;
        const unsigned char* postings;
    };
    std::vector<Bucket> query;
    for (std::uint32_t bucket : bucketsOf(distinct(table, text))) {
        const unsigned char* at = postings_.data() + postingOffset(bucket);
        const bool empty = postingOffset(bucket + 1) == postingOffset(bucket);
        query.push_back({empty ? 0 : readNumber(at), at});
    }
    std::sort(query.begin(), query.end(), [](const Bucket& a, const Bucket& b) { return a.count < b.count; });
    std::vector<std::uint16_t> shared(textCount(), 0);
    std::vector<std::uint32_t> touched;
    std::size_t scanned = 0;
    for (const Bucket& bucket : query) {
        if (scanned != 0 && scanned + bucket.count > postingBudget) break;
        scanned += bucket.count;
        const unsigned char* at = bucket.postings;
        std::uint32_t other = 0;
        for (std::uint64_t i = 0; i < bucket.count; ++i) {
            other += static_cast<std::uint32_t>(readNumber(at));
            std::uint16_t& count = shared[other];
            if (count == 0) touched.push_back(other);
            if (count != UINT16_MAX) ++count;
        }
    }
    const std::size_t length = distinct(table, text).size();
    std::erase_if(touched, [&](std::uint32_t other) {
        return other == text || !lengthsAllowSimilarity(length, distinct(table, other).size()) ||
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
    std::uint32_t only = 0;
    for (std::uint32_t other : rowsOf(text, only))
        if (other != row && !table.cell(TranslationColumn, other).empty()) return true;
    return false;
}

void SuggestionIndex::addTranslations(std::uint32_t text, int similarity, std::size_t row,
                                      const TranslationTable& table, std::vector<Suggestion>& out) const {
    const std::string_view current = table.cell(TranslationColumn, row);
    std::uint32_t only = 0;
    for (std::uint32_t other : rowsOf(text, only)) {
        if (out.size() == maximumSuggestions) break;
        const std::string_view translation = table.cell(TranslationColumn, other);
        if (other == row || translation.empty() || translation == current) continue;
        const bool known = std::any_of(out.begin(), out.end(),
                                       [&](const Suggestion& s) { return s.translation == translation; });
        if (!known) out.push_back({other, similarity, std::string(distinct(table, text)), std::string(translation)});
    }
}

std::vector<Suggestion> SuggestionIndex::suggestionsFor(std::size_t row, const TranslationTable& table) const {
    std::vector<Suggestion> suggestions;
    if (version_ != std::pair(table.identifierVersion(), table.englishVersion())) return suggestions;
    const std::uint32_t text = textOf(row);
    if (text == noText) return suggestions;
    addTranslations(text, 100, row, table, suggestions);
    if (suggestions.size() == maximumSuggestions || distinct(table, text).size() > longestCompared)
        return suggestions;

    struct Ranked {
        std::uint32_t text;
        int similarity;
    };
    std::vector<Ranked> ranked;
    for (std::uint32_t other : similarTexts(text, row, table)) {
        const int similarity = similarityPercent(distinct(table, text), distinct(table, other), leastSimilarity);
        if (similarity >= leastSimilarity) ranked.push_back({other, similarity});
    }
    // Best first; among equals, the text met first in the table.
    std::stable_sort(ranked.begin(), ranked.end(), [this](const Ranked& a, const Ranked& b) {
        if (a.similarity != b.similarity) return a.similarity > b.similarity;
        return firstRowOf(a.text) < firstRowOf(b.text);
    });
    for (const Ranked& candidate : ranked) {
        if (suggestions.size() == maximumSuggestions) break;
        addTranslations(candidate.text, candidate.similarity, row, table, suggestions);
    }
    return suggestions;
}

}  // namespace torvel::data
