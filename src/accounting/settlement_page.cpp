/*
 * Gives a settlement page its period row: two date pickers and a button that asks for presets. The
 * three pointers stay null until a derived page calls addPeriod, and the page only passes the
 * button's click on as a signal.
 */
#include "accounting/settlement_page.h"

#include "ui/widget_build.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace drav {

SettlementPage::SettlementPage(QWidget *parent) : QWidget(parent) {}

QDateEdit *MakeSettlementDatePicker(const QString &name, QWidget *parent) {
  auto *d = ui::make<QDateEdit>(name, parent);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  d->setMinimumWidth(110);
  return d;
}

void SettlementPage::addPeriod(QHBoxLayout *row, int tag) {
  row->addWidget(new QLabel(QStringLiteral("기간"), this));
  // The tag sets the object names: tag 2 gives PlannerDatePicker5, PlannerDatePicker6 and
  // btnDateOpt2.
  start_ = MakeSettlementDatePicker(QStringLiteral("PlannerDatePicker%1").arg(2 * tag + 1), this);
  row->addWidget(start_);
  row->addWidget(new QLabel(QStringLiteral("~"), this));
  end_ = MakeSettlementDatePicker(QStringLiteral("PlannerDatePicker%1").arg(2 * tag + 2), this);
  row->addWidget(end_);
  preset_ = ui::button(QStringLiteral("btnDateOpt%1").arg(tag), QStringLiteral("..."), this, row);
  preset_->setProperty("tag", tag);
  preset_->setToolTip(QStringLiteral("기간 선택"));
  preset_->setFixedWidth(32);
  // The signal carries the button itself, so a receiver can read its "tag" property.
  connect(preset_, &QPushButton::clicked, this, [this] { emit presetsAsked(preset_); });
}

}  // namespace drav
