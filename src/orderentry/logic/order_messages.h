#pragma once
// Messages the order frame prepares for the long-message panel (the return or exchange pickup
// notice, the delivery note), the count of messages sent about an order, the waybill numbers of an
// order kept as one comma-separated text, and the request to send an order's dispatch, pickup or
// completion SMS again.
#include "core/db/tables/order_tables.h"
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QStringList>

namespace drav {

class DbConnection;

// What the long-message panel is prepared with. Mode 1 sends from the fixed number `sender`; mode 2
// offers the companies' numbers, `sender` naming the call's company's.
struct LongMessageDraft {
  int mode = 1;
  QString title;
  QString text;
  QString receiver;
  QString sender;
};

// The notice to the customer who returns goods bought in an online mall: from the operator's
// mobile number, else from the telephone of the call's company, to the start's number.
LongMessageDraft ReturnPickupNotice(const OrderRecord &order, const QString &userMobile, const QString &companyTel);
// The delivery note about the order (the note, then the start and the arrival with their numbers
// written with dashes), to be sent from one of the companies' numbers.
LongMessageDraft DeliveryNote(const OrderRecord &order, const QString &companyTel);

// The order's column that counts the messages sent from its window.
inline const QString &kSentMessageCountColumn = QProcessH::f_msg_send_cnt.name;
// The count after one more message: the stored value plus one (a missing or unreadable value
// counts as 0).
int NextSentMessageCount(const QVariant &stored);

// The waybill numbers of f_track_memo, one per entry: entries are separated by commas and, outside
// double quotes, by blanks; a quoted entry may hold both (a doubled quote stands for one).
QStringList WaybillNumbers(const QString &trackMemo);
// The numbers back into one text, comma-separated; an entry holding a blank, a comma or a double
// quote is quoted. Blank lines are left out.
QString WaybillMemo(const QStringList &numbers);

// The message the notification service is asked to send again.
enum class SmsResend { Dispatch = 1, Pickup = 2, Completion = 3 };
// Marks the order's message of `kind` for sending again, in the order table of `tableKind` (the
// one the order was found in). False on a database error.
bool RequestSmsResend(DbConnection &db, int tableKind, int orderNo, SmsResend kind);
inline const QString kSmsResendFailedText = QStringLiteral("재전송에 실패하였습니다.");

}  // namespace drav
