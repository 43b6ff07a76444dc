#pragma once
// The stand-in of the order-pass frame, OrderPassPanel (pan_Direct_com2, "오더 패스"): the active
// companies registered for the start area (q_addr_map), the own company and its members left out,
// highest rank first. "OK" or a double click on a row hands the chosen one to the order frame.
#include "core/ui/row_list_model.h"
#include "orderentry/logic/pass_targets.h"
#include "orderentry/order_pass_frame.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class PassTargetModel : public RowListModel<PassTarget> {
 public:
  explicit PassTargetModel(QObject *parent = nullptr);
};

class OrderPassPanel : public QWidget, public OrderPassFrame {
  Q_OBJECT
 public:
  explicit OrderPassPanel(QWidget *owner);

  QWidget *panel() override { return this; }
  void setConnection(DbConnection *db) override { db_ = db; }
  void setInputs(const OrderPassInputs &inputs) override { inputs_ = inputs; }
  void LoadPassTargets() override;
  void setPassChosen(std::function<void(const std::optional<ConsignFields> &)> chosen) override {
    chosen_ = std::move(chosen);
  }
  // "OK" and a double click on a row: the chosen company's consignment to the order frame, which
  // saves as "오더패스". Nothing without a row.
  void XiButton36Click();

  const PassTargetModel &model() const { return model_; }
  const OrderPassInputs &inputs() const { return inputs_; }

  QLabel *Label13 = nullptr;            // the route
  QLabel *Panel2 = nullptr;             // the row count
  QPushButton *FlatButton41 = nullptr;  // close
  QTableView *DBAdvGrid2 = nullptr;
  QPushButton *XiButton36 = nullptr;  // "OK"

 private:
  DbConnection *db_ = nullptr;
  OrderPassInputs inputs_;
  PassTargetModel model_;
  std::function<void(const std::optional<ConsignFields> &)> chosen_;
};

}  // namespace drav
