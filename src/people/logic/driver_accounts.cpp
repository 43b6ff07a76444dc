/*
 * Handles a driver's virtual account, the money moved between company and driver, and the field
 * changes when a driver leaves or returns. A charge passes through ChargeAmount,
 * CheckDriverCharge, DriverChargeLedgerText and PostDriverCharge, with the sign of the amount
 * giving the direction throughout. Retirement and rehire set values in a RecordEditor, whereas the
 * functions that run SQL here work on the database directly. A colon at the end of a phone, PDA or
 * identity number marks it as released, and the retirement, rehire and duplicate functions all
 * depend on that marker.
 */
#include "people/logic/driver_accounts.h"

#include "core/db/list_query.h"
#include "core/db/query.h"
#include "core/text/text_helpers.h"

namespace drav {

bool CreateDriverVirtualAccount(DbConnection &db, int drvNo) {
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.XiButton1Click"));
  // The result tells whether the call ran. The account number is not returned, so a caller that
  // shows it has to read it again.
  return q.exec(q.dialect().procedureCall(QStringLiteral("svr_Get_Drv_VBankNo"), 1), {drvNo});
}

bool DeleteDriverVirtualAccount(DbConnection &db, int drvNo, const QString &duty) {
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.XiButton2Click"));
  return q.exec(QStringLiteral("UPDATE q_user_ext SET f_vbank_no = '' WHERE f_drv_no = ? AND f_duty_cd = ?"),
                {drvNo, duty});
}

// Accepts a signed whole number with blanks around it. Empty text, 0, "1,000" with its comma and
// values beyond 64 bits all give no amount.
std::optional<qint64> ChargeAmount(const QString &text) {
  bool ok = false;
  const qint64 amount = text.trimmed().toLongLong(&ok);
  if (!ok || amount == 0) return std::nullopt;
  return amount;
}

ChargeCheck CheckDriverCharge(qint64 amount, qint64 companyBalance, qint64 driverBalance, bool virtualAccounts,
                              qint64 companyLimit, qint64 driverLimit) {
  // A deposit may use the company's balance down to its limit: with 100,000 and a limit of 20,000,
  // 80,000 passes and 80,001 is refused. Companies with virtual accounts skip this test.
  if (amount > 0 && !virtualAccounts && amount > companyBalance - companyLimit)
    return {ChargeStep::Refuse, QStringLiteral("회원사 충전금 부족으로 충전금 입금이 불가능 합니다.")};
  // A withdrawal that takes the driver below the limit is only asked about, not refused. With
  // 50,000 and a limit of 10,000, -40,000 passes and -40,001 asks.
  if (amount < 0 && driverBalance - driverLimit < -amount)
    return {ChargeStep::Ask,
            QStringLiteral("기사 출금 후 기사충전금 제한금액 미달로 인해해당기사는 오더처리가 불가능 할수 있습니다.\r\r"
                           "그래도 기사충전금을 출금하시겠습니까?")};
  return {};
}

QString DriverChargeLedgerText(const DriverChargeText &t) {
  const QString id = t.id.trimmed();
  QString text = QStringLiteral("기사충전금 입금(") + id + QLatin1Char('(') + id + QStringLiteral(")/") +
                 t.name.trimmed() + QLatin1Char(':') + ThousandsText(t.amount) + QStringLiteral(" ) [id:") +
                 t.userName + QLatin1Char(']');
  if (t.virtualAccounts) text += QStringLiteral(" [가지급]");
  text += QStringLiteral("-(") + t.today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(") : ") +
          TruncateMbcs(t.memo.trimmed(), 80);
  return TruncateMbcs(text, 150);
}

bool PostDriverCharge(DbConnection &db, qint64 amount, const QString &comNo, const QString &comsNo, int drvNo,
                      const QString &ledgerText) {
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.XiButton6Click"));
  // The procedures take a positive amount, so the sign picks the procedure and is then removed.
  // The driver number stands after both company pairs for a deposit, but between them for a
  // withdrawal. ChargeAmount yields no zero, so what falls through is a withdrawal.
  if (amount > 0)
    return q.exec(q.dialect().procedureCall(QStringLiteral("acc6_ComToDrv_Calc"), 9),
                  {0, comNo, comsNo, comNo, comsNo, drvNo, amount, ledgerText, QStringLiteral("00")});
  return q.exec(q.dialect().procedureCall(QStringLiteral("acc6_DrvToCom_Calc"), 9),
                {0, comNo, comsNo, drvNo, comNo, comsNo, -amount, ledgerText, QStringLiteral("00")});
}

QString LeaseRefusalText(const QString &lessorName, const QString &lessorTel) {
  return QStringLiteral("PDA를 임대한 기사는 퇴사시킬수 없습니다.\r\r[") + lessorName +
         QStringLiteral("]로 문의 바랍니다.(") + lessorTel + QLatin1Char(')');
}

std::optional<QString> LeaseRefusal(const RecordEditor &r, const QString &lessorName, const QString &lessorTel) {
  // Either a lease date or a lease amount of at least 1 blocks the retirement; both must be absent
  // for it to go ahead.
  if (r.text(kDriverPart, QUserExt::f_Phone_Lease_Date).trimmed().isEmpty() &&
      r.value(kDriverPart, QUserExt::f_Phone_Lease_Amt).toInt() < 1)
    return std::nullopt;
  return LeaseRefusalText(lessorName, lessorTel);
}

QString ReleaseMarked(const QString &value, int maxLength) {
  const QString t = value.trimmed();
  // "AB12" becomes "AB12:", and a number already marked is not marked twice. A number that fills
  // maxLength loses the added colon to the cut, which UnmarkedNumbersNotice reports. An empty
  // value becomes just ":".
  return (t.endsWith(QLatin1Char(':')) ? t : t + QLatin1Char(':')).left(maxLength);
}

// Meant for the state after ApplyRetirement has marked the numbers; before that, or when other
// companies are forbidden, it would name numbers that were left unmarked on purpose.
std::optional<QString> UnmarkedNumbersNotice(const RecordEditor &r) {
  QStringList names;
  const auto check = [&](int part, const ColumnDef &column, const char *name) {
    if (!r.text(part, column).trimmed().endsWith(QLatin1Char(':'))) names << QString::fromUtf8(name);
  };
  check(kPersonPart, QUser::f_hp, "휴대전화");
  check(kDriverPart, QUserExt::f_pda, "PDA");
  check(kDriverPart, QUserExt::f_ssno, "주민번호");
  check(kPersonPart, QUser::f_ssno, "생년월일");
  if (names.isEmpty()) return std::nullopt;
  return QStringLiteral("[") + names.join(QStringLiteral(", ")) +
         QStringLiteral(
             "] 번호가 칸을 채워 해제 표시(:)를 붙이지 못했습니다.\r\r"
             "다른 회사의 중복 확인에 계속 걸리므로 번호를 직접 수정하십시오.");
}

void ApplyRetirement(RecordEditor &r, const QString &reason, bool forbidOtherCompanies, const QDate &today) {
  r.setValue(kPersonPart, QUser::f_stat_cd, QStringLiteral("02"));
  r.setValue(kPersonPart, QUser::f_out_date, today.toString(QStringLiteral("yyyy-MM-dd")));
  r.setValue(kPersonPart, QUser::f_now_cd, QStringLiteral("02"));
  r.setValue(kDriverPart, QUserExt::f_vbank_no, kNoText);
  // A blank reason leaves the existing f_etc text in place.
  if (!reason.trimmed().isEmpty()) r.setValue(kPersonPart, QUser::f_etc, reason.trimmed());
  // Leaving the numbers unmarked is what keeps them caught by the duplicate check of other
  // companies.
  if (forbidOtherCompanies) return;
  r.setValue(kPersonPart, QUser::f_hp, ReleaseMarked(r.text(kPersonPart, QUser::f_hp), 30));
  r.setValue(kDriverPart, QUserExt::f_pda, ReleaseMarked(r.text(kDriverPart, QUserExt::f_pda), 30));
  r.setValue(kDriverPart, QUserExt::f_ssno, ReleaseMarked(r.text(kDriverPart, QUserExt::f_ssno), 15));
  r.setValue(kPersonPart, QUser::f_ssno, ReleaseMarked(r.text(kPersonPart, QUser::f_ssno), 15));
}

// Undoes the marking and sets the dates and state for a new start. Every colon in the four numbers
// is removed, not just the last. The virtual account cleared at retirement is not restored.
void ApplyRehire(RecordEditor &r, const QDate &today) {
  const auto unmark = [&](int part, const ColumnDef &column) {
    r.setValue(part, column, r.text(part, column).remove(QLatin1Char(':')));
  };
  unmark(kPersonPart, QUser::f_hp);
  unmark(kDriverPart, QUserExt::f_pda);
  unmark(kDriverPart, QUserExt::f_ssno);
  unmark(kPersonPart, QUser::f_ssno);
  r.setValue(kPersonPart, QUser::f_stat_cd, QStringLiteral("00"));
  r.setValue(kPersonPart, QUser::f_in_date, today.toString(QStringLiteral("yyyy-MM-dd")));
  r.setValue(kPersonPart, QUser::f_out_date, kNoText);
  r.setValue(kPersonPart, QUser::f_now_cd, QStringLiteral("02"));
}

bool ReleaseDuplicateNumber(DbConnection &db, const QString &number) {
  // The rows hold exactly the number: each becomes the number with the marker.
  const QString marked = number + QLatin1Char(':');
  // Both columns are checked before either update, so a number that fits one but not the other
  // changes nothing.
  if (marked.size() > QUser::f_hp.maxLength || marked.size() > QUserExt::f_pda.maxLength) return false;
  {
    DbQuery q(db, QStringLiteral("frm_DRAV2_User.XiButton20Click"));
    // Matches on the number alone, with no company or driver term, so every row holding exactly
    // this number is marked.
    q.exec(QStringLiteral("UPDATE q_user SET f_hp = ? WHERE f_hp = ?"), {marked, number});
  }
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.XiButton20Click"));
  q.exec(QStringLiteral("UPDATE q_user_ext SET f_pda = ? WHERE f_pda = ?"), {marked, number});
  return true;
}

bool AddJoinLeaveMemo(DbConnection &db, const RecordEditor &r, bool joined, const QString &userName,
                      const QDateTime &now) {
  return AppendDriverSystemMemo(db, QStringLiteral("frm_DRAV2_User.AddJoinLeaveMemo"), r,
                                joined ? QStringLiteral("[기사 입사처리]") : QStringLiteral("[기사 퇴사처리]"),
                                userName, now);
}

bool IsNumericDriverId(const QString &id) {
  const QString t = id.trimmed();
  // A blank id passes, so a caller that requires one must test for that itself. "007" passes too,
  // while "-5", "A12" and digits beyond 64 bits do not.
  if (t.isEmpty()) return true;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  return ok && n >= 0;
}

}  // namespace drav
