#pragma once
// What the benchmarks share: the median of rounds, and a statement of the program run bare with
// libpq on an open connection (the reference each benchmark measures itself against).
#include "core/db/profiles.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace drav::bench {

// A libpq connection to where the target points; null (the reason printed) when it fails.
inline PGconn *connectLibpq(const drav::ConnectionTarget &t) {
  const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                  .arg(t.server, t.port, t.catalog, t.user, t.password)
                                  .toUtf8();
  PGconn *pg = PQconnectdb(conninfo.constData());
  if (PQstatus(pg) == CONNECTION_OK) return pg;
  std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(pg));
  PQfinish(pg);
  return nullptr;
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A statement as libpq runs it: "?" marks numbered, numbers typed, texts as they are.
struct Statement {
  QByteArray sql;
  std::vector<QByteArray> texts;
  std::vector<Oid> types;
  std::vector<const char *> values;
};

inline Statement libpqStatement(const QString &sql, const QVariantList &values) {
  Statement s;
  const QByteArray in = sql.toUtf8();
  char quote = 0;
  int n = 0;
  for (char c : in) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '?') {
      s.sql += '$' + QByteArray::number(++n);
      continue;
    }
    s.sql += c;
  }
  for (const QVariant &v : values) {
    const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
    s.texts.push_back(v.toString().toUtf8());
    s.types.push_back(number ? 20 : 0);
  }
  for (const QByteArray &t : s.texts) s.values.push_back(t.constData());
  return s;
}

// What the reading of every value added up to: kept, so that the reading is not left out.
inline volatile size_t g_touched = 0;

// Reads every value of the statement's result; returns the rows read (-1 on error).
inline int readWithLibpq(PGconn *pg, const Statement &s) {
  PGresult *r =
      PQexecParams(pg, s.sql.constData(), int(s.values.size()), s.types.data(), s.values.data(), nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "libpq: %s\n", PQresultErrorMessage(r));
    PQclear(r);
    return -1;
  }
  const int rows = PQntuples(r);
  const int fields = PQnfields(r);
  size_t touched = 0;
  for (int i = 0; i < rows; ++i)
    for (int c = 0; c < fields; ++c) touched += PQgetlength(r, i, c) + (PQgetvalue(r, i, c)[0] != 0);
  PQclear(r);
  g_touched = g_touched + touched;
  return rows;
}

}  // namespace drav::bench
