#include "ui/TranslationModel.h"

#include "data/TranslationTable.h"
#include "ui/TextConversion.h"

#include <algorithm>
#include <climits>

namespace torvel::ui {

using data::TranslationColumn;

TranslationModel::TranslationModel(data::TranslationTable& table, const platform::TextCodec& codec,
                                   QObject* parent)
    : QAbstractTableModel(parent), table_(table), codec_(codec) {}

int TranslationModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || table_.rowCount() == 0) return 0;
    return static_cast<int>(std::min<std::size_t>(table_.rowCount() - 1, INT_MAX));
}

int TranslationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : data::TranslationTable::columnCount;
}

QVariant TranslationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return text(index.column(), tableRow(index.row()));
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
    if (!index.isValid() || index.column() != TranslationColumn || role != Qt::EditRole) return false;
    const QString edited = withoutLineBreaks(value.toString());
    const std::size_t row = tableRow(index.row());
    if (edited == text(TranslationColumn, row)) return true;
    table_.setCell(TranslationColumn, row, toBytes(codec_, edited));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit cellEdited();
    return true;
}

QString TranslationModel::text(int column, std::size_t row) const {
    return toQString(codec_, table_.cell(column, row));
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
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\0') c = u' ';
    return text;
}

}  // namespace torvel::ui
