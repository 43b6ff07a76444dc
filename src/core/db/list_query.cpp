/*
 * Reads the rows of a list statement and presents them as a table. ListReader::start runs
 * ReadListRows on its worker, and a completion callback then stores the rows and emits busyChanged
 * and finished in that order. ListModel receives rows through setRows and works out each cell's
 * text and colours when the view asks for them. ListRows carries the data between the two and
 * hands large lists to FreeElsewhere when it is destroyed.
 */
#include "core/db/list_query.h"

#include "core/db/result_rows.h"
#include "core/system/free_elsewhere.h"

#include <QLocale>
#include <QSqlField>

namespace drav {

ListRows::ListRows(const QStringList &fields) : fields_(fields) {
  // Keys are lower-cased to match the lookup in field(). If a name occurs twice, the later
  // position replaces the earlier.
  for (int i = 0; i < fields.size(); ++i) index_.insert(fields[i].toLower(), i);
}

namespace {
// Lists of fewer rows are freed where they are let go: the hand-over would cost about as much.
constexpr int kFreedElsewhereRows = 512;
}  // namespace

// Swapping with a local copy leaves the old rows to that copy's destructor, which decides where
// they are freed. Assigning member by member would bypass that and release them right here.
ListRows &ListRows::operator=(const ListRows &other) {
  ListRows copy(other);
  std::swap(fields_, copy.fields_);
  std::swap(index_, copy.index_);
  std::swap(rows_, copy.rows_);
  return *this;  // the rows held before go with `copy`
}

ListRows &ListRows::operator=(ListRows &&other) noexcept {
  ListRows taken(std::move(other));
  std::swap(fields_, taken.fields_);
  std::swap(index_, taken.index_);
  std::swap(rows_, taken.rows_);
  return *this;  // the rows held before go with `taken`
}

ListRows::~ListRows() {
  if (rows_.size() >= kFreedElsewhereRows) FreeElsewhere(std::move(rows_));
}

QSqlRecord ListRows::record(int row) const {
  QSqlRecord r;
  for (const QString &f : fields_) {
    // The field's type is taken from this row's value, since ListRows keeps no types of its own.
    // The lookup goes by name, so a repeated field name yields the same value each time.
    const QVariant v = value(row, f);
    QSqlField field(f, v.metaType());
    field.setValue(v);
    r.append(field);
  }
  return r;
}

QVariant ListRows::value(int row, const QString &field) const {
  const int f = this->field(field);
  // A row may hold fewer values than there are fields, hence the check against its own size. A bad
  // row, an unknown field or a short row gives an invalid QVariant, which text() turns into an
  // empty string.
  if (row < 0 || row >= size() || f < 0 || f >= rows_[row].size()) return QVariant();
  return rows_[row][f];
}

QString ThousandsText(qint64 value) {
  QLocale c = QLocale::c();
  // The C locale leaves out group separators unless its number options are reset; with the
  // defaults 1234567 reads "1,234,567".
  c.setNumberOptions(QLocale::DefaultNumberOptions);
  return c.toString(value);
}

QString ListCellText(const ListColumn &column, const ListRowView &row) {
  if (column.display) return column.display(row);
  return row.text(column.field);
}

ListModel::ListModel(QVector<ListColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

int ListModel::columnOf(const QString &field) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString ListModel::cellText(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columns_.size()) return QString();
  return ListCellText(columns_[column], ListRowView{rows_, row});
}

void ListModel::setRows(ListRows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // The selection is kept as row numbers, which mean nothing in the new rows, so it is cleared
  // within the reset. The colour is kept.
  selFirst_ = selLast_ = -1;
  endResetModel();
}

void ListModel::setSelection(int first, int last, const QColor &background) {
  // The ends may come in either order: 5 and 2 select rows 2 to 5. Passing -1 for both clears the
  // selection.
  if (first > last) std::swap(first, last);
  selFirst_ = first;
  selLast_ = last;
  selColour_ = background;
  // The whole table is announced as changed, which covers the rows that lost the selection as well
  // as those that gained it. An empty model is skipped because it has no valid corner cells.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rowCount(); }

int ListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns_.size()) return QVariant();
  const ListColumn &column = columns_[index.column()];
  const ListRowView row{rows_, index.row()};
  switch (role) {
    case Qt::DisplayRole: return ListCellText(column, row);
    case Qt::TextAlignmentRole: return QVariant::fromValue(column.align);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      CellColours c;
      // A selected row takes black text along with the selection colour, and the column's own rule
      // is not consulted. Without a valid selection colour the column's rule still applies to
      // selected rows.
      if (isSelected(index.row()) && selColour_.isValid())
        c = {selColour_, QColor(Qt::black)};
      else if (column.colours)
        c = column.colours(row);
      const QColor &colour = role == Qt::BackgroundRole ? c.background : c.text;
      return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default: return QVariant();
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers and other roles go to the base class, which numbers the rows.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
    return QAbstractTableModel::headerData(section, orientation, role);
  return columns_[section].caption;
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

ListReader::ListReader(const QString &name, QObject *parent)
    : QObject(parent), worker_(std::make_unique<DbWorker>(name)) {}

ListReader::~ListReader() = default;

bool ReadListRows(DbConnection &connection, const ListStatement &statement, ListRows &rows, QString *error) {
  rows = ListRows(statement.fields);
  const int n = ReadResultRows(
      connection, statement.label, statement.sql, statement.values,
      [&rows](const ResultRow &row) {
        rows.append(row.values());
        return true;
      },
      error);
  if (n >= 0) return true;
  // A negative count means failure. Rows that arrived before it are dropped, so the caller does
  // not mistake part of a list for the whole.
  rows = ListRows(statement.fields);
  return false;
}

bool ListReader::start(const DbConnection &source, const ListStatement &statement) {
  if (busy_) return false;
  // Set before the signal, so a slot that calls start again from busyChanged(true) is turned away.
  busy_ = true;
  emit busyChanged(true);
  struct Result {
    ListRows rows;
    bool ok = false;
    QString error;
  };
  // Both callbacks hold this result, which keeps it alive from the worker's writing to the
  // hand-over. The statement is copied into the first one, so the caller's may go out of scope
  // after start returns.
  auto result = std::make_shared<Result>();
  result->rows = ListRows(statement.fields);
  worker_->run(
      {DbTarget::of(source)},
      [statement, result](const QList<DbConnection *> &connections) {
        result->ok = ReadListRows(*connections.first(), statement, result->rows, &result->error);
        ReleaseFreedMemoryLater();
      },
      this,
      [this, result] {
        // After a failed read this puts an empty list in place of the earlier rows.
        rows_ = std::move(result->rows);
        // Cleared before the signals go out, so a slot of either one can start the next read.
        busy_ = false;
        emit busyChanged(false);
        emit finished(result->ok, result->error);
      });
  return true;
}

}  // namespace drav
