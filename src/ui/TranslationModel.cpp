#include "ui/TranslationModel.h"

#include "data/Checks.h"
#include "data/TranslationTable.h"
#include "data/Workspace.h"
#include "ui/TextConversion.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace torvel::ui {

using data::TranslationColumn;

TranslationModel::TranslationModel(data::Workspace& workspace, const platform::TextCodec& codec, QObject* parent)
    : QAbstractTableModel(parent), workspace_(workspace), codec_(codec) {}

const data::TranslationTable& TranslationModel::table() const {
    return workspace_.table();
}

int TranslationModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || table().rowCount() == 0) return 0;
    return static_cast<int>(std::min<std::size_t>(table().rowCount() - 1, INT_MAX));
}

int TranslationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : data::TranslationTable::columnCount;
}

QVariant TranslationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::ToolTipRole && index.column() == TranslationColumn && checksShown_)
        return checkFindings(tableRow(index.row()));
    if (role == Qt::ToolTipRole && index.column() != TranslationColumn)
        return wholeTextTip(text(index.column(), tableRow(index.row())));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return text(index.column(), tableRow(index.row()));
}

// One finding a line: "The English text has %s; the translation has none."
QVariant TranslationModel::checkFindings(std::size_t row) const {
    QStringList lines;
    if (workspace_.isAccepted(row)) lines << QStringLiteral("Accepted as is.");
    for (const data::CheckFinding& finding :
         data::checkTranslation(table().cell(data::EnglishColumn, row), table().cell(TranslationColumn, row)))
        lines << toQString(codec_, finding.message);
    if (lines.isEmpty()) return {};
    return lines.join(u'\n');
}

// A cell cuts its text; the tip has all of it, wrapped, and keeps its
// spaces.
QVariant TranslationModel::wholeTextTip(const QString& text) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

QVariant TranslationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= data::TranslationTable::columnCount) return {};
    return text(section, 0);
}

// Only translations can be selected or edited; the other columns stay
// enabled so that a click or a key aimed at them reaches the grid's rule.
Qt::ItemFlags TranslationModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (index.column() != TranslationColumn) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TranslationModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != TranslationColumn) return false;
    if (role != Qt::EditRole && role != PasteRole) return false;
    const QString edited = withoutLineBreaks(value.toString());
    const std::size_t row = tableRow(index.row());
    if (edited != text(TranslationColumn, row))
        writeTranslation(index, toBytes(codec_, edited), role == PasteRole ? EditKind::Paste : EditKind::Typing);
    return true;
}

// Bytes, not text: English bytes that the codec cannot show stay what they
// are, so the copy is unchanged (yellow) as the user expects.
void TranslationModel::copyEnglishText(int modelRow) {
    const std::size_t row = tableRow(modelRow);
    const std::string_view english = table().cell(data::EnglishColumn, row);
    if (english == table().cell(TranslationColumn, row)) return;
    writeTranslation(index(modelRow, TranslationColumn), english, EditKind::CopyFromEnglish);
}

std::size_t TranslationModel::acceptAsIs(const std::vector<std::size_t>& rows) {
    const std::size_t accepted = workspace_.accept(rows);
    if (accepted == 0) return 0;
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    emit dataChanged(index(modelRow(*first), TranslationColumn), index(modelRow(*last), TranslationColumn),
                     {Qt::DisplayRole, Qt::ToolTipRole});
    return accepted;
}

void TranslationModel::writeTranslation(const QModelIndex& index, std::string_view bytes, EditKind kind) {
    const std::size_t row = tableRow(index.row());
    std::string before(table().cell(TranslationColumn, row));
    std::string after(bytes);  // `bytes` may lie in the table, which the write moves
    restoreTranslation(row, after);
    emit translationEdited(row, before, after, kind);
}

void TranslationModel::restoreTranslation(std::size_t row, std::string_view bytes) {
    workspace_.setTranslation(row, bytes);
    const QModelIndex cell = index(modelRow(row), TranslationColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    emit cellEdited(row);
}

QString TranslationModel::text(int column, std::size_t row) const {
    return toQString(codec_, table().cell(column, row));
}

void TranslationModel::resetWith(const std::function<void()>& change) {
    // The reset ends also when the change fails, or the view would keep
    // waiting for it.
    struct EndReset {
        TranslationModel* model;
        ~EndReset() { model->endResetModel(); }
    };
    beginResetModel();
    EndReset end{this};
    change();
}

QString TranslationModel::withoutLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\0') c = u' ';
    return text;
}

}  // namespace torvel::ui
