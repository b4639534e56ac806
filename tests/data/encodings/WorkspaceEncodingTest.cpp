// The session with files in their own encodings: real samples that iconv
// wrote, read, edited, reinterpreted, converted and saved.
#include "data/files/FileFormat.h"
#include "data/find/Replace.h"
#include "data/Workspace.h"
#include "platform/FileIdentity.h"
#include "platform/TextCodec.h"

#include "Samples.h"
#include "Succeeded.h"
#include "TestCollator.h"
#include "TestEncodings.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

using namespace torvel::data;
using torvel::platform::TextCodec;
using torvel::platform::Unencodable;
using torvel::test::TestEncodings;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;
using torvel::test::legacySamples;
using torvel::test::sample;
using torvel::test::utf16Of;
using torvel::test::utf8Sample;

namespace {

// Whether the language's record keeps the encoding its file was saved in.
bool remembersEncoding(const TestFolder& folder, const std::string& language) {
    const std::string record = "." + language + ".record";
    return folder.exists(record) && folder.read(record).find("\nencoding ") != std::string::npos;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Identifier in capitals -> text, of a UTF-8 language file.
std::map<std::string, std::string> entries(const std::string& utf8File) {
    std::map<std::string, std::string> out;
    const auto lines = splitLines(utf8File);
    for (std::size_t i = *bodyStart(lines); i < lines.size(); ++i) {
        const Entry entry = splitEntry(lines[i]);
        out.emplace(upper(entry.identifier), entry.text);
    }
    return out;
}

// A sample as a save writes it: the samples spell one identifier in small
// letters, and a save writes it as English.txt does.
std::string saved(std::string bytes) {
    if (const auto at = bytes.find("msg_done "); at != std::string::npos) bytes.replace(at, 8, "MSG_DONE");
    return bytes;
}

std::string utf8Of(const TextCodec& codec, std::string_view bytes) {
    return TextCodec::forEncoding("UTF-8").tryEncode(codec.decode(bytes)).bytes;
}

std::string shownText(const Workspace& session, std::size_t row) {
    return utf8Of(session.languageFile().encoding.textCodec(), session.table().cell(TranslationColumn, row));
}

class WorkspaceEncodingTest : public ::testing::Test {
protected:
    WorkspaceEncodingTest() {
        folder.write("English.txt", sample("English.txt"));
        session.setChosenEncodings(&encodings);
    }
    void open(const std::string& file) {
        folder.write(file, sample(file));
        ASSERT_TRUE(succeeded(session.reload()));
        const MergeResult merge = session.chooseLanguage(languageOf(file));
        ASSERT_EQ(merge.error, std::nullopt);
        ASSERT_TRUE(merge.unmatched.empty()) << merge.unmatched.front();
    }
    const TextCodec& languageCodec() const { return session.languageFile().encoding.textCodec(); }
    std::string shown(std::size_t row) const {
        return utf8Of(languageCodec(), session.table().cell(TranslationColumn, row));
    }

    TestFolder folder;
    TestEncodings encodings;  // the user's, by file name
    Workspace session{folder.path(), testCollator()};
};

// Every identifier of the ASCII English.txt finds its line in each legacy
// file, and each text reads as the UTF-8 text iconv was given.
TEST_F(WorkspaceEncodingTest, EachSampleIsReadInItsEncodingAndMatchesTheAsciiReference) {
    for (const auto& legacy : legacySamples) {
        SCOPED_TRACE(legacy.file);
        open(legacy.file);
        EXPECT_EQ(session.reference().encoding.choice, (EncodingChoice{"UTF-8", EncodingReason::PlainAscii}));
        const EncodingReason reason =
            std::string_view(legacy.encoding) == "UTF-8" ? EncodingReason::ValidUtf8 : EncodingReason::LanguageName;
        EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{legacy.encoding, reason}));
        const auto expected = entries(utf8Sample(legacy.file));
        for (std::size_t row = 1; row < session.table().rowCount(); ++row) {
            const std::string identifier(session.table().cell(IdentColumn, row));
            const auto found = expected.find(identifier);
            ASSERT_NE(found, expected.end()) << identifier;
            EXPECT_EQ(shown(row), found->second) << identifier;
        }
    }
}

