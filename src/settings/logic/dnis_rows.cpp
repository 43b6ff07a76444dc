/*
 * Describes the table of dialled numbers for the generic row model and converts between its value
 * maps, typed rows and the window's entries. A new entry starts as a company choice, is split back
 * into codes and name, is checked for saving and then becomes a value map. The choice text is
 * therefore a format shared by the function that builds it and the one that splits it.
 */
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

// The order must match the .scope columns of DnisTable: group, company, branch.
QVariantList DnisScope(const TDnisCentre &centre) { return {centre.grpNo, centre.comNo, centre.comsNo}; }

TDnisRow DnisRowFromValues(const QVariantMap &values) {
  TDnisRow r;
  // A column missing from the map gives 0 here and an empty string below.
  r.idx = values.value(QCidDnis::f_idx.name).toInt();
  r.comNo = values.value(QCidDnis::f_com_no.name).toString();
  r.comsNo = values.value(QCidDnis::f_coms_no.name).toString();
  r.comNm = values.value(QCidDnis::f_com_nm.name).toString();
  r.dnisNum = values.value(QCidDnis::f_dnis_num.name).toString();
  r.comTelnum = values.value(QCidDnis::f_com_telnum.name).toString();
  return r;
}

TDnisRow DnisRowAt(const RowTableModel &rows, int row) { return DnisRowFromValues(rows.values(row)); }

// The scope columns are not in the map either, so a row does not carry its call centre.
QVariantMap DnisRowValues(const TDnisRow &row) {
  return {{QCidDnis::f_com_no.name, row.comNo},
          {QCidDnis::f_coms_no.name, row.comsNo},
          {QCidDnis::f_com_nm.name, row.comNm},
          {QCidDnis::f_dnis_num.name, row.dnisNum},
          {QCidDnis::f_com_telnum.name, row.comTelnum}};
}

QStringList DnisCompanyChoices(const QVector<TCom_Info> &companies) {
  QStringList choices;
  for (const TCom_Info &c : companies) {
    if (c.ComKey.str().trimmed().isEmpty()) continue;
    // The key goes in untrimmed, because DnisRowFromEntry cuts it by position.
    choices << c.ComKey.str() + QLatin1Char(' ') + c.f_com_nm;
  }
  return choices;
}

TDnisRow DnisRowFromEntry(const QString &choice, const QString &dnis, const QString &comTel) {
  TDnisRow r;
  r.comNo = choice.mid(0, 4).trimmed();
  r.comsNo = choice.mid(4, 3).trimmed();
  // Only the first blank separates, so "1234567 ABC Cargo" keeps "ABC Cargo" whole; a choice
  // without a blank gives an empty name.
  const int blank = choice.indexOf(QLatin1Char(' '));
  r.comNm = blank >= 0 ? choice.mid(blank + 1) : QString();
  r.dnisNum = dnis.trimmed();
  r.comTelnum = comTel.trimmed();
  return r;
}

bool DnisRowSavable(const TDnisRow &row) {
  // The codes are measured as they stand, the dialled number without outer blanks: "123" is
  // refused, "1234" passes.
  return row.comNo.size() == 4 && row.comsNo.size() == 3 && row.dnisNum.trimmed().size() > 3;
}

}  // namespace drav
