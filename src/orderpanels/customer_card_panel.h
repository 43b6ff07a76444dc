#pragma once
// The customer card's widgets (FlatPanel58 with the button bar FlatPanel40, the group-master offer
// FlatPanel285 and the extra-phone panel pan_add_tel_no): typed members under the system's names.
// The card shows one q_customer row and writes the edits back into it; the panel runs the buttons.
#include "core/db/text_limits.h"
#include "orderentry/logic/order_record.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class CustomerCardPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CustomerCardPanel(QWidget *parent = nullptr);

  // FlatPanel58: the card's fields.
  QWidget *FlatPanel58 = nullptr;
  QLineEdit *DBEdit23 = nullptr;  // 고객번호
  QLineEdit *DBEdit37 = nullptr;  // ID
  QLineEdit *DBEdit38 = nullptr;  // PW, masked
  QLineEdit *DBEdit24 = nullptr;  // 회사명
  QLineEdit *DBEdit26 = nullptr;  // 사용자
  QLineEdit *DBEdit25 = nullptr;  // 전화번호
  QPushButton *FlatButton60 = nullptr;  // 추가전화번호
  QLineEdit *DBEdit27 = nullptr;  // 휴대전화
  QLineEdit *DBEdit31 = nullptr;  // 기준동
  QPlainTextEdit *DBMemo5 = nullptr;  // 주소
  QPushButton *FlatButton46 = nullptr;  // 지도
  QPlainTextEdit *DBMemo6 = nullptr;  // 고객약도
  QPlainTextEdit *DBMemo1 = nullptr;  // 전달내용
  QPlainTextEdit *DBMemo7 = nullptr;  // 업체특징
  QPlainTextEdit *DBMemo8 = nullptr;  // 메모
  QLineEdit *DBEdit52 = nullptr;  // 그룹코드
  QPushButton *FlatSpeedButton3 = nullptr;
  QLineEdit *DBEdit29 = nullptr;  // 부서명
  QLineEdit *DBEdit42 = nullptr;  // E-Mail
  QLineEdit *DBEdit30 = nullptr;  // 내선번호
  QLineEdit *DBEdit43 = nullptr;  // FAX
  QLineEdit *DBEdit44 = nullptr;  // 픽업위치
  QComboBox *DBLookupComboBox2 = nullptr;  // 결제구분 (category 25)
  QComboBox *DBLookupComboBox5 = nullptr;  // 거래장부 (category 08)
  QComboBox *DBLookupComboBox4 = nullptr;  // 주문방법 (category 24), read-only
  QLineEdit *Edit3 = nullptr;  // 쿠폰횟수
  QLineEdit *Edit4 = nullptr;  // 사용금액
  QLineEdit *DBEdit33 = nullptr, *DBEdit34 = nullptr, *DBEdit35 = nullptr, *DBEdit41 = nullptr, *DBEdit36 = nullptr;
  QComboBox *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr;
  QLineEdit *DBEdit28 = nullptr;  // 등록일
  QLineEdit *DBEdit22 = nullptr, *DBEdit16 = nullptr, *DBEdit18 = nullptr;
  QCheckBox *CheckBox10 = nullptr;    // 배차
  QCheckBox *cbSmsPickup = nullptr;   // 픽업
  QCheckBox *CheckBox11 = nullptr;    // 완료
  QCheckBox *ch_e_cust_sms = nullptr; // 도착지

  // FlatPanel40: the button bar.
  QLabel *FlatPanel46 = nullptr;  // "cnt:n"
  QCheckBox *CheckBox1 = nullptr;  // 복제
  QPushButton *FlatButton1 = nullptr;
  QPushButton *btn_APPEND = nullptr, *btn_EDIT = nullptr, *btn_CANCEL = nullptr, *btn_SAVE = nullptr,
              *btn_SAVEn = nullptr;

  // FlatPanel285: the group master's offer.
  QWidget *FlatPanel285 = nullptr;
  QLabel *FlatPanel11 = nullptr, *FlatPanel10 = nullptr, *FlatPanel12 = nullptr, *FlatPanel13 = nullptr,
         *FlatPanel14 = nullptr, *FlatPanel15 = nullptr, *Label7 = nullptr;
  QPushButton *XiButton3 = nullptr, *XiButton4 = nullptr;

  // pan_add_tel_no: the extra phone numbers.
  QWidget *pan_add_tel_no = nullptr;
  QListWidget *DBAdvGrid16 = nullptr;
  QPushButton *FlatButton56 = nullptr, *FlatButton57 = nullptr, *FlatSpeedButton8 = nullptr;
  QWidget *pan_tel_add = nullptr;
  QLineEdit *FlatEdit16a = nullptr;
  QPushButton *FlatButton59 = nullptr, *FlatButton58 = nullptr;

  // The row into the fields (the rate units and SMS ticks follow from it), and the fields back.
  void showCard(const OrderRecord &card);
  void storeCard(OrderRecord &card) const;
  void clearCard();
  // The text edits take no more than their columns hold.
  void applyTextLimits(const ColumnTextLimits &limits);
  // The card's edits and memos, in tab order (for the keys the panel handles in them).
  QList<QWidget *> fieldWidgets() const;
  // The card's fields open for typing (editing or inserting) or not.
  void setEditing(bool editing);
  // The buttons of the browse state (hasRow: a customer is shown) and of the edit state.
  void browseButtons(bool hasRow);
  void editButtons();

 private:
  void build();
};

}  // namespace drav
