// The exchange formats by name, how a file's format is told, and the one
// place that hands a document to its format's writer or bytes to its
// reader.
#pragma once

#include "data/exchange/Document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data::exchange {

enum class Format {
    Po,      // gettext
    Xliff,   // XLIFF 1.2
    Xliff2,  // XLIFF 2.0
    Tmx,     // TMX 1.4b
    Csv,     // RFC 4180, UTF-8, a header row
};

inline constexpr Format allFormats[] = {Format::Po, Format::Xliff, Format::Xliff2, Format::Tmx, Format::Csv};

// "po", "xliff", "xliff2", "tmx", "csv": as `torvel export --to` takes them.
std::string_view formatName(Format format);
std::optional<Format> formatNamed(std::string_view name);
// ".po", ".xlf", ".xlf", ".tmx", ".csv"
std::string_view fileExtension(Format format);
// Whether one file may hold several languages (TMX): the others hold one.
bool holdsSeveralLanguages(Format format);

// A file's format by its name's extension (".po", ".pot", ".xlf",
// ".xliff", ".tmx", ".csv", in any letter case), else by its first bytes:
// an XML root element (<xliff version="1.2"> or "2.0", <tmx>), a PO's
// msgid or msgctxt, a CSV header row. None when neither tells.
std::optional<Format> detectFormat(std::string_view fileName, std::string_view bytes);

// Every document shares the reference's identifiers and English texts. A
// format of one language writes the first document alone.
std::string writeDocuments(Format format, const std::vector<Document>& documents);
std::string writeDocument(Format format, const Document& document);
// XLIFF of either version is read as the file's root element says.
ReadResult readDocuments(Format format, std::string_view bytes);

}  // namespace torvel::data::exchange
