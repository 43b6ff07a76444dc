#pragma once
// The companies an order may be passed to for its area.
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

class DbConnection;

// A company that takes passed orders of an area.
struct PassTarget {
  int no = 0, grpNo = 0;
  QString comNo, comsNo, name, tel;
};
// The active companies registered for the area, without the companies of `excludedKeys`
// (company + branch codes), highest rank first; empty on a database error.
QVector<PassTarget> LoadPassTargetRows(DbConnection &db, const QString &areaCode, const QStringList &excludedKeys);

}  // namespace drav
