// Work shared with a forked child: every item answered once and in order by
// whichever process took it, and whatever a failing child leaves undone done
// here, so the answers never depend on the child. The answers of these
// tests name the process that made them (real work never does), so the
// tests see who did what.
#include "platform/ChildShare.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace torvel::platform {
namespace {

std::string answerOf(std::size_t item) { return std::to_string(item) + " by " + std::to_string(::getpid()); }

std::string itemOf(const std::string& answer) { return answer.substr(0, answer.find(' ')); }

pid_t makerOf(const std::string& answer) {
    return static_cast<pid_t>(std::stol(answer.substr(answer.find(" by ") + 4)));
}

// No child of this process is left, running or unreaped.
bool noChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

class ChildShare : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no child is made";
    }
    void TearDown() override { testSeams::setChildHook(nullptr); }
};

TEST_F(ChildShare, AnswersEveryItemInOrderWithTheChildTakingPart) {
    // Item 0 is long and binary, beyond any pipe's buffer.
    const std::string large = std::string(1 << 20, '\0') + "end";
    const std::vector<std::string> answers =
        shareWithChild(200, [&](std::size_t item) { return answerOf(item) + (item == 0 ? large : ""); });
    ASSERT_EQ(answers.size(), 200u);
    for (std::size_t item = 0; item < answers.size(); ++item) EXPECT_EQ(itemOf(answers[item]), std::to_string(item));
    EXPECT_NE(makerOf(answers[0]), ::getpid()) << "item 0 is the child's";
    EXPECT_TRUE(answers[0].ends_with(large)) << "the child's answers come back whole";
    EXPECT_EQ(makerOf(answers[1]), ::getpid()) << "item 1 is this process's";
    EXPECT_TRUE(noChildLeft());
}

TEST_F(ChildShare, MakesNoChildForFewerThanTwoItems) {
    EXPECT_EQ(shareWithChild(0, answerOf), std::vector<std::string>{});
    EXPECT_EQ(shareWithChild(1, answerOf), std::vector<std::string>{answerOf(0)});
}

TEST_F(ChildShare, DoesHereTheItemsOfAChildThatFails) {
    struct Case {
        const char* name;
        testSeams::ChildHook hook;
    };
    const Case cases[] = {
        {"exits", [](std::size_t) { ::_exit(3); }},
        {"exits as a success would", [](std::size_t) { ::_exit(0); }},
        {"is killed", [](std::size_t) { ::raise(SIGKILL); }},
        {"throws", [](std::size_t) { throw std::runtime_error("out of memory"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testSeams::setChildHook(c.hook);
        const std::vector<std::string> answers = shareWithChild(50, answerOf);
        ASSERT_EQ(answers.size(), 50u);
        for (std::size_t item = 0; item < answers.size(); ++item) {
            EXPECT_EQ(itemOf(answers[item]), std::to_string(item));
            EXPECT_EQ(makerOf(answers[item]), ::getpid()) << "item " << item;
        }
        EXPECT_TRUE(noChildLeft());
    }
}

int childSignal = -1;

// The child answers item 0, takes item 2 while this process waits in item 1,
// and fails there: what it answered before is not believed either.
TEST_F(ChildShare, BelievesNothingOfAChildThatFailsAfterAnswering) {
    int signal[2];
    ASSERT_EQ(::pipe(signal), 0);
    childSignal = signal[1];
    testSeams::setChildHook([](std::size_t item) {
        if (item == 0) return;
        const char took = 1;
        if (::write(childSignal, &took, 1) != 1) ::_exit(4);
        ::_exit(3);
    });
    bool tookASecondItem = false;
    const std::vector<std::string> answers = shareWithChild(8, [&](std::size_t item) {
        if (item == 1) {
            ::close(signal[1]);  // so a child that is gone reads as the end
            char took = 0;
            tookASecondItem = ::read(signal[0], &took, 1) == 1;
        }
        return answerOf(item);
    });
    ::close(signal[0]);
    EXPECT_TRUE(tookASecondItem);
    ASSERT_EQ(answers.size(), 8u);
    for (std::size_t item = 0; item < answers.size(); ++item) {
        EXPECT_EQ(itemOf(answers[item]), std::to_string(item));
        EXPECT_EQ(makerOf(answers[item]), ::getpid()) << "item " << item;
    }
}

TEST_F(ChildShare, WorkThatThrowsHereEndsTheChildToo) {
    EXPECT_THROW(shareWithChild(50,
                                [](std::size_t item) {
                                    if (item == 1) throw std::runtime_error("out of memory");
                                    return answerOf(item);
                                }),
                 std::runtime_error);
    EXPECT_TRUE(noChildLeft());
}

}  // namespace
}  // namespace torvel::platform
