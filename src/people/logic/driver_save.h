#pragma once
// Saving a driver from the register: the checks in their order (each stopping the save with its
// message and the field to correct), the adjustments the save makes to the record, the numbers of
// a new driver drawn from the counters inside the save's transaction, both rows written together,
// the change log of an existing driver, and the charge-card request afterwards.
#include "core/db/record_editor.h"
#include "people/logic/driver_record.h"
#include "people/logic/register_checks.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace drav {

class DbConnection;

// What the save takes beside the record: the before-edit copy, who saves, and what the panel
// shows outside the record.
struct DriverSaveInput {
  TDrvBackup backup;
  QString userName;  // the logged-in user's name, for the change log
  int ownRole = 0;
  QDateTime now;
  bool nameLocked = false;   // the name is locked (leased handset), as the panel shows it
  bool localTicked = false;  // "區內 기사"
  QString birthYear, birthMonth, birthDay;
  QString levelText;  // the grade-points edit
  // The names the lookups show now: permit, automatic settlement, state, vehicle kind and sub-kind.
  QString permitText, settleText, stateText, carKindText, carSubText;
  // The handset lessor named by the lease refusal (installation settings).
  QString lessorName, lessorTel;
};

// The field the operator is sent back to.
enum class DriverField { None, Password, Name, Pda, StartArea, Id, Lease, State, OutDate, CardNo };

// The driver who holds a PDA number (the duplicate panel).
struct PdaHolder {
  QString company;  // company and branch names joined by "-"
  QString phone;    // the company's phone
  QString idName;   // ID and name joined by " / "
  QString mobile;
  QString pda;
};

struct DriverSaveResult {
  SaveOutcome outcome;
  DriverField focus = DriverField::None;
  QStringList notices;                 // information shown on the way, in order
  std::optional<PdaHolder> pdaHolder;  // the PDA is another driver's
  bool cardRequested = false;
  int drvNo = 0;  // the saved driver's number
  // A check could not read (the database did not answer): nothing written, the window shows the
  // connection-failure notice instead of a message.
  bool unreachable = false;
};

inline const QString kSaveFailedText = QStringLiteral("처리에 실패 했습니다. 잠시후 다시 실행해 보십시요.");

// The save of the record (edited or new). Runs its statements on `db` (the window's connection) and
// the card request on `db2` (the second database). On success the record is in browse.
DriverSaveResult SaveDriver(DbConnection &db, DbConnection &db2, RecordEditor &record, const DriverSaveInput &in);

// The checks and numbers the save uses (also used by the other register actions); each answers
// Unread when it could not read.
// Yes when a driver of that duty in any company uses the PDA (the own driver left out when its
// number is above 0), with the holder.
CheckAnswer IsPdaTaken(DbConnection &db, const QString &pda, const QString &duty, int drvNo, PdaHolder *holder);
// Yes when a user of the company and branch has the ID (the own driver left out from 100 on).
CheckAnswer IsDriverIdTaken(DbConnection &db, const QString &comNo, const QString &comsNo, int drvNo,
                            const QString &id);
// Yes when another user row holds the charge-card number; No for an empty one.
CheckAnswer IsCardNoTaken(DbConnection &db, const QString &cardNo, int drvNo);
// Yes when today's current orders hold one dispatched or picked up by the driver, or one waiting
// for him alone (a retirement is refused then).
CheckAnswer HasOpenOrder(DbConnection &db, int drvNo, const QDate &today);
// The next user number of the company and branch and the next driver number, drawn from their
// counters (inside the caller's transaction); empty or 0 on an error.
QString NextUserNo(DbConnection &db, const QString &comNo, const QString &comsNo);
int NextDriverNo(DbConnection &db);
// One request row for the card issuer's process; errors are ignored.
void RequestCardCharge(DbConnection &db2, int grpNo, const QString &comNo, const QString &cardNo, int drvNo,
                       const QString &comsNo, const QDateTime &now);

// The change log: what changed of the PDA, the bank account and the five shown names, "old -> new"
// each followed by ", "; empty when nothing changed.
QString DriverChangeLogText(const TDrvBackup &before, const QString &pda, const QString &bankAccount,
                            const QStringList &namesNow);
// Appends the change log of the record as a read-only memo of the driver; false when it failed.
bool WriteDriverChangeLog(DbConnection &db, const RecordEditor &record, const DriverSaveInput &in);

// The vehicle name a car's sub-kind code stands for, with the code the save keeps ("02"/"1톤" for
// an unknown code).
struct CarName {
  QString code, name;
};
CarName CarNameOfCode(const QString &carCode);

}  // namespace drav
