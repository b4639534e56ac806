// Splits work over a range of rows among the cores, for the few passes that
// touch every row (building the identifier index, looking many identifiers up,
// finding a text). Each pass says how far it may split; the running is shared.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace torvel::data {

// The rows [first, last) of one block.
struct RowBlock {
    std::size_t first = 0, last = 0;
};

// How far a pass may split its rows: into at most `blocks` blocks, none of
// fewer than `minRows` rows, the size below which handing a block to
// another thread costs more than it saves.
struct Split {
    std::size_t blocks = 1;
    std::size_t minRows = 1;
};

// The cores of this machine, at most `most`, at least one.
std::size_t coresUpTo(std::size_t most);

// How far a pass on a load's path splits: into four blocks a core, so that
// a core that something else holds a while takes fewer of them.
inline Split balancedSplit(std::size_t minRows) { return {4 * coresUpTo(8), minRows}; }

// Blocks covering [first, end) in order, their sizes differing by one row at
// most. Always at least one block, which is empty when the range is.
std::vector<RowBlock> splitIntoBlocks(std::size_t first, std::size_t end, Split split);

// Calls work(block, first, last) for each block and returns once all are
// done: on this thread and, with more than one block, on threads of their
// own, one a core at most, each taking the next block no thread has taken.
// No block may wait for another. A pass that splits into more blocks than
// there are cores goes on at full speed where another program (or the
// window's own background work) holds a core: the free core takes more of
// the blocks. What a block throws (out of memory while building, say) is
// rethrown here after every thread has ended, that of the lowest block when
// several throw, so a failure reaches the caller instead of ending the
// program.
template <class Work>
void runBlocks(const std::vector<RowBlock>& blocks, Work&& work) {
    std::vector<std::exception_ptr> failures(blocks.size());
    std::atomic<std::size_t> next{0};
    auto runSome = [&] {
        for (std::size_t b = next++; b < blocks.size(); b = next++) {
            try {
                work(b, blocks[b].first, blocks[b].last);
            } catch (...) {
                failures[b] = std::current_exception();
            }
        }
    };
    {
        const std::size_t threads = std::min(blocks.size(), coresUpTo(blocks.size()));
        std::vector<std::jthread> workers;
        workers.reserve(threads);
        for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(runSome);
        runSome();
    }  // joins every worker
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace torvel::data
