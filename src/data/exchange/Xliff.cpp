/*
 * Writes one Document as XLIFF 1.2 or 2.0 and reads either back. The two versions have writers and
 * unit readers of their own, because they keep a unit's state and its earlier English text in
 * different places. A read picks the version from the root element, then walks the files and their
 * nested groups, adding each finished unit to the one Document its Reader holds. The first error
 * stops the walk at every level, and the units read so far are dropped.
 */
#include "data/exchange/Xliff.h"

#include <cctype>
#include <unordered_set>

#include "data/exchange/XmlText.h"

namespace torvel::data::exchange {

namespace {

constexpr const char* madeFromCategory = "made-from";
constexpr const char* previousVersion = "previous-version";

// "French" is written as the file's original, "French.txt", and read back
// (from "po/French.txt" too); an original of another kind names no language.
std::string originalOf(const Document& document) { return document.language + ".txt"; }

std::string languageOf(std::string_view original) {
    constexpr std::string_view suffix = ".txt";
    if (const auto slash = original.rfind('/'); slash != std::string_view::npos)
        original.remove_prefix(slash + 1);
    // The length is tested first because the subtraction is unsigned: for a name shorter than the
    // suffix it would wrap round and substr would throw.
    if (original.size() >= suffix.size() && original.substr(original.size() - suffix.size()) == suffix)
        return std::string(original.substr(0, original.size() - suffix.size()));
    return {};
}

// XLIFF 2.0 ids are NMTOKENs: an identifier that is not one is given an id
// with "_" for what it may not hold (its name keeps it exactly).
std::string asNameToken(std::string_view identifier) {
    // "MSG SAVE/1" becomes "MSG_SAVE_1". Bytes from 0x80 up are kept, so that UTF-8 sequences stay
    // whole. Different identifiers can end up as one token, "A B" and "A/B" both as "A_B", which
    // is why the result still goes through UniqueIds.
    std::string token;
    for (const char c : identifier) {
        const auto byte = static_cast<unsigned char>(c);
        const bool allowed = std::isalnum(byte) || c == '.' || c == '-' || c == '_' || c == ':' || byte >= 0x80;
        token += allowed ? c : '_';
    }
    return token.empty() ? "_" : token;
}

// Ids are unique in a file, while the reference may name one identifier on
// several rows: the second is "ID#2" (its resname or name keeps "ID").
class UniqueIds {
public:
    explicit UniqueIds(std::size_t count) { used_.reserve(count); }
    // Ids must be taken in the order of the units, for the first to ask keeps the plain one.
    std::string take(std::string id) {
        if (used_.insert(id).second)
            return id;
        // A candidate may itself be taken by a real identifier, hence the loop: "A#2", "A", "A"
        // come out as "A#2", "A", "A#3".
        for (int n = 2;; ++n) {
            std::string candidate = id + "#" + std::to_string(n);
            if (used_.insert(candidate).second)
                return candidate;
        }
    }

private:
    std::unordered_set<std::string> used_;
};

// Identifiers and notes are set as plain attributes and text, so they must hold nothing XML cannot
// carry. The earlier English text is tested for 2.0 only, where it is a plain note; 1.2 puts it in
// a source element through appendText, as the unit's own texts are.
bool writable(const Unit& unit, XliffVersion version) {
    if (!xml::canHold(unit.identifier) || !xml::canHold(unit.note))
        return false;
    return version == XliffVersion::V1_2 || !unit.madeFrom || xml::canHold(*unit.madeFrom);
}

// Acceptance wins over outdatedness, as in 2.0, so that both survive: the
// earlier English text has an element of its own.
const char* state12(const Unit& unit) {
    if (unit.accepted)
        return "final";
    // What counts is that madeFrom is set, not that it has text: an outdated unit whose earlier
    // English is unknown still gets this state, and readTransUnit turns it back into an empty
    // madeFrom.
    if (unit.madeFrom)
        return "needs-review-translation";
    return unit.translation.empty() ? "needs-translation" : "translated";
}

// No state here stands for outdated: such a unit is "translated", and only its made-from note
// tells. It is so even without a translation, which makes writeUnit20 write an empty target.
const char* state20(const Unit& unit) {
    if (unit.accepted)
        return "final";
    return unit.translation.empty() && !unit.madeFrom ? "initial" : "translated";
}

void writeUnit12(xml::UnitStream& units, const Unit& unit, UniqueIds& ids) {
    auto transUnit = units.unit("trans-unit");
    // The id may carry a "#2"; resname has the exact identifier, and the reader prefers it.
    transUnit.append_attribute("id") = ids.take(unit.identifier).c_str();
    transUnit.append_attribute("resname") = unit.identifier.c_str();
    transUnit.append_attribute("xml:space") = "preserve";
    // Other tools take a translation that is not approved for a fuzzy one.
    if (unit.accepted || (!unit.translation.empty() && !unit.madeFrom))
        transUnit.append_attribute("approved") = "yes";
    xml::appendText(xml::appendElement(transUnit, "source", 4), unit.english, xml::CodePoints::PhCtype);
    // Written even when the translation is empty, since the unit's state is an attribute of the
    // target.
    auto target = xml::appendElement(transUnit, "target", 4);
    target.append_attribute("state") = state12(unit);
    xml::appendText(target, unit.translation, xml::CodePoints::PhCtype);
    if (!unit.note.empty())
        xml::appendElement(transUnit, "note", 4).text() = unit.note.c_str();
    if (unit.madeFrom) {
        auto alternative = xml::appendElement(transUnit, "alt-trans", 4);
        alternative.append_attribute("alttranstype") = previousVersion;
        xml::appendText(xml::appendElement(alternative, "source", 5), *unit.madeFrom, xml::CodePoints::PhCtype);
        // The current translation is repeated here because it is the one that was made from the
        // earlier English. A read takes only the source of this element.
        xml::appendText(xml::appendElement(alternative, "target", 5), unit.translation, xml::CodePoints::PhCtype);
        xml::closeElement(alternative, 4);
    }
    xml::closeElement(transUnit, 3);
}

std::string write12(const Document& document) {
    pugi::xml_document xml;
    auto root = xml.append_child("xliff");
    root.append_attribute("version") = "1.2";
    root.append_attribute("xmlns") = "urn:oasis:names:tc:xliff:document:1.2";
    auto file = xml::appendElement(root, "file", 1);
    file.append_attribute("original") = originalOf(document).c_str();
    file.append_attribute("source-language") = "en";
    // Left out when there is no code; a read then gives an empty languageCode again.
    if (!document.languageCode.empty())
        file.append_attribute("target-language") = document.languageCode.c_str();
    file.append_attribute("datatype") = "plaintext";
    auto body = xml::appendElement(file, "body", 2);
    xml::UnitStream units(body, 3);
    xml::closeElement(body, 2);
    xml::closeElement(file, 1);
    xml::closeElement(root, 0);
    // Comes after the closings above: start is handed the whole frame, and the units are added
    // through the stream from here on.
    units.start(xml, xml::expectedBytes(document));
    // One set for the whole file, as ids may not repeat within it. Units that are left out take no
    // id.
    UniqueIds ids(document.units.size());
    for (const auto& unit : document.units)
        if (writable(unit, XliffVersion::V1_2))
            writeUnit12(units, unit, ids);
    return units.finish();
}

void writeUnit20(xml::UnitStream& units, const Unit& unit, UniqueIds& ids) {
    auto element = units.unit("unit");
    element.append_attribute("id") = ids.take(asNameToken(unit.identifier)).c_str();
    element.append_attribute("name") = unit.identifier.c_str();
    element.append_attribute("xml:space") = "preserve";
    // The notes element has to come before the segment, and may not be empty, so it is made only
    // when there is something to put in it.
    if (unit.madeFrom || !unit.note.empty()) {
        auto notes = xml::appendElement(element, "notes", 3);
        if (unit.madeFrom) {
            auto note = xml::appendElement(notes, "note", 4);
            // The category is what sets this note apart from the translator's own on reading;
            // without it the earlier English would end up in the unit's note.
            note.append_attribute("category") = madeFromCategory;
            note.append_attribute("appliesTo") = "source";
            note.text() = unit.madeFrom->c_str();
        }
        if (!unit.note.empty())
            xml::appendElement(notes, "note", 4).text() = unit.note.c_str();
        xml::closeElement(notes, 3);
    }
    auto segment = xml::appendElement(element, "segment", 3);
    const char* state = state20(unit);
    segment.append_attribute("state") = state;
    xml::appendText(xml::appendElement(segment, "source", 4), unit.english, xml::CodePoints::Cp);
    // An initial segment may go without a target, and one without a
    // translation does; every other state needs one, if only an empty one.
    if (!unit.translation.empty() || std::string_view(state) != "initial")
        xml::appendText(xml::appendElement(segment, "target", 4), unit.translation, xml::CodePoints::Cp);
    xml::closeElement(segment, 3);
    xml::closeElement(element, 2);
}

// Unlike in 1.2, the units lie directly in the file element, with no body around them, so they are
// one level less deep.
std::string write20(const Document& document) {
    pugi::xml_document xml;
    auto root = xml.append_child("xliff");
    root.append_attribute("xmlns") = "urn:oasis:names:tc:xliff:document:2.0";
    root.append_attribute("version") = "2.0";
    root.append_attribute("srcLang") = "en";
    // trgLang is needed once a target is written; "und" says the language
    // has no known code.
    root.append_attribute("trgLang") = document.languageCode.empty() ? "und" : document.languageCode.c_str();
    auto file = xml::appendElement(root, "file", 1);
    file.append_attribute("id") = "f1";
    file.append_attribute("original") = originalOf(document).c_str();
    xml::UnitStream units(file, 2);
    xml::closeElement(file, 1);
    xml::closeElement(root, 0);
    units.start(xml, xml::expectedBytes(document));
    UniqueIds ids(document.units.size());
    for (const auto& unit : document.units)
        if (writable(unit, XliffVersion::V2_0))
            writeUnit20(units, unit, ids);
    return units.finish();
}

// What a read works with: the bytes, for the lines its errors name.
struct Reader {
    std::string_view bytes;
    Document document;
    std::optional<ReadError> error;

