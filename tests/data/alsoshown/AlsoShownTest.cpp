// A language shown beside the one edited: its file read by identifier
// against English.txt's rows in its own encoding, read again with the rows,
// and never written.
#include "data/Workspace.h"
#include "data/record/RecordFile.h"
#include "platform/FileIdentity.h"
#include "platform/TextCodec.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestEncodings.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace torvel::data;
using torvel::test::succeeded;
using torvel::test::TestEncodings;
using torvel::test::TestFolder;
using torvel::test::testCollator;

namespace {

const std::string english = "English\n\nA one\nB two\nC three\nD four\n";

class AlsoShown : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("English.txt", english);
        ASSERT_TRUE(succeeded(session.reload()));
    }

    // Shows `language` and waits for its read; the texts of rows 1 to 4.
    std::vector<std::string> shown(const std::string& language) {
        session.setAlsoShown(language);
        std::optional<FileError> error;
        EXPECT_TRUE(session.waitForAlsoShown(&error));
        EXPECT_EQ(error, std::nullopt) << describe(*error);
        return texts();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (std::size_t row = 1; row <= 4; ++row) all.emplace_back(session.alsoShownText(row));
        return all;
    }

    TestFolder folder;
    Workspace session{folder.path(), testCollator()};
};

TEST_F(AlsoShown, TextsGoToTheRowsOfTheirIdentifiers) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases{
        {"in English's order", "German\n\nA eins\nB zwei\nC drei\nD vier\n", {"eins", "zwei", "drei", "vier"}},
        {"in another order, lines missing", "German\n\nD vier\nB zwei\n", {"", "zwei", "", "vier"}},
        {"identifiers in another letter case, CR LF", "German\r\n\r\nb zwei\r\na eins\r\n", {"eins", "zwei", "", ""}},
        {"a line no entry has is left out", "German\n\nZ nichts\nC drei\n", {"", "", "drei", ""}},
        {"no file at all", "", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file.empty())
            std::filesystem::remove(folder / "German.txt");
        else
            folder.write("German.txt", c.file);
        EXPECT_EQ(shown("German"), c.texts);
        EXPECT_EQ(session.alsoShown().language(), "German");
        EXPECT_TRUE(session.alsoShown().isShown());
    }
}

