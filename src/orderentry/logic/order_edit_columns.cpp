/*
 * Translates the names of edit controls into order columns by means of fixed tables.
 * BlockEditNames builds names from a block letter and a row digit, and ColumnOfEdit takes them
 * apart again, so the two must agree on the pattern. Names outside the pattern fall through to the
 * memo, amount and remaining tables in turn. IsAmountEdit reads the same amount table, and the
 * last two functions convert between amounts and their text.
 */
#include "orderentry/logic/order_edit_columns.h"

#include "orderentry/logic/order_side_panels.h"

#include <QByteArray>

namespace drav {

namespace {

// Block table: row placeholder, orderer, start and arrival columns.
struct BlockRow {
  const char *placeholder;
  // Index 0 is the orderer, 1 the start and 2 the arrival, in step with kBlockLetter.
  const char *cols[3];
};
// The position of a row is its edit digit minus one, so reordering rows would tie edits to other
// columns.
const BlockRow kBlockRows[7] = {
    {"회사명", {"f_cust_nm", "f_s_cust_nm", "f_e_cust_nm"}}, {"사용자", {"f_cust_name", "f_s_nm", "f_e_nm"}},
    {"휴대전화", {"f_cust_hp", "f_s_addr", "f_e_addr"}},     {"부서명", {"f_cust_part", "f_s_part", "f_e_part"}},
    {"전화번호", {"f_cust_tel", "f_s_tel", "f_e_tel"}},      {"내선", {"f_cust_xtel", "f_s_xtel", "f_e_xtel"}},
    {"기준동", {"f_xxxxx", "f_s_pos_drv", "f_e_pos_drv"}}};
// ColumnOfEdit spells out the same letters in its own "ABC"; a change here has to be made there
// too.
const char kBlockLetter[3] = {'A', 'B', 'C'};
// The memos of the blocks (the freight layout's twins end in "C") and their columns; the orderer's
// features are DBMemo_A4, DBMemo_A3 being the delivery note.
const char *const kBlockMemos[9][2] = {
    {"DBMemo_A1", "f_address"},   {"DBMemo_A2", "f_addr_x"},   {"DBMemo_A4", "f_spec"},
    {"DBMemo_B1", "f_s_address"}, {"DBMemo_B2", "f_s_addr_x"}, {"DBMemo_B3", "f_s_spec"},
    {"DBMemo_C1", "f_e_address"}, {"DBMemo_C2", "f_e_addr_x"}, {"DBMemo_C3", "f_e_spec"}};

// Amount edits shown with a password character in the masked view.
const char *const kAmountEdits[7][2] = {{"DBEdit56", "f_amount"},        {"DBEdit15", "f_aply_amt"},
                                        {"DBEdit5", "f_add_amt"},        {"DBEdit63", "f_ex_pay"},
                                        {"DBEdit88", "f_ex_pay_before"}, {"DBEdit7", "f_drv_coupone_amt"},
                                        {"DBEdit11", "f_credit_amt"}};
// The total, DBEdit8, stands here and not among the masked amounts, which is why IsAmountEdit
// tests it by name.
const char *const kOtherEdits[10][2] = {{"DBEdit8", "f_tot_amt"},
                                        {"DBMemo_A3", "f_etc"},
                                        {"DBEdit1", "f_today_no"},
                                        {"DBEdit_ResvDate", "f_resv_date"},
                                        {"DBEdit_ResvTime", "f_resv_time"},
                                        {"DBEdit_ResvAlm", "f_reserve_alarm"},
                                        {"DBEdit_OrderMemo", "f_order_memo"},
                                        {"DBEdit22", "f_track_no"},
                                        {"DBMemo2", "f_track_memo"},
                                        {"DBEdit6", "f_per_ID"}};

}  // namespace

QStringList BlockEditNames() {
  QStringList names;
  for (int b = 0; b < 3; ++b)
    for (int r = 1; r <= 7; ++r) {
      // Block 1 and row 3 give "DBEdit_B3" and its twin "DBEdit_B3C"; three blocks of seven rows
      // make 42 names.
      const QString n = QStringLiteral("DBEdit_%1%2").arg(QLatin1Char(kBlockLetter[b])).arg(r);
      names << n << n + QLatin1Char('C');
    }
  return names;
}

QString BlockEditPlaceholder(int row) {
  // Rows count from 0 here but from 1 in the names, so DBEdit_A3 takes row 2. A row out of range
  // gives an empty string.
  return row >= 0 && row < 7 ? QString::fromUtf8(kBlockRows[row].placeholder) : QString();
}

QString ColumnOfEdit(const QString &editName) {
  // The length test protects the reads at positions 7 and 8. DBEdit_ResvDate also passes it, but
  // its "R" is no block letter, so it is found in kOtherEdits further down.
  if (editName.startsWith(QLatin1String("DBEdit_")) && editName.size() >= 9) {
    const int b = QByteArray("ABC").indexOf(editName.at(7).toLatin1());
    const int r = editName.at(8).digitValue();
    const QString rest = editName.mid(9);
    // "DBEdit_B3C" gives b = 1 and r = 3, hence f_s_addr; a row digit of 8 or another ending
    // matches no block edit.
    if (b >= 0 && r >= 1 && r <= 7 && (rest.isEmpty() || rest == QLatin1String("C")))
      return QLatin1String(kBlockRows[r - 1].cols[b]);
  }
  if (editName.startsWith(QLatin1String("DBMemo_")) && (editName.size() == 9 || editName.size() == 10)) {
    // Only a tenth character is cut off, so the block letter in "DBMemo_C1" stays and "DBMemo_C1C"
    // becomes "DBMemo_C1".
    const QString base = editName.size() == 10 && editName.endsWith(QLatin1Char('C')) ? editName.left(9) : editName;
    for (const auto &m : kBlockMemos)
      if (base == QLatin1String(m[0])) return QLatin1String(m[1]);
  }
  for (const auto &e : kAmountEdits)
    if (editName == QLatin1String(e[0])) return QLatin1String(e[1]);
  for (const auto &e : kOtherEdits)
    if (editName == QLatin1String(e[0])) return QLatin1String(e[1]);
  return {};
}

bool IsAmountEdit(const QString &editName) {
  if (editName == QLatin1String("DBEdit8")) return true;
  for (const auto &a : kAmountEdits)
    if (editName == QLatin1String(a[0])) return true;
  return false;
}

QString AmountText(const QVariant &value) { return MoneyText(value); }

// "12,500" gives 12500. Blank text, decimals such as "12.5" and numbers too large for 64 bits give
// 0, so a caller cannot tell them from a typed 0.
qint64 AmountOfText(const QString &text) {
  QString t = text;
  t.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 v = t.trimmed().toLongLong(&ok);
  return ok ? v : 0;
}

}  // namespace drav
