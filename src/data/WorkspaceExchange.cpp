// The session's part in exchanging a language with other tools: the current
// language as an exchange document (UTF-8 texts and the record's states), and
// an import worked out as a plan before it is applied, so that a front end
// can apply it as one step and take it back.
#include "data/Workspace.h"

#include "data/checks/Checks.h"
#include "data/encodings/Unencodable.h"
#include "data/spelling/SpellingLanguage.h"

#include <algorithm>
#include <unordered_map>

namespace torvel::data {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

const platform::TextCodec& utf8Codec() { return platform::TextCodec::forEncoding("UTF-8"); }

// Bytes of a file's encoding as UTF-8. A byte that is no text in the
// encoding comes through as the character that stands for it, so the
// import gives the same byte back.
std::string inUtf8(std::string_view bytes, const platform::TextCodec& codec) {
    if (codec.isUtf8() || (isAscii(bytes) && codec.readsFormatAscii() && codec.keepsPrintableAscii()))
        return std::string(bytes);
    return utf8Codec().tryEncode(codec.decodeEscaped(bytes)).bytes;
}

platform::EncodeResult fromUtf8(std::string_view text, const platform::TextCodec& codec) {
    if (codec.isUtf8() || (isAscii(text) && codec.readsFormatAscii() && codec.keepsPrintableAscii()))
        return {std::string(text), std::nullopt};
    return codec.tryEncode(utf8Codec().decodeEscaped(text));
}

}  // namespace

std::string describe(const ImportRefusal& refusal, std::string_view languageFile, std::string_view encoding) {
    std::string text = std::string(languageFile) + ": " + refusal.identifier;
    switch (refusal.reason) {
    case ImportRefusal::Reason::UnknownIdentifier: return text + " is not in English.txt; it was not imported.";
    case ImportRefusal::Reason::LineBreak: return text + " holds a line break; it was not imported.";
    case ImportRefusal::Reason::Unencodable:
        return text + " was not imported: " +
               cannotHold(encoding, refusal.unencodable ? refusal.unencodable->character : U'?') + ".";
    }
    return text;
}

exchange::Document Workspace::exchangeDocument() const {
    exchange::Document document;
    document.language = language_;
    document.languageCode = languageCode(language_).value_or(std::string());
    if (!hasLanguage()) return document;
    const platform::TextCodec& reference = reference_.encoding.textCodec();
    const platform::TextCodec& language = languageFile_.encoding.textCodec();
    document.units.reserve(table_.rowCount());
    for (std::size_t row = firstEntryRow; row < table_.rowCount(); ++row) {
        const std::string_view identifier = table_.cell(IdentColumn, row);
        if (identifier.empty()) continue;
        const std::string_view english = table_.cell(EnglishColumn, row);
        exchange::Unit& unit = document.units.emplace_back();
        unit.identifier = inUtf8(identifier, reference);
        unit.english = inUtf8(english, reference);
        unit.translation = inUtf8(table_.cell(TranslationColumn, row), language);
        if (const auto made = outdated_.madeFrom(row)) unit.madeFrom = inUtf8(*made, reference);
        unit.accepted = acceptances_.isAccepted(table_, row);
        unit.printfFormat = isPrintfFormat(english);
    }
    return document;
}

