#pragma once
// An order's settlement history: its key facts and every movement it caused in the member
// companies' accounts (q_com_acc_h) and the drivers' accounts (q_user_acc_h). The reads run on a
// worker connection (ReadOrderAccounts); the selector's companies, their sums and the texts the
// frame shows are plain functions over what was read.
#include "core/codes/code_tables.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QString>
#include <QVector>

namespace drav {

class DbConnection;

// Whose movements the user sees, by the own company's role whatever company is selected: the
// association every movement, a work-group master its work group, a call centre its member
// companies, any other company its own.
ScopeExtent OrderAccountsScope(const CompanyScope &companies);

struct OrderAccountsRequest {
  int orderNo = 0;
  int tableKind = 0;  // 0 current orders, 1 older orders, 2 the archive
  ScopeExtent scope;
};

// The order's facts as read.
struct OrderAccountFacts {
  QString inDate, inTime, eTime;
  QString status;   // f_status
  QString payment;  // f_payment
  QString icomNo, icomsNo, icomNm, kcomNm, xcomNm;
  QString startPlace, arrivalPlace;  // f_s_pos_drv, f_e_pos_drv
  QString ordPda;
  qint64 totAmt = 0, exPay = 0, drvAddAmt = 0;
  int drvNo = 0;
  // The order's receiving company as the selector's entries name companies ("1001-100").
  QString receivingKey() const { return icomNo + QLatin1Char('-') + icomsNo; }
};

// One movement of a company's account.
struct CompanyAccountMove {
  qint64 no = 0;  // f_no
  QString actDate, actTime;
  int grpNo = 0;
  QString key;  // f_com_no + "-" + f_coms_no
  QString comNo, comsNo;
  qint64 in = 0, out = 0;
  qint64 balance = 0;  // f_com_amount, after the movement
  qint64 before = 0;   // f_old_amt
  QString etc;
};

// One movement of a driver's account.
struct DriverAccountMove {
  qint64 no = 0;
  QString actDate, actTime;
  int drvNo = 0;
  QString userId, userNm;
  int grpNo = 0;  // the driver's work group
  QString key;    // the movement's company, f_com_no + "-" + f_coms_no
  qint64 in = 0, out = 0;
  qint64 balance = 0;  // f_drv_amount
  qint64 before = 0;   // f_old_amt
  QString etc;
  qint64 commission = 0;  // f_comision
};

struct OrderAccountsRead {
  bool factsFound = false;  // false: no such order or the read failed; the frame keeps its facts
  OrderAccountFacts facts;
  TDriver_Info driver;                       // DrvNo 0: no driver of 100 or more, or not found
  QVector<CompanyAccountMove> companyMoves;  // newest first
  QVector<DriverAccountMove> driverMoves;    // newest first
  QString error;                             // the first read that failed; what was read before it stays
};

// Reads the order, its driver and its movements within the scope, on the connection given (a
// worker's). A failing read is recorded in `error` and leaves its part empty.
OrderAccountsRead ReadOrderAccounts(DbConnection &db, const OrderAccountsRequest &request);

struct OrderAccountSums {
  qint64 companyIn = 0, companyOut = 0, driverIn = 0, driverOut = 0;
  // What the company kept of the order: its net movement less what its drivers received.
  qint64 net() const { return (companyIn - companyOut) - (driverIn - driverOut); }
};

// A selector entry: "-전체-" (no key) or one company met in the company movements.
struct OrderAccountCompany {
  QString key;   // "1001-100"; empty for "-전체-"
  QString name;  // the company's name ("번개퀵서비스-본사"; "*" when unknown)
  QString text;  // as the selector lists it: "-전체-", or the key, a blank and the company's name
  OrderAccountSums sums;
};

struct OrderAccountsSummary {
  QVector<OrderAccountCompany> entries;  // "-전체-" first, then the companies in the order met
  int preselected = 0;                   // the one company when exactly one was met, else "-전체-"
};

// The selector's entries and their sums: a company enters with its first company movement; a
// driver movement counts for its company only when that company is an entry.
OrderAccountsSummary SummariseOrderAccounts(const QVector<CompanyAccountMove> &companyMoves,
                                            const QVector<DriverAccountMove> &driverMoves,
                                            const QVector<TAllComInfo> &allCompanies);

// The text under the company grid for a selected company: "5,000원 ->  입금계 10,000원 - 출금계
// 2,000원 - 기사가지급 3,000", followed by ", 오더수입 : 5,000원" for the order's receiving company.
QString OrderAccountsFilterText(const OrderAccountSums &sums, bool receivingCompany);

// The order's facts as the frame shows them.
struct OrderAccountFactsText {
  QString orderDate;  // "yyyy-mm-dd hh:mm"
  QString status;     // the status's name
  QString completed, receiving, taking, running, start, arrival;
  QString amount, exPay, driverFee;  // with thousands separators
  QString payment, method;
  QString driverLine1, driverLine2, driverLine3;  // all empty without a driver
};
OrderAccountFactsText OrderAccountFactsTexts(const OrderAccountFacts &facts, const TDriver_Info &driver,
                                             const CodeTable &codes);

}  // namespace drav
