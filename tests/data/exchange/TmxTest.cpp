/*
 * Checks the TMX writer and reader against each other and against the format. Sample documents are
 * written into one file, read back, compared field by field and written again, which must give the
 * same bytes. Other tests parse the written XML with pugixml, or hand the reader valid and
 * malformed text made by hand. The error in a result is looked at first, because the documents are
 * empty when there is one.
 */
#include "data/exchange/Tmx.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "SampleDocuments.h"

namespace torvel::test {
namespace {

using data::exchange::readTmx;
using data::exchange::tmxUnitsLeftOut;
using data::exchange::writeTmx;

// German shares French's identifiers and English texts, with its own states.
Document germanBeside(const Document& french) {
    Document german{"German", "de", french.units};
    for (auto& u : german.units) {
        // An untranslated row stays empty instead of becoming "DE ", so the pair still holds
        // entries that neither language translates.
        u.translation = u.translation.empty() ? "" : "DE " + u.translation;
        u.accepted = false;
        u.madeFrom.reset();
        u.note.clear();
    }
    // Rows 1 and 2 carry no state in French, while MSG_OK is accepted there and not here. A state
    // kept per tu instead of per language would show up as a difference.
    german.units[1] = accepted(german.units[1]);
    german.units[2] = outdated(german.units[2], "Older English");
    return german;
}

TEST(Tmx, WrittenMemoriesReadBackLanguageForLanguage) {
    const Document french = frenchWithControls();
    const struct {
        const char* name;
        std::vector<Document> documents;
    } samples[] = {
        {"one language", {plainFrench()}},
        {"characters XML cannot carry", {french}},
        {"two languages", {french, germanBeside(french)}},
        {"no entries", {Document{"German", "de", {}}}},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        const std::string bytes = writeTmx(sample.documents);
        const auto read = readTmx(bytes);
        ASSERT_FALSE(read.error) << read.error->message << " at line " << read.error->line << "\n" << bytes;
        // The counts must agree before the loop indexes both lists. The sample without entries
        // still expects one document, so its language has to be recorded somewhere other than in a
        // tu.
        ASSERT_EQ(read.documents.size(), sample.documents.size());
        for (std::size_t i = 0; i < sample.documents.size(); ++i) {
            EXPECT_EQ(read.documents[i].language, sample.documents[i].language);
            EXPECT_EQ(read.documents[i].languageCode, sample.documents[i].languageCode);
            expectSameUnits(sample.documents[i], read.documents[i]);
        }
        EXPECT_EQ(writeTmx(read.documents), bytes) << "a second round changes the file";
    }
}

TEST(Tmx, ATuPerIdentifierWithEnglishFirstAndATuvPerTranslation) {
    // MISSING has no French text, so its tu is expected to go from English straight to German,
    // without an empty fr tuv.
    const Document french{"French", "fr", {unit("OPEN", "Open", "Ouvrir"), unit("MISSING", "Gone", "")}};
    Document german{"German", "de", {unit("OPEN", "Open", "Öffnen"), unit("MISSING", "Gone", "Weg")}};
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(writeTmx({french, german}).c_str()));
    const auto header = xml.child("tmx").child("header");
    EXPECT_STREQ(xml.child("tmx").attribute("version").value(), "1.4");
    EXPECT_STREQ(header.attribute("srclang").value(), "en");
    std::vector<std::string> seen;
    for (auto tu : xml.child("tmx").child("body").children("tu")) {
        std::string line = tu.attribute("tuid").value();
        for (auto tuv : tu.children("tuv"))
            line += std::string(" ") + tuv.attribute("xml:lang").value() + "=" + tuv.child("seg").child_value();
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"OPEN en=Open fr=Ouvrir de=Öffnen", "MISSING en=Gone de=Weg"}));
}

TEST(Tmx, ALanguageWithoutCodeIsNamedByItsLetters) {
    const auto read = readTmx(writeTmx({Document{"Old Norse", "", {unit("A", "a", "b")}}}));
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.documents.size(), 1u);
    EXPECT_EQ(read.documents[0].language, "Old Norse");
    // The empty code comes back as a private-use tag made from the name: x- in front, lower case,
    // the space dropped.
    EXPECT_EQ(read.documents[0].languageCode, "x-oldnorse");
    EXPECT_EQ(read.documents[0].units[0].translation, "b");
}