// A unit that several rows' identifier names goes to the row of its place
// among the units naming it, as a language file's line does; when more
// units than rows name it, the last wins.
ImportPlan Workspace::planImport(const exchange::Document& document) const {
    ImportPlan plan;
    const platform::TextCodec& reference = reference_.encoding.textCodec();
    const platform::TextCodec& language = languageFile_.encoding.textCodec();
    std::vector<std::string_view> identifiers;
    identifiers.reserve(document.units.size());
    for (const exchange::Unit& unit : document.units) identifiers.push_back(unit.identifier);
    const std::vector<std::size_t> rows = table_.findIdentifiers(identifiers, collator_, reference, utf8Codec());
    std::unordered_map<std::size_t, std::size_t> changeOfRow;
    for (std::size_t i = 0; i < document.units.size(); ++i) {
        const exchange::Unit& unit = document.units[i];
        const std::size_t row = rows[i];
        if (unit.translation.empty()) {
            ++plan.untouched;
            continue;
        }
        const auto refuse = [&](ImportRefusal::Reason reason, std::optional<platform::Unencodable> character = {}) {
            plan.refusals.push_back({unit.identifier, reason, character, i});
        };
        if (row == TranslationTable::notFound || row < firstEntryRow) {
            refuse(ImportRefusal::Reason::UnknownIdentifier);
            continue;
        }
        if (breaksLine(unit.translation)) {
            refuse(ImportRefusal::Reason::LineBreak);
            continue;
        }
        platform::EncodeResult translation = fromUtf8(unit.translation, language);
        if (!translation.ok()) {
            refuse(ImportRefusal::Reason::Unencodable, translation.unencodable);
            continue;
        }
        ImportedState after{std::move(translation.bytes), std::nullopt, false};
        const std::string_view english = table_.cell(EnglishColumn, row);
        // An empty English text in the file is one the tool did not carry.
        std::optional<std::string_view> madeFrom = unit.madeFrom;
        if (!madeFrom && !unit.english.empty()) madeFrom = unit.english;
        if (madeFrom && *madeFrom != inUtf8(english, reference)) {
            platform::EncodeResult made = fromUtf8(*madeFrom, reference);
            after.madeFrom = made.ok() ? std::move(made.bytes) : std::string(*madeFrom);
        }
        after.accepted = unit.accepted && !after.madeFrom &&
                         Acceptances::isAcceptable(table_.cell(IdentColumn, row), english, after.translation);
        ImportedState before{std::string(table_.cell(TranslationColumn, row)), std::nullopt, isAccepted(row)};
        if (const auto made = outdated_.madeFrom(row)) before.madeFrom = std::string(*made);
        const auto [slot, added] = changeOfRow.try_emplace(row, plan.changes.size());
        if (!added) {
            plan.changes[slot->second].after = std::move(after);
            continue;
        }
        if (before == after) {
            changeOfRow.erase(slot);
            ++plan.untouched;
            continue;
        }
        plan.changes.push_back({row, unit.identifier, std::move(before), std::move(after)});
    }
    // A later unit may have put a row back as it was.
    std::erase_if(plan.changes, [&plan](const ImportChange& change) {
        if (change.before != change.after) return false;
        ++plan.untouched;
        return true;
    });
    std::sort(plan.changes.begin(), plan.changes.end(),
              [](const ImportChange& a, const ImportChange& b) { return a.row < b.row; });
    return plan;
}

void Workspace::applyImport(const ImportPlan& plan) {
    std::vector<std::size_t> rows;
    rows.reserve(plan.changes.size());
    for (const ImportChange& change : plan.changes) rows.push_back(change.row);
    acceptances_.withdraw(table_, rows);
    for (const ImportChange& change : plan.changes) setImportedState(change.row, change.after);
    counted_ = false;
}

void Workspace::revertImport(const ImportPlan& plan) {
    std::vector<std::size_t> rows;
    rows.reserve(plan.changes.size());
    for (const ImportChange& change : plan.changes) rows.push_back(change.row);
    acceptances_.withdraw(table_, rows);
    for (const ImportChange& change : plan.changes) setImportedState(change.row, change.before);
    counted_ = false;
}

// The figures are counted anew afterwards: an acceptance withdrawn before
// its row changed is not one setTranslation can see go.
void Workspace::setImportedState(std::size_t row, const ImportedState& state) {
    if (row >= table_.rowCount()) return;
    table_.setCell(TranslationColumn, row, state.translation);
    if (state.madeFrom && !state.translation.empty())
        outdated_.set(row, *state.madeFrom);
    else
        outdated_.erase(row);
    if (state.accepted) acceptances_.accept(table_, row);
    modified_ = true;
    markEdited(row);
}

}  // namespace torvel::data
