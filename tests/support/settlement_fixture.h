#pragma once
// Companies for the settlement tests, as the seed has them: the association 0000 (level 0), the
// work-group master 1001 (1), the call centre 2001 (3), the member 3001 (4) and 3002, whose calls are
// only transferred to 2001 for a while (5); the company list of a login at one of them, and the
// driver settlement-group names of a settings row.
#include "core/types/records.h"
#include "support/test_db.h"

#include <QStringList>
#include <QVector>

namespace drav::test {

// One company of the seed as the company list holds it, at `role`.
inline TCom_Info SettlementCompanyEntry(const QString &comNo, int role) {
  struct Row {
    const char *comNo;
    int grpNo;
    const char *name;
    const char *tel;
  };
  static const Row rows[] = {{"0000", 0, "전국퀵연합회", "02-1588-0000"},
                             {"1001", 1, "번개퀵서비스", "02-555-1001"},
                             {"2001", 1, "한빛콜센터", "02-777-2001"},
                             {"3001", 1, "다온퀵", "02-333-3001"},
                             {"3002", 1, "신속퀵", "031-700-3002"}};
  TCom_Info c;
  for (const Row &r : rows) {
    if (comNo != QLatin1String(r.comNo)) continue;
    c.f_grp_no = r.grpNo;
    c.f_com_no = comNo;
    c.f_coms_no = comNo == QLatin1String("0000") ? QStringLiteral("000") : QStringLiteral("100");
    c.ComKey = c.f_com_no.str() + c.f_coms_no.str();
    c.f_com_nm = QString::fromUtf8(r.name);
    c.f_coms_nm = comNo == QLatin1String("0000") ? QStringLiteral("본부") : QStringLiteral("본사");
    c.ComLabel = c.f_com_nm + QLatin1Char('-') + c.f_coms_nm;
    c.f_tel = QString::fromUtf8(r.tel);
  }
  c.ComRole = role;
  c.Shown = true;
  return c;
}

// The company list of a login at the company of `role` (0, 1, 3 or 4): the own company, "--전체--",
// then its members (the call centre's are 3001 and 3002, the latter level 5; the work-group
// master's 2001, 3001, 3002).
inline QVector<TCom_Info> SettlementCompanyList(int role) {
  const char *own = role == 0 ? "0000" : role == 1 ? "1001" : role == 3 ? "2001" : "3001";
  QVector<TCom_Info> list{SettlementCompanyEntry(QString::fromLatin1(own), role)};
  if (role == 4) return list;
  TCom_Info all;
  all.f_com_no = QStringLiteral("-");
  all.ComRole = -1;
  list << all;
  if (role == 1) list << SettlementCompanyEntry(QStringLiteral("2001"), 3);
  list << SettlementCompanyEntry(QStringLiteral("3001"), 4) << SettlementCompanyEntry(QStringLiteral("3002"), 5);
  return list;
}

// Writes the driver settlement-group names 1.. of the settings row of `comNo`/"100" (the others
// emptied).
inline bool SetSettleGroupNames(TestDatabase &tdb, const QString &comNo, const QStringList &names) {
  QStringList sets;
  QVariantList values;
  for (int i = 1; i <= 10; ++i) {
    sets << QStringLiteral("f_drv_acc_grp_nm%1 = ?").arg(i);
    values << names.value(i - 1);
  }
  values << comNo;
  return tdb.exec(QStringLiteral("UPDATE q_init_val SET %1 WHERE f_com_no = ? AND f_coms_no = '100'")
                      .arg(sets.join(QStringLiteral(", "))),
                  values);
}

}  // namespace drav::test
