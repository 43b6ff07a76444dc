#pragma once
// The return pickups of the parcel carrier: the lists its branches send are read into rows, each
// row checked (waybill numbers not imported before, the arrival branch a known customer of the
// return-pickup company, the pickup dong) and taken in as one not-dispatched order; the call sheet
// of such an order counts the calls to the shopper and records the outcome for the driver.
// Settings of the installation (all in [Board]):
//   ReturnPickupCompany (core/orders/return_pickup.h), ReturnPickupCustomerPrefix ("롯데택배", put
//   in front of the arrival branch to name its customer), ReturnPickupDriverNote (appended to each
//   order's message to the driver), ReturnPickupLmsGreeting (the long message's greeting line).
#include "core/orders/return_pickup.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace drav {

class DbConnection;
class Settings;

struct ReturnPickupSettings {
  ReturnPickupCompany company = ReturnPickupCompany::parse(kDefaultReturnPickupCompany);
  QString customerPrefix = QStringLiteral("롯데택배");
  QString driverNote;
  QString lmsGreeting = QStringLiteral("고객님께서 접수하신 롯데택배 반품 회수를 대행하는 협력업체입니다.");
  static ReturnPickupSettings fromSettings(const Settings &settings);
};

// The settings in use, read at start (LoadPartnerImportSettings).
ReturnPickupSettings &ReturnPickupConfig();

// ---- waybill numbers ---------------------------------------------------------------------------

// The numbers of a "운송장번호" cell: blanks, line breaks and the signs @ / - + ! # $ % & ^ * ( ) = ,
// : ; | . removed, the rest cut into pieces of 12 (a shorter tail dropped), each as 4-4-4 with "-".
QStringList SplitWaybillNumbers(const QString &text);
// The numbers joined by "," (f_track_memo).
QString FormatWaybillList(const QStringList &numbers);
// Such a list as one number, the first one followed by "외<n-1>건", or "" for none.
QString SummarizeWaybillList(const QString &list);

// ---- the pickup dong ----------------------------------------------------------------------------

// What the words of an address give: the dong itself, or a road text to look up (at most one).
struct BaseDongWords {
  QString dong;
  QString road;
};
// The word rules: five words at least, the second ending in 시, 군 or 구; a third word ending in
// 동 is the dong; 읍 or 면 gives the fourth word when it ends in 리, else the third; a third ending
// in 구 gives the fourth when it ends in 동, else the road text of the fourth and fifth; any other
// third word the road text of the third and fourth. Commas are removed, a road text is cut
// before its first "(".
BaseDongWords BaseDongWordsOf(const QString &address);

struct BaseDong {
  QString code;  // the address code; may be empty with a dong
  QString dong;  // empty: no dong
};
// The pickup dong of an address; a road text is looked up in q_AddrCd_NewB (second database):
// the first building whose road name and number begin with the text gives its code and legal
// dong, else the road text stands as the dong.
BaseDong ResolveBaseDong(DbConnection &db2, const QString &address);

// ---- the shopper's phones -------------------------------------------------------------------

struct PickupPhones {
  QString first;   // f_s_tel
  QString second;  // f_s_addr
};
// Which of the list's two numbers are kept: the same digits, the second dropped; a first shorter
// than 5 with a second longer than 5, the second in its place; either shorter than 6, the second
// dropped; else both. The texts are kept as read.
PickupPhones ChoosePickupPhones(const QString &first, const QString &second);

// ---- the list's rows ----------------------------------------------------------------------------

// One row of the list, as the grid shows it.
struct ReturnPickupRow {
  QString baseDong;  // "출발 기준동"
  QString result;    // "변환결과"
  QString seq, requester, mall, waybill, mallOrderNo, custNm, tel1, tel2, address, goods, arrival, branch, note;
  QString firstDate;  // "최초접수일"
  int custNo = 0;     // the arrival customer
  int save = 0;       // 0 read, 1 taken in, -1 refused
  QString addCode;    // the pickup dong's address code
  int orderNo = 0;    // the order it became
};

