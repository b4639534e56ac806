/*
 * Puts the same documents through XLIFF 1.2 and 2.0 and checks both directions. The writer is told
 * the version, while the reader has to find it in the bytes. Round trips compare the units and
 * then the bytes of a second writing. The tests of states and code points look into the written
 * file itself, where a fault shared by writer and reader would otherwise stay hidden. The last
 * tests read files in the style of other tools, and malformed ones that must give a message and a
 * line.
 */
#include "data/exchange/Xliff.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "SampleDocuments.h"

namespace torvel::test {
namespace {

using data::exchange::readXliff;
using data::exchange::unitsLeftOut;
using data::exchange::writeXliff;
using data::exchange::XliffVersion;

// Used for the labels in failure messages only. Any version other than V1_2 is labelled 2.0, so a
// further one needs its own case here.
const char* nameOf(XliffVersion version) { return version == XliffVersion::V1_2 ? "1.2" : "2.0"; }

TEST(Xliff, WrittenDocumentsReadBackUnitForUnit) {
    // This language has a name but no code, and the code must come back empty rather than be made
    // up from the name.
    Document noCode = plainFrench();
    noCode.language = "Klingon";
    noCode.languageCode.clear();
    const struct {
        const char* name;
        Document document;
    } samples[] = {
        {"every kind of entry", plainFrench()},
        {"characters XML cannot carry", frenchWithControls()},
        {"a language without a code", noCode},
        {"no entries", Document{"German", "de", {}}},
    };
    for (const auto version : {XliffVersion::V1_2, XliffVersion::V2_0}) {
        for (const auto& sample : samples) {
            SCOPED_TRACE(std::string(nameOf(version)) + ": " + sample.name);
            const std::string bytes = writeXliff(sample.document, version);
            const auto read = readXliff(bytes);
            ASSERT_FALSE(read.error) << read.error->message << " at line " << read.error->line << "\n" << bytes;
            ASSERT_EQ(read.documents.size(), 1u);
            EXPECT_EQ(read.documents[0].language, sample.document.language);
            EXPECT_EQ(read.documents[0].languageCode, sample.document.languageCode);
            // Units are compared by position, so the two MENU_OPEN rows must come back as two
            // units, each with its own texts, in the written order.
            expectSameUnits(sample.document, read.documents[0]);
            EXPECT_EQ(writeXliff(read.documents[0], version), bytes) << "a second round changes the file";
        }
    }
}

// The states other tools read, where the standard puts them.
TEST(Xliff, StatesAreTheStandardOnes) {
    // The four units stand for no translation, a current one, one made from an older English text,
    // and an accepted one.
    const Document document{"French", "fr",
                            {unit("MISSING", "Delete?", ""), unit("DONE", "Open", "Ouvrir"),
                             outdated(unit("OLD", "Move?", "Supprimer ?"), "Delete?"), accepted(unit("OK", "OK", "OK"))}};
    // An empty approved stands for a missing attribute, which pugixml reads as an empty string. In
    // 2.0 DONE and OLD share the state translated.
    const struct {
        const char* identifier;
        const char* state12;
        const char* approved;
        const char* state20;
    } expected[] = {
        {"MISSING", "needs-translation", "", "initial"},
        {"DONE", "translated", "yes", "translated"},
        {"OLD", "needs-review-translation", "", "translated"},
        {"OK", "final", "yes", "final"},
    };
    pugi::xml_document v12, v20;
    ASSERT_TRUE(v12.load_string(writeXliff(document, XliffVersion::V1_2).c_str()));
    ASSERT_TRUE(v20.load_string(writeXliff(document, XliffVersion::V2_0).c_str()));
    EXPECT_STREQ(v12.child("xliff").child("file").attribute("source-language").value(), "en");
    EXPECT_STREQ(v12.child("xliff").child("file").attribute("target-language").value(), "fr");
    EXPECT_STREQ(v20.child("xliff").attribute("srcLang").value(), "en");
    EXPECT_STREQ(v20.child("xliff").attribute("trgLang").value(), "fr");
    for (const auto& row : expected) {
        SCOPED_TRACE(row.identifier);
        // The identifier is pasted into the XPath unescaped, so a row added here must not hold a
        // single quote. If nothing matches, pugixml gives an empty node whose values are empty
        // strings, and the checks below fail without a null being dereferenced.
        const auto transUnit = v12.select_node(("//trans-unit[@id='" + std::string(row.identifier) + "']").c_str()).node();
        EXPECT_STREQ(transUnit.attribute("resname").value(), row.identifier);
        EXPECT_STREQ(transUnit.attribute("xml:space").value(), "preserve");
        // 1.2 keeps the state on the target, 2.0 on the segment.
        EXPECT_STREQ(transUnit.child("target").attribute("state").value(), row.state12);
        EXPECT_STREQ(transUnit.attribute("approved").value(), row.approved);
        const auto unit20 = v20.select_node(("//unit[@id='" + std::string(row.identifier) + "']").c_str()).node();
        EXPECT_STREQ(unit20.attribute("xml:space").value(), "preserve");
        EXPECT_STREQ(unit20.child("segment").attribute("state").value(), row.state20);
    }
    // The text an outdated translation was made from, where each version keeps it.
    EXPECT_STREQ(v12.select_node("//trans-unit[@id='OLD']/alt-trans[@alttranstype='previous-version']/source")
                     .node().child_value(),
                 "Delete?");
    // By its state alone OLD would look like DONE in 2.0; this note is what sets it apart.
    EXPECT_STREQ(v20.select_node("//unit[@id='OLD']/notes/note[@category='made-from']").node().child_value(),
                 "Delete?");
}

TEST(Xliff, CharactersXmlCannotCarryBecomeCodePointElements) {
    // XML 1.0 allows a carriage return, but parsers turn a raw one into a line feed, so it needs a
    // code point element as much as the control characters do.
    const Document document{"French", "fr", {unit("BELL", "a\x07z", "\x01\r")}};
    const std::string v12 = writeXliff(document, XliffVersion::V1_2);
    const std::string v20 = writeXliff(document, XliffVersion::V2_0);
    EXPECT_NE(v12.find(R"(<source>a<ph id="cp1" ctype="x-cp">0007</ph>z</source>)"), std::string::npos) << v12;
    EXPECT_NE(v20.find(R"(<target><cp hex="0001"/><cp hex="000D"/></target>)"), std::string::npos) << v20;
    // None of these bytes may appear raw anywhere in the file. For the CR this also means that the
    // file's own line ends are plain LF.
    for (const auto& bytes : {v12, v20})
        EXPECT_EQ(bytes.find_first_of(std::string("\x01\x07\r", 3)), std::string::npos);
}

// An identifier or a note lies in an attribute or an element with no place
// for a code point element, so such a unit is left out, and named.
TEST(Xliff, UnitsWhoseIdentifierOrNoteXmlCannotCarryAreLeftOutAndNamed) {
    const Document document{"French",
                            "fr",
                            {unit("BEFORE", "a", "b"), unit("BAD\x01ID", "a", "b"), noted(unit("NOTE", "a", "b"), "x\x02"),
                             outdated(unit("MADE", "a", "b"), "old\x03"), unit("AFTER", "a", "b")}};
    // MADE stays in 1.2, because there its earlier English text goes into a source element, where
    // a code point element can stand.
    EXPECT_EQ(unitsLeftOut(document, XliffVersion::V1_2), (std::vector<std::string>{"BAD\x01ID", "NOTE"}));
    // 2.0 keeps the earlier English text in a note.
    EXPECT_EQ(unitsLeftOut(document, XliffVersion::V2_0), (std::vector<std::string>{"BAD\x01ID", "NOTE", "MADE"}));
    for (const auto version : {XliffVersion::V1_2, XliffVersion::V2_0}) {
        SCOPED_TRACE(nameOf(version));
        const auto read = readXliff(writeXliff(document, version));
        ASSERT_FALSE(read.error);
        std::vector<std::string> identifiers;
        for (const auto& u : read.documents[0].units)
            identifiers.push_back(u.identifier);
        std::vector<std::string> expected{"BEFORE", "AFTER"};
        // MADE goes between the two others, as the units must come back in their written order.
        if (version == XliffVersion::V1_2)
            expected.insert(expected.begin() + 1, "MADE");
        EXPECT_EQ(identifiers, expected);
    }
}

TEST(Xliff, ReadsWhatOtherToolsWrite) {
    // Groups, a namespace prefix, CDATA, inline codes, several notes, a
    // review state with no earlier text, a unit named by its id alone.
    const auto v12 = readXliff(R"(<?xml version="1.0"?>
<x:xliff version="1.2" xmlns:x="urn:oasis:names:tc:xliff:document:1.2">
  <x:file original="strings/de.txt" source-language="en" target-language="de-AT" datatype="plaintext">
    <x:body>
      <x:group id="g">
        <x:group id="h">
          <x:trans-unit id="1" resname="GREETING">
            <x:source>Hello <x:g id="b">you</x:g></x:source>
            <x:target state="needs-review-translation"><![CDATA[Hallo <du>]]></x:target>
            <x:note from="developer">first</x:note>
            <x:note>second</x:note>
          </x:trans-unit>
        </x:group>
      </x:group>
      <x:trans-unit id="BYE"><x:source>Bye</x:source></x:trans-unit>
    </x:body>
  </x:file>
</x:xliff>)");
    ASSERT_FALSE(v12.error) << v12.error->message;
    // The name is taken from the original attribute: strings/de.txt without its folder and
    // extension gives de. The code comes from target-language.
    EXPECT_EQ(v12.documents[0].language, "de");
    EXPECT_EQ(v12.documents[0].languageCode, "de-AT");
    // Outdated, made from an English text nobody knows.
    Unit greeting = outdated(noted(unit("GREETING", "Hello you", "Hallo <du>"), "first\nsecond"), "");
    // GREETING is the resname, which is preferred to the id 1, while BYE has only its id. Units
    // are found at any depth of group, several notes are joined with a line feed, and a unit
    // without a target gets an empty translation.
    expectSameUnits(Document{"", "de-AT", {greeting, unit("BYE", "Bye", "")}}, v12.documents[0]);

    // Segments and ignorables make one text; the first segment's state counts.
    const auto v20 = readXliff(R"(<xliff xmlns="urn:oasis:names:tc:xliff:document:2.0" version="2.0" srcLang="en" trgLang="it">
  <file id="f"><group id="g">
    <unit id="TWO">
      <segment state="final"><source>One.</source><target>Uno.</target></segment>
      <ignorable><source> </source></ignorable>
      <segment state="translated"><source>Two.</source><target>Due.</target></segment>
    </unit>
  </group></file>
</xliff>)");
    ASSERT_FALSE(v20.error) << v20.error->message;
    // The ignorable has no target, so its source stands in for it: "Uno.", " " and "Due." give
    // "Uno. Due.".
    expectSameUnits(Document{"", "it", {accepted(unit("TWO", "One. Two.", "Uno. Due."))}}, v20.documents[0]);
}

TEST(Xliff, MalformedFilesAreRefusedWithTheirLine) {
    const struct {
        const char* name;
        const char* bytes;
        const char* message;
        std::size_t line;
    } cases[] = {
        {"an unclosed element",
         "<xliff version=\"1.2\">\n<file original=\"a.txt\">\n<body>\n<trans-unit id=\"A\">\n</body>",
         "The XLIFF file is not well-formed XML: start-end tags mismatch.", 5},
        {"no XML at all", "MENU_OPEN Open\n", "The XLIFF file is not well-formed XML: no document element found.", 0},
        {"another root", "<?xml version=\"1.0\"?>\n\n<tmx version=\"1.4\"/>",
         "This is no XLIFF file: its root element is <tmx>.", 3},
        {"an unknown version", "<xliff version=\"3.0\">\n</xliff>",
         "XLIFF version \"3.0\" is not one this program reads (1.2 or 2.0).", 1},
        {"a trans-unit without id",
         "<xliff version=\"1.2\">\n<file original=\"a.txt\">\n<body>\n<trans-unit id=\"A\"><source/></trans-unit>\n"
         "<trans-unit>\n<source>x</source></trans-unit></body></file></xliff>",
         "A trans-unit has no id.", 5},
        {"a trans-unit without source",
         "<xliff version=\"1.2\"><file><body>\n\n<trans-unit id=\"ÉCRAN\"><target>x</target></trans-unit>"
         "</body></file></xliff>",
         "The trans-unit ÉCRAN has no source.", 3},
        {"a 2.0 unit without segment",
         "<xliff version=\"2.0\">\n<file id=\"f\">\n<unit id=\"A\">\n<notes/>\n</unit></file></xliff>",
         "The unit A has no segment.", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readXliff(c.bytes);
        // This must stay an ASSERT: the next checks dereference the error.
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->message, c.message);
        EXPECT_EQ(read.error->line, c.line);
        EXPECT_TRUE(read.documents.empty());
    }
}

}  // namespace
}  // namespace torvel::test
