/*
 * Runs one statement and hands its rows to a callback, where possible straight through libpq so
 * that the fields need not become QVariants. The placeholders are first rewritten to $n; an idle
 * PostgreSQL connection with a matching count of values takes the direct path, anything else goes
 * through DbQuery. Both paths present a ResultRow, which reads from the library's result when its
 * result pointer is set and from a list of values otherwise. Rows borrow their data, so a view
 * taken from one must not outlive the callback.
 */
#include "core/db/result_rows.h"

#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/sql_trace.h"
#include "core/db/statement_watch.h"

#include <QAbstractEventDispatcher>
#include <QSqlDriver>

#include <libpq-fe.h>

#include <charconv>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace drav {

namespace {

// Type codes of the server's catalogue (pg_type) for the kinds the board reads.
constexpr unsigned kBoolOid = 16, kInt8Oid = 20, kInt2Oid = 21, kInt4Oid = 23, kOidOid = 26, kFloat4Oid = 700,
                   kFloat8Oid = 701, kNumericOid = 1700;

// Picks the parser the typed accessors use for a field. A type code not listed here still reads,
// as text.
FieldKind kindOf(unsigned type) {
  switch (type) {
    case kInt2Oid:
    case kInt4Oid:
    case kInt8Oid:
    case kOidOid: return FieldKind::Int;
    case kFloat4Oid:
    case kFloat8Oid:
    case kNumericOid: return FieldKind::Double;
    case kBoolOid: return FieldKind::Bool;
    default: return FieldKind::Text;  // dates and times travel as text in this schema
  }
}

// The QtSql driver's type of a field, for its values and its nulls.
QMetaType metaTypeOf(unsigned type) {
  // Keep these in step with ResultRow::value(): a null int4 has to be a null int there, so that
  // nulls and values of one column share a QVariant type.
  switch (type) {
    case kInt2Oid:
    case kInt4Oid: return QMetaType::fromType<int>();
    case kInt8Oid: return QMetaType::fromType<qlonglong>();
    case kOidOid: return QMetaType::fromType<uint>();
    case kFloat4Oid:
    case kFloat8Oid:
    case kNumericOid: return QMetaType::fromType<double>();
    case kBoolOid: return QMetaType::fromType<bool>();
    default: return QMetaType::fromType<QString>();
  }
}

FieldKind kindOf(const QVariant &v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return FieldKind::Int;
    case QMetaType::Double:
    case QMetaType::Float: return FieldKind::Double;
    case QMetaType::Bool: return FieldKind::Bool;
    default: return FieldKind::Text;
  }
}

// Stops at the first character that is not part of the number ("12.7" gives 12) and leaves 0 when
// nothing parses. The end is passed explicitly, so the view needs no terminating zero.
qint64 parseInt(QByteArrayView t) {
  qint64 n = 0;
  std::from_chars(t.data(), t.data() + t.size(), n);
  return n;
}

double parseDouble(QByteArrayView t) {
  double d = 0;
  std::from_chars(t.data(), t.data() + t.size(), d);
  return d;
}

// "?" marks outside quoted texts, names and comments become $1, $2, ...; returns their number.
int numberPlaceholders(const QString &sql, QByteArray &out) {
  // Scanning bytes is enough: in UTF-8 the bytes of a multi-byte character are all above the ASCII
  // range and cannot look like a quote or a mark.
  const QByteArray in = sql.toUtf8();
  out.reserve(in.size() + 64);
  int n = 0;
  char quote = 0;
  for (qsizetype i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (quote) {
      // A doubled quote closes here and opens again at the next character, so in 'it''s ?' the
      // mark still counts as quoted and is copied.
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == '-' && i + 1 < in.size() && in[i + 1] == '-') {
      const qsizetype end = in.indexOf('\n', i);
      const qsizetype stop = end < 0 ? in.size() : end;
      out += in.mid(i, stop - i);
      // Leaves i on the last copied character, so that the loop's increment lands on the newline,
      // or on the end when the comment closes the text.
      i = stop - 1;
    } else if (c == '?') {
      out += '$';
      // "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2", and 2 is returned.
      out += QByteArray::number(++n);
    } else {
      out += c;
    }
  }
  return n;
}

// The bound value as the server reads it: numbers and flags typed, texts left to the statement.
void bindValue(const QVariant &v, QByteArray &text, unsigned &type, bool &null) {
  // The text is filled even for a null; the caller passes a null pointer instead of it, while the
  // type still goes to the server.
  null = v.isNull();
  switch (kindOf(v)) {
    case FieldKind::Int:
      // Whatever its width, an integer is sent as int8. An unsigned 64-bit value is printed
      // unsigned, since the signed conversion would turn the upper half of its range negative.
      type = kInt8Oid;
      text =
          v.typeId() == QMetaType::ULongLong ? QByteArray::number(v.toULongLong()) : QByteArray::number(v.toLongLong());
      break;
    case FieldKind::Double:
      type = kFloat8Oid;
      // The shortest text that reads back as the same double: 0.1 goes out as "0.1", without a
      // tail of rounding digits.
      text = QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
      break;
    case FieldKind::Bool:
      type = kBoolOid;
      text = v.toBool() ? "t" : "f";
      break;
    // Type 0 makes the server infer the type from the statement, so a date passed as text can be
    // compared with a date column.
    default: type = 0; text = v.toString().toUtf8();
  }
}

