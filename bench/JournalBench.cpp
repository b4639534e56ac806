// The recovery journal at 10,000 to 1,000,000 edited rows: the time to write
// it and to read and apply it, its size on disk, and the memory each step
// takes at its peak beyond the session's own table (VmHWM, reset before the
// step through /proc/self/clear_refs).
//   build/bench/journal_bench --benchmark_filter=1000000
#include "data/recovery/RecoveryJournal.h"
#include "data/Workspace.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace torvel;
namespace fs = std::filesystem;

namespace {

const platform::IdentifierCollator& collator() {
    static platform::IdentifierCollator c("en_US", platform::TextCodec::forUserLocale());
    return c;
}

// Peak resident memory in bytes since the last reset.
double peakResident() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kilobytes;
            break;
        }
        std::getline(status, key);
    }
    return static_cast<double>(kilobytes) * 1024;
}

double currentResident() {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * 4096;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A folder of `entries` rows whose every translation the user has edited.
struct EditedSession {
    explicit EditedSession(std::size_t entries)
        : folder(fs::temp_directory_path() / ("torvel-journal-bench-" + std::to_string(entries))),
          session((fs::create_directories(folder), folder), collator()) {
        std::ofstream english(folder / "English.txt", std::ios::binary);
        english << "English\r\n\r\n";
        for (std::size_t i = 0; i < entries; ++i)
            english << "MSG_" << i << "_LABEL The quick brown fox number " << i << " jumps\r\n";
        english.close();
        // A load that failed would leave nothing worth timing.
        if (const auto error = session.reload().referenceError) throw std::runtime_error(data::describe(*error));
        if (const auto error = session.chooseLanguage("French").error) throw std::runtime_error(data::describe(*error));
        for (std::size_t row = 1; row <= entries; ++row)
            session.setTranslation(row, "Le renard brun numéro " + std::to_string(row) + " saute");
        // The identifier index, as a merge of an existing file leaves it.
        session.table().findIdentifier("MSG_0_LABEL", collator());
    }
    ~EditedSession() { fs::remove_all(folder); }
    fs::path folder;
    data::Workspace session;
};

void writeJournal(benchmark::State& state) {
    EditedSession edited(static_cast<std::size_t>(state.range(0)));
    data::RecoveryJournal journal(edited.folder / "state", edited.folder, "French", "bench");
    const double before = currentResident();
    resetPeak();
    for (auto _ : state) benchmark::DoNotOptimize(journal.write(edited.session, 0));
    state.counters["peak_extra_MB"] = (peakResident() - before) / 1e6;
    state.counters["journal_MB"] = static_cast<double>(fs::file_size(journal.path())) / 1e6;
}

void readAndApplyJournal(benchmark::State& state) {
    EditedSession edited(static_cast<std::size_t>(state.range(0)));
    data::RecoveryJournal journal(edited.folder / "state", edited.folder, "French", "bench");
    (void)journal.write(edited.session, 0);
    const double before = currentResident();
    resetPeak();
    double readPeak = 0;
    for (auto _ : state) {
        const auto edits = journal.read();
        readPeak = std::max(readPeak, peakResident());
        benchmark::DoNotOptimize(data::RecoveryJournal::apply(*edits, edited.session));
    }
    // Reading alone; then with the table's own growth as the edits are set.
    state.counters["read_peak_extra_MB"] = (readPeak - before) / 1e6;
    state.counters["peak_extra_MB"] = (peakResident() - before) / 1e6;
}

}  // namespace

BENCHMARK(writeJournal)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readAndApplyJournal)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
