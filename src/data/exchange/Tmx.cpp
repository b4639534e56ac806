/*
 * Turns a list of Documents, one per language, into the text of one TMX memory and back. Writing
 * walks the first document's units by index and takes the unit at the same index from each
 * document, so the lists have to run in parallel. Reading first gathers the tus into records of
 * its own and only then deals them out, so that the documents it returns all have the same number
 * of units in the same order. Languages are matched by their codes on the way in, whatever the
 * case of the letters. The first error found ends a read, and no documents are returned with it.
 */
#include "data/exchange/Tmx.h"

#include <cctype>

#include "data/exchange/XmlText.h"

namespace torvel::data::exchange {

namespace {

constexpr const char* acceptedProp = "x-accepted";
constexpr const char* madeFromProp = "x-made-from";
constexpr const char* languageProp = "x-language";

// The header and the tuvs both take their code from here, which lets a read join a language's
// texts to its file name. A name "Old Norse" without a code gives "x-oldnorse"; a name with no
// character that isalnum takes leaves the bare "x-", two characters long, and becomes "x-unknown".
std::string codeOf(const Document& document) {
    if (!document.languageCode.empty())
        return document.languageCode;
    std::string code = "x-";
    for (const char c : document.language)
        if (std::isalnum(static_cast<unsigned char>(c)))
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code.size() > 2 ? code : "x-unknown";
}

// Null where a document has fewer units than the first one; both callers test for it.
const Unit* unitOf(const Document& document, std::size_t index) {
    return index < document.units.size() ? &document.units[index] : nullptr;
}

// Needs at least one document and an index within the first one's units, which the callers' loops
// see to. One language's note can hold back the tu for all languages. English texts and
// translations are not tested, as they go through appendText, which is told how to write code
// points.
bool writable(const std::vector<Document>& documents, std::size_t index) {
    if (!xml::canHold(documents.front().units[index].identifier))
        return false;
    for (const auto& document : documents) {
        const Unit* unit = unitOf(document, index);
        if (unit && (!xml::canHold(unit->note) || (unit->madeFrom && !xml::canHold(*unit->madeFrom))))
            return false;
    }
    return true;
}

// Returns the prop so that writeHeader can add the language code to it.
pugi::xml_node appendProp(pugi::xml_node parent, const char* type, const std::string& value, int depth) {
    auto prop = xml::appendElement(parent, "prop", depth);
    prop.append_attribute("type") = type;
    prop.text() = value.c_str();
    return prop;
}

// The English tuv carries neither state nor note: those belong to a translation, and readTu
// ignores them on the source language. Props and notes come before the seg, the order TMX asks
// for.
void writeTuv(pugi::xml_node tu, const std::string& code, const Unit& unit, bool english) {
    auto tuv = xml::appendElement(tu, "tuv", 3);
    tuv.append_attribute("xml:lang") = code.c_str();
    if (!english) {
        if (unit.accepted)
            appendProp(tuv, acceptedProp, "yes", 4);
        // Written whenever it is set, even to an empty text: the prop's presence is what marks the
        // translation as outdated when it is read back.
        if (unit.madeFrom)
            appendProp(tuv, madeFromProp, *unit.madeFrom, 4);
        if (!unit.note.empty())
            xml::appendElement(tuv, "note", 4).text() = unit.note.c_str();
    }
    xml::appendText(xml::appendElement(tuv, "seg", 4), english ? unit.english : unit.translation,
                    xml::CodePoints::PhType);
    xml::closeElement(tuv, 3);
}

void writeHeader(pugi::xml_node root, const std::vector<Document>& documents) {
    auto header = xml::appendElement(root, "header", 1);
    header.append_attribute("creationtool") = "Torvel Translator";
    header.append_attribute("creationtoolversion") = "1";
    header.append_attribute("segtype") = "block";
    header.append_attribute("o-tmf") = "Torvel";
    header.append_attribute("adminlang") = "en";
    header.append_attribute("srclang") = "en";
    header.append_attribute("datatype") = "plaintext";
    // These props also keep the order of the documents, and keep a language that has no tuv at
    // all.
    for (const auto& document : documents)
        appendProp(header, languageProp, document.language, 2).append_attribute("xml:lang") =
            codeOf(document).c_str();
    xml::closeElement(header, 1);
}

// A tu's tuv of one language, as read.
struct Variant {
    std::string code;
    Unit unit;  // its translation, state and note
};

struct Tu {
    std::string identifier;
    std::string english;
    std::vector<Variant> variants;
};

struct Reader {
    std::string_view bytes;
    std::optional<ReadError> error;

