// What the XML formats (XLIFF, TMX) share: texts that XML 1.0 cannot carry as
// they are, a document built with its own indentation, and a parse whose
// errors name a line. Internal to the exchange room.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/exchange/Document.h"

namespace torvel::data::exchange::xml {

// Whether XML 1.0 can carry `text` as character data or an attribute: no C0
// control but tab and line feed (not even as "&#1;"), neither U+FFFE nor
// U+FFFF, and no carriage return, which a reader turns into a line feed.
// Attributes and notes have no other way to say such a character, so a unit
// whose identifier or note holds one is left out.
bool canHold(std::string_view text);

// How a segment's text writes a character that XML cannot carry (or a
// carriage return, which a reader would turn into a line feed): XLIFF 2.0 has
// its own element, <cp hex="0001"/>; XLIFF 1.2 and TMX a placeholder of our
// type holding the code point, <ph id="1" ctype="x-cp">0001</ph> and
// <ph type="x-cp">0001</ph>. Nothing is lost, and readers see a placeholder.
enum class CodePoints { Cp, PhCtype, PhType };

// Appends `text` to `element` as character data, with the characters above
// written as `style` says.
void appendText(pugi::xml_node element, std::string_view text, CodePoints style);

// The text of a source, target or seg: its character data and that of every
// inline element within (<g>, <mrk>, <ph>'s native code), with our code point
// elements turned back into their characters.
std::string readText(pugi::xml_node element);

// The element's name without a namespace prefix: "xlf:unit" is "unit".
std::string_view localName(pugi::xml_node node);
pugi::xml_node child(pugi::xml_node parent, std::string_view name);

// Appends an element on a line of its own, indented by `depth`; closeElement
// puts the parent's end tag on a line of its own. The document is saved raw,
// so no indentation but this ever reaches the texts of mixed content.
pugi::xml_node appendElement(pugi::xml_node parent, const char* name, int depth);
void closeElement(pugi::xml_node parent, int depth);

// The document as UTF-8 bytes with an XML declaration.
std::string save(const pugi::xml_document& document);

// The units of a file, written one at a time: each is built as an element,
// printed and dropped before the next, so that a file of a million units
// never holds them all as nodes (which costs gigabytes and seconds). The
// rest of the document is built whole, and the units take the place of a
// marker left in their container.
class UnitStream {
public:
    // The units go in `container`, each on a line of its own at `depth`.
    UnitStream(pugi::xml_node container, int depth);
    // Once the rest of `document` is built: the bytes before the units are
    // written, with room for about `expectedBytes` in all.
    void start(const pugi::xml_document& document, std::size_t expectedBytes);
    // The element of the next unit; the one before it is printed now.
    pugi::xml_node unit(const char* name);
    // The whole document with its units, as save() gives it.
    std::string finish();

private:
    void flush();

    pugi::xml_document scratch_;
    std::string bytes_;
    std::string end_;  // what follows the units
    int depth_;
};

// About what a unit's texts take in a file, for UnitStream::start.
std::size_t expectedBytes(const Document& document);

// Parses `bytes` with everything a text needs (whitespace-only text kept,
// attributes as written). A failure is said with its line.
std::optional<ReadError> parse(pugi::xml_document& document, std::string_view bytes,
                               std::string_view format);

// The 1-based line of an element of a document parsed from `bytes`.
std::size_t lineOf(pugi::xml_node node, std::string_view bytes);

}  // namespace torvel::data::exchange::xml
