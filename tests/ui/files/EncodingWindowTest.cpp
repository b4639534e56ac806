// The window with files in their own encodings: the samples shown through
// their codecs, typing in the language file's encoding, text it cannot hold
// refused, Files > Encoding and Files > Convert to UTF-8, and the status bar.
#include "WindowFixture.h"

#include "Samples.h"

#include "ui/files/EncodingSettings.h"
#include "ui/panes/VisibleSpaceEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include <functional>
#include <optional>

using namespace torvel::test;
using torvel::ui::SaveAnswer;
using torvel::ui::VisibleSpaceEdit;

namespace {

using Kind = FakeMessages::Kind;

class EncodingWindow : public WindowTest {
protected:
    void startWith(const std::string& file) {
        folder.write("English.txt", sample("English.txt"));
        folder.write(file, sample(file));
        start();
        chooseLanguage(QString::fromStdString(file.substr(0, file.find('.'))));
    }
    QString status() const {
        return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))
            ->findChild<QLabel*>(QStringLiteral("EncodingStatus1"))
            ->text();
    }
    QAction* encodingItem(const QString& name) const {
        for (QAction* item : menu("Encoding1")->actions())
            if (item->data().toString() == name) return item;
        return nullptr;
    }
    QString checkedEncoding() const {
        for (QAction* item : menu("Encoding1")->actions())
            if (item->isChecked()) return item->data().toString();
        return {};
    }
    QString statusMessage() const {
        return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
    }
    // What the editor with the keyboard shows: the cell's or the details
    // pane's; the cell's text when none has it.
    QString editorText() const {
        QWidget* focused = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(focused)) return line->text();
        if (auto* pane = qobject_cast<VisibleSpaceEdit*>(focused)) return pane->text();
        return cell(currentRow(), 2);
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
    }
    // Replaces the text of a translation cell, as the user types it.
    void retype(int row, const QString& text) {
        click(row, 2);
        type(text.left(1));  // opens the editor, which takes the rest
        type(text.mid(1));
        key(Qt::Key_Return);
    }
};