TEST_F(WorkspaceEncodingTest, ATypedTextIsSavedInTheFilesEncodingAndTheRestStaysByteForByte) {
    struct Case {
        const char* file;
        const char* typed;
        std::string bytes;
    };
    const Case cases[] = {
        {"French.txt", "Ouvrir é", "Ouvrir \xE9"},   {"Russian.txt", "ж", "\xE6"},
        {"Polish.txt", "ł", "\xB3"},                 {"Japanese.txt", "日", "\x93\xFA"},
        {"Chinese.txt", "日", "\xC8\xD5"},           {"German.txt", "ж", "\xD0\xB6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        open(c.file);
        const std::size_t row = 1;  // MENU_OPEN
        ASSERT_EQ(session.table().cell(IdentColumn, row), "MENU_OPEN");
        EXPECT_EQ(session.setTranslationText(row, utf16Of(c.typed)), std::nullopt);
        ASSERT_EQ(session.save(), std::nullopt);
        std::string expected = saved(sample(c.file));
        const std::size_t start = expected.find("MENU_OPEN ") + 10;
        expected.replace(start, expected.find('\r', start) - start, c.bytes);
        EXPECT_EQ(folder.read(c.file), expected);
    }
}

// Typed, pasted, copied from an English text in another script, or put in
// by Replace: a text the file's encoding cannot hold is refused whole, its
// first such character handed back. The row keeps its text, the figures and
// the edits so far stay as they were, and the next save writes those edits.
TEST_F(WorkspaceEncodingTest, ATextTheEncodingCannotHoldIsRefusedWholeAndChangesNothing) {
    using Attempt = std::function<std::optional<Unencodable>(Workspace&)>;
    const struct {
        const char* name;
        Attempt attempt;
        char32_t character;
    } cases[] = {
        {"one character typed at the end",
         [](Workspace& s) { return s.setTranslationText(3, u"Café crème à emporterő"); }, U'ő'},
        {"a paste with one such character among ones the file holds",
         [](Workspace& s) { return s.setTranslationText(3, u"« Café » à € ő et ж"); }, U'ő'},
        {"the English text of a Cyrillic reference (Ctrl+B)",
         [](Workspace& s) { return s.setTranslationText(3, u"Кафе"); }, U'К'},
        {"a replacement",
         [](Workspace& s) {
             const TextPattern pattern(u"à", {LetterCase::Ignore, WordMatch::Anywhere},
                                       s.languageFile().encoding.textCodec());
             const ReplacePlan plan = planReplaceInRow(s.table(), 3, pattern, u"ő");
             EXPECT_TRUE(plan.rows.empty());
             return plan.unencodable;
         },
         U'ő'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("French.txt");
        ASSERT_EQ(session.setTranslationText(1, u"Ouvrez"), std::nullopt);  // an earlier edit
        const std::string before(session.table().cell(TranslationColumn, 3));
        const Statistics figures = session.statistics();

        const std::optional<Unencodable> refused = c.attempt(session);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->character, c.character);
        EXPECT_EQ(session.table().cell(TranslationColumn, 3), before);
        EXPECT_EQ(session.statistics(), figures);
        const std::vector<bool>& edited = session.editedRows();
        EXPECT_TRUE(edited.size() > 3 && edited[1] && !edited[3]);

        ASSERT_EQ(session.save(), std::nullopt);
        std::string expected = saved(sample("French.txt"));
        expected.replace(expected.find("Ouvrir"), 6, "Ouvrez");
        EXPECT_EQ(folder.read("French.txt"), expected);
        folder.write("French.txt", sample("French.txt"));
    }
}

// A refused text changes nothing, so a session without edits still has none.
TEST_F(WorkspaceEncodingTest, ARefusedTextIsNoUnsavedEdit) {
    open("French.txt");
    EXPECT_TRUE(session.setTranslationText(2, u"Enregistrer ő"));
    EXPECT_FALSE(session.isModified());
    EXPECT_TRUE(session.editedRows().empty());
}

TEST_F(WorkspaceEncodingTest, ReinterpretingShowsTheSameBytesAnewAndDropsEdits) {
    open("French.txt");
    ASSERT_EQ(session.setTranslationText(1, u"Changé"), std::nullopt);
    encodings.byName["French.txt"] = "windows-1251";
    const MergeResult merge = session.reinterpretLanguage();
    EXPECT_EQ(merge.error, std::nullopt);
    EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"windows-1251", EncodingReason::UserChoice}));
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(shown(1), "Ouvrir");
    EXPECT_EQ(shown(3), "Cafй crиme а emporter");

    encodings.byName.clear();
    ASSERT_TRUE(succeeded(session.reinterpretLanguage()));
    EXPECT_EQ(session.languageFile().encoding.name(), "windows-1252");
    EXPECT_EQ(shown(3), "Café crème à emporter");
    EXPECT_EQ(folder.read("French.txt"), sample("French.txt"));
}

