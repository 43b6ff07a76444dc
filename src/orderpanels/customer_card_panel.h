#pragma once
// The customer card's widgets, typed members under the system's names grouped as the card shows
// them: the fields (FlatPanel58) as contact, place, notes, account, rates and sms, and the button
// bar (FlatPanel40) above them. The card shows one q_customer row and writes the edits back into
// it; it signals its buttons, and the customer panel runs them through the card's operations.
#include "core/db/text_limits.h"
#include "orderentry/logic/order_record.h"
#include "orderpanels/logic/customer_card.h"

#include <QWidget>

#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drav {

struct ColumnDef;

// The card's fields (FlatPanel58), grouped as the card shows them.
// Who the customer is and how to reach them.
struct CardContactFields {
  QLineEdit *DBEdit23 = nullptr;        // 고객번호, read-only
  QLineEdit *DBEdit37 = nullptr;        // ID
  QLineEdit *DBEdit38 = nullptr;        // PW, masked
  QLineEdit *DBEdit24 = nullptr;        // 회사명
  QLineEdit *DBEdit26 = nullptr;        // 사용자
  QLineEdit *DBEdit25 = nullptr;        // 전화번호
  QPushButton *FlatButton60 = nullptr;  // 추가전화번호
  QLineEdit *DBEdit27 = nullptr;        // 휴대전화
  QLineEdit *DBEdit29 = nullptr;        // 부서명
  QLineEdit *DBEdit42 = nullptr;        // E-Mail
  QLineEdit *DBEdit30 = nullptr;        // 내선번호
  QLineEdit *DBEdit43 = nullptr;        // FAX
};

// Where the customer is.
struct CardPlaceFields {
  QLineEdit *DBEdit31 = nullptr;        // 기준동; Enter looks the place up
  QPlainTextEdit *DBMemo5 = nullptr;    // 주소
  QPushButton *FlatButton46 = nullptr;  // 지도
  QPlainTextEdit *DBMemo6 = nullptr;    // 고객약도
  QLineEdit *DBEdit44 = nullptr;        // 픽업위치
};

// What the operator keeps about the customer.
struct CardNoteFields {
  QPlainTextEdit *DBMemo1 = nullptr;  // 전달내용
  QPlainTextEdit *DBMemo7 = nullptr;  // 업체특징
  QPlainTextEdit *DBMemo8 = nullptr;  // 메모
};

// The customer's group, payment and book, registration and coupons.
struct CardAccountFields {
  QLineEdit *DBEdit52 = nullptr;            // 그룹코드, read-only
  QPushButton *FlatSpeedButton3 = nullptr;  // the group popup
  QComboBox *DBLookupComboBox2 = nullptr;   // 결제구분 (category 25)
  QComboBox *DBLookupComboBox5 = nullptr;   // 거래장부 (category 08)
  QComboBox *DBLookupComboBox4 = nullptr;   // 주문방법 (category 24), read-only
  QLineEdit *DBEdit28 = nullptr;            // 등록일
  QLineEdit *Edit3 = nullptr;               // 쿠폰횟수
  QLineEdit *Edit4 = nullptr;               // 사용금액
};

// The customer's discounts and surcharges; the boxes give the unit (% or 원) of the rate beside.
struct CardRateFields {
  QLineEdit *DBEdit33 = nullptr;  // D/C요금
  QLineEdit *DBEdit34 = nullptr;  // 할인기준
  QLineEdit *DBEdit35 = nullptr;  // 할인적용
  QLineEdit *DBEdit41 = nullptr;  // 차량요금
  QLineEdit *DBEdit36 = nullptr;  // 왕복요금
  QComboBox *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr;
  QLineEdit *DBEdit22 = nullptr;  // 고객할증
  QLineEdit *DBEdit16 = nullptr;  // 기사할인
  QLineEdit *DBEdit18 = nullptr;  // 기사할증
};

