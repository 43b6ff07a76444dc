#pragma once
// The two reading tabs of the fee tables: "고객별 적용요금" (the applied fees of a customer's
// completed orders, grouped by route and amount) and "탁송료정보" (the terminal consignment tariff
// by province and terminal). Their lists are read on workers.
#include "settings/logic/std_fee_rows.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;
class FeeAreaPicker;
class ListModel;
class ListReader;

class AppliedFeeTab : public QWidget {
  Q_OBJECT
 public:
  AppliedFeeTab(QWidget *parent, const FeeCompany &company, const DbConnection &db, FeeAreaPicker *picker);
  void search();
  void clickRow(int row);
  void exportList();
  bool busy() const;
  int rowCount() const;

 signals:
  void searched();

 private:
  FeeCompany company_;
  const DbConnection &db_;
  FeeAreaPicker *picker_;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  QLineEdit *customer_ = nullptr, *start_ = nullptr, *end_ = nullptr;
  QPushButton *search_ = nullptr, *excel_ = nullptr;
  QTableView *list_ = nullptr;
  QString startCode_, endCode_;
};

class TariffTab : public QWidget {
  Q_OBJECT
 public:
  TariffTab(QWidget *parent, const DbConnection &db);
  // Chooses a province (index into TariffProvinces), which lists its terminals and the first one's
  // tariff.
  void chooseProvince(int index);
  void chooseTerminal(int index);
  bool busy() const;
  int terminalCount() const;
  int tariffCount() const;

 signals:
  void listed();

 private:
  const DbConnection &db_;
  ListReader *terminalReader_ = nullptr;
  ListReader *tariffReader_ = nullptr;
  ListModel *tariffs_ = nullptr;
  QListWidget *provinces_ = nullptr;
  QListWidget *terminals_ = nullptr;
  QTableView *tariffList_ = nullptr;
};

}  // namespace drav
