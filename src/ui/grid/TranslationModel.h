// The grid's view of the translation table: a thin adapter that owns nothing.
// Table row 0 (the column headers) is the grid's header row, so model row i
// shows table row i + 1; while a filter is on, model row i shows the i-th
// row of the filter's list instead. Cells are decoded from their bytes only when the
// view asks for them, so a table of a million rows opens at once; and the
// view is given only what a cell can show (the characters of a cell's first
// shownBytes bytes), so a text of a hundred megabytes costs a page to paint.
// Editing takes the whole text. Once the owner turns the checks on, a
// translation that fails one has the findings as its tooltip; an identifier
// and an English text have their text, up to the same bound, and their
// length. For assistive technology a translation's accessible text is what
// it shows ("empty" for none, once a language is chosen) and its accessible
// description its states in words, each reached only for the cell asked.
// The reference's columns are decoded with English.txt's codec, the
// translations with the language file's, and the column headers (names of
// files) with the locale's.
#pragma once

#include "ui/grid/CellState.h"
#include "data/ExchangeImport.h"
#include "data/merge/Conflicts.h"
#include "data/table/TableRows.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvel::data { class TranslationTable; class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

// How the user changed a translation, for the name of its undo step.
enum class EditKind { Typing, Paste, CopyFromEnglish };

class TranslationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // setData's role for a text the editor took from the clipboard.
    static constexpr int PasteRole = Qt::UserRole + 1;
    // data's role for a cell's CellStates, as an int (see cellState).
    static constexpr int CellStateRole = Qt::UserRole + 2;
    // The most bytes of a cell decoded for display: more characters than
    // the widest cell or tooltip shows.
    static constexpr std::size_t shownBytes = 4096;

    TranslationModel(data::Workspace& workspace, const platform::TextCodec& codec, QObject* parent = nullptr);

    // Qt's rows are ints; the table's are sizes. Model row i is table row
    // i + 1 unless a filter is on.
    std::size_t tableRow(int modelRow) const {
        return shown_ ? (*shown_)[static_cast<std::size_t>(modelRow)] : static_cast<std::size_t>(modelRow) + data::firstEntryRow;
    }
    // -1 for a row the filter hides.
    int modelRow(std::size_t tableRow) const;

    // Shows only `rows` (table rows of entries, ascending), as one reset,
    // until the next reset of the table.
    void showOnly(std::vector<std::size_t> rows);
    // Shows every row again, as one reset; nothing when no filter is on.
    void showAll();
    bool isFiltered() const { return shown_.has_value(); }
    // The table rows shown while a filter is on; empty otherwise.
    const std::vector<std::size_t>& shownRows() const;
    // The model row of the shown row nearest to a table row (the row
    // itself, else the next shown, else the last); -1 when none is shown.
    int nearestModelRow(std::size_t tableRow) const;
    // Shows a row the filter hides, in its place; gives its model row.
    int reveal(std::size_t tableRow);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes an edited translation, without line breaks or NULs, in the
    // language file's encoding. A text equal to what the cell shows is not
    // written, so bytes that the codec cannot show survive until the user
    // really changes them. A text the encoding cannot hold is refused whole
    // (false, and editRefused says why): the cell keeps its text. The role
    // is EditRole, or PasteRole for a paste.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The translation becomes the English text, as an edit: byte for byte
    // when both files share an encoding, else the same text in the
    // language's, refused as a typed text is when that cannot hold it.
    void copyEnglishText(int modelRow);
    // Accepts the table rows as they are (those that may be); gives how many
    // were newly accepted, and their cells are drawn again.
    std::size_t acceptAsIs(const std::vector<std::size_t>& rows);
    // Takes today's English text of the table rows as the one their
    // translations were made from (see data::Workspace::markUpToDate); gives
    // how many were outdated. Those cells are drawn again, and statesChanged
    // tells of them.
    std::size_t markUpToDate(const std::vector<std::size_t>& rows);
    // Makes each translated row outdated again, made from its English text
    // (bytes of English.txt's encoding): an undone Mark as Up to Date.
    struct MadeFrom {
        std::size_t row;
        std::string english;
    };
    void markOutdated(const std::vector<MadeFrom>& rows);

    // Writes a translation for the undo history: as an edit, but no new
    // step. With `madeFrom` (not null), the row is outdated again
    // afterwards, made from that English text: an undone edit that had made
    // it up to date.
    void restoreTranslation(std::size_t row, std::string_view bytes, const std::string* madeFrom = nullptr);
    // Ends the conflict of a row a merge left in conflict (Take Mine, Take
    // Theirs: see data::Workspace::resolve), or puts it back with the
    // translation it had (their undo). The cell is drawn again, cellEdited
    // tells of a changed text and statesChanged of the conflict.
    void resolveConflict(std::size_t row, data::Resolution resolution);
    void restoreConflict(std::size_t row, std::string_view mine, const data::EntryConflict& conflict);

    // Imports a plan of data::Workspace::planImport (see applyImport), or
    // takes it back as its undo: the rows' texts and states as the plan has
    // them after, or before. Each changed text tells cellEdited, and
    // statesChanged tells of the states.
    enum class ImportDirection { Apply, Revert };
    void importRows(const data::ImportPlan& plan, ImportDirection direction);

    // The cell (column, table row) as text, whole.
    QString text(int column, std::size_t row) const;
    // The cell as the grid shows it: whole up to shownBytes bytes, else the
    // characters of its first shownBytes bytes and an ellipsis. A prefix of
    // text(), but for the ellipsis, so offsets into it are offsets into the
    // whole text.
    QString shownText(int column, std::size_t row) const;
    // The states of a cell (column, table row): none but for a translation
    // once a language is chosen. The one place that says what a cell is, for
    // painting it and for wording it.
    CellStates cellState(int column, std::size_t row) const;
    // Whether the translation of a table row passes its checks. The verdict
    // on a long text is kept until the row or the table changes, so that
    // painting it again costs nothing.
    bool passesChecks(std::size_t row) const;
    // The states of a translation in words, for assistive technology:
    // "fails a check: placeholders differ, outdated". Empty for a cell with
    // nothing to say, and for every cell of the other columns.
    QString stateWords(int column, std::size_t row) const;
    // Bytes of cells decoded so far, whole or for display: what tests count
    // to know that painting decodes only what it shows.
    std::size_t decodedBytes() const { return decodedBytes_; }
    // Bytes of cells the checks have read so far, for the same tests.
    std::size_t checkedBytes() const { return checkedBytes_; }
    // Runs a change of the whole table (a reload, a merge, a new folder) as
    // one reset, then tells tableReplaced. The filter ends with it: its rows
    // were those of the old table. Translations carry their check findings as
    // tooltips only once the new table has a language.
    void resetWith(const std::function<void()>& change);

    // A line break (CR LF, CR or LF) and a NUL each become a space: a cell
    // is one entry line.
    static QString withoutLineBreaks(const QString& text);