    // Only the first failure is kept, so a later one cannot replace the message and line of the
    // cause.
    void fail(pugi::xml_node where, std::string message) {
        if (!error)
            error = ReadError{std::move(message), xml::lineOf(where, bytes)};
    }
};

// Notes are joined by a line break, "a" and "b" giving "a\nb"; as long as nothing has been
// gathered, no break is put in front.
void appendNote(std::string& notes, std::string_view note) {
    if (!notes.empty())
        notes += '\n';
    notes += note;
}

// The unit joins the document only in the last step, so a failure on the way leaves no half-read
// unit behind.
void readTransUnit(Reader& reader, pugi::xml_node transUnit) {
    Unit unit;
    const auto id = transUnit.attribute("id");
    const auto resname = transUnit.attribute("resname");
    // empty() is true for a missing attribute, not for a blank one: id="" passes.
    if (id.empty() && resname.empty())
        return reader.fail(transUnit, "A trans-unit has no id.");
    // resname comes first because the id may have been changed to make it unique; the id serves
    // for files that have no resname.
    unit.identifier = resname.empty() ? id.value() : resname.value();
    const auto source = xml::child(transUnit, "source");
    if (!source)
        return reader.fail(transUnit, "The trans-unit " + unit.identifier + " has no source.");
    unit.english = xml::readText(source);
    std::string_view state;
    if (const auto target = xml::child(transUnit, "target")) {
        unit.translation = xml::readText(target);
        state = target.attribute("state").value();
    }
    // The approved attribute is not consulted: writeUnit12 also sets it on ordinary translations
    // that are up to date, so reading it would turn all of those into accepted ones.
    unit.accepted = state == "final";
    // Only direct children are looked at, so a note inside an alt-trans is not taken for the
    // unit's. Of the alternatives, those of another type are passed over, and the first previous
    // version wins.
    for (auto node : transUnit.children()) {
        if (xml::localName(node) == "note")
            appendNote(unit.note, xml::readText(node));
        else if (xml::localName(node) == "alt-trans" &&
                 std::string_view(node.attribute("alttranstype").value()) == previousVersion && !unit.madeFrom)
            unit.madeFrom = xml::readText(xml::child(node, "source"));
    }
    // A translation to review that does not say what it was made from is
    // outdated all the same, made from an English text nobody knows.
    if (state.starts_with("needs-review") && !unit.madeFrom)
        unit.madeFrom = std::string();
    reader.document.units.push_back(std::move(unit));
}

// Trans-units lie in the body or in groups within it, nested at will.
void readGroup12(Reader& reader, pugi::xml_node group) {
    for (auto node : group.children()) {
        // Tested before each node, so that an error deep in nested groups ends the loops of all
        // the groups around it too.
        if (reader.error)
            return;
        const auto name = xml::localName(node);
        if (name == "trans-unit")
            readTransUnit(reader, node);
        else if (name == "group")
            readGroup12(reader, node);
    }
}

// A unit may be cut into several segments with ignorables between them; their texts are joined in
// document order into one. "Hello." and "Bye." with an ignorable " " between them give the English
// "Hello. Bye.".
void readUnit20(Reader& reader, pugi::xml_node element) {
    Unit unit;
    const auto id = element.attribute("id");
    const auto name = element.attribute("name");
    if (id.empty() && name.empty())
        return reader.fail(element, "A unit has no id.");
    unit.identifier = name.empty() ? id.value() : name.value();
    bool segmentSeen = false;
    for (auto node : element.children()) {
        const auto kind = xml::localName(node);
        if (kind == "notes") {
            for (auto note : node.children()) {
                if (xml::localName(note) != "note")
                    continue;
                // Only the first made-from note is the earlier English; a further one is kept as
                // an ordinary note rather than lost.
                if (std::string_view(note.attribute("category").value()) == madeFromCategory && !unit.madeFrom)
                    unit.madeFrom = xml::readText(note);
                else
                    appendNote(unit.note, xml::readText(note));
            }
        } else if (kind == "segment" || kind == "ignorable") {
            const auto source = xml::child(node, "source");
            if (!source)
                return reader.fail(node, "The unit " + unit.identifier + " has a " + std::string(kind) +
                                             " without a source.");
            unit.english += xml::readText(source);
            // An ignorable's text is the same in both languages.
            const auto target = xml::child(node, "target");
            // An ignorable without a target lends its source: the " " between "Salut." and "Ciao."
            // is kept, and the translation reads "Salut. Ciao.".
            unit.translation += xml::readText(target ? target : kind == "ignorable" ? source : target);
            // The first segment's state speaks for the whole unit. This has to run before
            // segmentSeen is updated below, or no segment would count as the first. A leading
            // ignorable does not use up the turn.
            if (kind == "segment" && !segmentSeen)
                unit.accepted = std::string_view(node.attribute("state").value()) == "final";
            segmentSeen = segmentSeen || kind == "segment";
        }
    }
    // A unit of nothing but ignorables is refused as well.
    if (!segmentSeen)
        return reader.fail(element, "The unit " + unit.identifier + " has no segment.");
    reader.document.units.push_back(std::move(unit));
}

void readGroup20(Reader& reader, pugi::xml_node group) {
    for (auto node : group.children()) {
        if (reader.error)
            return;
        const auto name = xml::localName(node);
        if (name == "unit")
            readUnit20(reader, node);
        else if (name == "group")
            readGroup20(reader, node);
    }
}

// Every file of a document goes into one: its language is the first file's.
void readFiles(Reader& reader, pugi::xml_node root, bool version2) {
    bool first = true;
    for (auto file : root.children()) {
        if (xml::localName(file) != "file")
            continue;
        if (first) {
            reader.document.language = languageOf(file.attribute("original").value());
            if (!version2)
                reader.document.languageCode = file.attribute("target-language").value();
            first = false;
        }
        if (version2)
            readGroup20(reader, file);
        else if (const auto body = xml::child(file, "body"))
            readGroup12(reader, body);
        if (reader.error)
            return;
    }
}

}  // namespace

std::string writeXliff(const Document& document, XliffVersion version) {
    return version == XliffVersion::V1_2 ? write12(document) : write20(document);
}

std::vector<std::string> unitsLeftOut(const Document& document, XliffVersion version) {
    std::vector<std::string> identifiers;
    // The same test as the writers use, so the list matches what they skip for that version. An
    // identifier on several rows can appear more than once.
    for (const auto& unit : document.units)
        if (!writable(unit, version))
            identifiers.push_back(unit.identifier);
    return identifiers;
}

ReadResult readXliff(std::string_view bytes) {
    pugi::xml_document xml;
    if (auto error = xml::parse(xml, bytes, "The XLIFF file"))
        return {{}, std::move(error)};
    const auto root = xml.document_element();
    if (xml::localName(root) != "xliff")
        return {{}, ReadError{"This is no XLIFF file: its root element is <" + std::string(root.name()) + ">.",
                              xml::lineOf(root, bytes)}};
    const std::string_view version = root.attribute("version").value();
    const std::string_view space = root.attribute("xmlns").value();
    // The version attribute decides when it is there; the namespace is asked only when it is
    // missing or blank. Any 1.x is read as 1.2 is, and any 2.x as 2.0: "1.1" passes here, while
    // "3.0" fits neither and is refused whatever its namespace.
    const bool version1 = version.starts_with("1.") || (version.empty() && space.find(":document:1.") != space.npos);
    const bool version2 = version.starts_with("2.") || (version.empty() && space.find(":document:2.") != space.npos);
    if (!version1 && !version2)
        return {{}, ReadError{"XLIFF version \"" + std::string(version) + "\" is not one this program reads (1.2 or 2.0).",
                              xml::lineOf(root, bytes)}};
    Reader reader{bytes, {}, {}};
    if (version2) {
        const std::string_view code = root.attribute("trgLang").value();
        // Undoes what write20 does for a language without a code: "und" becomes an empty code
        // again.
        reader.document.languageCode = code == "und" ? "" : std::string(code);
    }
    readFiles(reader, root, version2);
    if (reader.error)
        return {{}, std::move(reader.error)};
    return {{std::move(reader.document)}, std::nullopt};
}

}  // namespace torvel::data::exchange
