#include "platform/ChildShare.h"

#include "platform/FileDescriptor.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <thread>

namespace torvel::platform {

namespace {

std::atomic<testSeams::ChildHook> childHook{nullptr};

// The next item nobody has taken, in memory both processes map.
using Counter = std::atomic<std::size_t>;
static_assert(Counter::is_always_lock_free, "a counter that takes a lock cannot be shared between processes");

// Each answer the child hands back: this head, then `size` bytes.
struct AnswerHead {
    std::uint64_t item;
    std::uint64_t size;
};

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size != 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> readWhole(int fd) {
    std::string bytes;
    char block[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, block, sizeof block, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(n));
        at += n;
    }
}

// The child's answers into `answers`; none unless every answer is whole
// and for an item no one answered.
void takeAnswers(std::string_view bytes, std::vector<std::optional<std::string>>& answers) {
    std::vector<std::pair<std::size_t, std::string_view>> found;
    std::vector<bool> seen(answers.size());
    while (!bytes.empty()) {
        AnswerHead head;
        if (bytes.size() < sizeof head) return;
        std::memcpy(&head, bytes.data(), sizeof head);
        bytes.remove_prefix(sizeof head);
        if (head.item >= answers.size() || answers[head.item] || seen[head.item] || head.size > bytes.size())
            return;
        seen[head.item] = true;
        found.emplace_back(head.item, bytes.substr(0, head.size));
        bytes.remove_prefix(head.size);
    }
    for (const auto& [item, answer] : found) answers[item] = std::string(answer);
}

[[noreturn]] void serveAsChild(Counter& next, std::size_t count, int out, const ItemWork& work, pid_t parent) {
    // A child left behind by a parent that died would only spend the CPU.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);
    try {
        for (std::size_t item = 0; item < count; item = next.fetch_add(1)) {
            if (const testSeams::ChildHook hook = childHook.load()) hook(item);
            const std::string answer = work(item);
            const AnswerHead head{item, answer.size()};
            if (!writeAll(out, reinterpret_cast<const char*>(&head), sizeof head) ||
                !writeAll(out, answer.data(), answer.size()))
                ::_exit(1);
        }
    } catch (...) {
        // Never back into the caller's frames: they belong to the parent.
        ::_exit(1);
    }
    ::_exit(0);
}

// Kills and reaps a child that the parent leaves early (its own work threw).
struct ChildGuard {
    pid_t pid = -1;
    ~ChildGuard() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // True when the child ended by _exit(0).
    bool succeeded() {
        int status = 0;
        pid_t ended;
        while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        pid = -1;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

struct SharedCounter {
    void* memory = ::mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ~SharedCounter() {
        if (memory != MAP_FAILED) ::munmap(memory, sizeof(Counter));
    }
};

// Answers as many items as this process and a child get through together;
// the items of a child that fails stay without an answer.
void shareItems(std::size_t count, const ItemWork& work, std::vector<std::optional<std::string>>& answers) {
    const SharedCounter shared;
    if (shared.memory == MAP_FAILED) return;
    Counter& next = *new (shared.memory) Counter(1);  // item 0 is the child's
    const FileDescriptor channel(::memfd_create("torvel-child-answers", MFD_CLOEXEC));
    if (!channel) return;
    const pid_t parent = ::getpid();
    ChildGuard child{::fork()};
    if (child.pid == 0) serveAsChild(next, count, channel.get(), work, parent);
    if (child.pid < 0) return;
    for (std::size_t item = next.fetch_add(1); item < count; item = next.fetch_add(1)) answers[item] = work(item);
    if (!child.succeeded()) return;
    // The child wrote into a memory file, so it never waited for this
    // process to read; its answers are read once it has ended.
    if (const std::optional<std::string> bytes = readWhole(channel.get())) takeAnswers(*bytes, answers);
}

}  // namespace

std::vector<std::string> shareWithChild(std::size_t count, const ItemWork& work) {
    std::vector<std::optional<std::string>> answers(count);
    if (count >= 2 && std::thread::hardware_concurrency() >= 2) shareItems(count, work, answers);
    std::vector<std::string> result(count);
    for (std::size_t item = 0; item < count; ++item)
        result[item] = answers[item] ? std::move(*answers[item]) : work(item);
    return result;
}

namespace testSeams {

void setChildHook(ChildHook hook) { childHook = hook; }

}  // namespace testSeams

}  // namespace torvel::platform
