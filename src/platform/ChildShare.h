// Work on many items shared with a child process forked for it, for work that
// a second thread would change: Hunspell's suggestion searches stop after a
// share of the process's CPU time, which two threads of one process spend
// twice as fast, whereas a child has a clock of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace torvel::platform {

// What `work` makes of the item at an index, as bytes.
using ItemWork = std::function<std::string(std::size_t item)>;

// `work(i)` for every i below `count`, in order. A child forked for it begins
// with item 0 and this process with item 1; then each takes the next item
// nobody has taken, so neither waits long for the other however the costs
// fall. The child hands its answers back whole, or this process does its
// items itself: a child that cannot be made, exits with a failure, is killed
// or throws changes nothing but the time taken. With fewer than two items or
// one core there is no child.
//
// Forking copies only the calling thread: call it only while no other thread
// of the process runs (the command line), or the child may find a lock held
// for ever. The child runs nothing but `work`, and leaves by _exit(), so no
// buffered output or exit handler of this process runs twice.
std::vector<std::string> shareWithChild(std::size_t count, const ItemWork& work);

// Seams for tests of a child that fails. Not for use outside tests.
namespace testSeams {
// Called in the child before it works on each item it takes (it may exit,
// raise a signal or throw there); nullptr for none.
using ChildHook = void (*)(std::size_t item);
void setChildHook(ChildHook hook);
}  // namespace testSeams

}  // namespace torvel::platform
