#pragma once
// Handing an order to another member company: the hand-over request ("인수의뢰") and the order
// pass to the company covering the start area ("오더패스"), both with the pass fee the receiving
// company pays from the association's settings; copying an order for another company and the
// forced hand-over ("TransferOrder"). Every value is bound.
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
// The same from the reference module's association row (0 without the module).
int OrderPassFee(const QString &car, const QString &carCode);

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
};

// Hands the order to the receiving company: back to "05" with the hand-over columns filled and the
// pass fee. Only an order not dispatched yet ("00" or "05") is handed over, as every hand-over does;
// a dispatched order keeps its driver. On success the history row is written and the signal sent
// for the receiving company. The number of rows updated (0 also on a negative fee or a database
// error).
int PassOrderToCompany(DbConnection &db, const PassOrderRequest &request, const OrderPassSignal &signal);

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
// user confirms first (declined: message "취소"). Only an order in "00" or "05" is passed.
bool OrderPassByArea(DbConnection &db, int orderNo, const QString &areaCode, const QString &car,
                     const QString &carCode, AreaPass &pass, bool ask);

// Creates a copy of the order for the receiving company and customer through svr_copy_order_1
// (svr_copy_order_2 for kind "03"), numbered by the order counters. True when the procedure ran.
bool CopyOrder(DbConnection &db, const QString &orderNo, const QString &grpNo, const QString &comNo,
               const QString &comsNo, const QString &comName, const QString &extra, const QString &custNo,
               const QString &kind);

// Hands a waiting or undispatched order ("00", "05") to another company by its hand-over columns,
// restricted to orders of the vehicle when one is given, and writes the hand-over history row.
// True when the order was handed over.
bool TransferOrder(DbConnection &db, const QString &orderNo, const QString &grpNo, const QString &comNo,
                   const QString &comsNo, const QString &comName, const QString &status, const QString &car);

}  // namespace drav