TEST_F(WorkspaceEncodingTest, ConvertingWritesUtf8OnTheNextSaveWithTheOneTimeBackup) {
    for (const auto& legacy : legacySamples) {
        SCOPED_TRACE(legacy.file);
        open(legacy.file);
        const ConversionResult result = session.convertLanguage(TextCodec::forEncoding("UTF-8"));
        EXPECT_FALSE(result.refused);
        EXPECT_TRUE(result.keptRows.empty());
        EXPECT_TRUE(session.isModified());
        EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"UTF-8", EncodingReason::UserChoice}));
        EXPECT_EQ(folder.read(legacy.file), sample(legacy.file));  // nothing yet
        ASSERT_EQ(session.save(), std::nullopt);
        EXPECT_EQ(folder.read(legacy.file), saved(utf8Sample(legacy.file)));
        const std::string backup = languageOf(legacy.file) + ".~txt";
        EXPECT_EQ(folder.read(backup), sample(legacy.file));
    }
}

// A lone lead byte is no character in Shift_JIS: its line goes over unchanged.
TEST_F(WorkspaceEncodingTest, ConversionKeepsInvalidBytesAndNamesTheirRows) {
    folder.write("Japanese.txt", "Japanese.txt\r\n\r\nMENU_OPEN \x93\xFA\x85\r\nMSG_CAFE \x93\xFA\r\n");
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(succeeded(session.chooseLanguage("Japanese")));
    const ConversionResult result = session.convertLanguage(TextCodec::forEncoding("UTF-8"));
    EXPECT_EQ(result.keptRows, (std::vector<std::size_t>{1}));
    ASSERT_EQ(session.save(), std::nullopt);
    const std::string written = folder.read("Japanese.txt");
    EXPECT_NE(written.find("MENU_OPEN \x93\xFA\x85\r\n"), std::string::npos);
    EXPECT_NE(written.find("MSG_CAFE \xE6\x97\xA5\r\n"), std::string::npos);
}

TEST_F(WorkspaceEncodingTest, AConversionTheTargetCannotHoldChangesNothing) {
    open("German.txt");
    const std::string before(session.table().cell(TranslationColumn, 1));
    const ConversionResult result = session.convertLanguage(TextCodec::forEncoding("windows-1251"));
    ASSERT_TRUE(result.refused);
    EXPECT_EQ(result.refused->row, 1u);
    EXPECT_EQ(result.refused->character, U'Ö');
    EXPECT_EQ(session.table().cell(TranslationColumn, 1), before);
    EXPECT_EQ(session.languageFile().encoding.name(), "UTF-8");
    EXPECT_FALSE(session.isModified());
}

// A text windows-1252 refused fits once the file is converted to UTF-8.
TEST_F(WorkspaceEncodingTest, AfterConvertingToUtf8ATextWindows1252RefusedGoesIn) {
    open("French.txt");
    ASSERT_TRUE(session.setTranslationText(1, u"Открыть"));
    ASSERT_FALSE(session.convertLanguage(TextCodec::forEncoding("UTF-8")).refused);
    EXPECT_EQ(session.setTranslationText(1, u"Открыть"), std::nullopt);
    EXPECT_EQ(session.table().cell(TranslationColumn, 1), "Открыть");
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_NE(folder.read("French.txt").find("MENU_OPEN Открыть\r\n"), std::string::npos);
}

