// Nothing torvel prints can drive the terminal: names of files, folders and
// arguments, identifiers and texts reach standard output and standard error
// escaped, on every command and every error path.
#include "TestFolder.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using torvel::test::ProcessResult;
using torvel::test::runTorvel;
using torvel::test::TestFolder;

namespace {

// An OSC sequence that sets the window title, and a right-to-left override.
const std::string osc = "\x1b]0;owned\x07";
const std::string rlo = "\xE2\x80\xAE";

// The control bytes (C0 but the line feed, DEL, and C1 as UTF-8) and bidi
// controls a stream holds, described; empty when there is none.
std::string terminalControls(const std::string& stream) {
    std::string found;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const auto c = static_cast<unsigned char>(stream[i]);
        const auto next = i + 1 < stream.size() ? static_cast<unsigned char>(stream[i + 1]) : 0u;
        const auto third = i + 2 < stream.size() ? static_cast<unsigned char>(stream[i + 2]) : 0u;
        if ((c < 0x20 && c != '\n') || c == 0x7F) found += " byte " + std::to_string(c) + " at " + std::to_string(i);
        if (c == 0xC2 && next >= 0x80 && next < 0xA0) found += " C1 at " + std::to_string(i);
        if (c == 0xE2 && next == 0x80 && third >= 0xAA && third <= 0xAE) found += " bidi at " + std::to_string(i);
        if (c == 0xE2 && next == 0x81 && third >= 0xA6 && third <= 0xA9) found += " bidi at " + std::to_string(i);
    }
    return found;
}

struct Case {
    const char* name;
    // Makes the folder's files and gives the arguments.
    std::function<std::vector<std::string>(const TestFolder&)> setUp;
    // What standard error says, in part: that the run went where it should.
    std::string errorHolds;
    std::string outputHolds;
};

const std::string english = "h\r\n\r\nMENU_OPEN Open\r\n";

const Case cases[] = {
    {"a usage error names the command", [](const TestFolder&) { return std::vector<std::string>{"st" + osc}; },
     "st\\x1b]0;owned\\x07", ""},
    {"a folder that is not there", [](const TestFolder&) { return std::vector<std::string>{"-C", "no" + osc, "stats"}; },
     "cannot work in no\\x1b]0;owned\\x07", ""},
    {"a language file that is not there",
     [](const TestFolder& folder) {
         folder.write("English.txt", english);
         return std::vector<std::string>{"check", "Evil" + osc};
     },
     "Evil\\x1b]0;owned\\x07.txt not found", ""},
    {"a language file that cannot be loaded by stats",
     [](const TestFolder& folder) {
         folder.write("English.txt", english);
         folder.write("Evil" + osc + ".txt", "a header that never ends\r\n");
         return std::vector<std::string>{"stats"};
     },
     "Evil\\x1b]0;owned\\x07.txt has no empty line", ""},
    {"a language file that cannot be loaded by check",
     [](const TestFolder& folder) {
         folder.write("English.txt", english);
         folder.write("Evil" + osc + ".txt", "a header that never ends\r\n");
         return std::vector<std::string>{"check"};
     },
     "Evil\\x1b]0;owned\\x07.txt has no empty line", ""},
    {"a language file that cannot be loaded by normalize",
     [](const TestFolder& folder) {
         folder.write("English.txt", english);
         folder.write("Evil" + osc + ".txt", "a header that never ends\r\n");
         return std::vector<std::string>{"normalize"};
     },
     "Evil\\x1b]0;owned\\x07.txt has no empty line", ""},
    // A path, as "Cannot create file" gives one.
    {"a folder with a hostile name",
     [](const TestFolder& folder) {
         std::filesystem::create_directory(folder / ("in" + osc));
         folder.write("in" + osc + "/English.txt", english);
         return std::vector<std::string>{"-C", (folder / ("in" + osc)).string(), "check", "German"};
     },
     "in\\x1b]0;owned\\x07", ""},
    {"an unmatched identifier with a right-to-left override",
     [](const TestFolder& folder) {
         folder.write("English.txt", english);
         folder.write("French.txt", "h\r\n\r\nMENU_OPEN Ouvrir\r\nEVIL" + rlo + "txt.exe x\r\n");
         return std::vector<std::string>{"check"};
     },
     "", "unmatched identifier \"EVIL\\u{202E}txt.exe\""},
    {"the dropped lines normalize lists",
     [](const TestFolder& folder) {
         folder.write("English.txt", english);
         folder.write("French.txt", "h\r\n\r\nMENU_OPEN Ouvrir\r\nEVIL\xE2\x81\xA6 x\xC2\x9B" "31m\r\n");
         return std::vector<std::string>{"normalize"};
     },
     "EVIL\\u{2066} x\\x9b31m", ""},
};

TEST(TerminalEscapes, NoNameOrTextReachesTheTerminalRaw) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const ProcessResult result = runTorvel(c.setUp(folder), folder.path());
        EXPECT_EQ(terminalControls(result.out), "") << result.out;
        EXPECT_EQ(terminalControls(result.err), "") << result.err;
        EXPECT_NE(result.err.find(c.errorHolds), std::string::npos) << result.err;
        EXPECT_NE(result.out.find(c.outputHolds), std::string::npos) << result.out;
    }
}

}  // namespace
