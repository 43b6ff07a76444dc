#pragma once
// " 고객정산 ": the customer settlement page. For now its period and the choice of the columns the
// Excel detail report prints ("출력설정", the check list panSelColumn00 over the page).
#include "accounting/logic/print_columns.h"
#include "accounting/settlement_page.h"

class QFrame;
class QListWidget;

namespace drav {

class SettlementCustomerTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementCustomerTab(QWidget *parent);

  // Fills the check list from the detail list's columns and the mask (LoadPrintColumns).
  void LoadPrintColumns(const QList<DetailColumn> &columns, const QString &mask);
  // The mask of the check list as it is ticked now (one character per entry).
  QString printMask() const;
  QWidget *printColumnsPanel() const;

 signals:
  // "X" of the check list: the mask to keep.
  void printColumnsClosed(const QString &mask);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QPushButton *btnPrintSetting = nullptr;  // "출력설정"
  QFrame *panSelColumn00 = nullptr;
  QListWidget *cklbSelColumn00 = nullptr;
};

}  // namespace drav