// A row from the cells of a list row (columns A to N); column N is kept when it has exactly 10
// characters, else today's date.
ReturnPickupRow ReturnPickupRowFromCells(const QStringList &cells, const QString &today);

// The list's rows are sheet rows 3 to 999.
inline constexpr int kReturnListFirstRow = 3;
inline constexpr int kReturnListLastRow = 999;

enum class WaybillCheck { Clear, Duplicate, Failed };
// Each number of the cell, in order, among the current and older orders of the company: the first
// found (Duplicate) or whose look-up failed (Failed) decides; none found, or no number, Clear.
WaybillCheck CheckWaybillDuplicates(DbConnection &db, const ReturnPickupCompany &company, const QString &waybills);

// The one customer of the company named `name`; else, with a person in charge given, the one
// whose person in charge that is; 0 when there is not exactly one (or the look-up failed). A work
// group below 0: the company's customers whatever their work group.
int FindCompanyCustomer(DbConnection &db, int grpNo, const QString &comNo, const QString &comsNo, const QString &name,
                        const QString &personInCharge);

// The arrival customer of a row: the prefix and the arrival branch without blanks, else the
// requester without blanks as the person in charge.
int FindArrivalCustomer(DbConnection &db, const ReturnPickupSettings &settings, const QString &requester,
                        const QString &arrival);

// Checks a row before it is taken in: duplicates ("운송장번호 중복", "운송장번호 조회 오류") and an
// unknown arrival ("도착지점을 알수없음") refuse it (save -1); an unknown pickup dong only notes
// "기준동을 알수없음". True when the row may be taken in.
bool CheckImportRow(DbConnection &db, DbConnection &db2, const ReturnPickupSettings &settings, ReturnPickupRow &row);

// Takes the row in as a not-dispatched order of the company ("05", "00", "미배차"), numbered by
// GetNextOrderNo, in one write action; true (save 1, orderNo set) when it is stored.
bool InsertReturnOrder(DbConnection &db, const ReturnPickupSettings &settings, ReturnPickupRow &row);

// Checks and takes in every row, first to last, looking at `cancel` between rows; `progress` is
// told each row done (its index).
void SendReturnPickupRows(DbConnection &db, DbConnection &db2, const ReturnPickupSettings &settings,
                          QVector<ReturnPickupRow> &rows, const std::atomic<bool> &cancel,
                          const std::function<void(int index)> &progress = {});

// ---- the call sheet -----------------------------------------------------------------------------

inline const QString kOutcomeCarrierCollected = QStringLiteral("롯데택배기사 수거 ");
inline const QString kOutcomeReturnCancelled = QStringLiteral("고객반품취소 ");
inline const QString kOutcomeTrying = QStringLiteral("연락시도중 ");

// The memo without the call count in brackets that a save put in front ("[3]memo" -> "memo"):
// only one to three digits in brackets at the very start count; any other bracket stays.
QString StripCallCountPrefix(const QString &memo);
// The message to the driver without any of the three outcome prefixes.
QString StripOutcomePrefixes(const QString &text);
// The message with one outcome in front.
QString WithOutcome(const QString &outcome, const QString &text);
// The memo as saved: the count in brackets in front of it.
QString CallCountMemo(int count, const QString &memo);
// The "콜횟수" text as a number; 0 when it is none.
int CallCountOf(const QString &text);

// What "문자보내기" sends: a long message (subject and body) to a 010 or 011 number, else a short one.
struct ReturnCallMessage {
  bool lms = false;
  QString subject;
  QString body;
};
ReturnCallMessage CallSheetMessage(const ReturnOrder &order, const QString &greeting, const QString &callback);

// Saves the call sheet into the order of the company: the message to the driver, the memo behind
// its count and the count, in one write action; false when it was not stored.
bool SaveCallSheet(DbConnection &db, const QString &company, int orderNo, const QString &driverText,
                   const QString &memo, int count);

}  // namespace drav
