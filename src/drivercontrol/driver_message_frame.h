#pragma once
// Tframe_DrvSendMsg: the floating panel " 기사 메세지 전송" (FlatPanel_PDA_Msg) through which an
// operator sends a notice to drivers' handsets ("PDA 공지": rows of q_vacant_h) or an SMS to one
// number ("SMS 공지", on the sending company's quota), with a driver search and the company's stored
// message texts. Every host makes its own: the main window (its sub-menu, its driver panel's
// "PDA공지", the board's "메시지 전송") and each order window. A host places the panel, sets the
// driver, calls ShowDriverInfo and OpenPanel and shows it; the panel hides itself after a send and
// on "닫기". The rules are in drivercontrol/logic/driver_message.h; the reads are short statements
// on the frame's own connection.
#include "drivercontrol/logic/driver_message.h"
#include "shell/drivers/driver_frames.h"

#include <QFrame>
#include <QList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace drav {

class DbConnection;

// The stored messages over the panel ("저장된 PDA메시지") of the company sending: listed, added
// ("추가", "확인"/"취소") and deleted; a double click takes one into the panel's text.
class MessageBankPanel : public QFrame {
  Q_OBJECT
 public:
  // `sender` gives the sender chosen in the panel and `senderIndex` its company in ComInfoList (-1
  // for none).
  MessageBankPanel(QWidget *parent, DbConnection &db, std::function<const MessageSender *()> sender,
                   std::function<int()> senderIndex);

  // Over the whole panel with the sender's messages.
  void open();
  // Hidden, an addition under way dropped.
  void dismiss();

 signals:
  void picked(const QString &text);
  // The title's "X".
  void titleClosed();

 private:
  void load();
  void add();
  void confirm();
  void cancel();
  void remove();
  void restoreButtons();

  DbConnection &db_;
  std::function<const MessageSender *()> sender_;
  std::function<int()> senderIndex_;
  QList<BankMessage> bank_;
  bool adding_ = false;
  QLabel *lbl_Count = nullptr;
  QTableWidget *Grid_Msg = nullptr;       // one column "메시지"
  QPlainTextEdit *Memo_View = nullptr;    // the selected text, read-only
  QPlainTextEdit *Memo_Entry = nullptr;   // a new text while adding
  QPushButton *btn_Add = nullptr;         // "추가"
  QPushButton *btn_Delete = nullptr;      // "삭제"
  QPushButton *btn_Ok = nullptr;          // "확인"
  QPushButton *btn_Cancel = nullptr;      // "취소"
  QPushButton *btn_Close = nullptr;       // "닫기"
  QPushButton *btn_TitleClose = nullptr;  // the title's "X"
};

class Tframe_DrvSendMsg : public QFrame, public DriverMessageFrameApi {
  Q_OBJECT
 public:
  explicit Tframe_DrvSendMsg(QWidget *owner);
  ~Tframe_DrvSendMsg() override;

  // DriverMessageFrameApi
  QWidget *panel() override { return this; }
  void setDriverNo(int drvNo) override { ChosenDriverNo = drvNo; }
  void ShowDriverInfo() override;
  void OpenPanel(bool reset, bool singleDriver, bool sms, const QString &receiver, int companyIndex) override;

  // The driver the panel is set to (0 for none).
  int chosenDriverNo() const { return ChosenDriverNo; }
  // Hides the panel with its stored messages.
  void HideWithBank();
  // Where the drop-down driver list lies over the panel.
  void PlaceDriverList(const QRect &geometry);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The order window's hooks reach the text and the receiver.
  friend void RegisterDriverMessageFrame();

  QFrame *FlatPanel29 = nullptr;            // the title bar: drags the panel
  QPushButton *btn_Close = nullptr;         // "닫기"
  QRadioButton *RadioButton_PDA = nullptr;  // "PDA 공지"
  QRadioButton *RadioButton_SMS = nullptr;  // "SMS 공지"
  QLabel *lbl_DrvInfo = nullptr;            // "No./기사명": ID / name (number)
  QLabel *lbl_PDA_Caption = nullptr;        // " PDA 번호"
  QLabel *lbl_PDA = nullptr;
  QLabel *lbl_HP_Caption = nullptr;  // "핸드폰"
  QLabel *lbl_HP = nullptr;
  QWidget *pan_Kind = nullptr;  // the vehicle kind and "소속기사전체"
  QComboBox *ComboBox_CarKind = nullptr;
  QCheckBox *CheckBox_All = nullptr;  // "소속기사전체"
  QWidget *pan_Search = nullptr;      // "ID./No./성명" with "찾기"
  QLineEdit *Edit_DrvSearch = nullptr;
  QPushButton *btn_Search = nullptr;     // "찾기"
  QTableWidget *Grid_DrvList = nullptr;  // the drop-down driver list
  QLineEdit *Edit_Receiver = nullptr;    // "수신번호"
  QComboBox *ComboBox_Sender = nullptr;  // "발신번호"
  QWidget *pan_Title = nullptr;
  QLineEdit *Edit_Title = nullptr;  // "제목"
  QPlainTextEdit *Memo_Text = nullptr;
  QWidget *pan_SmsInfo = nullptr;  // the 80-byte warning and the counter
  QLabel *lbl_Bytes = nullptr;
  QPushButton *btn_Bank = nullptr;  // hint "저장된 PDA메시지 보기"
  QPushButton *btn_Send = nullptr;  // "전송"
  MessageBankPanel *pan_Bank = nullptr;

  int ChosenDriverNo = 0;
  QString ChosenDriverName, ChosenDriverId, ChosenDriverHp, ChosenDriverPda;

  // Either radio button: the controls of the mode, the send button by the sender's SMS balance.
  void ApplyMode();
  void SenderChanged();
  void UpdateByteCount();
  void Send();               // "전송"
  void SearchDrivers();      // "찾기", Enter in the search line
  void PickDriver(int row);  // a row of the drop-down list
  void CloseBank(bool enablePanel);
  // Enter in the receiver: its digits as a phone number, the focus on "전송" (or the text).
  void ReceiverEnter();

  DbConnection &db();
  int senderIndex() const;  // in ComInfoList; -1 when none
  const MessageSender *selectedSender() const;
  void showDriver(const MessageDriver &d);
  void clearDriver();

  std::unique_ptr<DbConnection> db_;
  QList<MessageSender> senders_;
  QList<MessageDriverRow> found_;
};

void RegisterDriverMessageFrame();

}  // namespace drav
