#pragma once
// The commands of the driver status panel pan_DRV_Ext_info: the work-state switches "출근처리"
// (clock in, "00") and "강제퇴근" (forced clock-out, "04"), the dispatch ban "배차제한" with its reason,
// and "저장", which writes what the operator changed. Each box remembers in its Tag how it stood when
// the panel opened (0 checked, 1 unchecked); a box that shows its opening state is disabled, so only
// a change is written.
#include "core/types/records.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace drav {

class DbConnection;

struct StatusBox {
  bool checked = false;
  bool enabled = true;
  int tag = 1;  // 0: checked when the panel opened; 1: unchecked
};

// Light grey while the box shows its state at opening, red-blue once the operator changed it.
QColor StatusBoxColour(const StatusBox &box);

// A work-state box clicked: when it became checked the other one is unchecked and disabled (until
// the panel opens again).
void ClickWorkStateBox(StatusBox &clicked, StatusBox &other);

// The work state "저장" writes: "04" for a checked and enabled "강제퇴근", else "00" for a checked and
// enabled "출근처리", else none.
QString DriverWorkStateToWrite(const StatusBox &clockIn, const StatusBox &clockOut);

enum class DriverBanChange { None, Add, Release };
// A ban is added when the box was unchecked at opening and is checked now, released when it was
// checked and is unchecked now; anything else leaves the ban as it is.
DriverBanChange DriverBanChangeOf(const StatusBox &ban);

struct DriverStatusSave {
  int drvNo = 0;
  StatusBox clockIn, clockOut, ban;  // chk2, chk3, chk4
  QString reason;                    // FlatMemo3
};

struct DriverStatusScope {
  TCom_Info own;                // the own company (ComInfoList entry 0)
  QStringList allComKeys;       // the own company and all members
  QStringList allComKeysNoTmp;  // as allComKeys, without members whose calls are only temporarily transferred
};

struct DriverStatusOutcome {
  bool outsideScope = false;  // the driver's company is not one of ours: nothing written, the panel stays
  QString writtenState;       // the work state written ("" when none): the list row shows it
  bool failed = false;        // a write failed: the panel stays for another try
};

// "저장": reads the driver (LoadDriverInfo), writes the changed work state and adds or releases the
// ban. Releasing asks first (a call centre may release it for every member but those of role 5 with
// "All"; Cancel keeps the ban). A failed write shows error 7.
DriverStatusOutcome SaveDriverStatus(DbConnection &db, const DriverStatusSave &save, const DriverStatusScope &scope);

}  // namespace drav
