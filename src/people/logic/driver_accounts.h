#pragma once
// What happens to a driver's account around his record in the register: the virtual bank account,
// the adjustment of his charge balance (deposit from or deduction to his company's balance),
// retirement and re-hire with the release markers that free his numbers for other companies,
// the release of a PDA number another driver holds, and the system memos of joining and leaving.
#include "core/db/record_editor.h"
#include "people/logic/driver_record.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace drav {

class DbConnection;

// "가상계좌생성": the database hands the driver a free account of the pool into f_vbank_no.
bool CreateDriverVirtualAccount(DbConnection &db, int drvNo);
// "가상계좌삭제": the driver's row of that duty loses its account number.
bool DeleteDriverVirtualAccount(DbConnection &db, int drvNo, const QString &duty);

// The charge panel's amount: a whole number of won, positive a deposit, negative a deduction;
// none for 0, an empty text or no number.
std::optional<qint64> ChargeAmount(const QString &text);
inline const QString kChargeAmountText = QStringLiteral("금액 란에 정확한 금액을 입력해 주십시요.");

// What the limits say of an amount: go on, ask first (a deduction leaving the driver under his
// limit), or refuse (a deposit the company's balance does not cover; companies paying their
// drivers through virtual accounts are not limited).
enum class ChargeStep { Go, Ask, Refuse };
struct ChargeCheck {
  ChargeStep step = ChargeStep::Go;
  QString message;
};
ChargeCheck CheckDriverCharge(qint64 amount, qint64 companyBalance, qint64 driverBalance, bool virtualAccounts,
                              qint64 companyLimit, qint64 driverLimit);

// The ledger text of an adjustment, cut to 150 bytes.
struct DriverChargeText {
  QString id, name;  // the driver's
  qint64 amount = 0;
  QString userName;  // the logged-in user's
  bool virtualAccounts = false;
  QDate today;
  QString memo;
};
QString DriverChargeLedgerText(const DriverChargeText &t);
// Moves the amount between the company's and the driver's balances with the ledger text.
bool PostDriverCharge(DbConnection &db, qint64 amount, const QString &comNo, const QString &comsNo, int drvNo,
                      const QString &ledgerText);

// A leased handset keeps a driver from leaving: the refusal with the lessor's contact line, or
// none when he holds no lease.
std::optional<QString> LeaseRefusal(const RecordEditor &record, const QString &lessorName, const QString &lessorTel);
QString LeaseRefusalText(const QString &lessorName, const QString &lessorTel);

// Retirement: state "02", today's leave date, not on duty, no virtual account, the reason as the
// remark; unless other companies may not take him on, his mobile, PDA and both resident numbers
// get the release marker. Changes the record, which the caller saves.
void ApplyRetirement(RecordEditor &record, const QString &reason, bool forbidOtherCompanies, const QDate &today);
// Re-hire: every release marker removed, state "00", joined today, no leave date, not on duty.
void ApplyRehire(RecordEditor &record, const QDate &today);
// A value with the release marker ":" appended (cut to the column's length); one already marked
// stays as it is.
QString ReleaseMarked(const QString &value, int maxLength);
// After the markers of a retirement: the numbers that filled their column and so kept no marker
// (other companies' duplicate checks still find them), named in a notice; none when all are marked.
std::optional<QString> UnmarkedNumbersNotice(const RecordEditor &record);

// "중복해제": every mobile and every PDA equal to the number, in every company and role, gets the
// release marker; each update's failure is ignored. A number that fills its 30 characters has no
// room for the marker: it is refused (false) and nothing is written.
bool ReleaseDuplicateNumber(DbConnection &db, const QString &number);
inline const QString kReleaseNoRoomText =
    QStringLiteral("번호가 30자여서 중복해제 표시(:)를 붙일 수 없습니다.\r\r해당 기사의 번호를 직접 수정하십시오.");

// The system memo "[기사 입사처리]" or "[기사 퇴사처리]" of the record's driver; false when it
// could not be written.
bool AddJoinLeaveMemo(DbConnection &db, const RecordEditor &record, bool joined, const QString &userName,
                      const QDateTime &now);

// The driver-number warning: an ID that is not a whole number searches badly.
bool IsNumericDriverId(const QString &id);
inline const QString kDriverIdNotNumberText = QStringLiteral(
    "기사 번호가 숫자가 아닐 경우 원활한 검색이 되지 않을수 있습니다.\r\r가능한 숫자로 지정하시기 바랍니다.");

}  // namespace drav
