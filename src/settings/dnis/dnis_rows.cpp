/*
 * Declares the DNIS table for the register window and converts its rows between value maps,
 * TDnisRow and the text of the edits. Values read from the model become a TDnisRow by column name.
 * On the way back, a company choice and two numbers are parsed into a TDnisRow, tested, and turned
 * into a value map. The choice text is a small format of its own: DnisCompanyChoices writes it and
 * DnisRowFromEntry takes it apart by position, so the two must change together.
 */
#include "settings/dnis/dnis_rows.h"

namespace drav {

namespace {
constexpr int kNumberWidth = 15;
}  // namespace

// Built at the first call and kept, so the reference stays valid. The three company columns
// declare no edit because one combo box fills them all. f_idx is hidden but is the key by which a
// row is found.
const TableDef &DnisTable() {
  static const TableDef def{
      .table = QStringLiteral("q_cid_dnis"),
      .columns = {{.name = QStringLiteral("f_idx"), .type = ColumnType::Int, .hidden = true},
                  {.name = QStringLiteral("f_com_no"), .label = QStringLiteral("COM")},
                  {.name = QStringLiteral("f_coms_no"), .label = QStringLiteral("COMS")},
                  {.name = QStringLiteral("f_com_nm"), .label = QStringLiteral("회사명")},
                  {.name = QStringLiteral("f_dnis_num"),
                   .label = QStringLiteral("DNIS번호"),
                   .edit = EditKind::Line,
                   .maxLength = kNumberWidth,
                   .editName = QStringLiteral("Edit_Dnis")},
                  {.name = QStringLiteral("f_com_telnum"),
                   .label = QStringLiteral("대표번호"),
                   .edit = EditKind::Line,
                   .maxLength = kNumberWidth,
                   .editName = QStringLiteral("Edit_ComTel")}},
      .keys = {QStringLiteral("f_idx")},
      .identity = QStringLiteral("f_idx"),
      .scope = {QStringLiteral("f_call_grp_no"), QStringLiteral("f_call_com_no"), QStringLiteral("f_call_coms_no")},
      .orderBy = QStringLiteral("f_idx"),
  };
  return def;
}

// The values stand in the order of the table's scope columns: group, company, sub-number. Changing
// one order without the other would filter on the wrong columns.
QVariantList DnisScope(const TDnisCentre &centre) { return {centre.grpNo, centre.comNo, centre.comsNo}; }

// A column absent from the map gives 0 or an empty text. Values from DnisRowValues have no f_idx,
// so idx is 0 for a row read from the edits.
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

// Companies with a blank key are left out, as their text would begin with the separator and yield
// no company numbers.
QStringList DnisCompanyChoices(const QVector<TCom_Info> &companies) {
  QStringList choices;
  for (const TCom_Info &c : companies) {
    if (c.ComKey.str().trimmed().isEmpty()) continue;
    choices << c.ComKey.str() + QLatin1Char(' ') + c.f_com_nm;
  }
  return choices;
}

// Characters 0 to 3 are the company, 4 to 6 the sub-number, and what follows the first blank is
// the name: "1234001 ABC Co" gives 1234, 001 and "ABC Co". Typed text without a blank gives an
// empty name.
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

// The number needs at least four characters after trimming: "123" is refused, "1234" passes. Only
// lengths are tested, not digits, and an empty name or representative number is accepted.
bool DnisRowSavable(const TDnisRow &row) {
  return row.comNo.size() == 4 && row.comsNo.size() == 3 && row.dnisNum.trimmed().size() > 3;
}

}  // namespace drav