// The SMS the customer gets.
struct CardSmsBoxes {
  QCheckBox *CheckBox10 = nullptr;     // 배차
  QCheckBox *cbSmsPickup = nullptr;    // 픽업
  QCheckBox *CheckBox11 = nullptr;     // 완료
  QCheckBox *ch_e_cust_sms = nullptr;  // 도착지
};

// FlatPanel40: the button bar above the fields; the buttons carry their action as "tag" (0 신규,
// 1 수정, 2 취소, 3 저장, 4 저장후접수).
struct CardButtonBar {
  QWidget *FlatPanel40 = nullptr;
  QLabel *FlatPanel46 = nullptr;       // "cnt:n"
  QCheckBox *CheckBox1 = nullptr;      // 복제
  QPushButton *FlatButton1 = nullptr;  // 추가전화번호
  QPushButton *btn_APPEND = nullptr, *btn_EDIT = nullptr, *btn_CANCEL = nullptr, *btn_SAVE = nullptr,
              *btn_SAVEn = nullptr;
};

class CustomerCardPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CustomerCardPanel(QWidget *parent = nullptr);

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
  // After "취소": the browse state, "수정" as `editable` says, the focus on "신규".
  void cancelButtons(bool editable);
  // The button bar and the fields usable or not (while the group master's offer is shown).
  void setBarsEnabled(bool enabled);
  // "저장후접수" may be pressed; "복제" is ticked, or cleared; "추가전화번호" of the bar.
  bool canSaveAndAccept() const;
  bool duplicateTicked() const;
  void untickDuplicate();
  void setExtraPhonesEnabled(bool enabled);
  // "cnt:n" of the customers found.
  void showCount(int count);

  // The fields the customer panel names: the focus, and whether an event's widget is one of them.
  enum class Field { Name, Id, BaseDong, Address };
  void focusField(Field field);
  bool isField(const QObject *widget, Field field) const;
  // The company name (a new customer from the search text), the base dong and address (the map's
  // and the address-code popup's picks), the group code (the group popup's).
  void setName(const QString &name);
  QString baseDong() const;
  QString address() const;
  void setAddress(const QString &address);
  void showPlace(const QString &place, const QString &address);
  void showGroupCode(const QString &code);
  // The group master keeps its group: its group code and user closed, the user marked.
  void setGroupMaster(bool master);
  // A new customer's user open and unmarked; its SMS ticks (dispatch, finish, arrival) off; the
  // ticks as they stand.
  void openUser();
  void untickSms();
  CardSmsTicks smsTicks() const;
  // "지도" marked when the customer has a point.
  void showMapPoint(bool known);
  // The coupon figures (쿠폰횟수, 사용금액) the coupon panel fills, and emptied.
  std::pair<QLineEdit *, QLineEdit *> couponBoxes() const;
  void clearCoupons();

 signals:
  // A button of the bar by its tag (0 신규, 1 수정, 2 취소, 3 저장, 4 저장후접수); the group popup
  // ("..."), "지도", Enter in "기준동", "추가전화번호" (beside the phone and in the bar).
  void buttonClicked(int tag);
  void groupRequested();
  void mapRequested();
  void baseDongEntered();
  void extraPhonesRequested();

 private:
  // An edit with the column it shows, and a memo with its column, in tab order.
  struct EditColumn {
    QLineEdit *edit;
    const ColumnDef *column;
  };
  struct MemoColumn {
    QPlainTextEdit *memo;
    const ColumnDef *column;
  };
  QList<EditColumn> editColumns() const;
  QList<MemoColumn> memoColumns() const;
  void build();
  void buildButtonBar();
  void connectParts();

  QWidget *FlatPanel58 = nullptr;  // the fields
  CardContactFields contact;
  CardPlaceFields place;
  CardNoteFields notes;
  CardAccountFields account;
  CardRateFields rates;
  CardSmsBoxes sms;
  CardButtonBar buttons;
};

}  // namespace drav
