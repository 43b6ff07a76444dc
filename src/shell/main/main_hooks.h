#pragma once
// What the main window hosts or calls from the subsystems above the shell. src/app fills these at
// start; a slot that is still empty leaves its host panel empty and its step skipped.
#include <QString>
#include <functional>

class QWidget;

namespace drav {

class DbConnection;

struct MainWindowHooks {
  // Frames the main window creates at its creation, each returning the panel it puts into its host
  // (owner: the main window).
  std::function<QWidget *(QWidget *owner)> createPerDrvSearch;  // pan_DRV_Direct into Panel_Main
  std::function<QWidget *(QWidget *owner)> createDateOpt;       // kept by the main window
  std::function<QWidget *(QWidget *owner)> createDrvPoint;      // Panel_DrvPoint into pan_DrvInfo
  std::function<QWidget *(QWidget *owner)> createDrvSendMsg;    // FlatPanel_PDA_Msg into Panel_MainB
  std::function<QWidget *(QWidget *owner)> createDisplaySign;   // pan_Sign into Panel_MainB
  std::function<QWidget *(QWidget *owner)> createOrderPass;     // pan_Direct_com2 into Panel_Main
  std::function<QWidget *(QWidget *owner)> createDrvOrderInfo;  // its grid into FlatPanel16

  // The member-company list of a logged-in association, work-group manager or call centre.
  std::function<void(DbConnection &db, int grpNo, QString comNo, QString comsNo, int smallGroupNo)> loadComInfoList;
  // Rebuilds the company key lists (ShownKeys, ShownKeysNoTmp, AllComKeys, AllComKeysNoTmp) from the company list.
  std::function<void()> buildCompanyKeyLists;
  // The member-company check after login: the first company whose registration data is incomplete
  // (-9 when none), and the window that shows it.
  std::function<int()> findUncheckedCompany;
  std::function<void(QWidget *owner, int index)> showCustConfirm;
  // The workstation's host name and address (shown by the login window).
  std::function<bool(QString &hostName, QString &address, QString &error)> getHostNameAndIp;
  // The waiting-order board: is it open, and hand the order it holds (HeldOrderNo) back to shared waiting.
  std::function<bool()> waitingBoardOpen;
  std::function<void()> returnHeldOrderToShare;
  // The driver-group filter of the main window's driver list.
  std::function<void()> fillDriverGroupFilter;
  // The notice viewer Tfrm_DRAV2_S97 after the account check reported a new notice: opened
  // (owner: the main window, modeless) or brought to the front, and its list reloaded.
  std::function<void(QWidget *owner)> showNoticeViewer;
  // GetCompanyShareKind of a company code: 0 when the company takes no part in partner orders.
  std::function<int(const QString &comNo)> getCompanyShareKind;
};

MainWindowHooks &MainHooks();

}  // namespace drav