signals:
    // The translation of a table row has changed, by the user, an undo or a
    // replace; after dataChanged. Each piece that follows the translations
    // (the find bar's matches, the recovery journal, the figures) listens
    // to this itself.
    void cellEdited(std::size_t row);
    // The user has changed the translation of a table row from `before` to
    // `after`. When that made an outdated entry up to date, `madeFrom` is
    // the English text it was made from until then, for an undo to take back.
    void translationEdited(std::size_t row, const std::string& before, const std::string& after, EditKind kind,
                           const std::optional<std::string>& madeFrom);
    // Rows became outdated or up to date with no change of their texts (Mark
    // as Up to Date, its undo or redo), after their dataChanged: what follows
    // the figures or the unsaved edits (the status bar, the recovery
    // journal) follows these too.
    void statesChanged();
    // An edit was refused and nothing changed: "windows-1252 cannot hold "ő"".
    void editRefused(const QString& why);
    // The table itself was reloaded or replaced, after the reset's
    // modelReset (a reset that only a filter makes is not such a change).
    // Every piece that follows the table connects itself to this, and Qt
    // calls them in the order they connected, that is, the order the window
    // makes them in. What depends on that order: the grid, made with the
    // model, puts the current row back before the others look at it, and
    // the filter, made after the find bar it takes, chooses its rows from
    // the find bar's matches in the new table.
    void tableReplaced();

private:
    void writeTranslation(std::size_t row, std::string_view bytes, EditKind kind);
    // A copy of the English text the row was made from while it is outdated:
    // an edit that makes it up to date drops the workspace's.
    std::optional<std::string> outdatedMadeFrom(std::size_t row) const;
    // Draws the translations of the table rows again (the span between them).
    void repaintRows(const std::vector<std::size_t>& rows);
    bool writeTranslationText(std::size_t row, std::u16string_view text, EditKind kind);
    void edited(std::size_t row);
    QVariant checkFindings(std::size_t row) const;
    const platform::TextCodec& codecOf(int column, std::size_t row) const;
    QVariant textTip(int column, std::size_t row) const;
    QString accessibleText(int column, std::size_t row) const;

    const data::TranslationTable& table() const;

    data::Workspace& workspace_;  // not owned; edits go through it
    const platform::TextCodec& codec_;
    bool checksShown_ = false;
    // The table rows shown while a filter is on; none at all without one,
    // so that the unfiltered grid pays nothing for it.
    std::optional<std::vector<std::size_t>> shown_;
    // Verdicts of the checks on rows whose texts are long, by table row;
    // forgotten when the row or the table changes. The bytes they were
    // reached on are kept too, so a change that comes another way (an
    // encoding chosen anew) is seen.
    struct Verdict {
        const char* english;
        std::size_t englishSize;
        const char* translation;
        std::size_t translationSize;
        const platform::TextCodec* englishCodec;
        const platform::TextCodec* translationCodec;
        bool passes;
    };
    mutable std::unordered_map<std::size_t, Verdict> verdicts_;
    mutable std::size_t decodedBytes_ = 0;
    mutable std::size_t checkedBytes_ = 0;
};

}  // namespace torvel::ui
