#pragma once
// Saving the order of the order window: the checks, the state each save button gives the order,
// the times and notice flags, and the posting of the row, which never stores an order twice. Plain
// logic over the order record; messages go through the prompt service, and the frame does what
// comes back (focus, button bar, closing the window).
#include "core/db/connection.h"
#include "core/db/table_def.h"
#include "core/orders/order_changed.h"
#include "orderentry/logic/order_record.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

namespace drav {

enum class SaveSender { Save, WJasa, WGrp, WAll, WAllNone, WSGrp, OPass, OTrans };
// The sender of a save button's name ("XiButton_Save", "XiButton_WJasa", ...).
std::optional<SaveSender> SaveSenderOf(const QString &buttonName);

// The consignment of an order handed on (pass or transfer target).
struct ConsignFields {
  QString f_k_cd;
  int f_kGRP_NO = 0;
  QString f_kcom_no, f_kcoms_no, f_kcom_nm;
  int f_k_susuryo = 0, f_k_susuryo_drvwo = 0;
  QString f_k_orderFee_TransYN;
};

// What the save takes from the window besides the order.
struct OrderSaveInput {
  SaveSender sender = SaveSender::Save;
  bool partnerLocked = false;
  // The order's or the selected company needs a request reason and the reason list is shown blank.
  bool requestReasonMissing = false;
  // The order's or the selected company is priced by the regional formula.
  bool regionalPricing = false;
  bool loadedReserved = false;                                     // the order was reserved when it was opened
  bool finishSms = false, dispatchSms = false, pickupSms = false;  // "완료", "배차", "픽업"
  bool cardTerminal = false;                                       // "카드단말기"
  bool pastOrder = false;                                          // "과거오더" with its date and time
  QDate pastDate;
  QTime pastTime;
  int tableKind = 0;
  QString comNo, comsNo;          // the window's company
  TCom_Init_Val companySettings;  // its settings row (ComInitVals): the balance and share limits
  // Escalation minutes of the board settings (waiting codes "01", "05", "02").
  QString minGroup, minSmallGroup, minOwn;
  bool delayControl = false;  // f_drv_delay_controlYN of the association's settings row
  std::optional<ConsignFields> consign;
  // A new order of a file-number customer group: the note with the file number and the goods kinds.
  bool fileNumberNote = false;
  QString fileNumber;
  QStringList goodsKinds;  // chosen kinds in panel order
  // The order data check of the window: true when the save must stop.
  std::function<bool()> confirmOrderData;
  // Has someone else changed the opened order since it was read?
  std::function<OrderChange()> orderChanged;
  // The totals of the order (the frame's routine).
  std::function<void()> recalcTotals;
};

enum class SaveFocus { None, CustomerName, StartDriverText, ArrivalDriverText, Total, ReservationDate };

struct SaveCheck {
  bool ok = false;
  bool barDisabled = false;      // the button bar was disabled (enable it again on a stop)
  bool lockSaveButtons = false;  // the order changed elsewhere: the save buttons stay disabled
  bool unreachable = false;      // the database did not answer: the caller shows the connection failure
  SaveFocus focus = SaveFocus::None;
  QString savedStatus;  // the status the order is saved with
};

// Messages of the save.
inline const QString kOrderChangedText = QStringLiteral(
    "선택하신 오더의 상태가\r\r다른 사용자(또는 기사)에 의해 이미 변경됐습니다.\r\r오더를 다시 열어 진행하십시오.");
inline const QString kPostFailedText = QStringLiteral("다른 사용자에 의해 데이터가 변경되어 저장할 수 없습니다.");
// A new order whose save found the database not answering, looked up once it answers again.
inline const QString kHeldOrderStoredText = QStringLiteral("DB 연결이 끊긴 동안 이 오더는 이미 저장되었습니다.");
inline const QString kHeldOrderAbsentText =
    QStringLiteral("DB 연결이 끊겨 이 오더는 저장되지 않았습니다.\r\r[접수]를 다시 누르십시오.");
constexpr qint64 kMaxOrderTotal = 9990000;
constexpr int kPostAttempts = 11;
constexpr int kDispatchedPostAttempts = 21;

// The order's own checks of a save: a customer, the start and arrival codes, the total's bound,
// a change made elsewhere since it was opened (orderChanged, for an order with a number) and the
// customer group's credit limit (a question). Shows the message of a stop; nothing is written. An
// order that could not be read stops the save without the changed-elsewhere text: a database that
// does not answer sets unreachable, another failure shows the standard failure text.
SaveCheck CheckOrderContents(DbConnection &db, const OrderRecord &r, const std::function<OrderChange()> &orderChanged);

// Checks the order and gives it the state of the save (db: the shared look-ups' connection for
// balances, limits and the association's row). Nothing is written to the database.
SaveCheck PrepareOrderSave(DbConnection &db, OrderRecord &r, const OrderSaveInput &in);

// f_list_order from the status, "5" for a reservation.
void SetListOrder(OrderRecord &r);
// The address and note columns (f_address, f_addr_x, f_etc, f_spec) with a "'" before a leading
// "-", "+" or "=", so that a spreadsheet the orders are exported to never takes them for formulas.
void QuoteFormulaTexts(OrderRecord &r);
// The customer's search-key columns from its name, person and phones.
void BuildCustomerSearchKeys(OrderRecord &r);

// Where the numbers of a new order come from.
struct OrderNumberSource {
  std::function<QString(const QString &comNo, const QString &comsNo)> todayNo;
  std::function<QString()> nextNo;
  // The daily number of an order entered for a past date ("yyyy-mm-dd"); 0 when none was taken.
  std::function<int(const QString &comNo, const QString &comsNo, const QString &date)> nextTodayNoOfDate;
};

struct PostInput {
  QString comNo, comsNo;  // the window's company
  int tableKind = 0;
  bool pastOrder = false;
  QDate pastDate;
  QTime pastTime;
  bool callCountShown = false;  // the call-count button: the memo gets "[count]"
  int realCostKind = 1;         // "탁송료" panel code
  int notCostKind = 1;          // "상하차" panel code
  // The change stamp of the opened order (f_last_date, f_last_time as read); an existing order is
  // written only while the row still carries it.
  QString loadedDate, loadedTime;
  OrderNumberSource numbers;
  // A new order that already holds the numbers of a save that got no answer: it is inserted under
  // them (found stored when it was), not updated.
  bool heldNumbers = false;
  // Posting attempts before the save gives up (a dispatched order: kDispatchedPostAttempts).
  int attempts = kPostAttempts;
  // Statements stored with the order row in one transaction (the driver's notice, the order's
  // record on the partner platform): both are stored or neither, so reading back the row after a
  // lost reply tells for them too. Called with the order as posted (its number taken).
  std::function<QList<BoundSql>(const OrderRecord &)> alongside;
  // Told the server session (DbConnection::serverSessionId) of each writing statement whose answer
  // never came: the server may still carry it out until it has ended that session.
  std::function<void(qint64 session)> unanswered;
};

// The order's virtual account bound to its number in the account pool (q_vBank_No), or every
// account of the order freed when it has none. An account bound to another order is left to it.
// Only for a saved order; errors are ignored.
void BindVirtualAccount(DbConnection &db, const OrderRecord &r);

enum class PostResult {
  Posted,       // the row is written; f_no holds the order number
  Exhausted,    // every attempt failed
  Changed,      // an existing order was changed elsewhere: nothing written
  Unreachable,  // the database stopped answering; whether the last attempt was stored is unknown
  Refused,      // the database refused the row for a reason of its own (a value too long): nothing written
};

// Posts the order row: a new order (f_no below 1) takes fresh numbers and is inserted; after a
// failed INSERT it keeps them until its number is found to be another order's (a failure may be a
// lost reply of a stored row: the row under the number with this order's daily number, company and
// date is this order, stored). An existing one is updated only while its change stamp is the one
// it was opened with; after a failed UPDATE the row's stamp tells whether this save stored it.
// At most in.attempts attempts; two attempts in a row without an answer from the database end
// the save. A statement the database refuses for another reason than a taken number (a value too
// long, a check) ends the save at once: trying again would only be refused again. Its reason goes
// to `refusal`; a refused new order is left without numbers (f_no 0). db: the frame's
// connection.
PostResult PostOrder(DbConnection &db, OrderRecord &r, const PostInput &in, QString *refusal = nullptr);

// A new order whose save ended unreachable still holds its numbers: what the table holds under
// them once the database answers again.
enum class HeldOrder {
  Unknown,  // the row could not be read
  Absent,   // nothing under the number: the order was not stored (a new save may keep its numbers)
  Pending,  // nothing under the number yet, but a session that sent the order's unanswered
            // statement is still on the server and may still store it: look again later
  Stored,   // this order, stored after all
  Other,    // the number is another order's: not stored (a new save takes fresh numbers)
};
// `sessions`: the server sessions of the save's unanswered statements (PostInput::unanswered). A
// statement still on its way is carried out before its session ends, so the order is Absent only
// once none of them is left on the server (0: a session not known, not waited for).
HeldOrder LookUpHeldOrder(DbConnection &db, int tableKind, const OrderRecord &r, const QList<qint64> &sessions = {});

}  // namespace drav
