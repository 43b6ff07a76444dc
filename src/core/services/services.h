#pragma once
// Services the lower layers call and the subsystems above implement. Each is a small interface
// declared here; the subsystem that builds it installs its implementation from its registration
// file at start (src/app), and tests install fakes. A service not installed (nullptr) is skipped:
// a look-up misses, a report goes nowhere.
#include <QString>

class QObject;

namespace drav {

class DbConnection;

// The order board of the main window, told of every saved order (Tfrm_DRAV2_m_main's board).
class OrderBoardSink {
 public:
  virtual ~OrderBoardSink() = default;
  // Updates or adds the order's row (tableKind 0: current orders) with its new status.
  virtual void OrderSaved(const QString &orderNo, const QString &status, int tableKind, bool isNew) = 0;
  // The order window released the share of the order: the board reads that order's row again.
  virtual void ShareReleased(int orderNo) { (void)orderNo; }
};

// The member-company list of the logged-in company (ComInfoList and its key lists).
class CompanyDirectory {
 public:
  virtual ~CompanyDirectory() = default;
  // The member-company list of a logged-in association, work-group manager or call centre; the
  // keys are taken by value, as the list they may come from grows meanwhile.
  virtual void LoadComInfoList(DbConnection &db, int grpNo, QString comNo, QString comsNo, int smallGroupNo) = 0;
  // Rebuilds ShownKeys, ShownKeysNoTmp, AllComKeys and AllComKeysNoTmp from the company list.
  virtual void BuildCompanyKeyLists() = 0;
};

// Who is calling: the look-ups that identify an incoming call.
class CallerLookups {
 public:
  virtual ~CallerLookups() = default;
  // The member company of a call centre's dialled number; empty when none.
  virtual QString DnisCompany(DbConnection &db, const QString &callComNo, const QString &dnis) = 0;
  // A registered driver calling from the number.
  virtual bool FindDriverByCid(DbConnection &db, QString &drvNo, QString &drvId, QString &drvName,
                               const QString &callerNo) = 0;
  // A customer of the company by mobile or telephone number.
  virtual bool FindCustomerByPhone(DbConnection &db, QString &custNo, QString &custName, const QString &callerNo,
                                   const QString &comNo) = 0;
  // A customer of the company by one of its extra numbers (q_tel_h).
  virtual bool FindCustomerByExtraTel(DbConnection &db, QString &custNo, QString &custName, QString &marker,
                                      const QString &callerNo, const QString &comNo) = 0;
  // The latest current order whose driver telephone is the number.
  virtual bool FindLastOrderByDriverTel(DbConnection &db, const QString &drvPhone, QString &drvNo, QString &drvId,
                                        QString &drvName, int &orderNo) = 0;
};

// The received-call log.
class InboundCallLog {
 public:
  virtual ~InboundCallLog() = default;
  // Appends a received call; the new call number, 0 when none.
  virtual int AppendInboundCall(DbConnection &db, const QString &company, const QString &line,
                                const QString &callerNo, const QString &dialled, const QString &dialled2,
                                int customerNo, const QString &customerName, int driverNo, const QString &driverId,
                                const QString &driverName) = 0;
};

// The workstation as the login window names it.
class HostInfo {
 public:
  virtual ~HostInfo() = default;
  // The host name and address; false with the error text when they cannot be read.
  virtual bool GetHostNameAndIp(QString &hostName, QString &address, QString &error) = 0;
};

// The main window's work area, where the registers, statistics, settings and settlement are shown
// maximised in place of the order board (WindowUse::Workspace windows).
class Workspace {
 public:
  virtual ~Workspace() = default;
  // Shows the window (a QWidget) as a maximised child of the work area, added on first show, and
  // makes it the active one; the order board steps aside.
  virtual void showInWorkspace(QObject *window) = 0;
  // Closes and frees the registers shown there (regular delivery, drivers and staff, customers,
  // statistics, settings); the settlement window stays.
  virtual void closeRegisters() = 0;
};

// The main window's telephone: click-to-call of a number through the configured link.
class Telephone {
 public:
  virtual ~Telephone() = default;
  virtual void MakeCall(const QString &number) = 0;
};

struct AppServices {
  OrderBoardSink *orderBoard = nullptr;
  CompanyDirectory *companies = nullptr;
  CallerLookups *callers = nullptr;
  InboundCallLog *callLog = nullptr;
  HostInfo *host = nullptr;
  Workspace *workspace = nullptr;
  Telephone *telephone = nullptr;
};

// The services in use.
AppServices &Services();

}  // namespace drav
