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

struct Column {
    const char* heading;
    std::size_t width;
};

}  // namespace

std::string percentTranslated(const data::Statistics& figures) {
    if (figures.entries == 0) return "-";
    const std::size_t tenths = figures.translated * 1000 / figures.entries;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

void printStatsTable(std::ostream& out, const std::vector<LanguageStatistics>& rows) {
    std::size_t nameWidth = std::string_view("Language").size();
    for (const auto& row : rows) nameWidth = std::max(nameWidth, displayWidth(row.language));
    std::vector<Column> columns{{"Entries", 0}, {"Translated", 0}, {"%", 0},
                                {"Missing", 0}, {"Unchanged", 0}, {"Unmatched", 0}};
    const bool showAccepted = std::any_of(rows.begin(), rows.end(),
                                          [](const LanguageStatistics& row) { return row.figures.accepted != 0; });
    if (showAccepted) columns.insert(columns.begin() + 5, {"Accepted", 0});
    auto cells = [showAccepted](const LanguageStatistics& row) {
        const data::Statistics& f = row.figures;
        std::vector<std::string> values{std::to_string(f.entries), std::to_string(f.translated),
                                        percentTranslated(f), std::to_string(f.missing),
                                        std::to_string(f.unchanged), std::to_string(f.unmatched)};
        if (showAccepted) values.insert(values.begin() + 5, std::to_string(f.accepted));
        return values;
    };
    for (auto& column : columns) column.width = std::string_view(column.heading).size();
    for (const auto& row : rows) {
        const auto values = cells(row);
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].width = std::max(columns[i].width, values[i].size());
    }

    out << "Language" << std::string(nameWidth - 8, ' ');
    for (const auto& column : columns) out << "  " << std::setw(static_cast<int>(column.width)) << column.heading;
    out << '\n';
    for (const auto& row : rows) {
        out << shownName(row.language) << std::string(nameWidth - displayWidth(row.language), ' ');
        const auto values = cells(row);
        for (std::size_t i = 0; i < columns.size(); ++i)
            out << "  " << std::setw(static_cast<int>(columns[i].width)) << values[i];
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
            << ", \"accepted\": " << f.accepted << ", \"unmatched\": " << f.unmatched << '}';
        separator = ",\n";
    }
    out << (rows.empty() ? "]\n" : "\n]\n");
}

std::string jsonString(std::string_view bytes) {
    return jsonString(bytes, platform::TextCodec::forUserLocale());
}

}  // namespace torvel::cli
