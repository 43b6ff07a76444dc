#pragma once
// Handing an order to another member company: the hand-over request ("인수의뢰") and the order
// pass to the company covering the start area ("오더패스"), both with the pass fee the receiving
// company pays from the association's settings; copying an order for another company and the
// forced hand-over ("TransferOrder"). Every value is bound.
#include "core/db/write_action.h"
#include "core/types/records.h"

#include <QString>

#include <functional>

namespace drav {

class DbConnection;
class MemTable;

// The association's settings column of the pass fee of a vehicle and sub-code; empty for the
// documents vehicle "07", which passes free.
QString OrderPassFeeColumn(const QString &car, const QString &carCode);
// The pass fee of the vehicle from the association's settings row (first row of the table); 0 for
// "07" or when the table has no row.
int OrderPassFee(const MemTable &initVal0000, const QString &car, const QString &carCode);
// The same from the session's reference module (0 without the module), for the windows.
int OrderPassFee(const QString &car, const QString &carCode);

// Who hands an order over, as values: the operator the history rows are written for and the
// association's settings row the pass fee is read from (the reference module's
// ClientDataSet_InitVal_0000; none: no fee).
struct PassActor {
  TUser_Info user;
  const MemTable *associationSettings = nullptr;
  int passFee(const QString &car, const QString &carCode) const {
    return associationSettings ? OrderPassFee(*associationSettings, car, carCode) : 0;
  }
};

// Sends the order-pass signal of the receiving company key (the dispatch server alerts it). Set by
// the shell; without it nothing is sent.
using OrderPassSignal = std::function<void(const QString &comKey)>;

struct PassOrderRequest {
  int orderNo = 0;
  TOrder_Info order;  // OrderNo -1: read from the current orders first
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  QString comName;
  bool vansAndTrucksOnly = false;  // only orders of vehicle "02" or "06"
  PassActor by;
};

// Hands the order to the receiving company: back to "05" with the hand-over columns filled and the
// pass fee. Only an order not dispatched yet ("00" or "05") is handed over, as every hand-over does;
// a dispatched order keeps its driver. The hand-over and its history row are one write action
// (stored together or not at all, read back by the history row when the COMMIT went unanswered);
// the signal for the receiving company is sent only once they are stored, and a signal that fails
// then is the hook's to report (the hand-over stays). The number of rows updated: 1, or 0 when
// nothing was handed over (a negative fee, an order not found or not waiting) or the outcome is not
// known; `result`, when given, tells which (Unreachable: the database did not answer).
int PassOrderToCompany(DbConnection &db, const PassOrderRequest &request, const OrderPassSignal &signal,
                       WriteResult *result = nullptr);

struct AreaPass {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  QString comName;
  QString comsName;
  QString tel;
  int fee = 0;
  QString message;
};

// Passes the order to the member company that takes orders of the start area (q_addr_map, the
// highest f_level first), or to the company in `pass` when no area code is given. `pass` receives
// the receiving company and the fee; with order number 0 nothing more happens (true). With ask the
// user confirms first (declined: message "취소"). Only an order in "00" or "05" is passed. The pass
// and its history row are one write action, read back by the history row when the COMMIT went
// unanswered; no pass signal is sent. Not passed: the message of code 4 when the order is not in
// "00" or "05", of code 9 when the database refused or did not answer (`result`, when given, tells
// which: Unreachable when the outcome is not known).
bool OrderPassByArea(DbConnection &db, const PassActor &by, int orderNo, const QString &areaCode, const QString &car,
                     const QString &carCode, AreaPass &pass, bool ask, WriteResult *result = nullptr);

// Creates a copy of the order for the receiving company and customer through svr_copy_order_1
// (svr_copy_order_2 for kind "03"), numbered by the order counters, as one write action: a COMMIT
// that went unanswered is read back under the number the procedure answered with, so a copy is
// made once or not at all. True when the copy is stored; `result`, when given, tells a copy not
// made from one whose outcome is not known (Unreachable).
bool CopyOrder(DbConnection &db, const QString &orderNo, const QString &grpNo, const QString &comNo,
               const QString &comsNo, const QString &comName, const QString &extra, const QString &custNo,
               const QString &kind, WriteResult *result = nullptr);

// Hands a waiting or undispatched order ("00", "05") to another company by its hand-over columns,
// restricted to orders of the vehicle when one is given, with the hand-over history row, as one
// write action read back by that row when the COMMIT went unanswered; the row names `user` as the
// operator. True when the order was handed over; `result`, when given, tells an order not handed over from an outcome
// not known.
bool TransferOrder(DbConnection &db, const TUser_Info &user, const QString &orderNo, const QString &grpNo,
                   const QString &comNo, const QString &comsNo, const QString &comName, const QString &status,
                   const QString &car, WriteResult *result = nullptr);

}  // namespace drav
