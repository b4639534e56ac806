/*
 * Turns texts into XML nodes and back, with pugixml parsing and printing. specialAt decides which
 * characters need an element of their own; appendText splits a text around them and readText joins
 * the pieces again, so the forms one writes must be those isOurCodePoint accepts. Large outputs go
 * through UnitStream: its constructor leaves a marker in the container, start saves the document
 * and cuts it there, each call of unit prints the one before, and finish adds what followed the
 * marker.
 */
#include "data/exchange/XmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace torvel::data::exchange::xml {

namespace {

// The length of the character at `i` that XML cannot carry as it is (a C0
// control but tab and line feed, U+FFFE, U+FFFF), or 0. A carriage return is
// one too: a reader turns it into a line feed.
std::size_t specialAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20)
        return byte == '\t' || byte == '\n' ? 0 : 1;
    // U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8, so two more bytes must follow before
    // they are looked at. The result counts bytes, which lets a caller step over the character.
    if (byte == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF) {
        const auto last = static_cast<unsigned char>(text[i + 2]);
        if (last == 0xBE || last == 0xBF)
            return 3;
    }
    return 0;
}

std::uint32_t codePoint(std::string_view character) {
    if (character.size() == 1)
        return static_cast<unsigned char>(character[0]);
    return 0xFFFE + (static_cast<unsigned char>(character[2]) == 0xBF ? 1 : 0);
}

std::string hex(std::uint32_t value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(value));
    return digits;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "0001" back into its character; a code point that is not hex is kept as
// the text it is, so that nothing read is dropped.
void appendHex(std::string& out, std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so "00G1" fails the end
    // check; an empty string or an overflow sets `error`.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 0x10FFFF) {
        out += digits;
        return;
    }
    appendUtf8(out, value);
}

bool isOurCodePoint(pugi::xml_node element) {
    const auto name = localName(element);
    if (name == "cp")
        return !element.attribute("hex").empty();
    return name == "ph" && (std::string_view(element.attribute("ctype").value()) == "x-cp" ||
                            std::string_view(element.attribute("type").value()) == "x-cp");
}

struct StringWriter : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& target) : out(target) {}
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

std::size_t lineAt(std::string_view bytes, std::ptrdiff_t offset) {
    // pugixml gives -1 for a node without a known offset; 0 then stands for no line.
    if (offset < 0)
        return 0;
    const auto end = bytes.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(bytes.size()));
    return static_cast<std::size_t>(std::count(bytes.begin(), end, '\n')) + 1;
}

}  // namespace

bool canHold(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (specialAt(text, i) != 0)
            return false;
    return true;
}

// Plain text goes out in runs, and plainFrom is where the current one starts. For "a", 0x01, "b"
// it writes "a" when i is 1, then the element for 0001, sets plainFrom to 2, and the tail after
// the loop writes "b". Stepping by bytes works for longer UTF-8 characters, as their continuation
// bytes are 0x80 to 0xBF and match nothing in specialAt.
void appendText(pugi::xml_node element, std::string_view text, CodePoints style) {
    std::size_t plainFrom = 0;
    int placeholders = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = specialAt(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (i > plainFrom)
            element.append_child(pugi::node_pcdata).set_value(text.data() + plainFrom, i - plainFrom);
        const std::string digits = hex(codePoint(text.substr(i, length)));
        switch (style) {
        case CodePoints::Cp:
            element.append_child("cp").append_attribute("hex") = digits.c_str();
            break;
        case CodePoints::PhCtype: {
            auto ph = element.append_child("ph");
            // Numbering starts at cp1 in each call, so ids are distinct within one text.
            ph.append_attribute("id") = ("cp" + std::to_string(++placeholders)).c_str();
            ph.append_attribute("ctype") = "x-cp";
            ph.text() = digits.c_str();
            break;
        }
        case CodePoints::PhType: {
            auto ph = element.append_child("ph");
            ph.append_attribute("type") = "x-cp";
            ph.text() = digits.c_str();
            break;
        }
        }
        i += length;
        plainFrom = i;
    }
    if (plainFrom < text.size())
        element.append_child(pugi::node_pcdata).set_value(text.data() + plainFrom, text.size() - plainFrom);
}

std::string readText(pugi::xml_node element) {
    std::string text;
    // Our code points must be recognised before the general element case, which would read the
    // digits of a ph as text and find nothing in an empty cp.
    for (auto node : element.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        else if (node.type() == pugi::node_element && isOurCodePoint(node))
            appendHex(text, localName(node) == "cp" ? node.attribute("hex").value() : node.child_value());
        else if (node.type() == pugi::node_element)
            text += readText(node);
    }
    return text;
}

