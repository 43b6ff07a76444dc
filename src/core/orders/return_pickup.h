#pragma once
// The return pickups of the parcel carrier: the one member company that takes them in (a setting
// of the installation, read by the board's return items, the list import and the call sheet) and
// a return order as the message and the call sheet read it.
//   [Board] ReturnPickupCompany=0,6116,100      work group, company code, branch code
// A lone company code is read as work group 0 and branch "100"; an empty value means no company.
#include <QString>

#include <optional>

namespace drav {

class DbConnection;
class Settings;

inline const QString kKeyReturnPickupCompany = QStringLiteral("Board/ReturnPickupCompany");
inline const QString kDefaultReturnPickupCompany = QStringLiteral("0,6116,100");

struct ReturnPickupCompany {
  int grpNo = 0;
  QString comNo;  // empty: no company takes return pickups
  QString comsNo;
  bool isSet() const { return !comNo.isEmpty(); }
  // "0,6116,100", "6116" (work group 0, branch "100") or "6116,100"; anything else: none.
  static ReturnPickupCompany parse(const QString &text);
  static ReturnPickupCompany fromSettings(const Settings &settings);
};

// A return order as the message reads it (every text trimmed).
struct ReturnOrder {
  int orderNo = 0;
  QString goods;     // f_s_addr_x
  QString custNm;    // f_s_cust_nm
  QString tel;       // f_s_tel
  QString addr;      // f_s_addr
  QString tracking;  // f_track_memo
  QString shop;      // f_mallName
  QString shopOrderNo, note, orderMemo;
  int callCount = 0;  // f_call_cnt, 0 when null
};

// The order when it is one of the return-pickup company's (f_icom_no); nullopt otherwise or on
// error (`failed`, when given, tells the error apart).
std::optional<ReturnOrder> ReadReturnOrder(DbConnection &db, const QString &company, int orderNo,
                                           bool *failed = nullptr);

// The callback number of a return message: the user's mobile number, else the telephone of the
// company in view.
QString ReturnMessageSender(const QString &userMobile, const QString &companyTel);

}  // namespace drav
