#pragma once
// A piece of SQL with the values bound to its "?" marks, in order.
#include <QString>
#include <QVariantList>

namespace drav {

struct SqlFragment {
  QString sql;
  QVariantList values;

  bool isEmpty() const { return sql.trimmed().isEmpty(); }
  // Appends the text and the values of other.
  SqlFragment &operator+=(const SqlFragment &other) {
    sql += other.sql;
    values += other.values;
    return *this;
  }
  SqlFragment &operator+=(const QString &text) {
    sql += text;
    return *this;
  }
};

inline SqlFragment operator+(SqlFragment a, const SqlFragment &b) { return a += b; }
inline SqlFragment operator+(SqlFragment a, const QString &b) { return a += b; }
inline SqlFragment operator+(const QString &a, const SqlFragment &b) { return SqlFragment{a, {}} += b; }

}  // namespace drav
