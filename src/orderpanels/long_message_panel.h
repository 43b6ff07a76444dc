#pragma once
// Tframe_DrvSendMsg2, the order window's long-message panel "  긴 메세지 전송": a text about the
// order to one number, as a long message with its title to a mobile number and as SMS parts to any
// other. The order frame prepares it (a fixed sender number, or the companies' numbers to choose
// from) and counts every message it reports sent. One per order window, made on first use.
#include "orderentry/logic/order_messages.h"
#include "orderpanels/logic/long_message.h"

#include <QObject>

#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace drav {

class Tframe_DrvSendMsg2 : public QObject {
  Q_OBJECT
 public:
  // The panel floats over `window`, which owns it.
  explicit Tframe_DrvSendMsg2(QWidget *window);

  // Title, text and receiver into the panel; mode 1 shows the fixed sender number, any other mode
  // the companies' numbers with the one selected in the main window (a member) or the own company.
  void Prepare(int Mode, const QString &Title, const QString &Text, const QString &Receiver,
               const QString &FixedSender);
  // Placed at (x, y) of the window (kept inside it), shown in front.
  void ShowAt(int x, int y);
  // Called after every successful send, once the send's handler has returned.
  std::function<void()> OnSent;

  // "전송".
  void XiButton17Click();

  QFrame *FlatPanel_PDA_Msg = nullptr;
  QPushButton *FlatSpeedButton2 = nullptr;  // 닫기
  QLineEdit *edTitle = nullptr;
  QPlainTextEdit *FlatMemo1 = nullptr;
  QLineEdit *FlatEdit1 = nullptr;     // 수신번호
  QLineEdit *edCallNum = nullptr;     // 발신번호, fixed
  QComboBox *cbxCallNums = nullptr;   // 발신번호, the companies'
  QPushButton *XiButton17 = nullptr;  // 전송

 private:
  QWidget *window_;
  QList<LongMessageSender> senders_;
};

// The order window's long-message panel opened by the order frame.
void InstallLongMessagePanel();

}  // namespace drav
