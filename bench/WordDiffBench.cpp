// What the word diff of two English texts of 4,000 characters costs (the
// goal: under 5 ms, whatever they hold): a sentence-like text with one word
// or every tenth word changed, two texts without a word in common, the same
// words in another order, and the long runs of one or two repeated words
// where the search for the fewest edits is longest.
#include "data/record/WordDiff.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace torvel;

namespace {

constexpr std::size_t length = 4000;

// Words from `next` joined by spaces until the text is `length` bytes long.
std::string textOf(const std::function<std::string(std::size_t)>& next) {
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i) {
        if (!text.empty()) text += ' ';
        text += next(i);
    }
    text.resize(length);
    return text;
}

const std::vector<std::string> sentence = {"Move", "the", "selected", "files", "to", "the", "trash", "and",
                                           "empty", "it", "when", "the", "disk", "is", "full."};

std::string sentenceWord(std::size_t i) { return sentence[i % sentence.size()]; }

std::string randomLetters(unsigned seed, char first, int letters) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter(0, letters - 1);
    return textOf([&](std::size_t) { return std::string(1, static_cast<char>(first + letter(random))); });
}

void diff(benchmark::State& state, const std::string& before, const std::string& after) {
    std::vector<data::DiffPiece> pieces;
    for (auto _ : state) {
        pieces = data::wordDiff(before, after);
        benchmark::DoNotOptimize(pieces.data());
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
}

void oneWordChanged(benchmark::State& state) {
    diff(state, textOf(sentenceWord),
         textOf([](std::size_t i) { return i == 300 ? std::string("folder") : sentenceWord(i); }));
}

void everyTenthWordChanged(benchmark::State& state) {
    diff(state, textOf(sentenceWord),
         textOf([](std::size_t i) { return i % 10 == 0 ? "w" + std::to_string(i) : sentenceWord(i); }));
}

// 2,000 one-letter words each, none shared.
void noWordInCommon(benchmark::State& state) {
    diff(state, randomLetters(1, 'a', 13), randomLetters(2, 'n', 13));
}

// 2,000 one-letter words each from one alphabet: every word shared, too few
// in the same order to show a diff, found only by searching to the end.
void sameWordsShuffled(benchmark::State& state) {
    diff(state, randomLetters(1, 'a', 26), randomLetters(2, 'a', 26));
}

// Two words at random: most stay, in a long search.
void twoWordsAtRandom(benchmark::State& state) {
    diff(state, randomLetters(1, 'a', 2), randomLetters(2, 'a', 2));
}

// "a a … a b b … b" against "b b … b a a … a": exactly half the words stay.
void halvesOfRepeatedWordsSwapped(benchmark::State& state) {
    const std::string as = textOf([](std::size_t) { return "a"; }).substr(0, length / 2);
    const std::string bs = textOf([](std::size_t) { return "b"; }).substr(0, length / 2);
    diff(state, as + bs, bs + as);
}

void repeatedWordAgainstPairs(benchmark::State& state) {
    diff(state, textOf([](std::size_t i) { return i % 3 == 2 ? "b" : "a"; }),
         textOf([](std::size_t i) { return i % 3 == 2 ? "a" : "b"; }));
}

}  // namespace

BENCHMARK(oneWordChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(everyTenthWordChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(noWordInCommon)->Unit(benchmark::kMicrosecond);
BENCHMARK(sameWordsShuffled)->Unit(benchmark::kMicrosecond);
BENCHMARK(twoWordsAtRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(halvesOfRepeatedWordsSwapped)->Unit(benchmark::kMicrosecond);
BENCHMARK(repeatedWordAgainstPairs)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
