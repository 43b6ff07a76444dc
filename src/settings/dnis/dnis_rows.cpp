#include "settings/dnis/dnis_rows.h"

#include "core/db/query.h"

namespace drav {

namespace {
bool run(DbConnection &db, const QString &label, const QString &sql, const QVariantList &values, QString &error) {
  DbQuery q(db, label);
  if (q.exec(sql, values)) return true;
  error = q.errorText();
  return false;
}
}  // namespace

bool LoadDnisRows(DbConnection &db, const TDnisCentre &centre, QVector<TDnisRow> &rows) {
  rows.clear();
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_dnisSet.FormShow"));
  if (!q.exec(QStringLiteral("SELECT f_idx, f_com_no, f_coms_no, f_com_nm, f_dnis_num, f_com_telnum"
                             " FROM q_cid_dnis%1"
                             " WHERE f_call_grp_no = ? AND f_call_com_no = ? AND f_call_coms_no = ?"
                             " ORDER BY f_idx")
                  .arg(q.dialect().noLock()),
              {centre.grpNo, centre.comNo, centre.comsNo}))
    return false;
  while (q.next()) {
    TDnisRow r;
    r.idx = q.toInt(QStringLiteral("f_idx"));
    r.comNo = q.str(QStringLiteral("f_com_no"));
    r.comsNo = q.str(QStringLiteral("f_coms_no"));
    r.comNm = q.str(QStringLiteral("f_com_nm"));
    r.dnisNum = q.str(QStringLiteral("f_dnis_num"));
    r.comTelnum = q.str(QStringLiteral("f_com_telnum"));
    rows << r;
  }
  return true;
}

QStringList DnisCompanyChoices(const QVector<TCom_Info> &companies) {
  QStringList choices;
  for (const TCom_Info &c : companies) {
    if (c.ComKey.str().trimmed().isEmpty()) continue;
    choices << c.ComKey.str() + QLatin1Char(' ') + c.f_com_nm;
  }
  return choices;
}

TDnisRow DnisRowFromEntry(const QString &choice, const QString &dnis, const QString &comTel) {
  TDnisRow r;
  r.comNo = choice.mid(0, 4).trimmed();
  r.comsNo = choice.mid(4, 3).trimmed();
  const int blank = choice.indexOf(QLatin1Char(' '));
  r.comNm = blank >= 0 ? choice.mid(blank + 1) : QString();
  r.dnisNum = dnis.trimmed();
  r.comTelnum = comTel.trimmed();
  return r;
}

bool DnisRowSavable(const TDnisRow &row) {
  return row.comNo.size() == 4 && row.comsNo.size() == 3 && row.dnisNum.trimmed().size() > 3;
}

bool InsertDnisRow(DbConnection &db, const TDnisCentre &centre, const TDnisRow &row, QString &error) {
  return run(db, QStringLiteral("Tfrm_DRAV2_dnisSet.btn_addClick"),
             QStringLiteral("INSERT INTO q_cid_dnis (f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no, f_coms_no,"
                            " f_com_nm, f_dnis_num, f_com_telnum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {centre.grpNo, centre.comNo, centre.comsNo, row.comNo, row.comsNo, row.comNm, row.dnisNum, row.comTelnum},
             error);
}

bool UpdateDnisRow(DbConnection &db, const TDnisCentre &centre, const TDnisRow &row, QString &error) {
  return run(db, QStringLiteral("Tfrm_DRAV2_dnisSet.btn_modClick"),
             QStringLiteral("UPDATE q_cid_dnis SET f_call_grp_no = ?, f_call_com_no = ?, f_call_coms_no = ?,"
                            " f_com_no = ?, f_coms_no = ?, f_com_nm = ?, f_dnis_num = ?, f_com_telnum = ?"
                            " WHERE f_idx = ? AND f_call_grp_no = ? AND f_call_com_no = ? AND f_call_coms_no = ?"),
             {centre.grpNo, centre.comNo, centre.comsNo, row.comNo, row.comsNo, row.comNm, row.dnisNum, row.comTelnum,
              row.idx, centre.grpNo, centre.comNo, centre.comsNo},
             error);
}

bool DeleteDnisRow(DbConnection &db, const TDnisCentre &centre, int idx, QString &error) {
  return run(db, QStringLiteral("Tfrm_DRAV2_dnisSet.btn_delClick"),
             QStringLiteral("DELETE FROM q_cid_dnis"
                            " WHERE f_idx = ? AND f_call_grp_no = ? AND f_call_com_no = ? AND f_call_coms_no = ?"),
             {idx, centre.grpNo, centre.comNo, centre.comsNo}, error);
}

}  // namespace drav
