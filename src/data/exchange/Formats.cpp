/*
 * Ties each Format to its name, extension, writer and reader. detectFormat goes by the file's name
 * first and looks at the content when the name does not settle it. writeDocument and readDocuments
 * then hand over to the format's own functions, while writeDocuments first settles how many
 * documents the file takes. A new format needs a row in facts, a case in both switches and its
 * signs in the detection.
 */
#include "data/exchange/Formats.h"

#include "data/exchange/Csv.h"
#include "data/exchange/Po.h"
#include "data/exchange/Tmx.h"
#include "data/exchange/Xliff.h"

#include <algorithm>
#include <array>

namespace torvel::data::exchange {

namespace {

struct FormatFacts {
    Format format;
    std::string_view name;
    std::string_view extension;
};

// formatName and fileExtension use the row they find without checking that there is one, so each
// Format must have a row here. Two rows share ".xlf", so an extension alone does not lead back to
// one format.
constexpr std::array<FormatFacts, 5> facts{{
    {Format::Po, "po", ".po"},
    {Format::Xliff, "xliff", ".xlf"},
    {Format::Xliff2, "xliff2", ".xlf"},
    {Format::Tmx, "tmx", ".tmx"},
    {Format::Csv, "csv", ".csv"},
}};

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool endsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

// The XML root element's name and its version attribute, from the first
// kilobytes: enough to tell the formats apart, not a parse.
std::optional<Format> xmlFormat(std::string_view head) {
    // Declarations and comments, which open with "<?" or "<!", are stepped over, and the first
    // other tag decides. For an XML declaration followed by <xliff version="2.0"> the answer is
    // Xliff2.
    std::size_t at = 0;
    while ((at = head.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = head.substr(at + 1);
        if (rest.starts_with("?") || rest.starts_with("!")) {
            ++at;
            continue;
        }
        // When the sample ends before the '>', the tag is searched as far as it goes.
        const std::string_view tag = rest.substr(0, rest.find('>'));
        if (tag.starts_with("tmx")) return Format::Tmx;
        if (!tag.starts_with("xliff")) return std::nullopt;
        // The match stops after the 2, so any 2.x version counts as Xliff2; another version, or
        // none, counts as Xliff.
        const bool two = tag.find("version=\"2") != std::string_view::npos ||
                         tag.find("version='2") != std::string_view::npos;
        return two ? Format::Xliff2 : Format::Xliff;
    }
    return std::nullopt;
}

std::optional<Format> contentFormat(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // However large the file is, only these first bytes are searched.
    const std::string_view head = bytes.substr(0, 4096);
    const std::size_t first = head.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    if (head[first] == '<') return xmlFormat(head.substr(first));
    // The comparison is exact and at the very start, which is how writeCsv begins its header row.
    if (head.starts_with("identifier,")) return Format::Csv;
    // The line break in front keeps the keyword to the start of a line, so the same word inside a
    // text does not count. A keyword on the very first line has no break before it and gets its
    // own test below.
    for (std::string_view keyword : {"\nmsgid ", "\nmsgctxt ", "\nmsgstr "})
        if (head.find(keyword) != std::string_view::npos) return Format::Po;
    if (head.substr(first).starts_with("msgid ") || head.substr(first).starts_with("msgctxt ")) return Format::Po;
    return std::nullopt;
}

}  // namespace

std::string_view formatName(Format format) {
    return std::find_if(facts.begin(), facts.end(), [&](const FormatFacts& f) { return f.format == format; })->name;
}

std::optional<Format> formatNamed(std::string_view name) {
    // Names match exactly, so "PO" finds nothing.
    const auto found = std::find_if(facts.begin(), facts.end(), [&](const FormatFacts& f) { return f.name == name; });
    if (found == facts.end()) return std::nullopt;
    return found->format;
}

std::string_view fileExtension(Format format) {
    return std::find_if(facts.begin(), facts.end(), [&](const FormatFacts& f) { return f.format == format; })
        ->extension;
}

bool holdsSeveralLanguages(Format format) { return format == Format::Tmx; }

// The extension tells all but the XLIFF version, which the content tells.
std::optional<Format> detectFormat(std::string_view fileName, std::string_view bytes) {
    const std::string name = lowered(fileName);
    if (endsWith(name, ".po") || endsWith(name, ".pot")) return Format::Po;
    if (endsWith(name, ".tmx")) return Format::Tmx;
    if (endsWith(name, ".csv")) return Format::Csv;
    if (endsWith(name, ".xlf") || endsWith(name, ".xliff")) {
        // The content is asked only to tell the two versions apart: whatever else it answers, even
        // nothing, the extension holds and the file is taken for Xliff.
        const std::optional<Format> xml = contentFormat(bytes);
        return xml == Format::Xliff2 ? Format::Xliff2 : Format::Xliff;
    }
    return contentFormat(bytes);
}

std::string writeDocuments(Format format, const std::vector<Document>& documents) {
    if (format == Format::Tmx) return writeTmx(documents);
    // front() needs a document, so an empty list is written as an empty Document; for CSV that
    // gives the header row alone.
    if (documents.empty()) return writeDocument(format, Document{});
    return writeDocument(format, documents.front());
}

std::string writeDocument(Format format, const Document& document) {
    switch (format) {
    case Format::Po: return writePo(document);
    case Format::Xliff: return writeXliff(document, XliffVersion::V1_2);
    case Format::Xliff2: return writeXliff(document, XliffVersion::V2_0);
    case Format::Tmx: return writeTmx({document});
    case Format::Csv: return writeCsv(document);
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    return {};
}

ReadResult readDocuments(Format format, std::string_view bytes) {
    switch (format) {
    case Format::Po: return readPo(bytes);
    case Format::Xliff:
    case Format::Xliff2: return readXliff(bytes);
    case Format::Tmx: return readTmx(bytes);
    case Format::Csv: return readCsv(bytes);
    }
    return {};
}

}  // namespace torvel::data::exchange
