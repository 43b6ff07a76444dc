/*
 * Decides from the opening and present state of three boxes what the operator changed, and writes
 * just that. SaveDriverStatus first loads the driver and checks the company, then writes the work
 * state, then handles the ban. The two writes are independent: a failed state write does not stop
 * the ban, and writtenState can be set although failed is too.
 */
#include "shell/logic/drivers/driver_status.h"

#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/lookups/driver_lookups.h"
#include "core/ui/prompt.h"

namespace drav {

namespace {

const QString kReleaseQuestion =
    QStringLiteral("선택하신 기사를 배차제한기사에서 해제하시겠습니까?\r\r해제하면 즉시 오더 배차가 가능해집니다.");
const QString kReleaseAllTail =
    QStringLiteral("\r\r[All]을 선택하시면 하위콜센타틀 포함한 모든 콜센타에도 적용됩니다.");

// Tag 0 pairs with checked and tag 1 with unchecked, so the other two combinations mean a change.
bool showsOpeningState(const StatusBox &b) { return (b.checked && b.tag == 0) || (!b.checked && b.tag == 1); }

// Deletes the driver's ban rows of the own company, or of every key listed.
bool releaseBan(DbConnection &db, int drvNo, const DriverStatusScope &scope, bool allMembers) {
  QString condition;
  QVariantList values;
  if (allMembers) {
    // With no keys there is nothing to delete; this counts as success and avoids an empty IN list.
    if (scope.allComKeysNoTmp.isEmpty()) return true;
    condition = QStringLiteral("CONCAT(f_com_no, f_coms_no) IN %1")
                    .arg(Dialect::inList(static_cast<int>(scope.allComKeysNoTmp.size())));
    for (const QString &key : scope.allComKeysNoTmp) values << key;
  } else {
    condition = QStringLiteral("f_com_no = ? AND f_coms_no = ?");
    values << scope.own.f_com_no.str() << scope.own.f_coms_no.str();
  }
  // Bound last because the driver's placeholder follows those of the condition.
  values << drvNo;
  return ExecSql(db, QStringLiteral("배차제한 해제"),
                 QStringLiteral("DELETE FROM q_deny_drv WHERE %1 AND f_drv_no = ?").arg(condition), values) >= 0;
}

}  // namespace

QColor StatusBoxColour(const StatusBox &box) {
  return showsOpeningState(box) ? QColor(0xE7, 0xE4, 0xE0) : QColor(0xFF, 0x60, 0x60);
}

void ClickWorkStateBox(StatusBox &clicked, StatusBox &other) {
  // Unchecking does nothing here, so the other box stays disabled.
  if (!clicked.checked) return;
  other.checked = false;
  other.enabled = false;
}

QString DriverWorkStateToWrite(const StatusBox &clockIn, const StatusBox &clockOut) {
  // Tested first, so a forced clock-out wins if both boxes qualify.
  if (clockOut.checked && clockOut.enabled) return QStringLiteral("04");
  if (clockIn.checked && clockIn.enabled) return QStringLiteral("00");
  return {};
}

DriverBanChange DriverBanChangeOf(const StatusBox &ban) {
  if (ban.tag == 1 && ban.checked) return DriverBanChange::Add;
  if (ban.tag == 0 && !ban.checked) return DriverBanChange::Release;
  return DriverBanChange::None;
}

DriverStatusOutcome SaveDriverStatus(DbConnection &db, const DriverStatusSave &save, const DriverStatusScope &scope) {
  DriverStatusOutcome out;
  TDriver_Info driver;
  LoadDriverInfo(db, save.drvNo, driver);
  const QString driverKey = driver.f_com_no.str() + driver.f_coms_no.str();
  // The key is both company parts joined and must have 7 characters. This check precedes all
  // writes.
  if (driverKey.size() != 7 || !scope.allComKeys.contains(driverKey)) {
    out.outsideScope = true;
    return out;
  }

  const QString state = DriverWorkStateToWrite(save.clockIn, save.clockOut);
  if (!state.isEmpty()) {
    if (ExecSql(db, QStringLiteral("기사 근무상태 변경"),
                QStringLiteral("UPDATE q_user SET f_now_cd = ? WHERE f_drv_no = ? AND f_duty_cd = '03'"),
                {state, save.drvNo}) >= 0)
      out.writtenState = state;
    else
      out.failed = true;
  }

  switch (DriverBanChangeOf(save.ban)) {
    case DriverBanChange::Add: {
      const TCom_Info &own = scope.own;
      if (!AddDeniedDriver(db, save.drvNo, own.f_grp_no, own.f_com_no.str(), own.f_coms_no.str(),
                           own.f_com_nm + QLatin1Char('-') + own.f_coms_nm, save.reason))
        out.failed = true;
      break;
    }
    case DriverBanChange::Release: {
      // Role 3 alone is offered "All"; other roles get a plain yes or cancel, mapped to the same
      // answers.
      const bool callCentre = scope.own.ComRole == 3;
      const PromptAnswer answer = callCentre
                                      ? AskYesCancelAll(kReleaseQuestion + kReleaseAllTail)
                                      : (AskYesCancel(kReleaseQuestion) ? PromptAnswer::Yes : PromptAnswer::Cancel);
      // Cancel is not a failure: the ban stays and failed is left untouched.
      if (answer == PromptAnswer::Yes || answer == PromptAnswer::All) {
        if (!releaseBan(db, save.drvNo, scope, answer == PromptAnswer::All)) out.failed = true;
      }
      break;
    }
    case DriverBanChange::None: break;
  }
  // One message covers either or both failed writes.
  if (out.failed) ErrorMessage(7, true);
  return out;
}

}  // namespace drav
