/*
 * Keeps the board's rows as ready-made records and serves them to a Qt table view by row, column
 * and role. A full refresh replaces every record inside a model reset, while a single order
 * changes through one dataChanged or one row insertion, so the view keeps its other rows. Records
 * are built from the current layout and viewer, so both have to be set before rows are loaded.
 * UpsertBoardRow reads one order from the database and then chooses between refreshing its row in
 * place and putting it on top.
 */
#include "shell/board/board_model.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"

#include <QBrush>
#include <QFont>

namespace drav {

BoardModel::BoardModel(QObject *parent) : QAbstractTableModel(parent) {}

// Records are laid out by the columns of their layout, so the old ones are dropped with it and the
// board stays empty until the next load.
void BoardModel::setLayout(const BoardColumnLayout &layout) {
  beginResetModel();
  layout_ = layout;
  records_.clear();
  endResetModel();
}

// The viewer already held survives: the one inside the passed context is overwritten again.
// Without records there is no valid index pair to announce, hence the check before dataChanged.
void BoardModel::setPaintContext(const BoardPaintContext &context) {
  const BoardViewer viewer = paint_.viewer;
  paint_ = context;
  paint_.viewer = viewer;
  if (!records_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void BoardModel::loadRefresh(const BoardRefresh &refresh) {
  beginResetModel();
  records_.clear();
  records_.reserve(refresh.rows.size());
  // One clock reading serves all rows, so two rows of the same refresh are never built against
  // different times.
  const QTime now = Clock::time();
  for (int i = 0; i < refresh.rows.size(); ++i) {
    BoardRecord r;
    SetBoardRow(r, i, true, layout_, paint_.viewer, refresh.rows[i], now);
    records_.push_back(std::move(r));
  }
  endResetModel();
}

int BoardModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int BoardModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(layout_.columns.size());
}

QVariant BoardModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= records_.size() || index.column() >= layout_.columns.size()) return {};
  const BoardRecord &r = records_[index.row()];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      // The tick shows through CheckStateRole alone; a display value would put text beside the
      // box.
      if (column == kBoardColTick) return {};
      return r.value(column);
    case Qt::CheckStateRole:
      if (column == kBoardColTick) return r.value(column).toBool() ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole: {
      const char a = layout_.columns[column].align;
      // Any letter other than 'R' or 'C' aligns left.
      const Qt::Alignment h = a == 'R' ? Qt::AlignRight : a == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
      return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
      const BoardCellColours c = BoardCellColour(r, column, layout_, paint_);
      // An empty QVariant leaves the cell to the view's default painting.
      return c.brush ? QVariant(QBrush(*c.brush)) : QVariant();
    }
    case Qt::ForegroundRole: {
      const BoardCellColours c = BoardCellColour(r, column, layout_, paint_);
      return c.font ? QVariant(QBrush(*c.font)) : QVariant();
    }
    case Qt::FontRole: {
      if (!BoardCellColour(r, column, layout_, paint_).bold) return {};
      QFont f;
      f.setBold(true);
      return f;
    }
    default: return {};
  }
}

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= layout_.columns.size()) return {};
  if (role == Qt::DisplayRole) return layout_.columns[section].caption;
  return {};
}

// Only the argument is trimmed and the match is on text, so "0123" does not find an order shown as
// "123". A blank number gives -1 without a search.
int BoardModel::rowOfOrder(const QString &orderNo) const {
  const QString n = orderNo.trimmed();
  if (n.isEmpty()) return -1;
  for (int i = 0; i < records_.size(); ++i)
    if (records_[i].value(0).toString() == n) return i;
  return -1;
}

// Every row below moves down by one, so row numbers taken before this call are out of date after
// it.
int BoardModel::insertOnTop(const BoardRow &row) {
  BoardRecord r;
  SetBoardRow(r, 0, false, layout_, paint_.viewer, row);
  r[kBoardColTick] = false;
  if (layout_.seqColumn >= 0) r[layout_.seqColumn] = QStringLiteral("0000000");  // sorts first until the next refresh
  beginInsertRows(QModelIndex(), 0, 0);
  records_.insert(0, std::move(r));
  endInsertRows();
  return 0;
}

void BoardModel::refreshRow(int row, const BoardRow &values) {
  if (row < 0 || row >= records_.size()) return;
  SetBoardRow(records_[row], row, false, layout_, paint_.viewer, values);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

UpsertResult UpsertBoardRow(BoardModel &model, DbConnection &db, const QString &orderNo, const QString &status,
                            int kind, bool isNew, BoardCaptions *captions) {
  UpsertResult out;
  bool numeric = false;
  const qlonglong n = orderNo.trimmed().toLongLong(&numeric);
  if (!numeric) return out;
  // A new order is not looked up and goes straight to the top.
  const int held = isNew ? -1 : model.rowOfOrder(orderNo);

  const Dialect d = db.dialect();
  const QString listTable = kind == kCurrentOrders ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
  const SqlFragment list = BoardSelectListFor(BoardSelectListWithheld(model.layout(), model.viewer(), d), listTable);
  DbQuery q(db, QStringLiteral("UpsertBoardRow"));
  // No blank is added between FROM, the table name and WHERE, so the name has to bring its own.
  // The select list's values are bound before the order number because their placeholders come
  // first in the statement.
  if (!q.exec(QStringLiteral("SELECT ") + list.sql + QStringLiteral(" FROM") + ProcessTableName(kind, true, d) +
                  QStringLiteral("WHERE f_no = ?"),
              list.values + QVariantList{n})) {
    out.failed = true;
    out.row = held;
    return out;
  }
  if (!q.next()) {
    out.row = held;  // the order is gone: the record stays as it was
    return out;
  }
  BoardRow row;
  row.source = kind;
  const int fields = static_cast<int>(q.fieldNames().size());
  for (int i = 0; i < fields; ++i) row.values << q.value(i);

  // An order that is not new but not on the board either also has held at -1 and is inserted
  // below.
  if (held >= 0) {
    model.refreshRow(held, row);
    out.row = held;
    return out;
  }
  out.row = model.insertOnTop(row);
  out.added = true;
  // Only an inserted row raises the counts; a refreshed one was on the board already. Status "00"
  // raises the waiting button and any other status the not-dispatched one, and the total grows in
  // both cases.
  if (captions) {
    const int button = status == QLatin1String("00") ? kBtnWaiting : kBtnNotDispatched;
    (*captions)[button] = BumpCaptionCount((*captions)[button]);
    (*captions)[kBtnAll] = BumpCaptionCount((*captions)[kBtnAll]);
  }
  return out;
}

}  // namespace drav
