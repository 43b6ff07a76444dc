#pragma once
// The order-entry frame Tframe_S2A1: one order row (an OrderRecord, read into the edits and
// written back), the three contact blocks in the quick and the freight layout, the option and
// amount areas and the two action bars. Widgets carry their member names as object names.
#include "core/db/connection.h"
#include "core/types/records.h"
#include "orderentry/order_record.h"

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace drav {

class Tfrm_DRAV2_S2A;

// The frame's single-line data edit: a placeholder drawn while the text is blank, and a masked
// view that draws "***" whatever the edit holds.
class TDBEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TDBEdit(QWidget *parent = nullptr);
  QString Placeholder;
  void setMasked(bool on);
  bool masked() const { return Masked; }
  // What the edit shows: "***" when masked, the placeholder for blank text, else the text.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  bool Masked = false;
};

// What the frame calls of the routines other parts of the order entry provide. Empty hooks do
// nothing (a neutral result).
struct OrderFrameHooks {
  // A customer was taken into the order (customer row, flag).
  std::function<void(class Tframe_S2A1 &, const QSqlRecord &, int)> applyCustomer;
  // The customer's rates into the window, when a customer is taken or an order is opened.
  std::function<void(class Tframe_S2A1 &, int custNo)> loadCustomerRates;
  // f_ord_PDA from vehicle and trip type.
  std::function<void(OrderRecord &)> refreshOrderMethod;
  std::function<void(class Tframe_S2A1 &)> calcOrderFee;
  std::function<void(class Tframe_S2A1 &, int)> calcOrderTotals;
  std::function<void(class Tframe_S2A1 &)> showAllCodeButtons;
  std::function<void(class Tframe_S2A1 &)> buildCarTagText;
  // Partner-share class of a company (0 none).
  std::function<int(const QString &comNo)> getShareClass;
  // Partner-platform state of an order (9 no partner row), its partner order id and picker phone.
  std::function<int(int orderNo, QString &kmOrderId, QString &pickerPhone)> getKmcOrderPicker;
  // Point of an address (latitude, longitude); nothing when not found.
  std::function<std::optional<std::pair<double, double>>(const QString &address)> geocode;
  // Company setting KeepOpenStartAddress.
  std::function<bool(const QString &comNo)> keepOpenStartAddress;
};
OrderFrameHooks &FrameHooks();

class Tframe_S2A1 : public QWidget {
  Q_OBJECT

 public:
  explicit Tframe_S2A1(QWidget *parent = nullptr);

  Tfrm_DRAV2_S2A *Host = nullptr;
  DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
  DbConnection DRAVDB2{QStringLiteral("DRAVDB2")};

  // The order row (ADOQuery_A1) and the snapshot of the order as opened (ClientDataSet_OrdBack).
  OrderRecord ADOQuery_A1;
  OrderRecord ClientDataSet_OrdBack;
  bool RowOpen = false;  // the order row is open (append or edit state)

  QStringList SharedOrderQueue;
  int ActiveBlock = 0;
  bool PartnerLocked = false;
  struct Consign {
    bool present = false;
    QString f_k_cd;
    int f_kGRP_NO = 0;
    QString f_kcom_no, f_kcoms_no, f_kcom_nm;
    int f_k_susuryo = 0, f_k_susuryo_drvwo = 0;
    QString f_k_orderFee_TransYN;
  } ConsignSnapshot;
  QString OpenVAccountNo;
  QString OpenStartAddress;
  QString CardRef;
  QString KmOrderId;
  bool NewOrderPending = false;

  void ClearActiveBlock() { ActiveBlock = 0; }
  void SetPlaceholders();
  void SetMaskedView(bool masked);
  // Opens the order (OrderNo >= 1, from the table of the kind) or starts a new one.
  bool LoadOrder(int OrderNo, int TableKind);

  // Row values into the edits, and the edits back into the row.
  void ShowRecord();
  void StoreEdits();

  // The column an edit shows; empty for an edit the row does not back.
  static QString ColumnOfEdit(const QString &editName);
  // Names of the 42 block edits (both layouts).
  static QStringList BlockEditNames();

  // A customer was chosen for the order (the customer panel calls this).
  void CustomerChosen(const QSqlRecord &customer, int flag);

  // "닫기": releases the lock of an opened order and closes the window.
  void XiButton_CloseClick();

  template <typename T = QWidget>
  T *w(const QString &name) const {
    return findChild<T *>(name);
  }

 signals:
  void newWindowRequested();        // "새창"
  void duplicateRequested();        // "복제"
  void convertToNewRequested(int tag);  // "신규전환" (tag 1: overseas shipment)

 private:
  void build();
  void applyEnabled(const QMap<QString, bool> &states);
  void setAlert(bool visible, const QString &text);
  void startNewOrder(const QString &table);
  bool openExistingOrder(int OrderNo, const QString &table, int TableKind);
  void finishLoad(int OrderNo);
  int shareClassOfSelected() const;

  QList<TDBEdit *> blockEdits_;
};

// Removes a leading call-count tag ("[n]" or "[nn]") from an order memo; what stands before the
// tag is kept.
QString StripCountTag(const QString &text);

// Columns of the order row that a copy of an order does not carry (they start empty in the copy).
const QStringList &ColumnsNotCopied();

// Fixed texts of the surcharge kind list FC_101, in order.
const QStringList &SurchargeKinds();
// Index in FC_101 for an order row: the entry of f_addcost_txt, overridden by the first rule
// that holds on f_rapid_YN, f_night_YN and the marks of f_s_pos_drv.
int SurchargeKindIndex(const OrderRecord &row);

}  // namespace drav