// The UTF-8 texts iconv was given, cell by cell (MSG_DONE is row 5).
TEST_F(EncodingWindow, EachSampleShowsThroughItsOwnCodec) {
    for (const LegacySample& legacy : legacySamples) {
        SCOPED_TRACE(legacy.file);
        startWith(legacy.file);
        EXPECT_EQ(checkedEncoding(), legacy.encoding);
        const QString english = QStringLiteral(" (English.txt: UTF-8)");
        EXPECT_EQ(status(), QString::fromLatin1(legacy.encoding) + (legacy.encoding == std::string("UTF-8") ? QString() : english));
        const QStringList lines = QString::fromUtf8(utf8Sample(legacy.file)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(cell(0, 2), lines[2].section(u' ', 1));  // MENU_OPEN
        EXPECT_EQ(cell(2, 2), lines[4].section(u' ', 1));  // MSG_CAFE
        EXPECT_EQ(cell(5, 2), lines[7].section(u' ', 1));  // msg_done
        EXPECT_TRUE(messages.shown.empty());
        form.reset();
    }
}

TEST_F(EncodingWindow, TypedTextIsSavedInTheFilesEncoding) {
    const struct {
        const char* file;
        const char* typed;
        const char* bytes;
    } cases[] = {
        {"Russian.txt", "жук", "\xE6\xF3\xEA"},
        {"Japanese.txt", "日本", "\x93\xFA\x96\x7B"},
        {"Chinese.txt", "日", "\xC8\xD5"},
        {"Polish.txt", "łąka", "\xB3\xB9ka"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        startWith(c.file);
        retype(0, QString::fromUtf8(c.typed));
        EXPECT_EQ(cell(0, 2), QString::fromUtf8(c.typed));
        action("Save1")->trigger();
        EXPECT_NE(folder.read(c.file).find(std::string("MENU_OPEN ") + c.bytes + "\r\n"), std::string::npos);
        EXPECT_TRUE(messages.shown.empty());
        form.reset();
    }
}

// However it comes, a text with a character windows-1252 cannot hold is
// refused: the cell and its editor keep their text, the status bar says
// why, and the history keeps every step, so an earlier edit can still be
// undone and the save writes what is left. English.txt is UTF-8 here, its
// MSG_CAFE text holding an "ő" for Ctrl+B to copy.
TEST_F(EncodingWindow, ACharacterTheEncodingCannotHoldIsRefusedAndEveryStepIsKept) {
    const struct {
        const char* name;
        std::function<void()> attempt;  // on MSG_CAFE, model row 2
    } ways[] = {
        {"typed in the cell",
         [this] {
             click(2, 2);
             key(Qt::Key_F2);
             type(QStringLiteral("ő"));
         }},
        {"pasted in the cell",
         [this] {
             click(2, 2);
             key(Qt::Key_F2);
             paste(QStringLiteral(" à l'œuf ő"));
         }},
        {"typed in the details pane",
         [this] {
             click(2, 2);
             key(Qt::Key_Tab);
             type(QStringLiteral("ő"));
         }},
        {"pasted in the details pane",
         [this] {
             click(2, 2);
             key(Qt::Key_Tab);
             paste(QStringLiteral("Dwa ő"));
         }},
        {"copied from English",
         [this] {
             click(2, 2);
             key(Qt::Key_B, Qt::ControlModifier);
         }},
    };
    std::string english = sample("English.txt");
    english.replace(english.find("MSG_CAFE Cafe"), 13, "MSG_CAFE Caf\xC3\xA9 \xC5\x91");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        folder.write("English.txt", english);
        folder.write("French.txt", sample("French.txt"));
        start();
        chooseLanguage(QStringLiteral("French"));
        retype(0, QStringLiteral("Ouvrez"));
        retype(1, QStringLiteral("Enregistrez"));

        way.attempt();
        EXPECT_EQ(cell(2, 2), QStringLiteral("Café crème à emporter"));
        EXPECT_EQ(editorText(), QStringLiteral("Café crème à emporter"));
        EXPECT_EQ(statusMessage(), QStringLiteral("windows-1252 cannot hold \"ő\""));
        key(Qt::Key_Escape);

        ASSERT_TRUE(action("Undo1")->isEnabled());
        EXPECT_EQ(action("Undo1")->text(), QStringLiteral("Undo Typing in MENU_SAVE"));
        action("Undo1")->trigger();
        EXPECT_EQ(cell(1, 2), QStringLiteral("Enregistrer…"));
        EXPECT_EQ(action("Undo1")->text(), QStringLiteral("Undo Typing in MENU_OPEN"));
        action("Save1")->trigger();
        EXPECT_TRUE(messages.shown.empty());
        std::string expected = sample("French.txt");
        expected.replace(expected.find("Ouvrir"), 6, "Ouvrez");
        expected.replace(expected.find("msg_done"), 8, "MSG_DONE");
        EXPECT_EQ(folder.read("French.txt"), expected);
        form.reset();
    }
}

// The keys typed after a refused one go where it would have gone.
TEST_F(EncodingWindow, TypingGoesOnWhereARefusedCharacterWouldHaveGone) {
    const struct {
        const char* name;
        Qt::Key opening;
    } editors[] = {{"the cell's editor", Qt::Key_F2}, {"the details pane", Qt::Key_Tab}};
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.name);
        startWith("French.txt");
        click(0, 2);
        key(editor.opening);
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        type(QStringLiteral("őu"));
        EXPECT_EQ(cell(0, 2), QStringLiteral("Ouuvrir"));
        EXPECT_EQ(editorText(), QStringLiteral("Ouuvrir"));
        form.reset();
    }
}

