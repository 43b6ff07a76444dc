#pragma once
// A register's list: a request becomes one bound statement (built by the window's logic from the
// declared tables and its joins), whose rows are read on a worker connection and swapped into a
// model in one piece. The model shows declared columns: a field as read, or a read-only value
// computed from the row (code names, company names, "#," amounts), each cell with the colours its
// column declares. A read never runs on the main thread, so a database that does not answer never
// holds the window; while a read runs the reader is busy and the window's search waits.
#include "core/db/connection.h"
#include "core/db/db_worker.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

namespace drav {

// A statement of a list: its trace label, the SQL with "?" and the values, and the names of the
// fields it selects, in order.
struct ListStatement {
  QString label;
  QString sql;
  QVariantList values;
  QStringList fields;
};

// The rows of a list as read: fields looked up by name (case-insensitive). Copies share the rows;
// a large list let go of by its last holder is freed on the freeing thread
// (core/system/free_elsewhere.h), so that a window replacing its list only swaps.
class ListRows {
 public:
  ListRows() = default;
  explicit ListRows(const QStringList &fields);
  ListRows(const ListRows &) = default;
  ListRows(ListRows &&) noexcept = default;
  ListRows &operator=(const ListRows &other);
  ListRows &operator=(ListRows &&other) noexcept;
  ~ListRows();
  const QStringList &fields() const { return fields_; }
  int size() const { return static_cast<int>(rows_.size()); }
  bool isEmpty() const { return rows_.isEmpty(); }
  void append(const QVariantList &row) { rows_ << row; }
  int field(const QString &name) const { return index_.value(name.toLower(), -1); }
  QVariant value(int row, const QString &field) const;
  QString text(int row, const QString &field) const { return value(row, field).toString(); }
  // A row as a record of its fields (what routines taking a query's row read).
  QSqlRecord record(int row) const;

 private:
  QStringList fields_;
  QHash<QString, int> index_;
  QVector<QVariantList> rows_;
};

// One row of a list, as a column's rules see it.
struct ListRowView {
  const ListRows &rows;
  int row;
  QVariant value(const QString &field) const { return rows.value(row, field); }
  QString text(const QString &field) const { return rows.text(row, field); }
};

// The colours of one cell; an invalid colour leaves the view's own.
struct CellColours {
  QColor background{};
  QColor text{};
};

struct ListColumn {
  QString field{};    // the field shown; also the name the column is found by
  QString caption{};  // header
  int width = 0;      // pixels; 0: the view's default
  bool hidden = false;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
  // A read-only value computed from the row in place of the field's.
  std::function<QString(const ListRowView &)> display{};
  // The colours of the column's cell in a row.
  std::function<CellColours(const ListRowView &)> colours{};
};

// The shown text of a column in a row (its computed value or the field's text).
QString ListCellText(const ListColumn &column, const ListRowView &row);
// Whole won with thousands separators, no decimals ("#,").
QString ThousandsText(qint64 value);

class ListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ListModel(QVector<ListColumn> columns, QObject *parent = nullptr);

  const QVector<ListColumn> &columns() const { return columns_; }
  int columnOf(const QString &field) const;  // -1 when no column shows it
  const ListRows &rows() const { return rows_; }
  int rowCount() const { return rows_.size(); }
  // The shown text of a column's cell.
  QString cellText(int row, int column) const;
  // Puts the rows in place of the shown ones.
  void setRows(ListRows rows);
  // The selected rows (a whole-row or contiguous range selection) take this colour over every
  // column rule; an invalid colour: no selection colour.
  void setSelection(int first, int last, const QColor &background = QColor());
  bool isSelected(int row) const { return row >= selFirst_ && row <= selLast_ && row >= 0; }

  int rowCount(const QModelIndex &parent) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

 private:
  QVector<ListColumn> columns_;
  ListRows rows_;
  int selFirst_ = -1;
  int selLast_ = -1;
  QColor selColour_;
};

// Reads a list's statement on `connection` (on the caller's thread) into `rows`, which then hold
// the statement's fields; on a failure they are empty and `error` says why.
bool ReadListRows(DbConnection &connection, const ListStatement &statement, ListRows &rows, QString *error = nullptr);

// Reads a list's statement on a worker connection pointed where the window's connection points,
// then swaps the rows into the model on the window's thread.
class ListReader : public QObject {
  Q_OBJECT
 public:
  ListReader(const QString &name, QObject *parent = nullptr);
  ~ListReader() override;

  bool busy() const { return busy_; }
  // Starts a read; false (nothing started) while one runs.
  bool start(const DbConnection &source, const ListStatement &statement);
  // The rows of the last read that succeeded.
  const ListRows &rows() const { return rows_; }

 signals:
  void busyChanged(bool busy);
  // After a read: ok with the rows in rows(), or the error (the rows then empty).
  void finished(bool ok, const QString &error);

 private:
  std::unique_ptr<DbWorker> worker_;
  bool busy_ = false;
  ListRows rows_;
};

}  // namespace drav