// The driver's own connection, borrowed and not to be closed here, or null when the direct path
// does not apply. The type name is checked before the cast because another engine's handle is a
// different pointer. An open transaction or a running command also gives null, which sends the
// statement through DbQuery.
PGconn *idleConnection(DbConnection &db) {
  const QVariant handle = db.database().driver() ? db.database().driver()->handle() : QVariant();
  if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
    return nullptr;
  PGconn *pg = *static_cast<PGconn *const *>(handle.constData());
  return pg && PQstatus(pg) == CONNECTION_OK && PQtransactionStatus(pg) == PQTRANS_IDLE ? pg : nullptr;
}

}  // namespace

// Fills and moves a ResultRow over a PostgreSQL result, using its friend access. The row stores
// only pointers, so the result and both vectors have to outlive it.
class ResultReader {
 public:
  static ResultRow rowOf(const PGresult *result, const std::vector<FieldKind> &kinds, const std::vector<int> &types) {
    ResultRow r;
    r.result_ = result;
    r.kinds_ = &kinds;
    r.types_ = &types;
    r.count_ = static_cast<int>(kinds.size());
    return r;
  }
  static void moveTo(ResultRow &r, int row) { r.row_ = row; }
};

// Keeps a pointer to the list, which must outlive the row. The result pointer stays null, and that
// selects the list branch in the accessors.
ResultRow::ResultRow(const QVariantList &values) : values_(&values), count_(static_cast<int>(values.size())) {}

// An index out of range counts as null. The number and flag accessors call this first and so need
// no bounds check of their own.
bool ResultRow::isNull(int i) const {
  if (i < 0 || i >= count_) return true;
  return result_ ? PQgetisnull(result_, row_, i) != 0 : (*values_)[i].isNull();
}

FieldKind ResultRow::kind(int i) const {
  if (i < 0 || i >= count_) return FieldKind::Text;
  return result_ ? (*kinds_)[i] : kindOf((*values_)[i]);
}

QByteArrayView ResultRow::text(int i) const {
  if (i < 0 || i >= count_) return {};
  if (result_) return QByteArrayView(PQgetvalue(result_, row_, i), PQgetlength(result_, row_, i));
  // All texts are made in one go: the vector is not resized afterwards, so views handed out
  // earlier stay valid while later fields are read.
  if (texts_.empty()) {
    texts_.resize(count_);
    for (int f = 0; f < count_; ++f) texts_[f] = (*values_)[f].toString().toUtf8();
  }
  return texts_[i];
}

qint64 ResultRow::toInt64(int i) const {
  if (isNull(i)) return 0;
  if (!result_) return (*values_)[i].toLongLong();
  switch ((*kinds_)[i]) {
    case FieldKind::Int: return parseInt(text(i));
    // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3.
    case FieldKind::Double: return std::llround(parseDouble(text(i)));
    case FieldKind::Bool: return text(i) == "t" ? 1 : 0;
    // Text is trimmed before it is converted, so " 42 " gives 42; text that is no whole number
    // gives 0.
    default: return QByteArray(text(i).data(), text(i).size()).trimmed().toLongLong();
  }
}

double ResultRow::toDouble(int i) const {
  if (isNull(i)) return 0;
  if (!result_) return (*values_)[i].toDouble();
  switch ((*kinds_)[i]) {
    case FieldKind::Int: return static_cast<double>(parseInt(text(i)));
    case FieldKind::Double: return parseDouble(text(i));
    case FieldKind::Bool: return text(i) == "t" ? 1 : 0;
    default: return QByteArray(text(i).data(), text(i).size()).trimmed().toDouble();
  }
}

bool ResultRow::toBool(int i) const {
  if (isNull(i)) return false;
  if (!result_) return (*values_)[i].toBool();
  // Other kinds go through toInt64, so a double of 0.4 rounds to 0 and reads as false, and so does
  // the text "t".
  return (*kinds_)[i] == FieldKind::Bool ? text(i) == "t" : toInt64(i) != 0;
}

QVariant ResultRow::value(int i) const {
  if (i < 0 || i >= count_) return {};
  if (!result_) return (*values_)[i];
  const int type = (*types_)[i];
  if (PQgetisnull(result_, row_, i)) return QVariant(metaTypeOf(type));
  switch (type) {
    case kInt2Oid:
    case kInt4Oid: return static_cast<int>(parseInt(text(i)));
    case kInt8Oid: return static_cast<qlonglong>(parseInt(text(i)));
    case kOidOid: return static_cast<uint>(parseInt(text(i)));
    case kFloat4Oid:
    case kFloat8Oid:
    case kNumericOid: return parseDouble(text(i));
    case kBoolOid: return text(i) == "t";
    default: return QString::fromUtf8(text(i));
  }
}

