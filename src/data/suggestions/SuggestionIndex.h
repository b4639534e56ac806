// Suggestions for a translation from the rows already translated: rows with
// the same English text first, then rows whose English text is similar (by
// edit distance, at least 70 %). The index is built once per load of the
// reference, on another thread if need be, from the identifiers and English
// texts of the table, which nothing but a reload changes (and a reload stops
// the build first): the window goes on editing translations meanwhile. It
// keeps no copy of those texts, only row numbers and postings; a lookup reads
// the texts and the translations from the live table, so it sees every edit
// made since the build, and must run where the table is changed (the
// window's thread). Once built it never changes, and any number of threads
// may look it up at once.
//
// Candidates come from postings of character trigrams (hashed into buckets)
// of the distinct English texts, the rarest trigrams first; the best of them
// by shared trigrams are ranked by their real edit distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <optional>
#include <span>
#include <string>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace torvel::data {

class TranslationTable;

struct Suggestion {
    std::size_t row;  // the table row it comes from
    int similarity;   // per cent; 100 for the same English text
    std::string english;
    std::string translation;
};

class SuggestionIndex {
public:
    static constexpr std::size_t maximumSuggestions = 5;
    static constexpr int leastSimilarity = 70;
    // Texts longer than this (in bytes) are offered only the translations
    // of the same text: measuring how alike two texts are costs their
    // lengths multiplied, hours for two of a hundred megabytes.
    static constexpr std::size_t longestCompared = 8192;

    // The table an index is built from: the identifiers and English texts
    // of rows 0 to rowCount - 1. Until the build ends nothing may change
    // those two columns or the row count; translations may change.
    struct Source {
        const TranslationTable* table = nullptr;
        static Source of(const TranslationTable& table) { return {&table}; }
    };

    // Nothing indexed: every lookup gives nothing.
    SuggestionIndex() = default;
    // Empty when `stop` is requested before the build ends.
    static std::optional<SuggestionIndex> build(Source source, std::stop_token stop = {});

    // The number of rows indexed.
    std::size_t rowCount() const { return rowCount_; }
    // The bytes the index holds on the heap (by capacity).
    std::size_t memoryUsed() const;

    // Up to five suggestions for the translation of table row `row` (from
    // 1), best first: translations of other rows with the same English text,
    // then of rows with a similar one; a translation is offered once, at
    // its best, and never the one the row has. Only rows with a non-empty
    // translation in `table` count.
    // `table` must be the one the index was built from, its identifiers and
    // English texts unchanged since; after a reload it gives nothing.
    std::vector<Suggestion> suggestionsFor(std::size_t row, const TranslationTable& table) const;

private:
    static constexpr std::uint32_t noText = static_cast<std::uint32_t>(-1);

    std::string_view distinct(const TranslationTable& table, std::uint32_t text) const;
    std::size_t textCount() const { return textCount_; }
    std::uint32_t textOf(std::size_t row) const;
    // The rows of the text, in table order; `only` holds the one row where
    // nothing else does.
    std::span<const std::uint32_t> rowsOf(std::uint32_t text, std::uint32_t& only) const;
    std::uint32_t firstRowOf(std::uint32_t text) const;
    std::uint64_t postingOffset(std::uint32_t bucket) const;
    std::vector<std::uint32_t> bucketsOf(std::string_view text) const;
    bool indexTexts(const TranslationTable& table, std::stop_token stop);
    void groupRows();
    bool indexTrigrams(const TranslationTable& table, std::stop_token stop);
    struct BucketFill;
    void layOutBuckets(std::vector<BucketFill>& fills);
    std::vector<std::uint32_t> similarTexts(std::uint32_t text, std::size_t row, const TranslationTable& table) const;
    // Adds the translations of the text's rows but `row` to `out`.
    void addTranslations(std::uint32_t text, int similarity, std::size_t row, const TranslationTable& table,
                         std::vector<Suggestion>& out) const;
    bool hasTranslation(std::uint32_t text, std::size_t row, const TranslationTable& table) const;

    // The identifier and English versions of the table the index was built
    // from.
    std::pair<std::uint64_t, std::uint64_t> version_;
    // The distinct English texts are numbered in the order they first occur;
    // each is read from the first row that has it.
    std::size_t textCount_ = 0;
    std::size_t rowCount_ = 0;
    // When every row but row 0 has a text of its own, row r has text r - 1
    // and the three maps below stay empty.
    bool oneRowPerText_ = false;
    // The distinct text of each row; noText for row 0 and empty texts.
    std::vector<std::uint32_t> rowText_;
    // The rows of each distinct text, in table order.
    std::vector<std::uint32_t> rowsStart_;
    std::vector<std::uint32_t> rows_;
    // The distinct texts with a trigram in each bucket: a bucket that has
    // any holds their number, then the first text and the rises from each
    // to the next (ascending, a text may repeat), all as variable-length
    // numbers (seven bits a byte, the last byte's top bit clear). Where a
    // bucket begins is kept in 32 bits; the buckets from which it lies
    // 4 GiB further on are listed in `postingWraps_`, once per 4 GiB.
    unsigned bucketBits_ = 0;
    std::vector<std::uint32_t> postingStart_;
    std::vector<std::uint32_t> postingWraps_;
    std::vector<unsigned char> postings_;
};

}  // namespace torvel::data
