/*
 * Turns a Document into CSV text and back. writeCsv quotes every field and works out the state
 * column from the unit. readCsv maps the header's names to positions, then pulls one record at a
 * time from a RecordReader, which keeps its place and line count between calls. The first error
 * ends the reading, and the result then holds no documents.
 */
#include "data/exchange/Csv.h"

#include <array>
#include <optional>

namespace torvel::data::exchange {

namespace {

// The names must equal those in columnNames once lowered, or readCsv would not find the columns
// again.
constexpr std::string_view headerRow = "identifier,English,translation,state,made from\r\n";

// Inside quotes only the quote itself needs care, and it is doubled: a"b is written as "a""b".
// Commas and line breaks go in as they are.
void appendField(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

// The order of the tests decides: an empty translation is missing whatever else is set, and an
// outdated one is never reported as accepted.
std::string_view stateOf(const Unit& unit) {
    if (unit.translation.empty()) return "missing";
    if (unit.madeFrom) return "outdated";
    if (unit.accepted) return "accepted";
    return "translated";
}

// Splits RFC 4180 records, counting lines for messages: a quoted field may
// hold line breaks, commas and doubled quotes; a record ends at CR LF (or a
// lone LF or CR, as spreadsheets on other systems write).
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    // Asked before next, this is the line on which the coming record starts.
    std::size_t line() const { return line_; }

    // The next record's fields; an error names what is wrong.
    std::optional<std::vector<std::string>> next(std::optional<ReadError>& error) {
        // Begins with one empty field, so an empty line comes back as a single empty field, which
        // readCsv skips.
        std::vector<std::string> fields(1);
        // An unclosed quote runs to the end of the bytes and takes line_ along, so the error names
        // the line where the record began.
        const std::size_t startLine = line_;
        for (;;) {
            // The end of the bytes closes the last record when no line break does.
            if (atEnd()) return fields;
            const char c = bytes_[at_];
            if (c == '"' && fields.back().empty() && !quotedBefore_) {
                if (!readQuoted(fields.back())) {
                    error = ReadError{"a quoted field that starts here has no closing quote", startLine};
                    return std::nullopt;
                }
                quotedBefore_ = true;
                if (!atEnd() && bytes_[at_] != ',' && bytes_[at_] != '\r' && bytes_[at_] != '\n') {
                    error = ReadError{"a quoted field is followed by text before the next comma", line_};
                    return std::nullopt;
                }
                // The comma or line break after the closing quote is not consumed yet; the next
                // turn takes it and ends the field or the record.
                continue;
            }
            ++at_;
            if (c == ',') {
                fields.emplace_back();
                quotedBefore_ = false;
            } else if (c == '\r' || c == '\n') {
                // CR LF is one break: a leftover LF would count a second line and yield an empty
                // record.
                if (c == '\r' && !atEnd() && bytes_[at_] == '\n') ++at_;
                ++line_;
                quotedBefore_ = false;
                return fields;
            } else if (c == '"') {
                error = ReadError{"a quote inside a field that is not quoted", line_};
                return std::nullopt;
            } else {
                fields.back().push_back(c);
            }
        }
    }

private:
    // From the opening quote to past the closing one.
    bool readQuoted(std::string& field) {
        // Steps over the opening quote, where at_ stands on entry. A doubled quote gives one quote
        // and reading goes on; a single one ends the field, so "a""b" yields a"b.
        ++at_;
        while (at_ < bytes_.size()) {
            const char c = bytes_[at_++];
            if (c == '"') {
                if (at_ < bytes_.size() && bytes_[at_] == '"') {
                    field.push_back('"');
                    ++at_;
                    continue;
                }
                return true;
            }
            // A CR counts only when no LF follows, because that LF counts for the pair. The break
            // itself is kept in the field unchanged.
            if (c == '\n' || (c == '\r' && (at_ >= bytes_.size() || bytes_[at_] != '\n'))) ++line_;
            field.push_back(c);
        }
        return false;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    bool quotedBefore_ = false;
};

// The enumerators index both columnNames and the positions found in readCsv, so the names must
// stand in this same order and columnCount must stay last.
enum Column { Identifier, English, Translation, State, MadeFrom, Note, columnCount };
constexpr std::array<std::string_view, columnCount> columnNames{"identifier", "english", "translation",
                                                                "state", "made from", "note"};

// Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters whole.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string writeCsv(const Document& document) {
    std::string out(headerRow);
    for (const Unit& unit : document.units) {
        appendField(out, unit.identifier);
        out.push_back(',');
        appendField(out, unit.english);
        out.push_back(',');
        appendField(out, unit.translation);
        out.push_back(',');
        appendField(out, stateOf(unit));
        out.push_back(',');
        appendField(out, unit.madeFrom ? std::string_view(*unit.madeFrom) : std::string_view());
        out.append("\r\n");
    }
    return out;
}

ReadResult readCsv(std::string_view bytes) {
    ReadResult result;
    // Left in place, a byte order mark would become part of the first column's name, and
    // "identifier" would not match.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    RecordReader reader(bytes);
    std::optional<ReadError> error;
    const auto header = reader.next(error);
    if (!header) return {{}, error};
    std::array<std::optional<std::size_t>, columnCount> where;
    // The first column of a given name wins. Unknown columns are passed over here but still count
    // towards the width that each row must have.
    for (std::size_t i = 0; i < header->size(); ++i)
        for (std::size_t column = 0; column < columnCount; ++column)
            if (lowered((*header)[i]) == columnNames[column] && !where[column]) where[column] = i;
    if (!where[Identifier] || !where[Translation])
        return {{}, ReadError{"the first row names no \"identifier\" and \"translation\" columns", 1}};
    Document& document = result.documents.emplace_back();
    // A column that the header lacks reads as empty text, so the optional ones need no test of
    // their own.
    const auto field = [&](const std::vector<std::string>& fields, Column column) -> std::string {
        return where[column] && *where[column] < fields.size() ? fields[*where[column]] : std::string();
    };
    while (!reader.atEnd()) {
        // Taken before the read, since line breaks in quoted fields and at the record's end move
        // the count on.
        const std::size_t line = reader.line();
        auto fields = reader.next(error);
        if (!fields) return {{}, error};
        // The header has at least two columns by now, so a lone empty field cannot be a real row.
        if (fields->size() == 1 && fields->front().empty()) continue;  // an empty line
        if (fields->size() != header->size())
            return {{}, ReadError{"the row has " + std::to_string(fields->size()) + " fields; the header row has " +
                                      std::to_string(header->size()),
                                  line}};
        Unit& unit = document.units.emplace_back();
        unit.identifier = field(*fields, Identifier);
        unit.english = field(*fields, English);
        unit.translation = field(*fields, Translation);
        unit.note = field(*fields, Note);
        const std::string state = lowered(field(*fields, State));
        // The "made from" text counts only for an outdated row. Missing, translated and an empty
        // state set nothing, as an empty translation already says that it is missing.
        if (state == "outdated") unit.madeFrom = field(*fields, MadeFrom);
        else if (state == "accepted") unit.accepted = true;
        else if (!state.empty() && state != "translated" && state != "missing")
            return {{}, ReadError{"the state \"" + state + "\" is none of missing, translated, outdated, accepted", line}};
    }
    return result;
}

}  // namespace torvel::data::exchange
