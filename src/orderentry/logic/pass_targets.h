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
  QString displayName;   // the member's name for the area (q_addr_map f_coms_nm), else name
  QString remark;        // f_etc of the area's row
  bool feeFile = false;  // the company has fee charts of its own (f_fee_file_YN "01")
};
// The active companies registered for the area, without the companies of `excludedKeys`
// (company + branch codes), highest rank first; empty on a database error.
QVector<PassTarget> LoadPassTargetRows(DbConnection &db, const QString &areaCode, const QStringList &excludedKeys);

}  // namespace drav