TEST_F(WorkspaceEncodingTest, AByteOrderMarkIsSeenAndKeptInTheHeaderLine) {
    folder.write("English.txt", "\xEF\xBB\xBF" + sample("English.txt"));
    folder.write("Strings.txt", "\xEF\xBB\xBF" "Strings\r\n\r\nMENU_OPEN \xC3\xA9\r\n");
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(succeeded(session.chooseLanguage("Strings")));
    EXPECT_EQ(session.reference().encoding.choice, (EncodingChoice{"UTF-8", EncodingReason::ByteOrderMark}));
    EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"UTF-8", EncodingReason::ByteOrderMark}));
    EXPECT_EQ(session.table().cell(TranslationColumn, 1), "\xC3\xA9");
}

// The user's choice wins over the language name; a missing file takes it too.
TEST_F(WorkspaceEncodingTest, TheUsersChoiceDecidesAlsoForAFileNotWrittenYet) {
    encodings.byName["Greek.txt"] = "cp1253";
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(succeeded(session.chooseLanguage("Greek")));
    EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"windows-1253", EncodingReason::UserChoice}));
    EXPECT_EQ(session.setTranslationText(1, u"Άνοιγμα"), std::nullopt);
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_NE(folder.read("Greek.txt").find("MENU_OPEN \xA2\xED\xEF\xE9\xE3\xEC\xE1\r\n"), std::string::npos);
}

// The session asks for every file it reads, English.txt too, by its full
// path; once its choices are taken away it asks nothing and reads as the
// bytes and the file's name say.
TEST(WorkspaceChosenEncodings, AreAskedForEveryFileReadByItsFullPath) {
    struct Recording final : ChosenEncodings {
        mutable std::set<std::filesystem::path> asked;
        std::optional<std::string> chosenEncoding(const std::filesystem::path& file) const override {
            asked.insert(file);
            if (file.filename() != "French.txt") return std::nullopt;
            return "windows-1251";
        }
    };
    TestFolder folder;
    folder.write("English.txt", "English\r\n\r\nA One\r\n");
    folder.write("French.txt", "French\r\n\r\nA Un\xE9\r\n");
    Recording recording;
    Workspace session{folder.path(), testCollator()};
    session.setChosenEncodings(&recording);
    ASSERT_EQ(session.reload().referenceError, std::nullopt);
    ASSERT_EQ(session.chooseLanguage("French").error, std::nullopt);
    EXPECT_EQ(recording.asked, (std::set<std::filesystem::path>{folder.path() / "English.txt",
                                                                 folder.path() / "French.txt"}));
    EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"windows-1251", EncodingReason::UserChoice}));

    recording.asked.clear();
    session.setChosenEncodings(nullptr);
    ASSERT_EQ(session.reinterpretLanguage().error, std::nullopt);
    EXPECT_TRUE(recording.asked.empty());
    EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"windows-1252", EncodingReason::LanguageName}));
}

// A UTF-8 English.txt names an entry "CAFÉ"; the windows-1252 French.txt
// spells it in its own bytes, and a save keeps it so, or it would not match
// when read back.
TEST_F(WorkspaceEncodingTest, ASaveWritesIdentifiersInTheLanguageFilesEncoding) {
    folder.write("English.txt", "English\r\n\r\nCAF\xC3\x89 Coffee\r\nNAÏVE Naive\r\n");
    folder.write("French.txt", "French.txt\r\n\r\ncaf\xE9 Caf\xE9\r\n");
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(session.chooseLanguage("French").unmatched.empty());
    EXPECT_EQ(session.table().cell(TranslationColumn, 1), "Caf\xE9");
    ASSERT_EQ(session.setTranslationText(2, u"Naïf"), std::nullopt);
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_EQ(folder.read("French.txt"),
              "French.txt - Generated by Torvel Translator\r\n\r\nCAF\xC9 Caf\xE9\r\nNA\xCFVE Na\xEF" "f\r\n");
    EXPECT_TRUE(session.chooseLanguage("French").unmatched.empty());
    EXPECT_EQ(session.table().cell(TranslationColumn, 2), "Na\xEF" "f");
}


