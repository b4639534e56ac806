// What a keystroke costs on a table of 1,000,000 entries shaped like the
// generated folders of DataBench: the find bar's pass over every row, and
// going to the next entry to translate when none is left (a pass over every
// row with the checks).
#include "data/checks/Checks.h"
#include "data/progress/Navigation.h"
#include "data/find/Search.h"
#include "data/table/TranslationTable.h"
#include "platform/TextCodec.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace torvel;

namespace {

constexpr std::size_t entries = 1'000'000;

std::string identifier(std::size_t i) { return "MSG_" + std::to_string(i * 7919 % 1000003) + "_LABEL"; }

// Every row translated and passing the checks.
const data::TranslationTable& table() {
    static const data::TranslationTable generated = [] {
        data::TranslationTable t;
        t.setRowCount(entries + 1);
        for (std::size_t i = 0; i < entries; ++i) {
            t.setCell(data::IdentColumn, i + 1, identifier(i));
            t.setCell(data::EnglishColumn, i + 1, "The quick brown fox number " + std::to_string(i) + " jumps");
            t.setCell(data::TranslationColumn, i + 1, "Le renard brun num\xC3\xA9ro " + std::to_string(i) + " saute");
        }
        return t;
    }();
    return generated;
}

const platform::TextCodec& utf8() {
    static platform::TextCodec codec("UTF-8");
    return codec;
}

void findRows(benchmark::State& state, std::u16string_view text) {
    const data::TranslationTable& t = table();
    std::size_t matches = 0;
    for (auto _ : state) matches = data::findRows(t, text, utf8()).count();
    state.counters["matches"] = static_cast<double>(matches);
}

// A locale whose character set is not UTF-8 takes the slower road.
void findRowsSingleByte(benchmark::State& state) {
    static platform::TextCodec latin1("ISO-8859-1");
    const data::TranslationTable& t = table();
    for (auto _ : state) benchmark::DoNotOptimize(data::findRows(t, u"zq", latin1).count());
}

void nextToTranslateWhenNothingIsLeft(benchmark::State& state) {
    const data::TranslationTable& t = table();
    for (auto _ : state) benchmark::DoNotOptimize(data::nextToTranslate(t, 1));
}

void checkTranslation(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(data::checkTranslation(" &Open %s and %d...", "Ouvrir %d et %s"));
}

}  // namespace

// Time is what the window waits for; CPU is the work of all threads together.
BENCHMARK_CAPTURE(findRows, 1_char_every_row, u"e")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, 2_chars, u"ju")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, 3_chars_digits, u"424")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, 4_chars, u"r 42")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, 4_chars_accented, u"NUM\u00C9")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, every_row, u"msg_")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, nothing_rare_letter, u"zq")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, nothing_common_letter, u"ex")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(findRows, nothing_accented, u"\u00E9t\u00E9")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(findRowsSingleByte)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(nextToTranslateWhenNothingIsLeft)->Unit(benchmark::kMillisecond);
BENCHMARK(checkTranslation);

BENCHMARK_MAIN();
