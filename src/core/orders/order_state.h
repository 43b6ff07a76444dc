#pragma once
// State changes of one order made outside the order window: the generic state change of the
// state menus (SetOrderState) and the hand-over to one chosen driver as a direct wait or an SMS
// dispatch (DirectDispatch). Both read the order first, refuse a stale or forbidden change with
// the text to show, and write the row with one UPDATE whose WHERE clause repeats the state they
// read, so that a concurrent change touches no row. Every value is bound.
//
// The write is one write action (core/db/write_action.h): a reply lost before or at the COMMIT is
// resolved by reading the row back (it carries the state, drivers and stamp this change wrote, or it
// does not and the guarded UPDATE runs again), so success is reported exactly when the change is
// stored. A database that does not answer gives no reason at all: the message stays empty and the
// connection-failure notice tells the operator.
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QString>

namespace drav {

class DbConnection;
class TMsgSender;

// Reads the order of the table kind (0 current, 1 older, 2 archive). OrderNo stays -1 when there
// is no such order or on a database error; false tells the error (a read that failed on a dropped
// connection is made once more on a fresh one). The dispatched driver reads 0 while the order waits
// ("00", "05"); the direct-wait driver only while the order waits for one ("00" with waiting code
// "00").
bool LoadOrderInfo(DbConnection &db, int orderNo, int tableKind, TOrder_Info &info);

// The waiting-escalation minutes of the board settings (f_all2GRP_min, f_Jasa2all_min,
// f_Jasa2SG_min), passed to CalcWillChangeTime in that order.
struct EscalationMinutes {
  QString all2Grp;
  QString jasa2All;
  QString jasa2Sg;
};

struct OrderStateChange {
  int orderNo = 0;
  int tableKind = 0;
  QString expectedStatus;
  QString newStatus;
  QString expectedWaitCd;
  QString newWaitCd;
  int expectedDrvNo = 0;
  int expectedPerNo = 0;
  int drvNo = 0;  // the driver of a direct wait, an SMS dispatch or a completion (0: the order's driver)
  // When not empty, the order's f_last_time must equal it (the expected status is then not compared).
  QString expectedLastTime;
  EscalationMinutes escalation;
  TUser_Info user;  // the operator: a cancel names him
  // An operator's own change, told as such: with the row, in the same transaction, the order's
  // history row of the own company `ownCompany` ("->" + the new state's name + " [상황실 수동조작]"),
  // for a cancel the notice to the driver who had the order, and a completion takes its settle flag
  // from svr_seek_drv_settle.
  bool recordAsOperator = false;
  TCom_Info ownCompany;
};

// The text of a declined confirmation: the caller shows nothing.
inline const QString kDeclined = QStringLiteral("Cancel");

// Changes the order's status (and waiting code): "05" not dispatched, "00" waiting (waiting code
// "00" a direct wait for the driver, "04" an SMS dispatch to him, others the waiting kinds), "01"
// dispatched to the direct-wait driver, "02" picked up, "03" completed, "04" cancelled. True when
// the row was updated; otherwise message holds the text to show, kDeclined, or nothing when the
// database could not be asked (it did not answer, or whether the change was stored is unknown). The
// history row, the notice and the settle flag only when the change asks for them (recordAsOperator).
bool SetOrderState(DbConnection &db, const OrderStateChange &change, QString &message);

// The settle flag of a completed order's driver (svr_seek_drv_settle). False when it could not be read
// or the number is no driver's (the procedure gives no row).
bool SeekDriverSettle(DbConnection &db, int drvNo, QString &settleYn);

struct DirectDispatchRequest {
  bool checkDriver = true;
  int drvNo = 0;
  int orderNo = 0;
  int ownMinBalance = 0;    // least driver balance for the own company and its members
  int otherMinBalance = 0;  // least driver balance for other companies' drivers
  QString restrictedComs;   // company codes whose drivers are dispatched only after a question
  TOrder_Info order;        // OrderNo -1: read from the current orders first
  QString smsReceiver;      // not empty: an SMS dispatch, the text sent to this number
  QString smsText;
  QString smsSender;
  bool checkOnly = false;  // run the checks only
  bool askIfAlreadyDirect = false;
  // Who dispatches, as values: the operator of the history row, and the companies (the own company
  // of the history row and the SMS, the member keys whose drivers count as the own, the companies in
  // view a driver's ban list does not keep him from).
  TUser_Info user;
  CompanyScope companies;
};

// What DirectDispatch did: the driver as read (always), the refusal text (empty when the user
// declined a question, or when the database could not be asked: it did not answer, or whether the
// dispatch was stored is unknown) and the change stamp written ("hh:mm:ss").
struct DirectDispatchResult {
  bool ok = false;
  TDriver_Info driver;
  QString message;
  QString stamp;
  bool smsSent = false;  // an SMS dispatch: the message went out and was logged (ok without it: not sent)
};

// Hands a waiting or undispatched order to one driver: a direct wait ("직권대기"), or with an SMS
// receiver an SMS dispatch ("배차SMS"), after the company balance, the driver's balance, the ban
// list, the restricted companies and the driver's direct-order permission. The row and its history
// row are stored together or not at all; only then is the driver added to the recent-driver list
// and the SMS sent through the sender.
DirectDispatchResult DirectDispatch(DbConnection &db, TMsgSender &sms, const DirectDispatchRequest &request);

}  // namespace drav
