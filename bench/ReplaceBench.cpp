// What Replace All costs on a table of 1,000,000 entries: planning the new
// translations when a tenth of the rows hold the text (twice each), when
// every row holds it, and when none does (the pass that only looks).
#include "data/find/Replace.h"
#include "data/table/TranslationTable.h"
#include "platform/TextCodec.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace torvel;

namespace {

// Row 0 is left without an entry, so the table gets entries + 1 rows and entry i lands in row i +
// 1.
constexpr std::size_t entries = 1'000'000;

const data::TranslationTable& table() {
    // Built on the first call and then shared read-only; replaceAll asks for it before its loop,
    // so filling the table is never timed.
    static const data::TranslationTable generated = [] {
        data::TranslationTable t;
        t.setRowCount(entries + 1);
        for (std::size_t i = 0; i < entries; ++i) {
            const std::string number = std::to_string(i);
            t.setCell(data::IdentColumn, i + 1, "MSG_" + number + "_LABEL");
            t.setCell(data::EnglishColumn, i + 1, "The quick brown fox number " + number + " jumps");
            // Entries 0, 10, 20 and so on hold "fichier" twice, giving 100,000 rows and 200,000
            // occurrences; both sentences hold "numéro" once, spelled here as its UTF-8 bytes.
            t.setCell(data::TranslationColumn, i + 1,
                      i % 10 == 0 ? "Le fichier num\xC3\xA9ro " + number + " et son fichier"
                                  : "Le renard brun num\xC3\xA9ro " + number + " saute");
        }
        return t;
    }();
    return generated;
}

const platform::TextCodec& utf8() {
    static platform::TextCodec codec("UTF-8");
    return codec;
}

void replaceAll(benchmark::State& state, std::u16string_view find, data::MatchOptions options) {
    const data::TranslationTable& t = table();
    // Made once outside the loop, so an iteration times the planning alone.
    const data::TextPattern pattern(find, options, utf8());
    // Declared outside the loop because the counters read the last plan after it.
    data::ReplacePlan plan;
    for (auto _ : state) {
        plan = data::planReplaceAll(t, pattern, u"document");
        benchmark::DoNotOptimize(plan.rows.data());
    }
    state.counters["entries"] = static_cast<double>(plan.rows.size());
    state.counters["occurrences"] = static_cast<double>(plan.occurrences);
}

}  // namespace

BENCHMARK_CAPTURE(replaceAll, tenthOfTheRows, u"fichier", data::MatchOptions{})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
// Each "fichier" is lower case and stands between spaces or at the end, so these stricter options
// still match all 200,000.
BENCHMARK_CAPTURE(replaceAll, tenthOfTheRowsWholeWordsMatchCase, u"fichier",
                  data::MatchOptions{data::LetterCase::Match, data::WordMatch::WholeWords})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(replaceAll, everyRow, u"num\u00E9ro", data::MatchOptions{})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
// No translation contains a z or a q, so the plan stays empty.
BENCHMARK_CAPTURE(replaceAll, noRow, u"zq", data::MatchOptions{})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

BENCHMARK_MAIN();
