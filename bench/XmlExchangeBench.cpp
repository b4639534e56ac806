// The XML formats' writers and readers over a language of N entries: what
// an export or an import of XLIFF or TMX costs beyond the workspace's own
// part (see the exchange benchmarks of the whole command).
#include "data/exchange/Tmx.h"
#include "data/exchange/Xliff.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace torvel::data::exchange;

namespace {

// Entries as a language holds them: most translated, some missing, some
// outdated or accepted, texts of a few words with a placeholder or an "&".
Document language(std::size_t count) {
    Document document{"French", "fr", {}};
    document.units.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        Unit unit{"MSG_ENTRY_" + n, "Open the file %s & number " + n, "Ouvrir le fichier %s & numéro " + n,
                  std::nullopt, false, false, {}};
        if (i % 10 == 0) unit.translation.clear();
        if (i % 10 == 1) unit.madeFrom = "Open file %s " + n;
        if (i % 10 == 2) unit.accepted = true;
        document.units.push_back(std::move(unit));
    }
    return document;
}

void writeXliff12(benchmark::State& state) {
    const Document document = language(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(writeXliff(document, XliffVersion::V1_2));
}

void readXliff12(benchmark::State& state) {
    const std::string bytes = writeXliff(language(static_cast<std::size_t>(state.range(0))), XliffVersion::V1_2);
    for (auto _ : state) benchmark::DoNotOptimize(readXliff(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void writeXliff20(benchmark::State& state) {
    const Document document = language(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(writeXliff(document, XliffVersion::V2_0));
}

void readXliff20(benchmark::State& state) {
    const std::string bytes = writeXliff(language(static_cast<std::size_t>(state.range(0))), XliffVersion::V2_0);
    for (auto _ : state) benchmark::DoNotOptimize(readXliff(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void writeTmxMemory(benchmark::State& state) {
    const Document document = language(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(writeTmx({document}));
}

void readTmxMemory(benchmark::State& state) {
    const std::string bytes = writeTmx({language(static_cast<std::size_t>(state.range(0)))});
    for (auto _ : state) benchmark::DoNotOptimize(readTmx(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(writeXliff12)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(readXliff12)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeXliff20)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(readXliff20)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeTmxMemory)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(readTmxMemory)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