// A save is read back in the encoding it was written in, and every entry
// finds its row again: the next run (a fresh session, as torvel or the
// window started anew) sees the same table.
TEST(EncodingRoundTrip, ASaveIsReadBackInItsEncodingWithEveryEntry) {
    struct Case {
        const char* name;
        std::string english;
        std::string file;
        std::string bytes;
        std::size_t editRow;  // 0 for none
        std::u16string edit;
        const char* encoding;  // before and after the save
        bool remembered;       // a record of the encoding is kept beside the file
        std::string header;    // the saved file's first line
    };
    const Case cases[] = {
        // "Ä©" is 0xC4 0xA9 in windows-1252 and in windows-1250, and valid
        // UTF-8 ("ĩ"). Once the last Polish letter is typed over, the saved
        // file is valid UTF-8 throughout.
        {"windows-1250 saved as bytes that are valid UTF-8",
         "English\r\n\r\nID\xC4\xA9 Thing\r\nCAFE Caf\xE9\r\n", "Polish.txt",
         "Polish\r\n\r\nID\xC4\xA9 Rzecz\r\nCAFE Kawiarni\xEA\r\n", 2, u"Kawiarnia", "windows-1250", true,
         "Polish.txt - Generated by Torvel Translator"},
        // A UTF-8 file under a Latin-1 name: the header names it in UTF-8.
        {"UTF-8 under a Latin-1 file name", "English\r\n\r\nMENU_OPEN Open\r\n", "Fran\xE7" "ais.txt",
         "Fran\xE7" "ais\r\n\r\nMENU_OPEN Ouvrir \xC3\xA9\r\n", 0, u"", "UTF-8", false,
         "Fran\xC3\xA7" "ais.txt - Generated by Torvel Translator"},
        // The same name over a windows-1251 file (detected), which has no
        // "ç": kept ASCII.
        {"a Latin-1 file name the encoding cannot hold", "English\r\n\r\nMENU_OPEN Open\r\n", "Fran\xE7" "ais_ru.txt",
         "x\r\n\r\nMENU_OPEN \xCE\xF2\xEA\xF0\xFB\xF2\xFC \xF4\xE0\xE9\xEB \xE8 \xEF\xE0\xEF\xEA\xF3 "
         "\xE2\xFB\xE1\xF0\xE0\xED\xED\xFB\xF5 \xF4\xE0\xE9\xEB\xEE\xE2 \xF1\xF0\xE0\xE7\xF3\r\n",
         0, u"", "windows-1251", false, "Fran?ais_ru.txt - Generated by Torvel Translator"},
        // "CAF\xC9" is "CAFÉ" in English.txt and "CAFЙ" in Russian.txt: the
        // same bytes, so the same entry, as before encodings were known.
        {"the same identifier bytes in windows-1252 and windows-1251",
         "English\r\n\r\nCAF\xC9 Coffee\r\nTEXT Caf\xE9\r\n", "Russian.txt",
         "Russian\r\n\r\nCAF\xC9 \xCA\xEE\xF4\xE5\r\nTEXT \xCA\xE0\xF4\xE5\r\n", 0, u"", "windows-1251", false,
         "Russian.txt - Generated by Torvel Translator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write("English.txt", c.english);
        folder.write(c.file, c.bytes);
        const std::string language = languageOf(c.file);
        std::vector<std::string> before;
        {
            Workspace session{folder.path(), testCollator()};
            ASSERT_TRUE(succeeded(session.reload()));
            const MergeResult merge = session.chooseLanguage(language);
            ASSERT_EQ(merge.error, std::nullopt);
            EXPECT_TRUE(merge.unmatched.empty());
            EXPECT_EQ(session.languageFile().encoding.name(), c.encoding);
            if (c.editRow != 0) {
                EXPECT_EQ(session.setTranslationText(c.editRow, c.edit), std::nullopt);
            }
            for (std::size_t row = 1; row < session.table().rowCount(); ++row)
                before.emplace_back(session.table().cell(TranslationColumn, row));
            ASSERT_EQ(session.save(), std::nullopt);
        }
        const std::string saved = folder.read(c.file);
        EXPECT_EQ(saved.substr(0, saved.find('\r')), c.header);
        EXPECT_EQ(remembersEncoding(folder, language), c.remembered);

        Workspace next{folder.path(), testCollator()};
        ASSERT_TRUE(succeeded(next.reload()));
        const MergeResult merge = next.chooseLanguage(language);
        EXPECT_TRUE(merge.unmatched.empty());
        EXPECT_EQ(next.languageFile().encoding.name(), c.encoding);
        for (std::size_t row = 1; row < next.table().rowCount(); ++row)
            EXPECT_EQ(next.table().cell(TranslationColumn, row), before.at(row - 1)) << "row " << row;
    }
}

// The record holds for the bytes this program wrote: once another program
// rewrites the file, its bytes decide again, and a save that needs no record
// removes it.
TEST(EncodingRoundTrip, TheRememberedEncodingHoldsOnlyForTheBytesItWasSavedWith) {
    TestFolder folder;
    folder.write("English.txt", "English\r\n\r\nMENU_OPEN Open\r\nMENU_SAVE Save\r\n");
    folder.write("Polish.txt", "Polish\r\n\r\nMENU_OPEN Otw\xF3rz\r\nMENU_SAVE Zapisz\r\n");
    {
        Workspace session{folder.path(), testCollator()};
        ASSERT_TRUE(succeeded(session.reload()));
        ASSERT_TRUE(succeeded(session.chooseLanguage("Polish")));
        // "Ă©" is 0xC3 0xA9 in windows-1250: valid UTF-8 for "é".
        EXPECT_EQ(session.setTranslationText(1, u"Ă©"), std::nullopt);
        ASSERT_EQ(session.save(), std::nullopt);
    }
    ASSERT_TRUE(remembersEncoding(folder, "Polish"));
    {
        Workspace session{folder.path(), testCollator()};
        ASSERT_TRUE(succeeded(session.reload()));
        ASSERT_TRUE(succeeded(session.chooseLanguage("Polish")));
        EXPECT_EQ(session.languageFile().encoding.name(), "windows-1250");
        EXPECT_EQ(reasonText(session.languageFile().encoding.choice.reason), "as it was last saved");
        EXPECT_EQ(shownText(session, 1), "Ă©");
    }
    // Another program writes the same letters in UTF-8.
    folder.write("Polish.txt", "Polish\r\n\r\nMENU_OPEN \xC3\xA9\r\nMENU_SAVE Zapisz\r\n");
    Workspace session{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(succeeded(session.chooseLanguage("Polish")));
    EXPECT_EQ(session.languageFile().encoding.choice, (EncodingChoice{"UTF-8", EncodingReason::ValidUtf8}));
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_FALSE(remembersEncoding(folder, "Polish"));
}

// Before there was a record, the encoding was kept in a file of its own:
// still read, and removed once the record holds it.
TEST(EncodingRoundTrip, TheEncodingFileOfAnEarlierVersionIsReadThenReplacedByTheRecord) {
    TestFolder folder;
    folder.write("English.txt", "English\r\n\r\nMENU_OPEN Open\r\n");
    const std::string polish = "Polish\r\n\r\nMENU_OPEN \xC3\xA9\r\n";
    folder.write("Polish.txt", polish);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(torvel::platform::hashBytes(polish)));
    folder.write(".Polish.encoding", std::string("windows-1250 ") + hash + "\n");
    Workspace session{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(succeeded(session.chooseLanguage("Polish")));
    EXPECT_EQ(session.languageFile().encoding.name(), "windows-1250");
    EXPECT_EQ(shownText(session, 1), "Ă©");
    ASSERT_EQ(session.save(Workspace::Overwrite::Always), std::nullopt);
    EXPECT_FALSE(folder.exists(".Polish.encoding"));
    EXPECT_TRUE(remembersEncoding(folder, "Polish"));
}

}  // namespace