TEST(Tmx, UnitsWhoseIdentifierOrPropsXmlCannotCarryAreLeftOutAndNamed) {
    Document french{"French", "fr", {unit("A", "a", "b"), unit("B\x01", "a", "b"), unit("C", "a", "b")}};
    Document german{"German", "de", french.units};
    // Only the German C has an earlier English text that XML cannot carry, yet C is left out for
    // French as well, since one tu holds all its languages. B is bad in both documents but is
    // named once.
    german.units[2] = outdated(german.units[2], "old\x02");
    EXPECT_EQ(tmxUnitsLeftOut({french, german}), (std::vector<std::string>{"B\x01", "C"}));
    const auto read = readTmx(writeTmx({french, german}));
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.documents[0].units.size(), 1u);
    EXPECT_EQ(read.documents[0].units[0].identifier, "A");
}

TEST(Tmx, ReadsWhatOtherToolsWrite) {
    // No language props, a language named in another case, one only some
    // tus have, TMX 1.1's lang, inline codes.
    const auto read = readTmx(R"(<?xml version="1.0"?>
<tmx version="1.4"><header srclang="en-US" creationtool="x" creationtoolversion="1" segtype="sentence"
 o-tmf="x" adminlang="en" datatype="plaintext"/>
<body>
  <tu tuid="ONE"><tuv xml:lang="EN-us"><seg>One <bpt i="1">&lt;b&gt;</bpt>bold<ept i="1">&lt;/b&gt;</ept></seg></tuv>
    <tuv xml:lang="fr-FR"><note>n</note><seg>Un</seg></tuv></tu>
  <tu tuid="TWO"><tuv lang="en-US"><seg>Two</seg></tuv><tuv xml:lang="es"><seg>Dos</seg></tuv></tu>
</body></tmx>)");
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_EQ(read.documents.size(), 2u);
    // Each language gets a unit for every tu, with an empty translation where it has no tuv: TWO
    // for French, ONE for Spanish. Inline codes are flattened into the text, and the note in the
    // French tuv stays with French. The language name can be empty here because expectSameUnits
    // compares units only.
    expectSameUnits(Document{"", "fr-FR", {noted(unit("ONE", "One <b>bold</b>", "Un"), "n"), unit("TWO", "Two", "")}},
                    read.documents[0]);
    expectSameUnits(Document{"", "es", {unit("ONE", "One <b>bold</b>", ""), unit("TWO", "Two", "Dos")}},
                    read.documents[1]);
}

TEST(Tmx, MalformedFilesAreRefusedWithTheirLine) {
    const struct {
        const char* name;
        const char* bytes;
        const char* message;
        std::size_t line;
    } cases[] = {
        {"an unclosed element", "<tmx version=\"1.4\">\n<header/>\n<body>\n<tu tuid=\"A\">\n</body></tmx>",
         "The TMX file is not well-formed XML: start-end tags mismatch.", 5},
        {"another root", "<xliff version=\"1.2\"/>", "This is no TMX file: its root element is <xliff>.", 1},
        {"a tu without tuid", "<tmx><header/><body>\n<tu tuid=\"A\"/>\n<tu>\n<tuv xml:lang=\"en\"><seg/></tuv></tu></body></tmx>",
         "A tu has no tuid, so it names no identifier.", 3},
        {"a tuv without seg", "<tmx><header/><body>\n<tu tuid=\"A\">\n\n<tuv xml:lang=\"fr\"/></tu></body></tmx>",
         "The tu A has a tuv without a seg.", 4},
        {"a tuv without language", "<tmx><header/><body>\n<tu tuid=\"A\"><tuv>\n<seg/></tuv></tu></body></tmx>",
         "The tu A has a tuv without a language (xml:lang).", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readTmx(c.bytes);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->message, c.message);
        EXPECT_EQ(read.error->line, c.line);
        // No partial result is handed out, even where a tu with a tuid comes before the faulty
        // one.
        EXPECT_TRUE(read.documents.empty());
    }
}

}  // namespace
}  // namespace torvel::test
