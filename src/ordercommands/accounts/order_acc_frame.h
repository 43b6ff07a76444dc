#pragma once
// The settlement history of one order (Tframe_OrderAcc): the order's facts above, the movements it
// caused in the member companies' accounts and, below them, in the drivers' accounts, both
// read-only. The company selector filters both lists to one company and shows that company's sums
// for the order under the company list. The main window makes the frame on first use and places
// its panel (the frame itself, FlatPanel_OrdAcc) over the board; the reads run on a worker.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/openers/order_commands.h"
#include "core/ui/row_list_model.h"
#include "ordercommands/logic/accounts/order_accounts.h"

#include <QFrame>
#include <QHash>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace drav {

class Tframe_OrderAcc : public QFrame, public OrderAccountsFrameApi {
  Q_OBJECT
 public:
  // Reads where `source` points (the main data module's frame connection).
  Tframe_OrderAcc(QWidget *owner, const DbConnection &source);
  ~Tframe_OrderAcc() override;

  QWidget *panel() override { return this; }
  void ShowOrderAccounts(int orderNo, int tableKind) override;
  // The company selector: both lists filtered to the chosen company ("-전체-": unfiltered) and its
  // sums under the company list.
  void FlatComboBox1Change();
  // "X": hides the panel.
  void FlatButton22Click();

  int OrderNo = 0;
  int TableKind = 0;
  // The order's receiving company, "1001-100".
  QString ReceivingKey;
  const OrderAccountsSummary &summary() const { return summary_; }

  // The order's facts.
  struct Facts {
    QLabel *orderDate = nullptr, *status = nullptr, *completed = nullptr, *receiving = nullptr, *taking = nullptr,
           *running = nullptr, *start = nullptr, *arrival = nullptr, *amount = nullptr, *exPay = nullptr,
           *driverFee = nullptr, *payment = nullptr, *method = nullptr;
    QLabel *driver[3] = {nullptr, nullptr, nullptr};  // 기사정보: driver, vehicle and company, settlement
  } facts;
  QComboBox *FlatComboBox1 = nullptr;
  QTableView *cxGrid_ComAccTableView1 = nullptr;
  QLabel *lbl_ComAccFilter = nullptr;  // the selected company's sums
  QTableView *cxGrid_UserAccTableView1 = nullptr;
  QPushButton *FlatButton22 = nullptr;

 signals:
  // A showing's reads have been applied.
  void accountsLoaded();

 private:
  void build();
  void apply(const OrderAccountsRead &read);
  void showEmptyTexts();

  const DbConnection &source_;  // where the worker's connection points
  std::unique_ptr<DbWorker> worker_;
  int loadSeq_ = 0;  // a showing's reads; a newer showing drops the older one's result
  RowListModel<CompanyAccountMove> *companyModel_ = nullptr;
  RowListModel<DriverAccountMove> *driverModel_ = nullptr;
  QSortFilterProxyModel *companyView_ = nullptr;
  QSortFilterProxyModel *driverView_ = nullptr;
  QLabel *companyEmpty_ = nullptr;  // "검색된 데이터가 없습니다."
  QLabel *driverEmpty_ = nullptr;
  OrderAccountsSummary summary_;
  QHash<QString, QString> companyNames_;  // by key, for the company column
};

void RegisterOrderAccFrame();

}  // namespace drav
