#pragma once
// Questions about drivers that the database answers: the driver record of every dispatch check, a
// company's refused drivers (Q_deny_drv), the driver group of an address pair, a driver's mobile
// number and an order's banned drivers. (The dispatch server's answers about drivers are the
// shell's, shell/dispatch/driver_requests.h.)
#include "core/types/records.h"

#include <QString>

class QWidget;

namespace drav {

class DbConnection;

// Fills the record from q_user, q_user_ext, the driver's q_company and its q_init_val. DrvNo stays 0
// when there is no such driver (duty "03") or on a database error. False when the database did not
// answer (a read that failed on a dropped connection is made once more): a caller that writes the
// driver into an order stops.
bool LoadDriverInfo(DbConnection &db, int drvNo, TDriver_Info &info);

// Whether the company (7-character key) refuses the driver. False also on a database error (the
// connection reconnects on its next use).
bool IsDriverDenied(DbConnection &db, const QString &drvNo, const QString &comKey);
// The reason the company refuses the driver; false and an empty reason when there is none, and
// likewise on a database error, so that a click handler never sees one.
bool GetDriverDenyReason(DbConnection &db, const QString &drvNo, const QString &comKey, QString &reason);
// Adds a refused driver with today's date; the reason is cut to 999 bytes. False on a database error.
bool AddDeniedDriver(DbConnection &db, int drvNo, int grpNo, const QString &comNo, const QString &comsNo,
                     const QString &comName, const QString &reason);

// The driver group serving the pair of places (eight characters each: five of the address code,
// three of the dong code), also when it is stored for the reverse direction; "00" when none.
QString GetDriverGroup(DbConnection &db, const QString &fromCode, const QString &toCode);

// The driver's mobile number (trimmed f_hp of the duty "03" row); empty when none or on error.
QString GetDriverMobile(DbConnection &db, int drvNo);

// Whether the list of banned drivers holds the driver as a whole entry ("12" is not banned by "123").
bool BanListHolds(const QString &banList, const QString &driver);
// True when the order does not ban the driver (also when the order is not found); false on a
// database error.
bool IsDriverNotBanned(DbConnection &db, const QString &driver, int orderNo);

// What the driver map is asked to show: the driver, on top or not, and a text (an order number).
// Handed to the driver map window of the driver-control subsystem (OpenDriverMap).
struct DriverMapRequest {
  int drvNo = 0;
  bool onTop = false;
  QString text;
};
// What the driver map window offers its opener: the registry hands an open window no arguments,
// so ShowDriverMap gives it the request through this interface. The window restores itself when
// minimised, stays on top as asked, comes to the front and shows the driver.
class DriverMapWindowApi {
 public:
  virtual ~DriverMapWindowApi() = default;
  virtual void ShowDriverPosition(const DriverMapRequest &request) = 0;
};
// Opens the driver map on the driver (brought to the front, restored, on top when asked). A
// program without the driver map does nothing.
void ShowDriverMap(QWidget *owner, int drvNo, bool onTop, const QString &text);

// "기사위치 보기": for an order on the partner platform its picker's position is asked for first
// (the order link's PickerInfo); then the driver map shows the driver with the order number.
void ShowOrderDriverPosition(QWidget *owner, int orderNo, int drvNo, bool onPartnerPlatform);

}  // namespace drav
