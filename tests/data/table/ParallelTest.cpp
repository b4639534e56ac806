/*
 * Checks how a range of rows is cut into blocks and how those blocks are run on several threads.
 * The first test compares block boundaries alone; the others cut a range with splitIntoBlocks and
 * pass the result to runBlocks, whose callback gets the block's index and its half-open row range.
 * What the callbacks record in captured locals is checked once runBlocks has returned or thrown.
 */
#include "data/table/Parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace torvel::data;

namespace {

std::string describe(const std::vector<RowBlock>& blocks) {
    std::string text;
    for (const RowBlock& block : blocks)
        text += "[" + std::to_string(block.first) + "," + std::to_string(block.last) + ")";
    return text;
}

TEST(SplitIntoBlocks, CoversTheRangeInEvenBlocksWithinTheLimits) {
    struct Case {
        const char* name;
        std::size_t first, end;
        Split split;
        const char* expected;
    };
    // The first limit caps the number of blocks, the second is the fewest rows worth a block of
    // their own. With {4, 10}, 19 rows stay whole as 19 / 10 is 1, while 20 rows make two blocks.
    // With {4, 1}, 10 rows are cut at 10 * i / 4, which gives 2, 5 and 7.
    const Case cases[] = {
        {"an empty range is one empty block", 5, 5, {4, 10}, "[5,5)"},
        {"too few rows for a second thread", 0, 19, {4, 10}, "[0,19)"},
        {"as many blocks as the rows are worth", 0, 20, {4, 10}, "[0,10)[10,20)"},
        {"no more blocks than threads", 0, 1000, {3, 10}, "[0,333)[333,666)[666,1000)"},
        {"a range that starts past row 0", 1, 11, {2, 5}, "[1,6)[6,11)"},
        {"sizes differ by one row at most", 0, 10, {4, 1}, "[0,2)[2,5)[5,7)[7,10)"},
        {"zero limits count as one", 0, 3, {0, 0}, "[0,3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(splitIntoBlocks(c.first, c.end, c.split)), c.expected);
    }
}

TEST(RunBlocks, RunsEveryRowOnceAndFinishesBeforeReturning) {
    const auto blocks = splitIntoBlocks(0, 40000, {4, 1000});
    // Plain ints are enough, since blocks that don't overlap never touch the same element.
    std::vector<int> visits(40000);
    runBlocks(blocks, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) ++visits[row];
    });
    // Counting the ones catches both errors: a skipped row stays at 0 and a repeated one reaches
    // 2.
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 40000);
}

// More blocks than cores: one thread a core at most, and a thread held up in
// one block leaves the others to the free threads, which take them all.
TEST(RunBlocks, FreeThreadsTakeTheBlocksOfOneHeldUp) {
    if (coresUpTo(2) < 2) GTEST_SKIP() << "one core: no thread to take the others";
    const auto blocks = splitIntoBlocks(0, 16000, {16, 1000});
    ASSERT_EQ(blocks.size(), 16u);
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::thread::id> threads;
    std::size_t othersDone = 0;
    bool heldBlockSawTheOthersDone = false;
    runBlocks(blocks, [&](std::size_t block, std::size_t, std::size_t) {
        std::unique_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        if (block == 0) {
            // The wait releases the mutex, so the other blocks can get in and count themselves.
            // The time limit turns a block that nobody takes into a failed check instead of a
            // hang.
            heldBlockSawTheOthersDone =
                changed.wait_for(lock, std::chrono::seconds(10), [&] { return othersDone == blocks.size() - 1; });
        } else {
            ++othersDone;
            changed.notify_all();
        }
    });
    EXPECT_TRUE(heldBlockSawTheOthersDone);
    EXPECT_LE(threads.size(), coresUpTo(16));
}

// A block that runs out of memory, on this thread (block 0) or on a worker:
// the caller gets the exception, and every other block has still run.
TEST(RunBlocks, AFailingBlockReachesTheCallerAfterTheOthersFinish) {
    for (std::size_t failing : {0u, 2u, 3u}) {
        SCOPED_TRACE(failing);
        const auto blocks = splitIntoBlocks(0, 4000, {4, 1000});
        // With fewer blocks, index 3 would not exist and nothing would be thrown for it.
        ASSERT_EQ(blocks.size(), 4u);
        std::atomic<int> finished = 0;
        EXPECT_THROW(runBlocks(blocks,
                               [&](std::size_t block, std::size_t, std::size_t) {
                                   if (block == failing) throw std::bad_alloc();
                                   ++finished;
                               }),
                     std::bad_alloc);
        EXPECT_EQ(finished, 3);
    }
}

TEST(RunBlocks, TheLowestFailingBlockIsTheOneReported) {
    const auto blocks = splitIntoBlocks(0, 4000, {4, 1000});
    try {
        runBlocks(blocks, [](std::size_t block, std::size_t, std::size_t) {
            // Blocks 1, 2 and 3 all throw, in whatever order the threads reach them, so the
            // message must not depend on timing.
            if (block >= 1) throw std::runtime_error("block " + std::to_string(block));
        });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "block 1");
    }
}

}  // namespace
