#include "settings/logic/dnis_rows.h"

#include "core/db/tables/call_tables.h"

namespace drav {

const TableDef &DnisTable() {
  // The call centre's columns are the scope; the company code, branch and name are filled from the
  // company choice, the numbers from the window's edits.
  static const TableDef def{
      .table = QCidDnis::def().table,
      .columns = {Hidden(QCidDnis::f_idx), Shown(QCidDnis::f_com_no, QStringLiteral("COM")),
                  Shown(QCidDnis::f_coms_no, QStringLiteral("COMS")),
                  Shown(QCidDnis::f_com_nm, QStringLiteral("회사명")),
                  Shown(QCidDnis::f_dnis_num, QStringLiteral("DNIS번호")),
                  Shown(QCidDnis::f_com_telnum, QStringLiteral("대표번호"))},
      .keys = QCidDnis::def().keys,
      .identity = QCidDnis::def().identity,
      .scope = {QCidDnis::f_call_grp_no.name, QCidDnis::f_call_com_no.name, QCidDnis::f_call_coms_no.name},
      .orderBy = QCidDnis::f_idx.name,
  };
  return def;
}

QVariantList DnisScope(const TDnisCentre &centre) { return {centre.grpNo, centre.comNo, centre.comsNo}; }

TDnisRow DnisRowFromValues(const QVariantMap &values) {
  TDnisRow r;
  r.idx = values.value(QStringLiteral("f_idx")).toInt();
  r.comNo = values.value(QStringLiteral("f_com_no")).toString();
  r.comsNo = values.value(QStringLiteral("f_coms_no")).toString();
  r.comNm = values.value(QStringLiteral("f_com_nm")).toString();
  r.dnisNum = values.value(QStringLiteral("f_dnis_num")).toString();
  r.comTelnum = values.value(QStringLiteral("f_com_telnum")).toString();
  return r;
}

TDnisRow DnisRowAt(const RowTableModel &rows, int row) { return DnisRowFromValues(rows.values(row)); }

QVariantMap DnisRowValues(const TDnisRow &row) {
  return {{QStringLiteral("f_com_no"), row.comNo},
          {QStringLiteral("f_coms_no"), row.comsNo},
          {QStringLiteral("f_com_nm"), row.comNm},
          {QStringLiteral("f_dnis_num"), row.dnisNum},
          {QStringLiteral("f_com_telnum"), row.comTelnum}};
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

}  // namespace drav
