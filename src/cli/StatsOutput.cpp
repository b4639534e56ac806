#include "cli/StatsOutput.h"

#include "cli/TerminalText.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>

namespace torvel::cli {

namespace {

// A language's name as the terminal shows it.
std::string shownName(std::string_view bytes) {
    return terminalText(bytes, platform::TextCodec::forUserLocale());
}

// How many characters a name takes on a terminal, near enough for aligning
// a column: a UTF-8 "é" is two bytes but one character.
std::size_t displayWidth(std::string_view bytes) {
    return platform::TextCodec::forUserLocale().decode(shownName(bytes)).size();
}

// A figure of the table: its heading and how each language gives it.
struct Column {
    const char* heading;
    std::string (*value)(const data::Statistics& figures);
    std::size_t width = 0;
};

std::string count(std::size_t figure) { return std::to_string(figure); }

// The columns a table of these languages shows: Accepted, Outdated and
// Conflicts only when some language has such entries, so that the table of a folder
// without them reads as it always did.
std::vector<Column> columnsFor(const std::vector<LanguageStatistics>& rows) {
    const auto any = [&rows](std::size_t data::Statistics::*figure) {
        return std::any_of(rows.begin(), rows.end(),
                           [figure](const LanguageStatistics& row) { return row.figures.*figure != 0; });
    };
    std::vector<Column> columns{
        {"Entries", [](const data::Statistics& f) { return count(f.entries); }},
        {"Translated", [](const data::Statistics& f) { return count(f.translated); }},
        {"%", [](const data::Statistics& f) { return percentTranslated(f); }},
        {"Missing", [](const data::Statistics& f) { return count(f.missing); }},
        {"Unchanged", [](const data::Statistics& f) { return count(f.unchanged); }},
    };
    if (any(&data::Statistics::accepted))
        columns.push_back({"Accepted", [](const data::Statistics& f) { return count(f.accepted); }});
    if (any(&data::Statistics::outdated))
        columns.push_back({"Outdated", [](const data::Statistics& f) { return count(f.outdated); }});
    if (any(&data::Statistics::conflicted))
        columns.push_back({"Conflicts", [](const data::Statistics& f) { return count(f.conflicted); }});
    columns.push_back({"Unmatched", [](const data::Statistics& f) { return count(f.unmatched); }});
    return columns;
}

}  // namespace

std::string percentTranslated(const data::Statistics& figures) {
    if (figures.entries == 0) return "-";
    const std::size_t tenths = figures.translated * 1000 / figures.entries;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

void printStatsTable(std::ostream& out, const std::vector<LanguageStatistics>& rows) {
    std::size_t nameWidth = std::string_view("Language").size();
    for (const auto& row : rows) nameWidth = std::max(nameWidth, displayWidth(row.language));
    std::vector<Column> columns = columnsFor(rows);
    for (auto& column : columns) {
        column.width = std::string_view(column.heading).size();
        for (const auto& row : rows) column.width = std::max(column.width, column.value(row.figures).size());
    }

    out << "Language" << std::string(nameWidth - 8, ' ');
    for (const auto& column : columns) out << "  " << std::setw(static_cast<int>(column.width)) << column.heading;
    out << '\n';
    for (const auto& row : rows) {
        out << shownName(row.language) << std::string(nameWidth - displayWidth(row.language), ' ');
        for (const auto& column : columns)
            out << "  " << std::setw(static_cast<int>(column.width)) << column.value(row.figures);
        out << '\n';
    }
}

void printStatsJson(std::ostream& out, const std::vector<LanguageStatistics>& rows) {
    out << '[';
    const char* separator = "\n";
    for (const auto& row : rows) {
        const data::Statistics& f = row.figures;
        out << separator << "  {\"language\": " << jsonString(row.language)
            << ", \"entries\": " << f.entries << ", \"translated\": " << f.translated
            << ", \"missing\": " << f.missing << ", \"unchanged\": " << f.unchanged
            << ", \"accepted\": " << f.accepted << ", \"outdated\": " << f.outdated
            << ", \"conflicted\": " << f.conflicted
            << ", \"unmatched\": " << f.unmatched << '}';
        separator = ",\n";
    }
    out << (rows.empty() ? "]\n" : "\n]\n");
}

std::string jsonString(std::string_view bytes) {
    return jsonString(bytes, platform::TextCodec::forUserLocale());
}

}  // namespace torvel::cli
