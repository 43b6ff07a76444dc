/*
 * Keeps the work rows in memory and maps them to table cells: seven fixed columns, then the
 * amounts, where column c shows amounts[c - kFirstAmount]. Amounts are stored as plain text
 * without commas, and grouping is added only for display. Changes go through methods that notify
 * the attached views, so rows_ must not be altered without the matching signals.
 */
#include "settings/std_fee/fee_work_list.h"

#include "core/db/list_query.h"

namespace drav {

FeeWorkListModel::FeeWorkListModel(QObject *parent) : QAbstractTableModel(parent) {
  // The seven leading headers must stay in step with the column constants, since kFirstAmount = 7
  // is where FeeAmountHeaders() begins.
  headers_ = QStringList{QStringLiteral("출발코드"), QStringLiteral("출발지"), QStringLiteral("동"),
                         QStringLiteral("도착코드"), QStringLiteral("도착지"), QStringLiteral("동"),
                         QStringLiteral("처리결과")} +
             FeeAmountHeaders();
}

void FeeWorkListModel::setRows(QVector<FeeWorkRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void FeeWorkListModel::clear() { setRows({}); }

void FeeWorkListModel::removeRowAt(int row) {
  if (row < 0 || row >= rows_.size()) return;
  beginRemoveRows({}, row, row);
  rows_.remove(row);
  endRemoveRows();
}

void FeeWorkListModel::setResult(int row, const QString &result) {
  if (row < 0 || row >= rows_.size()) return;
  rows_[row].result = result;
  emit dataChanged(index(row, kResult), index(row, kResult));
}

int FeeWorkListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int FeeWorkListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(headers_.size());
}

// The amount list may be shorter than the columns; value() then gives an empty text. A stored
// "12000" is edited as "12000" but displayed with grouping, so the editor never receives commas.
QVariant FeeWorkListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const FeeWorkRow &r = rows_[index.row()];
  const int c = index.column();
  if (role == Qt::TextAlignmentRole && c >= kFirstAmount) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  switch (c) {
    case kFromCode: return r.from.code;
    case kFromArea: return r.from.area;
    case kFromDong: return r.from.dong;
    case kToCode: return r.to.code;
    case kToArea: return r.to.area;
    case kToDong: return r.to.dong;
    case kResult: return r.result;
    default: break;
  }
  const int amount = c - kFirstAmount;
  const QString text = r.amounts.value(amount).trimmed();
  if (role == Qt::EditRole) return text;
  if (text.isEmpty()) return FeeAmountCellFree(amount) ? QString() : QStringLiteral("0");
  return ThousandsText(FeeAmountOf(text));
}

// Accepts an empty text or a whole number that fits an int, after removing commas: "12,000" is
// stored as "12000". The 0 to kFeeAmountCellMax range applies only to cells that are not free. A
// refused value returns false and leaves the row unchanged.
bool FeeWorkListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.column() < kFirstAmount) return false;
  const int amount = index.column() - kFirstAmount;
  const QString text = value.toString().remove(QLatin1Char(',')).trimmed();
  bool ok = text.isEmpty();
  const int n = text.toInt(&ok);
  if (!text.isEmpty() && !ok) return false;
  if (!FeeAmountCellFree(amount) && !text.isEmpty() && (n < 0 || n > kFeeAmountCellMax)) return false;
  // Pads a short amount list up to the edited cell: with 2 entries and amount 4, three empty texts
  // are added before the assignment.
  FeeWorkRow &r = rows_[index.row()];
  while (r.amounts.size() <= amount) r.amounts << QString();
  r.amounts[amount] = text;
  emit dataChanged(index, index);
  return true;
}

QVariant FeeWorkListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return headers_.value(section);
}

Qt::ItemFlags FeeWorkListModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.column() >= kFirstAmount) f |= Qt::ItemIsEditable;
  return f;
}

}  // namespace drav
