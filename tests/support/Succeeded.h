// Whether a load or save that a test makes on its way to what it tests went
// through, for ASSERT_TRUE: a setup that failed fails the test where it
// happened, in the words a front end would show, rather than as a puzzling
// table further on.
//
//   ASSERT_TRUE(succeeded(session.chooseLanguage("French")));
#pragma once

#include "data/files/FileError.h"
#include "data/files/LoadAndSave.h"

#include <gtest/gtest.h>

#include <optional>

namespace torvel::test {

inline ::testing::AssertionResult succeeded(const std::optional<data::FileError>& error) {
    if (!error) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(*error);
}

inline ::testing::AssertionResult succeeded(const data::MergeResult& merge) { return succeeded(merge.error); }

inline ::testing::AssertionResult succeeded(const data::ReloadResult& reload) {
    if (reload.referenceError) return succeeded(reload.referenceError);
    return succeeded(reload.merge.error);
}

}  // namespace torvel::test
