// Going to the next entry that still needs the translator: one painted red
// or yellow, a translation that fails a check, or (given what is outdated)
// one whose English text changed since it was translated.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace torvel::data {

class Acceptances;
class Outdated;
class TranslationTable;

// Missing or unchanged (as the grid paints them), or translated but failing
// a check. A blank row (no identifier, no translation) needs nothing.
bool needsWork(std::string_view identifier, std::string_view english, std::string_view translation);

// The row needs work and is not accepted as it is: a row Ctrl+J visits.
// Allocates nothing for a row without placeholders.
bool needsWork(const TranslationTable& table, std::size_t row, const Acceptances& acceptances);
// Likewise, or outdated.
bool needsWork(const TranslationTable& table, std::size_t row, const Acceptances& acceptances,
               const Outdated& outdated);

// The first row after `row` that needs work, wrapping from the last row to
// row 1; `row` itself when it is the only one left; none when no row needs
// work. `row` may be 0 or beyond the table. The search stops at the first
// hit, so it is quick while work is left; when nothing is left it reads every
// row once (about 50 ms for a million rows).
std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::size_t row);
// Likewise backwards: the last row before `row`, wrapping to the last row.
std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::size_t row);
// Likewise, passing over the entries accepted as they are.
std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::size_t row,
                                           const Acceptances& acceptances);
std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::size_t row,
                                               const Acceptances& acceptances);

// Likewise among `shown` only (table rows, ascending), as the grid shows
// them while a filter is on. `row` need not be one of them.
std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                           std::size_t row, const Acceptances& acceptances);
std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                               std::size_t row, const Acceptances& acceptances);

// Likewise, visiting the outdated entries too.
std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::size_t row,
                                           const Acceptances& acceptances, const Outdated& outdated);
std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::size_t row,
                                               const Acceptances& acceptances, const Outdated& outdated);
std::optional<std::size_t> nextToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                           std::size_t row, const Acceptances& acceptances,
                                           const Outdated& outdated);
std::optional<std::size_t> previousToTranslate(const TranslationTable& table, std::span<const std::size_t> shown,
                                               std::size_t row, const Acceptances& acceptances,
                                               const Outdated& outdated);

}  // namespace torvel::data
