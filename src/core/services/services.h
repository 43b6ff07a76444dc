#pragma once
// Services the lower layers call and the subsystems above implement. Each is a small interface
// declared here; the subsystem that builds it installs its implementation from its registration
// file at start (src/app), and tests install fakes. A service not installed (nullptr) is skipped:
// a look-up misses, a report goes nowhere.
#include "core/services/card_types.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

class QObject;
class QWidget;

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
  virtual int AppendInboundCall(DbConnection &db, const QString &company, const QString &line, const QString &callerNo,
                                const QString &dialled, const QString &dialled2, int customerNo,
                                const QString &customerName, int driverNo, const QString &driverId,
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
  // A register's window-mode switch: the docked register (`floatsNow` false) out of the work area into
  // a window of its own over the main window, which takes orders beside it; the floating one docked
  // again after closing the other windows there that a register of its class closes (nothing happens
  // while one of them edits a record). `name` is the caption after the program's caption (" 고객관리").
  virtual void switchRegisterMode(QWidget *window, const QString &registerClass, bool floatsNow,
                                  const QString &name) = 0;
};

class DirectDispatchFrameApi;
class DriverMessageFrameApi;

// The main window's order board as the dispatch boards, the frames over it and the board commands
// drive it. Panels a command floats over the board are children of one of its hosts.
class MainBoard {
 public:
  virtual ~MainBoard() = default;
  // Whether `widget` is the main window or one of its descendants (through owned windows too).
  virtual bool hosts(const QWidget *widget) const = 0;
  // Gives the order dragged from the board (with ticked rows, every ticked order) to the driver.
  virtual void ConfirmDispatch(int drvNo, const QString &drvId, const QString &drvName) = 0;
  // The board grid takes input (again, once the direct dispatch panel over it has closed).
  virtual void setGridEnabled(bool on) = 0;
  virtual void selectAllRows() = 0;
  // A board row's order read again into the focused order and the row redrawn.
  virtual bool RefreshBoardRow(int row, bool reload, bool redraw) = 0;
  // The pop-up panels over the board: one more hidden with the others, and all hidden.
  virtual void addPopupPanel(QWidget *panel) = 0;
  virtual void HidePopupPanels() = 0;
  // The records a command works on (the ticked ones, else the focused one) and the ticked ones.
  virtual QList<QVector<QVariant>> commandRecords() const = 0;
  virtual QList<QVector<QVariant>> tickedRecords() const = 0;
  // "정산이력 보기": the settlement history of the order in its frame over the board.
  virtual void ShowOrderAccounts(int orderNo, int tableKind) = 0;
  // The signatures of the order in the sign frame over the board; false when there is none.
  virtual bool ShowOrderSignatures(DbConnection &db, int orderNo) = 0;
  // After the company list was read again (the member-company administration): the company box,
  // its tabs and key lists rebuilt, and the one-shot load of the members' settings started.
  virtual void LoadCompanyTabs() {}
  // The main window, the board's panel (Panel_Main), the order-reception panel around it
  // (Panel_JobOrder) and the right-hand panel (Panel_MainB).
  virtual QWidget *mainWindow() = 0;
  virtual QWidget *boardPanel() = 0;
  virtual QWidget *receptionPanel() = 0;
  virtual QWidget *sidePanel() = 0;
  // The frames hosted over the board; nullptr while one is not there.
  virtual DirectDispatchFrameApi *directDispatchFrame() = 0;
  virtual DriverMessageFrameApi *driverMessageFrame() = 0;
  virtual QWidget *orderPassFrame() = 0;
};

// The main window's telephone: click-to-call of a number through the configured link.
class Telephone {
 public:
  virtual ~Telephone() = default;
  virtual void MakeCall(const QString &number) = 0;
};

// Card payment through the company's card vendor (SMARTRO or ONOFF): the order window's card panels
// and the card approval list call it. pay() blocks for the vendor's exchange and the recording: the
// callers run it on a worker thread, with a connection of that thread.
class CardPayments {
 public:
  virtual ~CardPayments() = default;
  // The card vendor, merchant key and fee rate of a company (its settings row).
  virtual CardVendor vendorOf(DbConnection &db, const QString &comNo, const QString &comsNo) = 0;
  // Approves or cancels as request.cancel says and records an accepted transaction; rowKey, when
  // given, is the key the unsaved order's earlier rows are kept under. The card number and expiry
  // are wiped from the request on return.
  virtual CardOutcome pay(DbConnection &db, CardRequest &request, CardResult &result, int vendorKind,
                          const CardStamp &stamp, const QString &rowKey) = 0;
  // The card balance of an order (by number, else by the unsaved order's key); 0 without either.
  virtual int balance(DbConnection &db, int orderNo, const QString &tmpKey, int *count = nullptr,
                      bool *read = nullptr) = 0;
  // Sends the ONOFF receipt of a transaction sequence by e-mail; false when it was not sent.
  virtual bool sendReceiptMail(const QString &senderName, const QString &tranSeq, const QString &email) = 0;
};

struct AppServices {
  OrderBoardSink *orderBoard = nullptr;
  CompanyDirectory *companies = nullptr;
  CallerLookups *callers = nullptr;
  InboundCallLog *callLog = nullptr;
  HostInfo *host = nullptr;
  Workspace *workspace = nullptr;
  Telephone *telephone = nullptr;
  MainBoard *board = nullptr;
  CardPayments *cards = nullptr;
};

// The services in use.
AppServices &Services();

}  // namespace drav
