/*
 * Connects the partner code to the rest of the program: window factories go into the window
 * registry, and small forwarding objects go into Services(), through which their functions are
 * reached. The factories run only when a window is opened and read the shared settings and the
 * data module at that moment, so the settings have to be loaded before the first return-pickup
 * window opens. The company key lists built here also decide which orders the driver look-up can
 * find.
 */
#include "partners/registration.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/openers/partners.h"
#include "core/ui/window_registry.h"
#include "partners/card/card_approval_list_window.h"
#include "partners/card/card_payment.h"
#include "partners/company/company_list.h"
#include "partners/imports/excel_import_window.h"
#include "partners/imports/return_call_sheet_window.h"
#include "partners/imports/return_pickup_import_window.h"
#include "partners/logic/excel_orders.h"
#include "partners/logic/return_pickups.h"
#include "partners/lookups/call_lookups.h"

namespace drav {

void CompanyListDirectory::LoadComInfoList(DbConnection &db, int grpNo, QString comNo, QString comsNo,
                                           int smallGroupNo) {
  // The drav:: prefix matters here and in the forwarders of the same name below: without it the
  // name would find the member itself, which would call itself without end.
  drav::LoadComInfoList(db, grpNo, std::move(comNo), std::move(comsNo), smallGroupNo);
}

// Needs App().ComInfoList to be loaded first and has to run again after that list changes, since
// the keys are copies. The look-up of a driver's last order reads ShownKeys and misses while it is
// empty.
void CompanyListDirectory::BuildCompanyKeyLists() {
  const CompanyKeyLists lists = drav::BuildCompanyKeyLists();
  App().ShownKeys = lists.shown;
  App().ShownKeysNoTmp = lists.shownNoTmp;
  // Emptied first because the loop appends; a second run would otherwise double the keys.
  App().AllComKeys.clear();
  App().AllComKeysNoTmp.clear();
  // Element 1 is the "all companies" entry, not a company.
  for (int i = 0; i < App().ComInfoList.size(); ++i) {
    if (i == 1) continue;
    App().AllComKeys << App().ComInfoList[i].ComKey.str();
    // Entries with role 5 stay in AllComKeys and are left out only here. With four entries, the
    // last of role 5, AllComKeys gets entries 0, 2 and 3 and AllComKeysNoTmp gets 0 and 2.
    if (App().ComInfoList[i].ComRole != 5) App().AllComKeysNoTmp << App().ComInfoList[i].ComKey.str();
  }
}

QString DbCallerLookups::DnisCompany(DbConnection &db, const QString &callComNo, const QString &dnis) {
  return GetDnisCompany(db, callComNo, dnis);
}

bool DbCallerLookups::FindDriverByCid(DbConnection &db, QString &drvNo, QString &drvId, QString &drvName,
                                      const QString &callerNo) {
  return drav::FindDriverByCid(db, drvNo, drvId, drvName, callerNo);
}

bool DbCallerLookups::FindCustomerByPhone(DbConnection &db, QString &custNo, QString &custName, const QString &callerNo,
                                          const QString &comNo) {
  return drav::FindCustomerByPhone(db, custNo, custName, callerNo, comNo);
}

bool DbCallerLookups::FindCustomerByExtraTel(DbConnection &db, QString &custNo, QString &custName, QString &marker,
                                             const QString &callerNo, const QString &comNo) {
  return drav::FindCustomerByExtraTel(db, custNo, custName, marker, callerNo, comNo);
}

bool DbCallerLookups::FindLastOrderByDriverTel(DbConnection &db, const QString &drvPhone, QString &drvNo,
                                               QString &drvId, QString &drvName, int &orderNo) {
  return drav::FindLastOrderByDriverTel(db, drvPhone, drvNo, drvId, drvName, orderNo);
}

bool WorkstationHostInfo::GetHostNameAndIp(QString &hostName, QString &address, QString &error) {
  return drav::GetHostNameAndIp(hostName, address, error);
}

void LoadPartnerImportSettings(const Settings &settings) {
  // Assigns into the one shared object that the window factories pass on, so a later load counts
  // for windows opened after it.
  ReturnPickupConfig() = ReturnPickupSettings::fromSettings(settings);
  LoadStartCustomerBypass(settings);
}

void RegisterPartnerWindows() {
  // "롯데반품접수 EXCEL": the return-pickup list import, one at a time over the main window.
  RegisterWindowFactory({kReturnPickupImportClass, QStringLiteral("롯데택배 반품 Excel 가져오기"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new TfmDRAV2_LotteImport(owner, ReturnPickupConfig());
                           w->show();
                           return w;
                         }});
  // "접수 EXCEL": the order list of the company selected in the main window, one at a time.
  RegisterWindowFactory({kExcelImportClass, QStringLiteral("Excel 접수"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new TfmDRAV2_ExcelImport(owner);
                           w->show();
                           return w;
                         }});
  // The call sheet of a return pickup, a new one for each order opened from the phone menu.
  RegisterWindowFactory({kReturnCallSheetClass, QStringLiteral("롯데택배 반품"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           auto *w = new TfmLotteCustInfo(owner, ReturnPickupConfig());
                           w->show();
                           // Without an int in the arguments get() gives null, and the sheet opens
                           // with no order set.
                           if (const int *orderNo = args.get<int>()) w->SetOrderNo(*orderNo);
                           return w;
                         }});
  // "카드결재관리": the card approval list, one at a time, modeless over the main window.
  RegisterWindowFactory({kCardApprovalListClass, QStringLiteral("카드승인관리"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           // Fetched at opening time, not at registration. Without a data module
                           // there is no connection to hand to the window, so the factory returns
                           // null and nothing is shown.
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           if (!dm) return nullptr;
                           auto *w = new Tfrm_DRAV2_N25(owner, dm->DRAVDB_Func);
                           w->show();
                           return w;
                         }});
}

void RegisterPartnerServices() {
  // Services() keeps plain pointers, so these objects must outlive this call; as statics they are
  // created once and last until the program ends. A repeated call stores the same addresses again.
  static CompanyListDirectory companies;
  static DbCallerLookups callers;
  static WorkstationHostInfo host;
  static PartnerCardPayments cards;
  AppServices &s = Services();
  s.cards = &cards;
  s.companies = &companies;
  s.callers = &callers;
  s.host = &host;
}

}  // namespace drav
