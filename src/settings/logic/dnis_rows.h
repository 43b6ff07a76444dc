#pragma once
// The dialled numbers (DNIS) of a call centre and the member company each belongs to (q_cid_dnis).
// The table is scoped to one call centre (work group, company, branch): rows of another call
// centre are neither read nor changed.
#include "core/db/row_table.h"
#include "core/db/table_def.h"
#include "core/types/records.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace drav {

struct TDnisCentre {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
};

struct TDnisRow {
  int idx = 0;  // row identity (f_idx)
  QString comNo;
  QString comsNo;
  QString comNm;
  QString dnisNum;
  QString comTelnum;
};

// q_cid_dnis as its window shows and edits it, rows in the order they were entered; scope: the
// call centre (DnisScope).
const TableDef &DnisTable();
QVariantList DnisScope(const TDnisCentre &centre);
// A row of the table model, and the values of a row to write (every column but f_idx).
TDnisRow DnisRowAt(const RowTableModel &rows, int row);
QVariantMap DnisRowValues(const TDnisRow &row);
TDnisRow DnisRowFromValues(const QVariantMap &values);

// The entries of the "주선사코드" choice: key (company and branch code), a blank and the company
// name, for every company-list entry with a key, in list order.
QStringList DnisCompanyChoices(const QVector<TCom_Info> &companies);

// A choice split into company code (characters 1-4), branch code (5-7) and name (after the first
// blank); codes and the numbers of the fields trimmed, so that a key with a blank in it is too short.
TDnisRow DnisRowFromEntry(const QString &choice, const QString &dnis, const QString &comTel);
// Only a 4-character company code, a 3-character branch code and a dialled number of more than 3
// characters may be saved.
bool DnisRowSavable(const TDnisRow &row);

}  // namespace drav