    // Keeps the first failure only. The line is worked out from the original bytes, so they must
    // outlive the reader.
    void fail(pugi::xml_node where, std::string message) {
        if (!error)
            error = ReadError{std::move(message), xml::lineOf(where, bytes)};
    }
};

// "pt-BR" and "pt-br" are the same language. Sizes are compared first because std::equal takes no
// end for the second range and would run past a shorter one.
bool sameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// TMX 1.4 names a tuv's language xml:lang; 1.1 named it lang.
std::string_view codeOfTuv(pugi::xml_node tuv) {
    const auto lang = tuv.attribute("xml:lang");
    // For an attribute, empty() means absent, not blank: with xml:lang="" the older lang is not
    // consulted, and readTu refuses the tuv.
    return lang.empty() ? tuv.attribute("lang").value() : lang.value();
}

// Returns nothing only after fail has been called; readTmx relies on that when it passes the error
// on. A tu without a tuv in the source language is accepted, its English text left empty.
std::optional<Tu> readTu(Reader& reader, pugi::xml_node tu, std::string_view sourceCode) {
    Tu read;
    const auto tuid = tu.attribute("tuid");
    if (tuid.empty()) {
        reader.fail(tu, "A tu has no tuid, so it names no identifier.");
        return std::nullopt;
    }
    read.identifier = tuid.value();
    for (auto tuv : tu.children()) {
        if (xml::localName(tuv) != "tuv")
            continue;
        const std::string_view code = codeOfTuv(tuv);
        const auto seg = xml::child(tuv, "seg");
        if (code.empty() || !seg) {
            reader.fail(tuv, "The tu " + read.identifier + " has a tuv without " +
                                 (code.empty() ? "a language (xml:lang)." : "a seg."));
            return std::nullopt;
        }
        // Must come before the variant is built, or the source language would become a document of
        // its own.
        if (sameCode(code, sourceCode)) {
            read.english = xml::readText(seg);
            continue;
        }
        Variant variant{std::string(code), {}};
        variant.unit.translation = xml::readText(seg);
        for (auto node : tuv.children()) {
            const std::string_view type = node.attribute("type").value();
            if (xml::localName(node) == "note")
                variant.unit.note += (variant.unit.note.empty() ? "" : "\n") + xml::readText(node);
            else if (xml::localName(node) == "prop" && type == acceptedProp)
                variant.unit.accepted = std::string_view(node.child_value()) == "yes";
            else if (xml::localName(node) == "prop" && type == madeFromProp)
                variant.unit.madeFrom = xml::readText(node);
        }
        read.variants.push_back(std::move(variant));
    }
    return read;
}

// Gives an index rather than a reference, since adding a document may move the others. A new
// document keeps the code as first spelled.
std::size_t documentFor(std::vector<Document>& documents, std::string_view code) {
    for (std::size_t i = 0; i < documents.size(); ++i)
        if (sameCode(documents[i].languageCode, code))
            return i;
    documents.push_back(Document{{}, std::string(code), {}});
    return documents.size() - 1;
}

// Every document gets a unit for every tu, empty where the tu has no tuv of
// its language.
std::vector<Document> documentsOf(std::vector<Document> documents, const std::vector<Tu>& tus) {
    // All documents must exist before the first unit is added. If the first tu has only "fr" and
    // the second adds "de", a "de" document made on the way would miss the first unit, and its
    // rows would be one off from then on.
    for (const auto& tu : tus)
        for (const auto& variant : tu.variants)
            documentFor(documents, variant.code);
    for (auto& document : documents)
        document.units.reserve(tus.size());
    for (const auto& tu : tus) {
        for (auto& document : documents)
            document.units.push_back(Unit{tu.identifier, tu.english, {}, {}, false, false, {}});
        for (const auto& variant : tu.variants) {
            // back() is this tu's unit, just added to every document. Should a tu hold two tuvs of
            // one language, the last one stands.
            Unit& unit = documents[documentFor(documents, variant.code)].units.back();
            unit.translation = variant.unit.translation;
            unit.madeFrom = variant.unit.madeFrom;
            unit.accepted = variant.unit.accepted;
            unit.note = variant.unit.note;
        }
    }
    return documents;
}

}  // namespace

std::string writeTmx(const std::vector<Document>& documents) {
    pugi::xml_document xml;
    auto root = xml.append_child("tmx");
    root.append_attribute("version") = "1.4";
    writeHeader(root, documents);
    auto body = xml::appendElement(root, "body", 1);
    xml::UnitStream units(body, 2);
    xml::closeElement(body, 1);
    xml::closeElement(root, 0);
    std::size_t expected = 0;
    for (const auto& document : documents)
        expected += xml::expectedBytes(document);
    // The frame, closings included, is complete before start receives it; the tus follow one by
    // one through units.
    units.start(xml, expected);
    const std::size_t count = documents.empty() ? 0 : documents.front().units.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!writable(documents, i))
            continue;
        const Unit& reference = documents.front().units[i];
        auto tu = units.unit("tu");
        tu.append_attribute("tuid") = reference.identifier.c_str();
        writeTuv(tu, "en", reference, true);
        for (const auto& document : documents) {
            const Unit* unit = unitOf(document, i);
            if (unit && (!unit->translation.empty() || unit->accepted || unit->madeFrom || !unit->note.empty()))
                writeTuv(tu, codeOf(document), *unit, false);
        }
        xml::closeElement(tu, 2);
    }
    return units.finish();
}

