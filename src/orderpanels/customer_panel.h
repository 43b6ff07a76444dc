#pragma once
// The customer panel Tframe_S2A2 of the order window (pan_SUB): the search line, the list of the
// customers found, the customer card below it and the new-customer prompt, each reached through its
// part (`search`, `card`, `newCustomer`); the group master's offer and the extra phones are the
// card's pop-ups, which the panel shows over itself. It finds the customer
// of a call or of an order block and hands the chosen one to the order frame.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/order_window.h"
#include "orderpanels/logic/customer_card.h"
#include "orderpanels/logic/customer_search.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace drav {

class CallHandOver;
class CouponPanel;
class CustomerCardPanel;
class ExtraPhonePanel;
class GroupOfferPanel;
class TFframe_GetUserGroup;

// The list of the customers found (ADOQuery_SUB) with the list's colours.
class CustomerListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setRows(QVector<OrderRecord> rows);
  const QVector<OrderRecord> &rows() const { return rows_; }
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVector<OrderRecord> rows_;
};

// The search line (FlatPanel33) over the list, with the caller's number below it (pan_TEL_NO).
struct CustomerSearchLine {
  QWidget *FlatPanel33 = nullptr;
  QLineEdit *Edit_Search1 = nullptr;    // 고객(사명,번호), 전화 / 휴대전화
  QLineEdit *Edit_Search2 = nullptr;    // 부서, 사용자
  QPushButton *XiButton30 = nullptr;    // "검색"
  QPushButton *FlatButton17 = nullptr;  // 닫기
  QLabel *pan_TEL_NO = nullptr;
};

// The new-customer prompt (pan_NEW_CUST), over the list after a search that found nobody.
struct NewCustomerPrompt {
  QWidget *pan_NEW_CUST = nullptr;
  QPushButton *XiButton6 = nullptr;  // NO
  QPushButton *XiButton7 = nullptr;  // YES: a new card with the searched name
};

class Tframe_S2A2 : public QWidget, public CustomerPanelApi {
  Q_OBJECT

 public:
  explicit Tframe_S2A2(Tfrm_DRAV2_S2A *host);
  ~Tframe_S2A2() override;

  DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
  int FTarget = 0;
  bool FSearchUnchanged = false;

  // The search line, the list and the timer of the caller-number search; the new-customer prompt;
  // the card.
  CustomerSearchLine search;
  QTableView *cxGrid4 = nullptr;
  CustomerListModel list;
  QTimer *Timer1 = nullptr;
  NewCustomerPrompt newCustomer;
  CustomerCardPanel *card = nullptr;
  // The card row (ADOQuery_SUBz); open once a customer is loaded or a new one started.
  OrderRecord cardRow;
  bool cardOpen = false;
  // The group popup, created on first use.
  TFframe_GetUserGroup *groupPopup = nullptr;
  // "오더 넘기기" on the search line and its list of operators.
  CallHandOver *handOver = nullptr;
  // The coupons: the box beside the card's figures and the coupon panel.
  CouponPanel *coupons = nullptr;

  // CustomerPanelApi
  QWidget *widget() override { return this; }
  void StartCallerSearch(const QString &callerNo) override;
  void SetTarget(int target) override { FTarget = target; }
  void SearchFor(int target, const QString &text) override;

  // The search itself (false when it failed); the caller-number search Timer1 runs; the pop-ups
  // over the panel closed.
  bool RunSearch();
  void Timer1Timer();
  void HidePopups();
  // The list row into the card; the choice of the card's customer.
  void LoadRowIntoCard(int row);
  void ChooseCustomer();
  // Hands the card's customer to the order frame (targets 0 and 1), once the frame exists; done
  // runs afterwards. Nothing happens when the window closes first.
  void ApplyToOrder(std::function<void()> done = {});
  // The card's buttons by Tag (0 신규, 1 수정, 2 취소, 3 저장, 4 저장후접수).
  void CardButtonClick(int tag);
  // The map's apply into the card row: the point, and the address when one is given; the map
  // button shows that the card has a point.
  void ApplyMapPoint(const QString &lat, const QString &lon, const QString *address);
  // The base dong's pick into the card row (the place, its code and address).
  void ApplyBaseDong(const QString &place, const QString &code, const QString &address);
  // The card row changed from outside (the group popup).
  void CardRowChanged();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Tfrm_DRAV2_S2A *FHost = nullptr;
  QString FLastSearchText;
  int FCardAction = 0;
  // The card's state beside cardOpen: a customer being edited, a new one being entered.
  bool cardEditing = false;
  bool cardInserting = false;

  void build();
  void buildSearchLine(QVBoxLayout *box);
  void buildNewCustomerPrompt();
  void connectCard();
  CustomerSearchRequest searchRequest() const;
  CardContext cardContext() const;
  void focusAfter(SearchFocus f);
  void showNewCustomerPrompt();
  void afterSave(const CustomerSaveOutcome &out);
  void setSearchPanelsEnabled(bool enabled);

  // Handlers: "검색", 닫기; the new-customer prompt.
  void XiButton30Click();
  void FlatButton17Click();
  void XiButton6Click();
  void XiButton7Click();
  // The save: the group master's offer first when the customer's group has one.
  void SaveWithGroupCheck();
  void GroupOfferAnswered(bool yes);
  void SaveCard();
  // "그룹코드", "지도", Enter in "기준동".
  void FlatSpeedButton3Click();
  void FlatButton46Click();
  void BaseDongEnter();
  // The extra phones: the panel over the card, a new number, the selected one deleted.
  void ShowExtraPhones();
  void ExtraPhoneOk();
  void ExtraPhoneDelete();

  // The card's pop-ups, shown over the panel.
  GroupOfferPanel *groupOffer_ = nullptr;
  ExtraPhonePanel *extraPhones_ = nullptr;
  // The card's save runs here while the window waits (a database that does not answer holds it,
  // not the desktop).
  std::unique_ptr<DbWorker> saveWorker_;
  GroupMasterOffer offer_;
  bool searchFailed_ = false;
};

// Registers the panel's factory with the order window.
void InstallCustomerPanel();

}  // namespace drav
