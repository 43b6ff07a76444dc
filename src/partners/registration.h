#pragma once
// The services of the partner subsystem (company list, call look-ups, host info, card payment), installed once
// at start (src/app).
#include "core/services/services.h"

namespace drav {

class Settings;

// The company list of partners/company as the shell's CompanyDirectory.
class CompanyListDirectory : public CompanyDirectory {
 public:
  void LoadComInfoList(DbConnection &db, int grpNo, QString comNo, QString comsNo, int smallGroupNo) override;
  void BuildCompanyKeyLists() override;
};

// The look-ups of partners/lookups that identify a caller.
class DbCallerLookups : public CallerLookups {
 public:
  QString DnisCompany(DbConnection &db, const QString &callComNo, const QString &dnis) override;
  bool FindDriverByCid(DbConnection &db, QString &drvNo, QString &drvId, QString &drvName,
                       const QString &callerNo) override;
  bool FindCustomerByPhone(DbConnection &db, QString &custNo, QString &custName, const QString &callerNo,
                           const QString &comNo) override;
  bool FindCustomerByExtraTel(DbConnection &db, QString &custNo, QString &custName, QString &marker,
                              const QString &callerNo, const QString &comNo) override;
  bool FindLastOrderByDriverTel(DbConnection &db, const QString &drvPhone, QString &drvNo, QString &drvId,
                                QString &drvName, int &orderNo) override;
};

class WorkstationHostInfo : public HostInfo {
 public:
  bool GetHostNameAndIp(QString &hostName, QString &address, QString &error) override;
};

// Installs them into Services() (the card payment: PartnerCardPayments, partners/card/card_payment.h).
void RegisterPartnerServices();
// Registers the windows of the partner subsystem: the card approval list, the two list imports and
// the return-pickup call sheet.
void RegisterPartnerWindows();
// The list imports' and the call sheet's settings ([Board] ReturnPickup*, [Imports]), read at start.
void LoadPartnerImportSettings(const Settings &settings);

}  // namespace drav
