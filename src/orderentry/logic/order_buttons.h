#pragma once
// Which buttons and panels of the order frame an opened order enables, by who is looking at it
// (view kind and pass kind of the call record), and the partner-platform lock lists.
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace drav {

struct OrderButtonInput {
  int viewKind = 0;  // 0 own order, 2 executing company, 3 passed within the member list, 1/4 others
  int passKind = 0;  // 1 passed on by this company, 2 opened as the receiving company
  bool driverAttached = false;
  bool editable = true;         // not a cancelled order awaiting nothing
  bool sharePermitted = false;  // f_share_permit_YN of the order's company
  bool shareClass = false;      // the main window's company has a partner-share class
  bool jasaPermitted = false;   // own-company waiting permitted (JasaYN)
  bool foreign = false;
  bool wsGrpVisible = false;  // XiButton_WSGrp is shown
  int kmcAuto = 0;            // f_kmc_auto
  QString status;             // f_status
  QString icomNm, icomNo, icomsNo, kcomNm, kcomNo, kcomsNo;
  QString receivingTel;  // phone of the receiving company (f_kcom_no/f_kcoms_no)
  QString takingTel;     // phone of the taking company (f_icom_no/f_icoms_no)
};

struct OrderButtonStates {
  QMap<QString, bool> enabled;  // objectName -> enabled
  bool alertSet = false;        // pan_Deny_Alert is touched
  bool alertVisible = false;
  QString alertText;
};

// The first row of the table that holds applies; no row: nothing is set.
OrderButtonStates OrderButtonTable(const OrderButtonInput &in);

// Widgets disabled by lock list 1 (a partner-platform order) or 2 (created by the platform).
QStringList PartnerLockList(int list);

}  // namespace drav
