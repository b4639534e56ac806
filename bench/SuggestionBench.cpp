// The suggestions at up to 1,000,000 entries: building the index against
// loading the same English.txt (the build must take no longer), a lookup
// for one row (a move to another row must show its suggestions in under
// 50 ms), and the batch fill from identical English texts.
//
// Two kinds of reference: every English text distinct but alike ("The quick
// brown fox number N jumps", where every text shares most trigrams with all
// others: the worst case for the postings), and texts drawn from a few
// thousand phrases, as real programs repeat "OK" and "Cancel".
#include "data/files/FileFormat.h"
#include "data/suggestions/IdenticalFill.h"
#include "data/files/LoadAndSave.h"
#include "data/suggestions/SuggestionIndex.h"
#include "data/table/TranslationTable.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

using namespace torvel;
namespace fs = std::filesystem;

// The heap in use and its peak since the last reset, kept by the global
// allocation functions below, so that a build's transient arrays show
// beside what the index keeps.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void* operator new(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    const std::size_t now = heapInUse.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed) +
                            malloc_usable_size(memory);
    std::size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {}
    return memory;
}
void operator delete(void* memory) noexcept {
    if (!memory) return;
    heapInUse.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace {

enum Kind : int { Distinct = 0, Repeated = 1 };

std::string englishText(std::size_t i, int kind) {
    if (kind == Distinct) return "The quick brown fox number " + std::to_string(i) + " jumps";
    const std::size_t phrase = i * 7919 % 5000;
    return "Open the " + std::to_string(phrase) + " file of " + std::to_string(phrase % 97) + " folders";
}

fs::path folderFor(std::size_t entries, int kind) {
    static std::map<std::pair<std::size_t, int>, fs::path> folders;
    if (auto it = folders.find({entries, kind}); it != folders.end()) return it->second;
    fs::path folder = fs::temp_directory_path() /
                      ("torvel-suggestion-bench-" + std::to_string(entries) + "-" + std::to_string(kind));
    fs::create_directories(folder);
    std::ofstream english(folder / "English.txt", std::ios::binary);
    english << "English\r\n\r\n";
    for (std::size_t i = 0; i < entries; ++i) english << "MSG_" << i << ' ' << englishText(i, kind) << "\r\n";
    folders[{entries, kind}] = folder;
    return folder;
}

// The reference loaded, with every other entry translated.
data::TranslationTable tableFor(std::size_t entries, int kind) {
    data::TranslationTable table;
    data::initHeaders(table);
    // A reference that failed to load would leave nothing worth timing.
    if (const auto error = data::reloadReference(table, folderFor(entries, kind)))
        throw std::runtime_error(data::describe(*error));
    for (std::size_t row = 1; row < table.rowCount(); row += 2)
        table.setCell(data::TranslationColumn, row, "Traduction " + std::to_string(row));
    return table;
}

void loadReference(benchmark::State& state) {
    const fs::path folder = folderFor(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        data::TranslationTable table;
        data::initHeaders(table);
        benchmark::DoNotOptimize(data::reloadReference(table, folder));
    }
}

void buildIndex(benchmark::State& state) {
    const data::TranslationTable table = tableFor(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t bytes = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse.load();
        heapPeak.store(before);
        const auto index = data::SuggestionIndex::build(data::SuggestionIndex::Source::of(table));
        bytes = index->memoryUsed();
        peak = std::max(peak, heapPeak.load() - before);
        benchmark::DoNotOptimize(index);
    }
    // What the index keeps, and the most the build held at once on top of
    // the table (snapshot included).
    state.counters["indexMB"] = static_cast<double>(bytes) / 1e6;
    state.counters["buildPeakMB"] = static_cast<double>(peak) / 1e6;
}

// Lookups for a spread of untranslated rows, one per iteration.
void lookUp(benchmark::State& state) {
    const data::TranslationTable table = tableFor(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    const auto index = data::SuggestionIndex::build(data::SuggestionIndex::Source::of(table));
    const std::size_t evenRows = (table.rowCount() - 2) / 2;
    std::size_t found = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t row = 2 + (i++ * 104'729 % evenRows) * 2;  // untranslated
        found += index->suggestionsFor(row, table).size();
    }
    state.counters["suggestions"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

// The same with nothing translated yet: every candidate is looked at and
// none kept.
void lookUpNothingTranslated(benchmark::State& state) {
    data::TranslationTable table = tableFor(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    table.clearColumn(data::TranslationColumn, 1);
    const auto index = data::SuggestionIndex::build(data::SuggestionIndex::Source::of(table));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t row = 1 + i++ * 104'729 % (table.rowCount() - 1);
        benchmark::DoNotOptimize(index->suggestionsFor(row, table));
    }
}

void fillFromIdenticalEnglish(benchmark::State& state) {
    const data::TranslationTable table = tableFor(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(data::fillFromIdenticalEnglish(table));
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int kind : {Distinct, Repeated}) b->Args({100'000, kind})->Args({1'000'000, kind});
    b->ArgNames({"entries", "repeated"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(loadReference)->Apply(sizes);
BENCHMARK(buildIndex)->Apply(sizes);
BENCHMARK(lookUp)->Apply(sizes);
BENCHMARK(lookUpNothingTranslated)->Apply(sizes);
BENCHMARK(fillFromIdenticalEnglish)->Apply(sizes);

BENCHMARK_MAIN();
