// Our XLIFF and TMX as other programs read them: translate-toolkit (Python)
// must find the same units, identifiers, texts and states, and xmllint must
// find every file well-formed, the characters XML cannot carry included.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "SampleDocuments.h"
#include "TestFolder.h"
#include "data/exchange/Tmx.h"
#include "data/exchange/Xliff.h"

namespace torvel::test {
namespace {

using data::exchange::writeTmx;
using data::exchange::writeXliff;
using data::exchange::XliffVersion;

// Prints a line per unit, each field in hex so that no text can break it:
// the identifier (and its id in XLIFF), English, the translation, then, for
// XLIFF, whether the toolkit takes it for fuzzy, its state and its notes.
constexpr const char* toolkitReader = R"(import sys
try:
    from translate.storage import xliff, tmx
except ImportError:
    sys.exit(77)
def h(s): return (s or "").encode("utf-8").hex() or "-"
kind, path = sys.argv[1], sys.argv[2]
if kind == "xliff":
    store = xliff.xlifffile.parsefile(path)
    print(store.getsourcelanguage(), store.gettargetlanguage())
    for u in store.units:
        if u.isheader(): continue
        print(h(u.xmlelement.get("resname")), h(u.getid().split("\x04")[-1]), h(u.source), h(u.target),
              int(u.isfuzzy()), u.statemap_r.get(u.get_state_n(), "?"), h(u.getnotes()), sep="\t")
else:
    store = tmx.tmxfile.parsefile(path)
    print(store.getsourcelanguage(), store.gettargetlanguage())
    for u in store.units:
        print(h(u.getid()), h(u.source), h(u.target), sep="\t")
)";

struct ProcessRun {
    int status = -1;
    std::string output;
};

ProcessRun run(const std::string& command) {
    ProcessRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string fromHex(const std::string& field) {
    if (field == "-")
        return {};
    std::string text;
    for (std::size_t i = 0; i + 1 < field.size(); i += 2)
        text += static_cast<char>(std::stoi(field.substr(i, 2), nullptr, 16));
    return text;
}

std::vector<std::vector<std::string>> rowsOf(const std::string& output) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

class OutsideReaders : public ::testing::Test {
protected:
    // The toolkit's lines for our file, the first its languages; skips the
    // test where the toolkit is not installed.
    std::vector<std::vector<std::string>> toolkitRead(const char* kind, const std::string& bytes) {
        folder.write("reader.py", toolkitReader);
        folder.write("file", bytes);
        const ProcessRun result = run("/usr/bin/python3 " + (folder / "reader.py").string() + " " + kind + " " +
                               (folder / "file").string());
        if (result.status == 77 || !std::filesystem::exists("/usr/bin/python3"))
            return {};
        EXPECT_EQ(result.status, 0) << result.output;
        return rowsOf(result.output);
    }

    TestFolder folder;
};

TEST_F(OutsideReaders, TranslateToolkitFindsOurXliffUnitsTextsAndStates) {
    const Document document = plainFrench();
    const auto rows = toolkitRead("xliff", writeXliff(document, XliffVersion::V1_2));
    if (rows.empty())
        GTEST_SKIP() << "translate-toolkit is not installed";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"en fr"}));
    ASSERT_EQ(rows.size(), document.units.size() + 1);
    for (std::size_t i = 0; i < document.units.size(); ++i) {
        const Unit& expected = document.units[i];
        const auto& row = rows[i + 1];
        SCOPED_TRACE(expected.identifier);
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(fromHex(row[0]), expected.identifier);
        // Ids are unique: a second row of one identifier is "ID#2".
        EXPECT_EQ(fromHex(row[1]), expected.identifier + (i == 11 ? "#2" : ""));
        EXPECT_EQ(fromHex(row[2]), expected.english);
        EXPECT_EQ(fromHex(row[3]), expected.translation);
        EXPECT_EQ(row[4] == "1", expected.madeFrom && !expected.accepted);
        const char* state = expected.accepted            ? "final"
                            : expected.madeFrom          ? "needs-review-translation"
                            : expected.translation.empty() ? "needs-translation"
                                                         : "translated";
        EXPECT_EQ(row[5], state);
        EXPECT_EQ(fromHex(row[6]), expected.note);
    }
}

TEST_F(OutsideReaders, TranslateToolkitFindsOurTmxUnitsAndTexts) {
    const Document document = plainFrench();
    const auto rows = toolkitRead("tmx", writeTmx({document}));
    if (rows.empty())
        GTEST_SKIP() << "translate-toolkit is not installed";
    ASSERT_EQ(rows.size(), document.units.size() + 1);
    for (std::size_t i = 0; i < document.units.size(); ++i) {
        const Unit& expected = document.units[i];
        SCOPED_TRACE(expected.identifier);
        ASSERT_EQ(rows[i + 1].size(), 3u);
        EXPECT_EQ(fromHex(rows[i + 1][0]), expected.identifier);
        EXPECT_EQ(fromHex(rows[i + 1][1]), expected.english);
        EXPECT_EQ(fromHex(rows[i + 1][2]), expected.translation);
    }
}

// XLIFF 2.0 has no reader in the toolkit: xmllint at least holds every file
// to XML 1.0, where a control character written as "&#1;" fails.
TEST_F(OutsideReaders, XmllintFindsEveryFileWellFormed) {
    if (!std::filesystem::exists("/usr/bin/xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    const Document document = frenchWithControls();
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"french.xlf", writeXliff(document, XliffVersion::V1_2)},
        {"french2.xlf", writeXliff(document, XliffVersion::V2_0)},
        {"french.tmx", writeTmx({document, Document{"German", "de", document.units}})},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        folder.write(file.name, file.bytes);
        const ProcessRun result = run("/usr/bin/xmllint --noout " + (folder / file.name).string());
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_EQ(result.output, "");
    }
}

}  // namespace
}  // namespace torvel::test