std::string_view localName(pugi::xml_node node) {
    std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(pugi::xml_node parent, std::string_view name) {
    for (auto node : parent.children())
        if (node.type() == pugi::node_element && localName(node) == name)
            return node;
    return {};
}

namespace {
// A line break and two spaces per level.
void indent(pugi::xml_node parent, int depth) {
    static constexpr std::string_view spaces = "\n                    ";
    parent.append_child(pugi::node_pcdata).set_value(spaces.data(), std::min<std::size_t>(1 + 2 * depth, spaces.size()));
}
}  // namespace

// The indentation is a text node in `parent` ahead of the new element, so `parent` must be one
// whose own text carries no meaning.
pugi::xml_node appendElement(pugi::xml_node parent, const char* name, int depth) {
    indent(parent, depth);
    return parent.append_child(name);
}

// To be called after the last child, with the parent's own depth: the break then lands right
// before the end tag.
void closeElement(pugi::xml_node parent, int depth) { indent(parent, depth); }

std::string save(const pugi::xml_document& document) {
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    StringWriter writer(bytes);
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    bytes += '\n';
    return bytes;
}

namespace {
// A comment no text can hold as it is written: its "<" would be "&lt;".
constexpr std::string_view unitsMarker = "<!--torvel-units-->";
}  // namespace

// The marker goes to the container's current end, so children that belong before the units must be
// there already. set_value takes the comment without its delimiters: 4 characters are cut in front
// and 3 behind.
UnitStream::UnitStream(pugi::xml_node container, int depth) : depth_(depth) {
    container.append_child(pugi::node_comment).set_value(std::string(unitsMarker.substr(4, unitsMarker.size() - 7)).c_str());
}

// Call it before the first unit: it replaces bytes_, and anything flushed earlier would be lost.
// `document` must be the one that holds the marker.
void UnitStream::start(const pugi::xml_document& document, std::size_t expectedBytes) {
    std::string skeleton = save(document);
    const auto at = skeleton.find(unitsMarker);
    end_ = skeleton.substr(at + unitsMarker.size());
    skeleton.resize(at);
    bytes_ = std::move(skeleton);
    bytes_.reserve(expectedBytes + bytes_.size() + end_.size());
}

// The element lives in scratch_ and must be filled before the next call of unit or finish, which
// prints and removes it.
pugi::xml_node UnitStream::unit(const char* name) {
    flush();
    return appendElement(scratch_, name, depth_);
}

void UnitStream::flush() {
    if (!scratch_.first_child())
        return;
    StringWriter writer(bytes_);
    scratch_.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    scratch_.remove_children();
}

// Moves bytes_ out, so it is to be called once per stream.
std::string UnitStream::finish() {
    flush();
    bytes_ += end_;
    return std::move(bytes_);
}

// Too low a guess costs a reallocation, not text. An identifier of 10 bytes, English of 40 and a
// translation of 50, without note or madeFrom, count 20 + 40 + 100 + 200 = 360, and an eighth more
// makes 405.
std::size_t expectedBytes(const Document& document) {
    std::size_t bytes = 0;
    for (const Unit& unit : document.units)
        bytes += 2 * unit.identifier.size() + unit.english.size() + 2 * unit.translation.size() +
                 (unit.madeFrom ? unit.madeFrom->size() : 0) + unit.note.size() + 200;
    return bytes + bytes / 8;
}

std::optional<ReadError> parse(pugi::xml_document& document, std::string_view bytes, std::string_view format) {
    // parse_wconv_attribute is left out, as it would turn line feeds and tabs in attributes into
    // spaces. parse_eol makes CR LF one line feed.
    constexpr unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata;
    const auto result = document.load_buffer(bytes.data(), bytes.size(), flags, pugi::encoding_auto);
    if (result)
        return std::nullopt;
    std::string description = result.description();
    if (!description.empty())
        description[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(description[0])));
    // Without any element, no line is to blame.
    const bool nowhere = result.status == pugi::status_no_document_element;
    return ReadError{std::string(format) + " is not well-formed XML: " + description + ".",
                     nowhere ? 0 : lineAt(bytes, result.offset)};
}

// A null node has no offset and gives 0.
std::size_t lineOf(pugi::xml_node node, std::string_view bytes) { return lineAt(bytes, node.offset_debug()); }

}  // namespace torvel::data::exchange::xml
