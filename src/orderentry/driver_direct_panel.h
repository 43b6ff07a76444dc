#pragma once
// The order frame's driver list panel (pan_DRV_Direct): the search edit FlatEdit_drv, "찾기"
// (FlatButton23), "타사기사" (CheckBox14), the driver grid cxGrid2 and the count pan_drv_cnt. A
// double-click or Enter on a row offers the driver through driverChosen; the frame checks and
// writes him (ChooseFrameDriver). The panel's searches run on the connection the frame gives it.
#include "orderentry/logic/frame_drivers.h"

#include <QAbstractTableModel>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;

// The rows of the grid (Qry_DRV_LIST): colours by vehicle kind, the score blue or red.
class FrameDriverModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  enum Column { Id, Name, Kind, CarName, Place, Phone, Score, Company, Account, Now, DrvNo, ColumnCount };
  void setRows(QVector<FrameDriverRow> rows);
  const QVector<FrameDriverRow> &rows() const { return rows_; }
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVector<FrameDriverRow> rows_;
};

class DriverDirectPanel : public QWidget {
  Q_OBJECT
 public:
  explicit DriverDirectPanel(QWidget *parent);

  // Where the searches run and the order window's company context (its search and own flag are
  // set by each search).
  void setContext(DbConnection *db, const FrameDriverQuery &base);

  // Loads the list (LoadDriverList) and the count.
  void loadDrivers(const QString &search, bool ownCompanies);
  // "기사검색": shows the panel on the direct-driver ID as typed and searches.
  void openFor(const QString &driverId);
  // "찾기" and Enter in the search edit.
  void search();

  const FrameDriverModel &model() const { return model_; }

  QLineEdit *FlatEdit_drv = nullptr;
  QPushButton *FlatButton23 = nullptr;  // "찾기"
  QCheckBox *CheckBox14 = nullptr;      // "타사기사"
  QTableView *cxGrid2 = nullptr;
  QLabel *pan_drv_cnt = nullptr;

 signals:
  void driverChosen(const drav::FrameDriverRow &row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void chooseCurrent();

  DbConnection *db_ = nullptr;
  FrameDriverQuery base_;
  FrameDriverModel model_;
};

}  // namespace drav
