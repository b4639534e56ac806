// PO through gettext's library: the bytes written for each state, what a
// read makes of files other tools wrote, and reads that fail.
#include "data/exchange/Po.h"

#include <gtest/gtest.h>

#include <string>

using namespace torvel::data::exchange;

namespace {

// The tests below reach into these units by index, so keep their order. MSG_SAVE is flagged as
// printf format although its translation drops the %s, while MSG_COUNT keeps both of its
// placeholders.
Document sample() {
    Document document{"French", "fr", {}};
    document.units = {
        {"MENU_OPEN", "&Open...", "&Ouvrir\xE2\x80\xA6", std::nullopt, false, false, ""},
        {"MSG_DELETE", "Move the file to the trash?", "Supprimer ?", "Delete the file?", false, false, ""},
        {"MSG_SAVE", "Save %s", "Enregistrer", std::nullopt, true, true, ""},
        {"MSG_COUNT", "%1$s of %2$d", "%1$s sur %2$d", std::nullopt, false, true, ""},
        {"MSG_MISSING", "Cancel", "", std::nullopt, false, false, ""},
        {"SPACES", "  x\\n  ", "  \"y\"  ", std::nullopt, false, false, ""},
    };
    return document;
}

// The comparison is byte for byte, header and blank lines included. The expected text holds the
// ellipsis as a literal character, so this source must stay UTF-8 to match the \xE2\x80\xA6 in the
// sample.
TEST(Po, WritesEachStateAsGettextToolsKnowIt) {
    // In a raw string the backslashes are the file's own. The SPACES text holds a backslash and an
    // n, not a line break, so it is written as \\n. An outdated unit becomes fuzzy with its old
    // English after "#|", acceptance travels as a "# state: accepted" comment, and MSG_SAVE gets
    // no c-format flag because its translation lacks the %s.
    EXPECT_EQ(writePo(sample()), R"(msgid ""
msgstr ""
"Project-Id-Version: French\n"
"PO-Revision-Date: \n"
"Last-Translator: \n"
"Language-Team: French\n"
"Language: fr\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"X-Torvel-Language: French\n"

msgctxt "MENU_OPEN"
msgid "&Open..."
msgstr "&Ouvrir…"

#, fuzzy
#| msgid "Delete the file?"
msgctxt "MSG_DELETE"
msgid "Move the file to the trash?"
msgstr "Supprimer ?"

# state: accepted
msgctxt "MSG_SAVE"
msgid "Save %s"
msgstr "Enregistrer"

#, c-format
msgctxt "MSG_COUNT"
msgid "%1$s of %2$d"
msgstr "%1$s sur %2$d"

msgctxt "MSG_MISSING"
msgid "Cancel"
msgstr ""

msgctxt "SPACES"
msgid "  x\\n  "
msgstr "  \"y\"  "
)");
}

TEST(Po, ReadsBackWhatItWrote) {
    const Document written = sample();
    const ReadResult read = readPo(writePo(written));
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_EQ(read.documents.size(), 1u);
    const Document& document = read.documents.front();
    // The name comes back from X-Torvel-Language, as the Language field carries just the code.
    EXPECT_EQ(document.language, "French");
    EXPECT_EQ(document.languageCode, "fr");
    ASSERT_EQ(document.units.size(), written.units.size());
    for (std::size_t i = 0; i < written.units.size(); ++i) {
        SCOPED_TRACE(written.units[i].identifier);
        const Unit& unit = document.units[i];
        EXPECT_EQ(unit.identifier, written.units[i].identifier);
        EXPECT_EQ(unit.english, written.units[i].english);
        EXPECT_EQ(unit.translation, written.units[i].translation);
        EXPECT_EQ(unit.madeFrom, written.units[i].madeFrom);
        EXPECT_EQ(unit.accepted, written.units[i].accepted);
        // The "# state: accepted" comment must be consumed as state and not leak into the note.
        EXPECT_EQ(unit.note, "");
    }
    // The accepted entry's translation is no format gettext would pass.
    EXPECT_FALSE(document.units[2].printfFormat);
    EXPECT_TRUE(document.units[3].printfFormat);
}

// Of the six entries after the header three become units: the one without a context, the plural
// one and the obsolete "#~" one are passed over without an error.
TEST(Po, ReadsWhatOtherToolsWrite) {
    // The literal is split because a raw string does not interpret escapes. The lone byte F6 is ö
    // in ISO-8859-1, the charset the header declares, and has to arrive as the UTF-8 bytes C3 B6.
    const ReadResult read = readPo(R"(# A comment of the file
msgid ""
msgstr ""
"Language: de\n"
"Content-Type: text/plain; charset=ISO-8859-1\n"

# checked by Anna
# state: accepted
msgctxt "NAME_OK"
msgid "OK"
msgstr "OK"

#, fuzzy
msgctxt "MSG_DELETE"
msgid "Delete"
msgstr "L)"
                                     "\xF6"
                                     R"(schen"

#, fuzzy
msgctxt "MSG_EMPTY"
msgid "Empty"
msgstr ""

msgid "No context: not an entry of ours"
msgstr "Kein Kontext"

msgctxt "FILES"
msgid "%d file"
msgid_plural "%d files"
msgstr[0] "%d Datei"
msgstr[1] "%d Dateien"

#~ msgctxt "GONE"
#~ msgid "Gone"
#~ msgstr "Weg"
)");
    ASSERT_FALSE(read.error) << read.error->message;
    const Document& document = read.documents.front();
    EXPECT_EQ(document.languageCode, "de");
    // Without an X-Torvel-Language field the name stays empty; it is not worked out from the code.
    EXPECT_EQ(document.language, "");
    ASSERT_EQ(document.units.size(), 3u);
    EXPECT_TRUE(document.units[0].accepted);
    // The state line is taken out of the comments, and the remaining one keeps its line break.
    EXPECT_EQ(document.units[0].note, "checked by Anna\n");
    // Fuzzy without the English it was made from: outdated from a text unknown.
    EXPECT_EQ(document.units[1].translation, "L\xC3\xB6schen");
    // This asks for a set but empty optional: nullopt would compare unequal and mean the unit is
    // not outdated.
    EXPECT_EQ(document.units[1].madeFrom, "");
    // A fuzzy flag on an empty translation is dropped, since there is no text that could be
    // outdated.
    EXPECT_EQ(document.units[2].madeFrom, std::nullopt);
}

// The lines msgfmt names for the same files.
TEST(Po, AFileThatIsNoPoSaysWhichLine) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t line;
    };
    const Case cases[] = {
        {"unterminated string", "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"b\n", 4},
        {"unknown keyword", "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"b\"\n\nidentifier,English\n", 5},
        {"duplicate message", "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"b\"\n\nmsgctxt \"A\"\nmsgid \"a\"\nmsgstr \"c\"\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult read = readPo(c.bytes);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, c.line) << read.error->message;
        EXPECT_FALSE(read.error->message.empty());
        EXPECT_TRUE(read.documents.empty());
    }
}

// The header is the sole entry here, so the charset alone makes the read fail, and the message has
// to name it.
TEST(Po, AnUnknownCharsetIsRefused) {
    const ReadResult read = readPo("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=NO-SUCH-SET\\n\"\n");
    ASSERT_TRUE(read.error);
    EXPECT_NE(read.error->message.find("NO-SUCH-SET"), std::string::npos) << read.error->message;
}

}  // namespace
