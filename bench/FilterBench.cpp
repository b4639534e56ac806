// Choosing the rows to show while the grid shows only the entries to
// translate, at 1,000,000 rows: one in three missing, one in seven
// unchanged, one in eleven failing a check, with and without acceptances.
#include "data/progress/Acceptances.h"
#include "data/progress/RowsToTranslate.h"
#include "data/table/TranslationTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

using namespace torvel;

namespace {

data::TranslationTable tableOf(std::size_t entries) {
    data::TranslationTable table;
    table.setRowCount(entries + 1);
    for (std::size_t row = 1; row <= entries; ++row) {
        const std::string n = std::to_string(row);
        const std::string english = "The quick brown fox number " + n + " jumps.";
        table.setCell(data::IdentColumn, row, "MSG_" + n + "_LABEL");
        table.setCell(data::EnglishColumn, row, english);
        if (row % 3 == 0) continue;
        if (row % 7 == 0) table.setCell(data::TranslationColumn, row, english);
        else if (row % 11 == 0) table.setCell(data::TranslationColumn, row, "Le renard brun " + n);
        else table.setCell(data::TranslationColumn, row, "Le renard brun num\xc3\xa9ro " + n + " saute.");
    }
    return table;
}

void rowsToTranslate(benchmark::State& state) {
    const data::TranslationTable table = tableOf(static_cast<std::size_t>(state.range(0)));
    data::Acceptances acceptances;
    const auto accepted = static_cast<std::size_t>(state.range(1));
    const std::size_t every =
        accepted == 0 ? table.rowCount() : std::max<std::size_t>(table.rowCount() / accepted / 7, 1) * 7;
    for (std::size_t row = 7; row < table.rowCount() && accepted != 0; row += every) acceptances.accept(table, row);
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<std::size_t> rows = data::rowsToTranslate(table, acceptances);
        shown = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rowsShown"] = static_cast<double>(shown);
}

}  // namespace

// The second argument: about how many unchanged rows are accepted (every
// one of them at 142,857).
BENCHMARK(rowsToTranslate)
    ->Args({1000000, 0})
    ->Args({1000000, 1000})
    ->Args({1000000, 142857})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
