// Telling a file's format by its name, then by its first bytes.
#include "data/exchange/Formats.h"

#include <gtest/gtest.h>

using namespace torvel::data::exchange;

namespace {

// The extension is compared without regard to case and settles PO, TMX and CSV even for empty
// bytes. For .xlf and .xliff the content still picks the version, and empty content falls back to
// Format::Xliff. "download" has no extension, so its bytes alone decide, past a byte order mark if
// there is one.
TEST(Formats, DetectsByExtensionThenContent) {
    struct Case {
        const char* name;
        const char* bytes;
        std::optional<Format> format;
    };
    const Case cases[] = {
        {"French.po", "", Format::Po},
        {"template.POT", "", Format::Po},
        {"a.tmx", "", Format::Tmx},
        {"a.CSV", "", Format::Csv},
        {"a.xlf", "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\">", Format::Xliff},
        {"a.xliff", "<?xml version='1.0'?><!-- x --><xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" version=\"2.0\">",
         Format::Xliff2},
        {"a.xlf", "", Format::Xliff},
        {"download", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<tmx version=\"1.4\">", Format::Tmx},
        {"download", "<xliff version='2.0'>", Format::Xliff2},
        {"download", "# comment\nmsgid \"\"\nmsgstr \"\"\n", Format::Po},
        {"download", "msgctxt \"A\"\nmsgid \"a\"\n", Format::Po},
        {"download", "identifier,English,translation,state\r\n", Format::Csv},
        {"download", "<html>", std::nullopt},
        {"French.txt", "French.txt - Generated\r\n\r\nA b\r\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Several cases share the name "download", so the trace needs the bytes as well to tell
        // them apart.
        SCOPED_TRACE(std::string(c.name) + " " + c.bytes);
        EXPECT_EQ(detectFormat(c.name, c.bytes), c.format);
    }
}

TEST(Formats, NamesGoBothWays) {
    // A format added to allFormats is checked here without a new line, as its name must lead back
    // to it.
    for (const Format format : allFormats) EXPECT_EQ(formatNamed(formatName(format)), format);
    EXPECT_EQ(formatNamed("xliff2"), Format::Xliff2);
    // Format names are matched by exact case, unlike file extensions.
    EXPECT_EQ(formatNamed("XLIFF"), std::nullopt);
    EXPECT_TRUE(holdsSeveralLanguages(Format::Tmx));
    EXPECT_FALSE(holdsSeveralLanguages(Format::Po));
}

}  // namespace
