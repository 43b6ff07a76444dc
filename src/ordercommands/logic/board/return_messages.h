#pragma once
// Return pickups of the parcel carrier's returns: the text message telling each sender of a
// selected return order that a driver will come for the parcel ("반품 문자보내기"), and the
// remittance receipts ("송금영수증") of completed orders through the partner receipt form.
#include "core/orders/return_pickup.h"
#include "ordercommands/logic/board/board_command.h"

#include <QString>

#include <functional>
#include <optional>

namespace drav {

class DbConnection;
class Settings;
class TMsgSender;

// The texts' headers, settings of the installation: each names the carrier and the operating
// company and announces the visit; the tracking number follows directly.
inline const QString kKeyReturnLongHeader = QStringLiteral("Board/ReturnMessageLongHeader");
inline const QString kKeyReturnShortHeader = QStringLiteral("Board/ReturnMessageShortHeader");

struct ReturnMessageSettings {
  QString company;  // the return-pickup company's code; none: no order is a return pickup
  QString longHeader =
      QStringLiteral("[반품회수 안내] 택배 반품(교환) 상품을 회수하러 기사가 방문할 예정입니다.\r\n운송장번호 : ");
  QString shortHeader = QStringLiteral("[반품회수]운송장NO:");
  static ReturnMessageSettings fromSettings(const Settings &settings);
};

// Where the message goes: f_s_tel when it is a mobile number, else f_s_addr when that is; empty:
// no message.
QString ReturnMessageReceiver(const QString &tel, const QString &addr);
// Is the number a mobile one (010, 011, 016, 017, 018, 019, 050)?
bool IsReturnMobile(const QString &number);

QString ReturnMessageSubject(const ReturnOrder &order);
QString ReturnShortText(const ReturnMessageSettings &settings, const ReturnOrder &order, const QString &sender);
QString ReturnLongText(const ReturnMessageSettings &settings, const ReturnOrder &order, const QString &sender);

// Sends the message of each order, in the given order: a "050" receiver the short text in SMS
// parts, any other mobile number the long text. Orders of another company, not found, without a
// mobile number or whose send failed are not counted. `progress` is told (sent, done) after each.
int SendReturnMessages(DbConnection &db, TMsgSender &sender, const ReturnMessageSettings &settings,
                       const QList<int> &orderNos, const QString &from,
                       const std::function<void(int sent, int done)> &progress = {});
// "10건 중 7건을 전송했습니다"
QString ReturnMessagesDone(int selected, int sent);

// "반품 문자보내기": the send panel over the board.
class ReturnMessageCommand : public FocusedOrderCommand {
 public:
  ReturnMessageCommand()
      : FocusedOrderCommand({QStringLiteral("miLotteLmsSend2"), QStringLiteral("반품 문자보내기"), false, -1,
                             QStringLiteral("miLotteLmsSend")},
                            {BoardMenu::Main, BoardMenu::Status}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

// "영수증 출력" > "송금영수증": without a ticked row the focused order's remittance receipt; with
// ticked rows, after a question, the receipts of the ticked completed ones (an order without
// receipt rows is left out).
class RemittanceReceiptCommand : public FocusedOrderCommand {
 public:
  RemittanceReceiptCommand()
      : FocusedOrderCommand({QStringLiteral("nlozenPr"),
                             QStringLiteral("송금영수증"),
                             false,
                             -1,
                             {},
                             QStringLiteral("M_N_505"),
                             QStringLiteral("영수증 출력")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

}  // namespace drav
