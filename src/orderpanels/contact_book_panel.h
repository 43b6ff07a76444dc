#pragma once
// The contact book beside the order (Tframe_S2A4, pan_LEFT): on top the contacts of the order's
// customer (search, modes, link and unlink, the contact card), below it the customer's order
// history (CustomerHistoryPanel), under both the customer's memo. One per order window of a
// customer; its popups (the customer search, the address codes, the map) work on this window only.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "orderentry/contact_book_api.h"
#include "orderentry/logic/order_record.h"
#include "orderpanels/logic/contact_book.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class CustomerHistoryPanel;
class DbWorker;
class ListGrid;
class Tframe_SelectCustomer;
class Tfrm_DRAV2_S2A;

// The header bar over the contacts.
struct ContactHeader {
  QPushButton *FlatButton7 = nullptr;  // "그룹전체" / "개인거래처"
  QPushButton *FlatButton8 = nullptr;  // "주요거래처" / "전체고객"
  QLineEdit *Edit3 = nullptr;          // 회사명/사용자
  QPushButton *XiButton16 = nullptr;   // 조회
};

// The contact menu (PopupMenu2).
struct ContactMenu {
  QMenu *PopupMenu2 = nullptr;
  QAction *N1 = nullptr, *N2 = nullptr;  // 출발지로, 도착지로
  QAction *MN_CustReg = nullptr, *MN_CustAdd = nullptr, *MN_CustEdit = nullptr, *MN_CustInfo = nullptr,
          *MN_CustUnReg = nullptr, *MN_CustExl = nullptr;
};

// The contact card (pan_CUST_c): its edits by field name, two code lists, the buttons.
struct ContactCard {
  QWidget *pan_CUST_c = nullptr;
  QWidget *FlatPanel10 = nullptr;  // the fields
  QHash<QString, QLineEdit *> edits;
  QPlainTextEdit *address = nullptr;              // f_address
  QComboBox *payment = nullptr;                   // F_payment_cd (category 25)
  QComboBox *orderWay = nullptr;                  // F_int_YN (category 24)
  QPushButton *FlatButton47 = nullptr;            // 지도
  QPushButton *FlatButton_CCustFind = nullptr;    // 고객-찾아서 등록하기
  QPushButton *FlatButton_CCustEdit = nullptr;    // 수정
  QPushButton *FlatButton_CCustAccpt = nullptr;   // 저장후 접수
  QPushButton *FlatButton_CCustSave = nullptr;    // 저장
  QPushButton *FlatButton_CCustCancel = nullptr;  // 취소
};

class Tframe_S2A4 : public QWidget, public ContactBookApi {
  Q_OBJECT

 public:
  explicit Tframe_S2A4(Tfrm_DRAV2_S2A &window);
  ~Tframe_S2A4() override;

  DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
  ContactHeader header;
  ListGrid *cxGrid4 = nullptr;  // the contact list
  ContactMenu menu;
  ContactCard card;
  CustomerHistoryPanel *history = nullptr;

  // ContactBookApi
  QWidget *widget() override { return this; }
  void SearchContacts(ContactSearchWhen when) override;
  void FocusSearch() override;
  void StartHistory() override;

  ContactMode mode() const { return mode_; }
  // The card: 1 "추 가", 2 "수 정", 0 "열 람" of the selected contact.
  void OpenCard(int action);
  // "저장" / "저장후 접수" of the card.
  void SaveCard(bool accept);
  // The base dong's pick (the address-code popup's and the map's) into the card.
  void ApplyBaseDong(const QString &place, const QString &code, const QString &address);
  void ApplyMapPoint(double lat, double lon, const QString *address);

 private:
  // "조회": the contact search of the order's customer (nothing without one).
  void XiButton16Click();
  // The picked customer of the search popup (0) or its Esc (9).
  void ContactCustomerPicked(int cancelled);

  QWidget *pan_Grid2 = nullptr;    // the contact list's panel
  QLabel *FlatPanel170 = nullptr;  // the count
  QPlainTextEdit *Memo_cust = nullptr;
  QPushButton *XiButton14 = nullptr;               // 메모 저장
  Tframe_SelectCustomer *customerPopup = nullptr;  // made on first use

  void build();
  void buildCard();
  void runSearch();
  void searchFinished(bool ok);
  void preparePopup();
  void linkSelected();
  void unlinkSelected();
  void copySelected(int block);
  void showCard(const OrderRecord &row, bool editing);
  void storeCard();
  void closeCard();
  void BaseDongEnter();
  void FlatButton47Click();
  void FlatButton_CCustFindClick();
  OrderRecord selectedRow() const;
  bool eventFilter(QObject *watched, QEvent *event) override;

  Tfrm_DRAV2_S2A &window_;
  ContactMode mode_ = ContactMode::Group;
  ListModel *model_ = nullptr;
  ListReader *reader_ = nullptr;
  bool listOpen_ = false;
  OrderRecord cardRow_;
  bool cardEditing_ = false;  // the card's fields are enabled (edit or insert)
  std::unique_ptr<DbWorker> saveWorker_;
  std::unique_ptr<DbWorker> memoWorker_;  // the customer's memo when the history starts
};

// Sets WindowPanels().contactPanel: the contact book of every customer order window.
void InstallContactBook();

}  // namespace drav
