// Every text the session is given stays one entry line: a line break or a
// NUL written raw would end the entry at the next load and lose the lines
// after it. The rule is the paste rule of the cells, kept in one place.
#include "data/files/FileFormat.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace torvel::data;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;

namespace {

struct Case {
    const char* name;
    std::string typed;
    std::string kept;
};

const Case cases[] = {
    {"CR LF is one space", "a\r\nb", "a b"},
    {"LF", "a\nb", "a b"},
    {"CR", "a\rb", "a b"},
    {"LF CR is two", "a\n\rb", "a  b"},
    {"NUL", std::string("a\0b", 3), "a b"},
    {"at both ends", "\r\na\n", " a "},
    {"tabs and other controls stay", "a\tb\x1b[0m\x7f", "a\tb\x1b[0m\x7f"},
    {"bytes that are no UTF-8 stay", "\xff\r\n\xfe", "\xff \xfe"},
};

class OneLineText : public ::testing::Test {
protected:
    OneLineText() {
        folder.write("English.txt", "h\n\nA one\nB two\nC three\n");
        folder.write("French.txt", "h\n\nA un\nB deux\nC trois\n");
        EXPECT_TRUE(succeeded(session.reload()));
        EXPECT_TRUE(succeeded(session.chooseLanguage("French")));
    }
    // What a new session reads back after a save: every row, in order.
    std::vector<std::string> savedAndReadBack() {
        EXPECT_EQ(session.save(), std::nullopt);
        Workspace next{folder.path(), testCollator()};
        EXPECT_TRUE(succeeded(next.reload()));
        const MergeResult merged = next.chooseLanguage("French");
        EXPECT_TRUE(merged.unmatched.empty());
        std::vector<std::string> texts;
        for (std::size_t row = 1; row < next.table().rowCount(); ++row)
            texts.emplace_back(next.table().cell(TranslationColumn, row));
        return texts;
    }
    TestFolder folder;
    Workspace session{folder.path(), testCollator()};
};

TEST_F(OneLineText, BytesSetByAnyFrontEndStayOneLine) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.setTranslation(2, c.typed);
        EXPECT_EQ(session.table().cell(TranslationColumn, 2), c.kept);
        EXPECT_EQ(savedAndReadBack(), (std::vector<std::string>{"un", c.kept, "trois"}));
    }
}

TEST_F(OneLineText, TypedTextStaysOneLine) {
    for (const Case& c : cases) {
        if (static_cast<unsigned char>(c.typed[0]) >= 0x80) continue;  // no text, bytes
        SCOPED_TRACE(c.name);
        const std::u16string typed(c.typed.begin(), c.typed.end());
        EXPECT_EQ(session.setTranslationText(2, typed), std::nullopt);
        EXPECT_EQ(session.table().cell(TranslationColumn, 2), c.kept);
        EXPECT_EQ(savedAndReadBack(), (std::vector<std::string>{"un", c.kept, "trois"}));
    }
}

}  // namespace
