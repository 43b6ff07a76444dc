#pragma once
// The order status change of the board's state items (ChangeOrderStatus): the order is read again,
// the command is checked against its state, its last change, its fee, the holder's balance and the
// work group's share limit, the operator is asked where a reservation or a driver's order is
// touched, and the new state is written with every column that goes with it in one UPDATE that
// repeats the status and change stamp it read. The UPDATE, the order's history row and the notice
// to the driver who loses the order are one write action (core/db/write_action.h): stored together
// or not at all, a lost reply resolved by reading the history row back. Only once they are stored
// is the order published on the partner platform (picker shares).
#include "core/codes/code_tables.h"
#include "core/orders/order_state.h"
#include "core/types/records.h"

#include <QString>

namespace drav {

class DbConnection;
class TOpenOrder;

// The command numbers of the state items.
enum OrderStatusCommand : int {
  kStatusCancel = 0,              // 오더취소
  kStatusNotDispatched = 1,       // 미배차, 수거완료
  kStatusOwnWaiting = 4,          // 자사대기
  kStatusGroupWaiting = 5,        // 그룹대기
  kStatusSmallGroupWaiting = 6,   // 小그룹대기
  kStatusShare = 7,               // 공유대기 (미렐공유)
  kStatusDispatched = 8,          // 배차완료
  kStatusPickedUp = 9,            // 픽업완료
  kStatusCompleted = 11,          // 오더완료
  kStatusPickerShare = 12,        // 픽커공유
  kStatusPickerShareAutoUp = 13,  // 픽커공유(자동업차징)
  kStatusStopAutoUp = 14,         // 자동업차징 중지
  kStatusInsungDelayed = 15,      // 인성공유(지연)
  kStatusInsungNow = 16,          // 인성공유(즉시)
};

// The engine's results.
constexpr int kStatusSaved = 1;    // saved, or the order had changed since the board read it
constexpr int kStatusRefused = 0;  // declined by the operator or refused by a rule
constexpr int kStatusFailed = 9;   // missing order, a refusal that needs attention, or a failed save

// The command of a state item's Tag; -1 for a Tag without one (정산보류, SMS대기) and for cancel's
// Tag 4, which the menu handler runs itself.
int StatusCommandOfTag(int tag);

// One start block of the collection relay.
struct RelayStartBlock {
  QString address;      // f_s_address
  QString dongCode;     // f_s_dong_cd
  QString driverLabel;  // f_s_pos_drv
  QString customer;     // f_s_cust_nm
  QString phone;        // f_s_tel
  QString detail;       // f_s_addr
  bool configured() const { return !address.trimmed().isEmpty(); }
};

// The collection relay: the pick-up staff of one company put collected orders back to not
// dispatched with the collection point as their start. Settings, none by default.
struct CollectionRelay {
  QString companyKey;      // [Board] PickupStaffKey
  QString loginPrefix;     // [Board] PickupStaffPrefix
  int relayDriver = 0;     // [Board] PickupRelayDriver: orders he held start from the second block
  RelayStartBlock first;   // [Board] PickupStart1*
  RelayStartBlock second;  // [Board] PickupStart2*
  bool applies(const QString &ownComKey, const QString &loginId) const {
    return !companyKey.isEmpty() && !loginPrefix.isEmpty() && ownComKey == companyKey &&
           loginId.startsWith(loginPrefix);
  }
};

struct StatusChangeEnv {
  DbConnection *db = nullptr;
  TOpenOrder *openOrder = nullptr;  // nullptr: the program's order link (OpenOrderLib)
  EscalationMinutes escalation;     // the board settings' minutes
  CollectionRelay relay;
  // Who changes the order, as values: the operator (the cancel's user, the history row, the relay's
  // login) and the own company (the history row, the relay's company).
  TUser_Info user;
  TCom_Info ownCompany;
  CodeTable codes;            // the state names of the question about an order changed meanwhile
  bool *boardBusy = nullptr;  // the board's busy flag, set for the change (none: not set)
};

struct StatusChange {
  int command = 0;
  int tableKind = 0;
  int orderNo = 0;
  QString lastTime;  // f_last_time as the board read it
  QString lastDate;  // f_last_date read with it (empty: the date is not compared)
  bool checkLastTime = true;
  bool checkBalance = true;
  bool skipConfirm = false;
};

// Runs one command; kStatusSaved, kStatusRefused or kStatusFailed. Every box goes through the
// prompt service; the board's busy flag is set and left set (the caller clears it). saved: set when the row
// was written (kStatusSaved also answers an order that had changed, which writes nothing). A save
// that was not stored says why: error 13 when the order moved on since it was read, the database's
// reason when it refused a statement, the connection-failure box when it did not answer (then
// nothing is said about other users).
int ChangeOrderStatus(const StatusChangeEnv &env, const StatusChange &change, bool *saved = nullptr);

}  // namespace drav
