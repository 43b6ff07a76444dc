#pragma once
// Tframe_DrvOrderInfo: one driver's current orders in a grid, with the menu that changes an order's
// state, opens its history or shows its signatures, and a double click that opens the order. Hosts
// (the main window, the order window) call LoadDriverOrders or ShowSingleOrder; the frame does the
// rest. The dispatch server's answer comes on a short-lived thread; the database's is one short read.
#include "drivercontrol/board_rows_model.h"
#include "drivercontrol/logic/driver_orders.h"
#include "shell/drivers/driver_frames.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QAction;
class QMenu;
class QTableView;
class QThread;

namespace drav {

class DbConnection;
class DriverExtInfoPanel;
class Tframe_DisplaySign;

// The grid's rows: 23 texts each, coloured by the board's colours.
class DriverOrdersModel : public BoardRowsModel<QStringList> {
  Q_OBJECT
 public:
  using BoardRowsModel::BoardRowsModel;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kDriverOrderColumns; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QList<QStringList> rows);
  void setRow(int row, const QStringList &values);
};

class Tframe_DrvOrderInfo : public QWidget, public DriverOrdersFrameApi {
  Q_OBJECT
 public:
  explicit Tframe_DrvOrderInfo(QWidget *owner);
  ~Tframe_DrvOrderInfo() override;

  QTableView *cxGrid6 = nullptr;
  DriverOrdersModel *model = nullptr;  // cxGridTableView1
  QMenu *PopupMenu3 = nullptr;
  std::array<QAction *, kDriverOrderItems> items{};  // by DriverOrderItem
  int ShownDriverNo = 0;
  // The host's totals (the main window's pan_DRV_Ext_info), set by the host.
  QPointer<DriverExtInfoPanel> totals;

  QWidget *panel() override { return this; }
  void LoadDriverOrders(bool reload, const QString &drvNo, int flag, int orderNo, int gridRow) override;
  void setTotalsPanel(QWidget *panel) override;
  void ShowSingleOrder(const QString &orderNo);
  // Before the menu opens at `globalPos` for the focused row: the row re-read when the order changed
  // meanwhile, then the items enabled by the menu rule.
  void PrepareMenu(int row);
  // A state item, "오더이력보기", "싸인(Sign)보기".
  void RunItem(DriverOrderItem item);
  // Double click: the order in an order window.
  void OpenOrder(int row);
  // A server request under way.
  bool busy() const { return thread_ != nullptr; }

 signals:
  // The server's answer is in the grid (or the request failed).
  void serverOrdersShown();

 private:
  void finishServerRequest(const DriverOrders &orders, int flag);
  void reloadRow(int orderNo, int row, int flag);
  int focusedRow() const;
  DbConnection &db();

  std::unique_ptr<DbConnection> db_;  // DRAVDB_Frame
  QThread *thread_ = nullptr;
  QPointer<Tframe_DisplaySign> sign_;
};

// The frame's registration and the order window's factory.
void RegisterDriverOrdersFrame();

}  // namespace drav