// The returned list owns its values, so it can be kept after the callback, unlike the row or its
// text views.
QVariantList ResultRow::values() const {
  if (!result_) return *values_;
  QVariantList out;
  out.reserve(count_);
  for (int i = 0; i < count_; ++i) out << value(i);
  return out;
}

int ReadResultRows(DbConnection &db, const QString &label, const QString &sql, const QVariantList &values,
                   const std::function<bool(const ResultRow &)> &onRow, QString *error) {
  QByteArray statement;
  const int marks = numberPlaceholders(sql, statement);
  // A closed connection is opened here first, so that a failure to connect is noted as an outage
  // and returned before any statement is tried.
  if (!db.isOpen() && db.isConfigured() && !db.open()) {
    SqlTrace(label, sql);
    const QString message = db.lastError();
    NoteDatabaseUnreachable(db.name(), message);
    db.close();
    if (error) *error = message;
    return -1;
  }
  // When the marks and values differ in number, libpq is not called; DbQuery gets the original
  // text with its "?" marks.
  PGconn *pg = marks == values.size() ? idleConnection(db) : nullptr;
  if (!pg) {
    // A connection to open, another engine, or a statement the driver should see: the query helper.
    DbQuery q(db, label);
    if (!q.exec(sql, values)) {
      if (error) *error = q.errorText();
      return -1;
    }
    int read = 0;
    const int n = q.fieldCount();
    QVariantList fields;
    while (q.next()) {
      fields.clear();
      fields.reserve(n);
      for (int i = 0; i < n; ++i) fields << q.value(i);
      ++read;
      // The row that made the callback stop is already counted. A fresh ResultRow for each record
      // keeps cached texts from carrying over.
      if (!onRow(ResultRow(fields))) return read;
    }
    // next() is false at the end and on an error alike; ok() tells them apart. Rows may already
    // have been handed over when -1 is returned here.
    if (!q.ok()) {
      if (error) *error = q.errorText();
      return -1;
    }
    return read;
  }

  SqlTrace(label, sql);
  const int n = static_cast<int>(values.size());
  // Owns the bytes the params pointers refer to; it is sized up front and must stay unchanged
  // until the statement has run.
  std::vector<QByteArray> texts(n);
  std::vector<const char *> params(n);
  std::vector<unsigned> types(n);
  for (int i = 0; i < n; ++i) {
    bool null = false;
    bindValue(values[i], texts[i], types[i], null);
    params[i] = null ? nullptr : texts[i].constData();
  }
  StatementWatch watch(db.watchSocket(), db.readBoundMs());
  // The final 0 asks for text results, which parseInt, parseDouble and the comparisons with "t"
  // rely on.
  PGresult *result = PQexecParams(pg, statement.constData(), n, types.data(), params.data(), nullptr, nullptr, 0);
  const bool cut = watch.finish();
  // A null result gives a fatal error status, so it takes the failure branch too.
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    QString message = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(pg)).trimmed();
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Class 08 holds the connection errors: "42P01" (no such table) means the server answered,
    // "08006" or no code at all does not. Worked out before PQclear, because the code's text lies
    // inside the result.
    const bool answered = state && qstrncmp(state, "08", 2) != 0;
    PQclear(result);
    if (cut) {
      message = QStringLiteral("no answer from the database within %1 ms").arg(db.readBoundMs());
      NoteDatabaseUnreachable(db.name(), message);
    } else if (answered) {
      NoteDatabaseAnswering();  // the server refused the statement: it answers
    }
    if (message.isEmpty()) message = QStringLiteral("the connection to the database was lost");
    db.close();  // the next statement reconnects
    if (error) *error = message;
    return -1;
  }
  NoteDatabaseAnswering();

  // A statement that returns no rows has zero fields and zero tuples here, so the callback is not
  // run and 0 is returned.
  const int fields = PQnfields(result);
  std::vector<FieldKind> kinds(fields);
  std::vector<int> fieldTypes(fields);
  for (int f = 0; f < fields; ++f) {
    fieldTypes[f] = static_cast<int>(PQftype(result, f));
    kinds[f] = kindOf(PQftype(result, f));
  }
  // One row object serves the whole result and is moved along, so a reference kept by the callback
  // would show a later row.
  ResultRow row = ResultReader::rowOf(result, kinds, fieldTypes);
  const int rows = PQntuples(result);
  int read = 0;
  for (int r = 0; r < rows; ++r) {
    ResultReader::moveTo(row, r);
    ++read;
    // Leaves the loop rather than the function, so that the result is still freed below.
    if (!onRow(row)) break;
  }
  PQclear(result);
  return read;
}

void ReleaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Without a dispatcher nothing would run a queued call, so the trim happens at once.
void ReleaseFreedMemoryLater() {
  // The dispatcher lives in the calling thread: the call waits in that thread's queue.
  if (QAbstractEventDispatcher *here = QAbstractEventDispatcher::instance())
    QMetaObject::invokeMethod(
        here, [] { ReleaseFreedMemory(); }, Qt::QueuedConnection);
  else
    ReleaseFreedMemory();
}

}  // namespace drav
