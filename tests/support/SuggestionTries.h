// Hunspell stops each suggestion search after a set amount of the process's
// CPU time, so on a machine busy with other work an answer now and then comes
// out shorter than the same question asked a moment later. Tests that compare
// two ways of asking for suggestions ask both again, up to three times, and
// compare the first pair that agrees: a real difference (a second thread
// halving each search's time) shows in every try, a busy moment does not.
//
//   const auto [batch, alone] = suggestionTries(
//       [&] { return speller.suggestAll(words); }, [&] { return oneByOne(words); });
//   EXPECT_EQ(batch, alone);
#pragma once

#include <utility>

namespace torvel::test {

template <class First, class Second>
auto suggestionTries(First first, Second second) {
    auto answers = std::make_pair(first(), second());
    for (int attempt = 1; attempt < 3 && answers.first != answers.second; ++attempt)
        answers = std::make_pair(first(), second());
    return answers;
}

}  // namespace torvel::test
