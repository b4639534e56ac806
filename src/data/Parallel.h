// Splits work over a range of rows among the cores, for the few passes that
// touch every row (building the identifier index, looking many identifiers up,
// finding a text). Each pass says how far it may split; the running is shared.
#pragma once

#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace torvel::data {

// The rows [first, last) of one block.
struct RowBlock {
    std::size_t first = 0, last = 0;
};

// How far a pass may split its rows: into at most `threads` blocks, none of
// fewer than `minRows` rows, the size below which a thread of its own costs
// more than it saves.
struct Split {
    std::size_t threads = 1;
    std::size_t minRows = 1;
};

// The cores of this machine, at most `most`, at least one.
std::size_t coresUpTo(std::size_t most);

// Blocks covering [first, end) in order, their sizes differing by one row at
// most. Always at least one block, which is empty when the range is.
std::vector<RowBlock> splitIntoBlocks(std::size_t first, std::size_t end, Split split);

// Calls work(block, first, last) for each block, the first on this thread,
// every other on a thread of its own, and returns once all are done. What a
// block throws (out of memory while building, say) is rethrown here after
// every thread has ended, that of the lowest block when several throw, so a
// failure reaches the caller instead of ending the program.
template <class Work>
void runBlocks(const std::vector<RowBlock>& blocks, Work&& work) {
    std::vector<std::exception_ptr> failures(blocks.size());
    auto runOne = [&](std::size_t b) {
        try {
            work(b, blocks[b].first, blocks[b].last);
        } catch (...) {
            failures[b] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers;
        workers.reserve(blocks.size());
        for (std::size_t b = 1; b < blocks.size(); ++b) workers.emplace_back(runOne, b);
        if (!blocks.empty()) runOne(0);
    }  // joins every worker
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace torvel::data
