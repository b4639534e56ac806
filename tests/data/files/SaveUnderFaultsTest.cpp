// A save of a large language file killed at random moments by SIGKILL: the
// file must hold its old or its new bytes, never a mix, the backup the old
// bytes or nothing, and the next save must succeed and leave no temporary
// file behind.
#include "data/files/FileFormat.h"
#include "data/files/LoadAndSave.h"
#include "data/table/TranslationTable.h"
#include "platform/Files.h"

#include "Succeeded.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace torvel::data;
using torvel::test::TestFolder;
using torvel::test::succeeded;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t entryCount = 1'000'000;

TranslationTable largeTable(std::string_view textPrefix) {
    TranslationTable table;
    table.setRowCount(entryCount + 1);
    for (std::size_t row = 1; row <= entryCount; ++row) {
        const std::string number = std::to_string(row);
        table.setCell(IdentColumn, row, "K" + number);
        table.setCell(TranslationColumn, row, std::string(textPrefix) + number);
    }
    return table;
}

// Starts a child process that saves `table` as French; with `named`, it
// makes the named temporary file a file system without O_TMPFILE would.
pid_t startSave(const TranslationTable& table, const fs::path& folder, bool named) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (named) torvel::platform::testSeams::setUnnamedTemporaryFiles(false);
        try {
            (void)saveLanguage(table, folder, "French");  // the parent looks at what it left
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(SaveUnderFaults, KilledSavesLeaveTheOldOrTheNewFileAndNothingElse) {
    const TranslationTable table = largeTable("nouveau ");
    const std::string newBytes = formatLanguageFile("French", table);
    const std::string oldBytes = formatLanguageFile("French", largeTable("vieux "));
    TestFolder folder;
    auto restore = [&] {
        folder.write("French.txt", oldBytes);
        fs::remove(folder / "French.~txt");
    };

    // How long a whole save takes here, so the kills fall all along it.
    restore();
    const Clock::time_point start = Clock::now();
    const int calibration = waitFor(startSave(table, folder.path(), false));
    ASSERT_TRUE(WIFEXITED(calibration) && WEXITSTATUS(calibration) == 0);
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    ASSERT_EQ(folder.read("French.txt"), newBytes);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, saveTime.count() * 11 / 10);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        restore();
        const pid_t child = startSave(table, folder.path(), round % 2 == 1);
        ASSERT_NE(child, -1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        waitFor(child);

        const std::string now = folder.read("French.txt");
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "a mix of " << now.size() << " bytes";
        if (folder.exists("French.~txt")) {
            ASSERT_TRUE(folder.read("French.~txt") == oldBytes);
        }

        ASSERT_TRUE(succeeded(saveLanguage(table, folder.path(), "French")));
        ASSERT_TRUE(folder.read("French.txt") == newBytes);
        ASSERT_TRUE(folder.read("French.~txt") == oldBytes);
        ASSERT_EQ(folder.listing(), "French.txt French.~txt");
    }
}

}  // namespace
