/*
 * Holds one process-wide translator for looking up texts, and separately puts arguments into the
 * numbered places of a pattern.
 */
#include "data/words/Words.h"

#include <atomic>
#include <vector>

namespace torvel::data {

namespace {

std::atomic<Translator> installed{nullptr};

}  // namespace

void setTranslator(Translator translator) {
    installed.store(translator);
}

std::string translated(const char* context, const char* text) {
    // Loaded once, so the pointer tested is the one called even if setTranslator runs in between.
    const Translator translator = installed.load();
    return translator ? translator(context, text) : std::string(text);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number beyond the arguments stays as written: with two arguments, "%3" gives n = 2
            // and is copied through.
            if (n < args.size()) {
                out.append(args[n]);
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace torvel::data
