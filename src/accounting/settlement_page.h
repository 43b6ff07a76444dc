#pragma once
// A page of the settlement window. A page with a period has its two date pickers and the preset
// button beside them; the button's "tag" names the page's row of presets (0 customer settlement,
// 1 driver ledger, 2 member-company ledger, 3 driver sales, 4 profit).
#include <QWidget>

class QDateEdit;
class QHBoxLayout;
class QPushButton;

namespace drav {

class SettlementPage : public QWidget {
  Q_OBJECT
 public:
  explicit SettlementPage(QWidget *parent);

  // The period; null on a page without one.
  QDateEdit *startPicker() const { return start_; }
  QDateEdit *endPicker() const { return end_; }
  QPushButton *presetButton() const { return preset_; }

 signals:
  // The preset button was pressed.
  void presetsAsked(QPushButton *button);

 protected:
  // The period row of the page, with the preset button of `tag`, added to `row`: the pickers
  // PlannerDatePicker<2*tag+1> and <2*tag+2>, the button btnDateOpt<tag>.
  void addPeriod(QHBoxLayout *row, int tag);

 private:
  QDateEdit *start_ = nullptr;
  QDateEdit *end_ = nullptr;
  QPushButton *preset_ = nullptr;
};

// A date picker of the settlement pages: the date with a drop-down calendar.
QDateEdit *MakeSettlementDatePicker(const QString &name, QWidget *parent);

}  // namespace drav