// Each file in its own encoding, as a language choice reads it: the user's
// choice, the one its last save here kept in its record while the file holds
// those bytes, or what its bytes and name say.
TEST_F(AlsoShown, TheFileIsReadInItsOwnEncoding) {
    // "Grüße" in UTF-8: also valid windows-1252, where it reads "GrÃ¼ÃŸe".
    const std::string utf8Bytes = "German\n\nA Gr\xC3\xBC\xC3\x9F" "e\n";
    const std::uint64_t hash = torvel::platform::hashBytes(utf8Bytes);
    struct Case {
        const char* what;
        std::string language, bytes, record;
        std::optional<std::string> userChoice;
        std::string encoding;
        EncodingReason reason;
        std::u16string text;
    };
    const std::vector<Case> cases{
        {"windows-1251 by the language's name", "Russian", "Russian\n\nA \xCF\xF0\xE8\xE2\xE5\xF2\n", "", std::nullopt,
         "windows-1251", EncodingReason::LanguageName, u"Привет"},
        {"valid UTF-8", "German", utf8Bytes, "", std::nullopt, "UTF-8", EncodingReason::ValidUtf8, u"Grüße"},
        {"the encoding its save kept", "German", utf8Bytes, recordHeader("windows-1252", hash), std::nullopt,
         "windows-1252", EncodingReason::Saved, u"GrÃ¼ÃŸe"},
        {"a kept encoding of other bytes", "German", utf8Bytes, recordHeader("windows-1252", hash + 1),
         std::nullopt, "UTF-8", EncodingReason::ValidUtf8, u"Grüße"},
        {"the user's choice first", "German", utf8Bytes, recordHeader("windows-1252", hash), "windows-1250",
         "windows-1250", EncodingReason::UserChoice, u"Gr\u0102\u013D\u0102\u017Ae"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(c.language + ".txt", c.bytes);
        if (!c.record.empty()) folder.write(recordFileName(c.language), c.record);
        else std::filesystem::remove(folder / recordFileName(c.language));
        TestEncodings chosen;
        if (c.userChoice) chosen.byName[c.language + ".txt"] = *c.userChoice;
        session.setChosenEncodings(&chosen);
        shown(c.language);
        session.setChosenEncodings(nullptr);
        const FileEncoding& encoding = session.alsoShown().encoding();
        EXPECT_EQ(encoding.name(), c.encoding);
        EXPECT_EQ(encoding.choice.reason, c.reason);
        EXPECT_EQ(encoding.textCodec().decode(session.alsoShownText(1)), c.text);
    }
}

TEST_F(AlsoShown, AFileThatCannotBeReadSaysWhichAndWhy) {
    struct Case {
        const char* what;
        std::string language;
        FileError::Kind kind;
        std::string said;
    };
    folder.write("German.txt", "German\nA eins\n");
    std::filesystem::create_directory(folder / "Dutch.txt");
    const std::vector<Case> cases{
        {"no empty line after the header", "German", FileError::Kind::NoHeaderEnd,
         "German.txt has no empty line after its header"},
        {"a folder by the file's name", "Dutch", FileError::Kind::Unreadable, "Dutch.txt could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.setAlsoShown(c.language);
        std::optional<FileError> error;
        ASSERT_TRUE(session.waitForAlsoShown(&error));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->path, folder / (c.language + ".txt"));
        EXPECT_NE(describe(*error).find(c.said), std::string::npos) << describe(*error);
        EXPECT_EQ(texts(), std::vector<std::string>(4));
    }
}

// Nothing of the language shown is written or removed: not by its read, nor
// by a save of the language edited, which writes that language's files only.
TEST_F(AlsoShown, NothingOfTheLanguageShownIsWritten) {
    const std::string german = "German\n\nB zwei\nA eins\n";
    folder.write("German.txt", german);
    folder.write("French.txt", "French\n\nA un\n");
    // What a killed save of German.txt would have left: a load of a
    // language removes it, a read to show one must not.
    folder.write(".German.txt.torvel-save.99999999.a1B2c3", "part");
    const std::string before = folder.listing();

    EXPECT_EQ(shown("German"), (std::vector<std::string>{"eins", "zwei", "", ""}));
    EXPECT_EQ(folder.listing(), before);

    ASSERT_TRUE(succeeded(session.chooseLanguage("French")));
    session.setTranslation(2, "deux");
    ASSERT_TRUE(succeeded(session.save()));
    EXPECT_EQ(folder.read("German.txt"), german);
    for (const char* name : {".German.record", "German.~txt", ".German.encoding"})
        EXPECT_FALSE(folder.exists(name)) << name;
    EXPECT_EQ(session.alsoShownText(2), "zwei");
}

// The texts follow the rows: a reload of English.txt reads the language
// again against the new rows; another folder shows none; a file written
// anew shows its last texts until its new read is taken.
TEST_F(AlsoShown, TheTextsFollowTheRows) {
    folder.write("German.txt", "German\n\nA eins\nB zwei\nC drei\nD vier\n");
    ASSERT_EQ(shown("German"), (std::vector<std::string>{"eins", "zwei", "drei", "vier"}));

    folder.write("English.txt", "English\n\nD four\nB two\nE five\nA one\n");
    ASSERT_TRUE(succeeded(session.reload()));
    EXPECT_EQ(texts(), std::vector<std::string>(4)) << "texts of the old rows shown on the new ones";
    ASSERT_TRUE(session.waitForAlsoShown());
    EXPECT_EQ(texts(), (std::vector<std::string>{"vier", "zwei", "", "eins"}));

    folder.write("German.txt", "German\n\nD VIER\n");
    session.rereadAlsoShown();
    EXPECT_EQ(session.alsoShownText(1), "vier") << "the texts went while the file is read again";
    ASSERT_TRUE(session.waitForAlsoShown());
    EXPECT_EQ(texts(), (std::vector<std::string>{"VIER", "", "", ""}));

    TestFolder other;
    other.write("English.txt", english);
    other.write("German.txt", "German\n\nA eins\n");
    session.enterFolder(other.path());
    ASSERT_TRUE(succeeded(session.reload()));
    EXPECT_EQ(session.alsoShown().language(), "");
    EXPECT_FALSE(session.waitForAlsoShown());
    EXPECT_EQ(texts(), std::vector<std::string>(4));

    session.setAlsoShown("German");
    session.setAlsoShown({});
    EXPECT_EQ(session.alsoShown().language(), "");
    EXPECT_FALSE(session.waitForAlsoShown()) << "a read dropped was taken";
}

}  // namespace