TEST_F(EncodingWindow, ChoosingAnEncodingShowsTheSameBytesAnewAndIsRemembered) {
    startWith("French.txt");
    encodingItem(QStringLiteral("windows-1251"))->trigger();
    EXPECT_EQ(cell(2, 2), QStringLiteral("Cafй crиme а emporter"));
    EXPECT_EQ(checkedEncoding(), QStringLiteral("windows-1251"));
    EXPECT_EQ(status(), QStringLiteral("windows-1251 (English.txt: UTF-8)"));
    EXPECT_EQ(folder.read("French.txt"), sample("French.txt"));

    form.reset();
    start();
    chooseLanguage(QStringLiteral("French"));
    EXPECT_EQ(checkedEncoding(), QStringLiteral("windows-1251"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("Cafй crиme а emporter"));
    encodingItem(QStringLiteral("windows-1252"))->trigger();  // and back, for the next tests
    EXPECT_EQ(cell(2, 2), QStringLiteral("Café crème à emporter"));
}

TEST_F(EncodingWindow, EditsAreAskedAboutBeforeTheFileIsReadAgain) {
    startWith("French.txt");
    retype(0, QStringLiteral("Ouvrez"));
    messages.answers = {SaveAnswer::Cancel};
    encodingItem(QStringLiteral("ISO-8859-15"))->trigger();
    EXPECT_EQ(messagesOf(Kind::Question).size(), 1u);
    EXPECT_EQ(checkedEncoding(), QStringLiteral("windows-1252"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("Ouvrez"));

    messages.answers = {SaveAnswer::Discard};
    encodingItem(QStringLiteral("windows-1252"))->trigger();
    EXPECT_EQ(cell(0, 2), QStringLiteral("Ouvrir"));
}

TEST_F(EncodingWindow, ConvertToUtf8IsAnEditThatTheNextSaveWrites) {
    startWith("Russian.txt");
    action("ConvertToUtf81")->trigger();
    EXPECT_EQ(checkedEncoding(), QStringLiteral("UTF-8"));
    EXPECT_FALSE(action("ConvertToUtf81")->isEnabled());
    EXPECT_EQ(cell(1, 2), QStringLiteral("Сохранить…"));
    EXPECT_EQ(folder.read("Russian.txt"), sample("Russian.txt"));

    messages.answers = {SaveAnswer::Save};
    form->close();
    EXPECT_EQ(messagesOf(Kind::Question).size(), 1u);
    std::string expected = utf8Sample("Russian.txt");
    expected.replace(expected.find("msg_done"), 8, "MSG_DONE");
    EXPECT_EQ(folder.read("Russian.txt"), expected);
    EXPECT_EQ(folder.read("Russian.~txt"), sample("Russian.txt"));

    // Saved as UTF-8 and remembered so, the file reads as UTF-8 again.
    start();
    chooseLanguage(QStringLiteral("Russian"));
    EXPECT_EQ(checkedEncoding(), QStringLiteral("UTF-8"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("Сохранить…"));
}

TEST_F(EncodingWindow, ConversionNamesTheLinesItKeepsByteForByte) {
    folder.write("English.txt", sample("English.txt"));
    folder.write("Japanese.txt", "Japanese.txt\r\n\r\nMENU_OPEN \x93\xFA\x85\r\nMENU_SAVE \x93\xFA\r\n");
    start();
    chooseLanguage(QStringLiteral("Japanese"));
    action("ConvertToUtf81")->trigger();
    ASSERT_EQ(messagesOf(Kind::Report).size(), 1u);
    EXPECT_EQ(messagesOf(Kind::Report)[0].text,
              QStringLiteral("These lines are not valid Shift_JIS and will be saved byte for byte:\r\nMENU_OPEN"));
    action("Save1")->trigger();
    EXPECT_NE(folder.read("Japanese.txt").find("MENU_OPEN \x93\xFA\x85\r\nMENU_SAVE \xE6\x97\xA5\r\n"),
              std::string::npos);
}

// English.txt, not UTF-8, is windows-1252 by its name: Ctrl+B would give
// the same text in the language's encoding, which cannot hold it.
TEST_F(EncodingWindow, CopyFromEnglishIsRefusedWhenTheLanguagesEncodingCannotHoldIt) {
    folder.write("English.txt", "\nA \xC4\xE0\n");
    folder.write("Russian.txt", "\nA \xE6\n");
    start();
    chooseLanguage(QStringLiteral("Russian"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Äà"));
    click(0, 2);
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 2), QStringLiteral("ж"));
    EXPECT_EQ(statusMessage(), QStringLiteral("windows-1251 cannot hold \"Ä\""));
}

// Custom.txt names no language and holds too few letters for the detector:
// it is read as UTF-8 (the locale's, or here the remembered choice), which
// its windows-1251 bytes are not. The status bar says so as it loads, and
// Save asks before it writes a typed word in UTF-8 among them.
class MixedEncodingWindow : public EncodingWindow {
protected:
    static constexpr const char* custom = "Custom.txt\r\n\r\nMENU_OPEN \xCE\xF2\xEA\xF0\xFB\xF2\xFC\r\n";
    void startCustom() {
        folder.write("English.txt", sample("English.txt"));
        folder.write("Custom.txt", custom);
        torvel::ui::EncodingSettings().remember(folder.path() / "Custom.txt", "UTF-8");
        start();
        chooseLanguage(QStringLiteral("Custom"));
    }
    QStatusBar* statusBar() const { return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1")); }
};

TEST_F(MixedEncodingWindow, TheStatusBarSaysTheFileIsNotValidInItsEncoding) {
    startCustom();
    EXPECT_EQ(statusBar()->currentMessage(),
              QStringLiteral("Custom.txt is not valid UTF-8: choose its encoding in Files > Encoding"));

    // Read in its own encoding, it is valid, and nothing is said.
    encodingItem(QStringLiteral("windows-1251"))->trigger();
    EXPECT_EQ(cell(0, 2), QStringLiteral("Открыть"));
    EXPECT_EQ(statusBar()->currentMessage(), QString());
}

TEST_F(MixedEncodingWindow, SaveAsksBeforeWritingTypedTextAmongBytesOfAnotherEncoding) {
    const std::string question =
        "Custom.txt is not valid UTF-8, so its other lines are likely in another encoding. Save the texts typed "
        "here in UTF-8 among them? (Files > Encoding reads the file in another encoding.) [Save in UTF-8]";
    const struct {
        const char* name;
        QString typed;
        std::optional<bool> answer;  // none when nothing is to be asked
        std::string savedLine;       // of MENU_SAVE; empty when nothing is written
    } cases[] = {
        {"refused", QStringLiteral("жук"), false, ""},
        {"confirmed", QStringLiteral("жук"), true, "MENU_SAVE \xD0\xB6\xD1\x83\xD0\xBA\r\n"},
        {"plain ASCII is the same in both", QStringLiteral("OK"), std::nullopt, "MENU_SAVE OK\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startCustom();
        retype(1, c.typed);
        messages.shown.clear();
        if (c.answer) messages.confirmations.push_back(*c.answer);
        action("Save1")->trigger();
        const auto asked = messagesOf(Kind::Confirmation);
        ASSERT_EQ(asked.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(asked[0].text.toStdString(), question);
        }
        if (c.savedLine.empty()) {
            EXPECT_EQ(folder.read("Custom.txt"), custom);
        } else {
            EXPECT_NE(folder.read("Custom.txt").find(c.savedLine), std::string::npos);
            // The untouched line keeps its bytes.
            EXPECT_NE(folder.read("Custom.txt").find("MENU_OPEN \xCE\xF2\xEA\xF0\xFB\xF2\xFC\r\n"), std::string::npos);
        }
        form.reset();
    }
}

}  // namespace
