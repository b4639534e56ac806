/*
 * Finds the lines of a merge again in the file's text. Both searches split the text into lines,
 * skip the header with bodyStart, and leave 0 where nothing is found or there is no body. Dropped
 * lines are matched by walking file and list together, written translations by looking up each
 * line's identifier in the table and then comparing texts.
 */
#include "data/files/Diagnostics.h"

#include "data/files/FileFormat.h"
#include "data/table/TranslationTable.h"
#include "platform/IdentifierCollator.h"

namespace torvel::data {

std::vector<std::size_t> unmatchedLineNumbers(std::string_view fileText,
                                              const std::vector<std::string>& unmatched) {
    std::vector<std::size_t> numbers(unmatched.size(), 0);
    const std::vector<std::string_view> lines = splitLines(fileText);
    const auto body = bodyStart(lines);
    if (!body) return numbers;
    std::size_t next = 0;
    // `next` moves on when its line is found. With the body at index 2, the lines A, B, A and the
    // dropped A, A give 3 and 5.
    for (std::size_t i = *body; i < lines.size() && next < unmatched.size(); ++i)
        if (lines[i] == unmatched[next]) numbers[next++] = i + 1;
    return numbers;
}

std::vector<std::size_t> translationLineNumbers(std::string_view fileText,
                                                const TranslationTable& table,
                                                const platform::IdentifierCollator& collator) {
    return translationLineNumbers(fileText, table, collator, collator.codec(), collator.codec());
}

std::vector<std::size_t> translationLineNumbers(std::string_view fileText,
                                                const TranslationTable& table,
                                                const platform::IdentifierCollator& collator,
                                                const platform::TextCodec& referenceCodec,
                                                const platform::TextCodec& fileCodec) {
    std::vector<std::size_t> numbers(table.rowCount(), 0);
    const std::vector<std::string_view> lines = splitLines(fileText);
    const auto body = bodyStart(lines);
    if (!body) return numbers;

    std::vector<std::string_view> identifiers;
    identifiers.reserve(lines.size() - *body);
    for (std::size_t i = *body; i < lines.size(); ++i) identifiers.push_back(splitEntry(lines[i]).identifier);
    const std::vector<std::size_t> rows = table.findIdentifiers(identifiers, collator, referenceCodec, fileCodec);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != TranslationTable::notFound) numbers[rows[i]] = *body + i + 1;

    // Runs after the loop above so that it judges the last line for each row, not one overwritten
    // since.
    for (std::size_t row = 0; row < numbers.size(); ++row)
        if (numbers[row] != 0 &&
            splitEntry(lines[numbers[row] - 1]).text != table.cell(TranslationColumn, row))
            numbers[row] = 0;
    return numbers;
}

}  // namespace torvel::data
