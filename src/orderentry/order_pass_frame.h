#pragma once
// The order window's order-pass frame: the companies that take passed orders for the route of the
// order being entered. The order-pass subsystem provides the real frame through the factory; until
// it is installed, OrderPassPanel stands in: the active companies registered for the start area
// (q_addr_map), the own company and its members left out, highest rank first, and "OK" hands the
// order to the chosen one through the frame's consignment snapshot and the ordinary save.
#include "orderentry/logic/pass_targets.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;
class Tfrm_DRAV2_S2A;

// What the opener sets before the targets are listed (mode 1: the order being entered).
struct OrderPassInputs {
  int mode = 1;
  QString startAreaCode, arrivalAreaCode;
  QString startPlace, arrivalPlace;
  QString car, carCode;
};

class OrderPassFrame {
 public:
  virtual ~OrderPassFrame() = default;
  // Its panel pan_Direct_com2, which the order frame places in its card.
  virtual QWidget *panel() = 0;
  virtual void setHost(Tfrm_DRAV2_S2A *host) = 0;
  virtual void setInputs(const OrderPassInputs &inputs) = 0;
  virtual void LoadPassTargets() = 0;
};

// Makes the order window's frame (owner: the window). The default makes the stand-in.
std::function<OrderPassFrame *(Tfrm_DRAV2_S2A &window)> &OrderPassFrameFactory();


class PassTargetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setRows(QVector<PassTarget> rows);
  const QVector<PassTarget> &rows() const { return rows_; }
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVector<PassTarget> rows_;
};

class OrderPassPanel : public QWidget, public OrderPassFrame {
  Q_OBJECT
 public:
  explicit OrderPassPanel(QWidget *owner);

  QWidget *panel() override { return this; }
  void setHost(Tfrm_DRAV2_S2A *host) override { host_ = host; }
  void setInputs(const OrderPassInputs &inputs) override { inputs_ = inputs; }
  void LoadPassTargets() override;
  // "OK" and a double click on a row: the chosen company into the order frame's snapshot, then the
  // save as "오더패스". Nothing without a row.
  void XiButton36Click();

  const PassTargetModel &model() const { return model_; }
  const OrderPassInputs &inputs() const { return inputs_; }

  QLabel *Label13 = nullptr;            // the route
  QLabel *Panel2 = nullptr;             // the row count
  QPushButton *FlatButton41 = nullptr;  // close
  QTableView *DBAdvGrid2 = nullptr;
  QPushButton *XiButton36 = nullptr;    // "OK"

 private:
  Tfrm_DRAV2_S2A *host_ = nullptr;
  OrderPassInputs inputs_;
  PassTargetModel model_;
};

}  // namespace drav
