#pragma once
// The transfer panel of the order frame (pan_Direct_com, "지방 연계오더 인수의뢰"): the partners of
// a region in the grid DBAdvGrid3, the region list ComboBox6, the counter Panel5, "OK" (XiButton25)
// and the close button FlatButton16. "OK", a double-click on a row or Enter in the grid offers the
// current partner through partnerChosen; without a partner row nothing is offered.
#include "core/ui/row_list_model.h"
#include "orderentry/logic/transfer_partners.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;

class TransferPartnerModel : public RowListModel<TransferPartner> {
 public:
  explicit TransferPartnerModel(QObject *parent = nullptr);
};

class TransferPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TransferPanel(QWidget *parent);
  void setConnection(DbConnection *db) { db_ = db; }

  // Opens on the region of the order's start area code and lists its partners; the focus goes to
  // the grid, or to the region list when the region has none.
  void openForArea(const QString &startAreaCode);
  // Lists the partners of the chosen region (LoadTransferPartners); a database error keeps the list.
  void loadPartners();
  // "OK": offers the current partner, nothing without one.
  void confirm();

  const TransferPartnerModel &model() const { return model_; }

  QLabel *FlatPanel33 = nullptr;        // "지방 연계오더 인수의뢰"
  QPushButton *FlatButton16 = nullptr;  // close
  QLabel *Panel5 = nullptr;             // partner count
  QTableView *DBAdvGrid3 = nullptr;
  QComboBox *ComboBox6 = nullptr;     // regions
  QPushButton *XiButton25 = nullptr;  // "OK"

 signals:
  void partnerChosen(const drav::TransferPartner &partner);
  void closeRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DbConnection *db_ = nullptr;
  TransferPartnerModel model_;
};

}  // namespace drav
