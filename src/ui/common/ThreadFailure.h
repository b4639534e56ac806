// What a worker thread of the window passes back instead of throwing: an
// exception that left such a thread would end the program, so each one
// catches everything and the window's thread words it.
#pragma once

#include <exception>
#include <new>
#include <string>

namespace torvel::ui {

// The reason in plain words, to follow a colon: "out of memory", or what
// the library says.
inline std::string failureReason(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "out of memory";
    const std::string said = error.what();
    return said.empty() ? "an unexpected error" : said;
}

inline std::string failureReason(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return failureReason(error);
    } catch (...) {
        return "an unexpected error";
    }
}

}  // namespace torvel::ui
