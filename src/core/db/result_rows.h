#pragma once
// Long reads: a statement whose whole result is handed to the caller row by row as raw fields,
// without turning each value into a QVariant. On PostgreSQL the result is read in one piece
// through the client library of the connection and every field is read where the library holds
// it; other engines read through the QtSql driver. Traced, bound, watched and reported like every
// statement of the query helper (core/db/query.h).
#include "core/db/connection.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

struct pg_result;

namespace drav {

// How a field's values come: numbers and flags as their type, everything else as text.
enum class FieldKind : quint8 { Text, Int, Double, Bool };

// One row of a result, valid while the row callback runs. A null field reads as the empty text,
// 0 or false, and value() gives it as the QtSql driver does (a null of the field's type).
class ResultRow {
 public:
  // A row of values already read (a single row read through DbQuery, a row made by a test).
  explicit ResultRow(const QVariantList &values);

  int count() const { return count_; }
  bool isNull(int i) const;
  FieldKind kind(int i) const;
  // The UTF-8 text of a Text field (empty for null); for other kinds, their text form.
  QByteArrayView text(int i) const;
  qint64 toInt64(int i) const;   // an Int field; a Double rounds, a Bool is 0 or 1
  double toDouble(int i) const;  // an Int or Double field
  bool toBool(int i) const;
  // As the QtSql driver gives the field.
  QVariant value(int i) const;
  QVariantList values() const;

 private:
  friend class ResultReader;
  ResultRow() = default;

  const pg_result *result_ = nullptr;  // a row of a PostgreSQL result
  int row_ = 0;
  const std::vector<FieldKind> *kinds_ = nullptr;
  const std::vector<int> *types_ = nullptr;  // the fields' type codes on the server
  const QVariantList *values_ = nullptr;     // or a row of values
  mutable std::vector<QByteArray> texts_;    // text forms of the values, made on first use
  int count_ = 0;
};

// Runs a statement with its bound values ("?", in order) and hands every row to onRow until it
// returns false. Returns the number of rows handed over, or -1 when the statement failed (the
// error in *error); a failed statement marks the connection closed, as the query helper does.
int ReadResultRows(DbConnection &connection, const QString &label, const QString &sql, const QVariantList &values,
                   const std::function<bool(const ResultRow &)> &onRow, QString *error = nullptr);

// Gives the memory of large results read and let go back to the system (a long read leaves its
// freed blocks between the rows it built). Call on the thread that read them.
void ReleaseFreedMemory();
// The same once the calling thread's event loop has finished what it is doing: a worker hands its
// rows over first, and the reader never waits for the trim (a few milliseconds on a large heap).
void ReleaseFreedMemoryLater();

}  // namespace drav
