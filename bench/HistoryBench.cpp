// Who last changed an entry, on a language file of 35,000 entries with 1,000
// commits of history by two authors (made by git fast-import in the set-up):
// the first lookup, which blames the file, the lookups after it, which the
// details pane makes for each current entry, a lookup after the file was
// saved, and the English texts a language with no record was made from.
//
//   build/bench/history_bench
#include "data/history/EntryHistory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int entries = 35000;
constexpr int commits = 1000;
constexpr int changedPerCommit = 40;

std::string identifier(int entry) {
    char text[16];
    std::snprintf(text, sizeof text, "MSG_%05d", entry);
    return text;
}

std::string file(const char* title, const char* word, const std::vector<int>& version) {
    std::string text = std::string(title) + "\n\n";
    text.reserve(entries * 40);
    for (int entry = 0; entry < entries; ++entry)
        text += identifier(entry) + " " + word + " " + std::to_string(entry) + " v" +
                std::to_string(version[entry]) + "\n";
    return text;
}

void data(std::FILE* out, const std::string& bytes) {
    std::fprintf(out, "data %zu\n", bytes.size());
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fputc('\n', out);
}

// The repository, made once per run and removed at its end.
class Repository {
public:
    Repository() {
        char name[] = "/tmp/torvel-history-bench-XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("cannot make a temporary folder");
        folder_ = name;
        const std::string env = "env HOME=" + folder_.string() +
                                " GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git -C " + folder_.string();
        run(env + " -c init.defaultBranch=main init -q");
        std::FILE* in = popen((env + " fast-import --quiet").c_str(), "w");
        if (!in) throw std::runtime_error("cannot run git fast-import");
        std::vector<int> french(entries, 0);
        std::vector<int> english(entries, 0);
        for (int commit = 1; commit <= commits; ++commit) {
            const bool ann = commit % 2 == 1;
            std::fprintf(in, "commit refs/heads/main\nmark :%d\n", commit);
            const long long when = 1764579600LL + commit * 3600LL;
            std::fprintf(in, "author %s %lld +0100\ncommitter Tester <tester@example.org> %lld +0100\n",
                         ann ? "Ann Smith <ann@example.org>" : "Bob Jones <bob@example.org>", when, when);
            data(in, "Change " + std::to_string(commit) + "\n");
            if (commit > 1) std::fprintf(in, "from :%d\n", commit - 1);
            const int first = (commit * changedPerCommit * 7) % entries;
            for (int i = 0; i < (commit == 1 ? entries : changedPerCommit); ++i) {
                const int entry = commit == 1 ? i : (first + i) % entries;
                french[entry] = commit;
                // Every tenth commit changes English too.
                if (commit % 10 == 0 || commit == 1) english[entry] = commit;
            }
            std::fprintf(in, "M 100644 inline French.txt\n");
            data(in, file("French.txt", "Texte", french));
            if (commit % 10 == 0 || commit == 1) {
                std::fprintf(in, "M 100644 inline English.txt\n");
                data(in, file("English.txt", "Text", english));
            }
        }
        if (pclose(in) != 0) throw std::runtime_error("git fast-import failed");
        run(env + " reset -q --hard main");
    }
    ~Repository() { fs::remove_all(folder_); }
    const fs::path& folder() const { return folder_; }

private:
    static void run(const std::string& command) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    }
    fs::path folder_;
};

Repository& repository() {
    static Repository made;
    return made;
}

void historyFirstLookup(benchmark::State& state) {
    const fs::path& folder = repository().folder();
    for (auto _ : state) {
        torvel::data::EntryHistoryCache cache;
        const auto answer = cache.lookup(folder, "French", identifier(17));
        if (!answer.entry || !answer.entry->lastChange) state.SkipWithError("no answer");
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(historyFirstLookup)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The current entry moves on: each lookup asks for another entry.
void historyNextLookup(benchmark::State& state) {
    const fs::path& folder = repository().folder();
    torvel::data::EntryHistoryCache cache;
    (void)cache.lookup(folder, "French", identifier(0));
    int entry = 1;
    for (auto _ : state) {
        const auto answer = cache.lookup(folder, "French", identifier(entry));
        if (!answer.entry || !answer.entry->lastChange) state.SkipWithError("no answer");
        entry = (entry + 7919) % entries;
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(historyNextLookup)->Unit(benchmark::kMillisecond)->UseRealTime();

// After a save the working tree's file is read again; the blame is kept.
void historyLookupAfterSave(benchmark::State& state) {
    const fs::path& folder = repository().folder();
    torvel::data::EntryHistoryCache cache;
    (void)cache.lookup(folder, "French", identifier(0));
    const fs::path french = folder / "French.txt";
    auto time = fs::last_write_time(french);
    for (auto _ : state) {
        state.PauseTiming();
        time += std::chrono::seconds(1);
        fs::last_write_time(french, time);
        state.ResumeTiming();
        const auto answer = cache.lookup(folder, "French", identifier(5));
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(historyLookupAfterSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a load of a language with no record asks of git.
void madeFromHistory(benchmark::State& state) {
    const fs::path& folder = repository().folder();
    for (auto _ : state) {
        const auto made = torvel::data::madeFromHistory(folder, "French");
        if (!made || made->size() != entries) state.SkipWithError("no history");
        benchmark::DoNotOptimize(made);
    }
}
BENCHMARK(madeFromHistory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A reload while HEAD stays: the answer kept.
void madeFromHistoryAgain(benchmark::State& state) {
    const fs::path& folder = repository().folder();
    (void)torvel::data::madeFromHistory(folder, "French");
    for (auto _ : state) benchmark::DoNotOptimize(torvel::data::madeFromHistory(folder, "French"));
}
BENCHMARK(madeFromHistoryAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