std::vector<std::string> tmxUnitsLeftOut(const std::vector<Document>& documents) {
    std::vector<std::string> identifiers;
    const std::size_t count = documents.empty() ? 0 : documents.front().units.size();
    // The same test and the same count as in writeTmx, so the list names exactly the tus that are
    // skipped there.
    for (std::size_t i = 0; i < count; ++i)
        if (!writable(documents, i))
            identifiers.push_back(documents.front().units[i].identifier);
    return identifiers;
}

ReadResult readTmx(std::string_view bytes) {
    pugi::xml_document xml;
    if (auto error = xml::parse(xml, bytes, "The TMX file"))
        return {{}, std::move(error)};
    const auto root = xml.document_element();
    if (xml::localName(root) != "tmx")
        return {{}, ReadError{"This is no TMX file: its root element is <" + std::string(root.name()) + ">.",
                              xml::lineOf(root, bytes)}};
    const auto header = xml::child(root, "header");
    std::string sourceCode = header.attribute("srclang").value();
    // "*all*" is TMX's way of saying that any language may be the source; English is then taken
    // for it.
    if (sourceCode.empty() || sourceCode == "*all*")
        sourceCode = "en";
    // The languages the header names come first, in its order, with the
    // names of their files.
    std::vector<Document> documents;
    for (auto prop : header.children()) {
        const std::string_view code = prop.attribute("xml:lang").value();
        if (xml::localName(prop) == "prop" && std::string_view(prop.attribute("type").value()) == languageProp &&
            !sameCode(code, sourceCode))
            documents[documentFor(documents, code)].language = xml::readText(prop);
    }
    Reader reader{bytes, std::nullopt};
    std::vector<Tu> tus;
    for (auto tu : xml::child(root, "body").children()) {
        if (xml::localName(tu) != "tu")
            continue;
        auto read = readTu(reader, tu, sourceCode);
        if (!read)
            return {{}, std::move(reader.error)};
        tus.push_back(std::move(*read));
    }
    return {documentsOf(std::move(documents), tus), std::nullopt};
}

}  // namespace torvel::data::exchange
