#include "accounting/settlement_tab_customer.h"

#include "ui/widget_build.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

SettlementCustomerTab::SettlementCustomerTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_Customer"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  addPeriod(row, 0);
  row->addStretch(1);
  btnPrintSetting = ui::button("btnPrintSetting", QStringLiteral("출력설정"), this, row);
  lay->addLayout(row);
  lay->addStretch(1);

  // The check list floats over the page at its right, under the button.
  panSelColumn00 = ui::make<QFrame>("panSelColumn00", this);
  panSelColumn00->setFrameShape(QFrame::Box);
  panSelColumn00->setAutoFillBackground(true);
  panSelColumn00->resize(240, 420);
  auto *panLay = new QVBoxLayout(panSelColumn00);
  panLay->setContentsMargins(2, 2, 2, 2);
  QPushButton *close = ui::panelTitle(panSelColumn00, QStringLiteral("출력설정"), "btnSelColumnClose", panLay);
  cklbSelColumn00 = ui::make<QListWidget>("cklbSelColumn00", panSelColumn00);
  panLay->addWidget(cklbSelColumn00);
  panSelColumn00->hide();

  connect(btnPrintSetting, &QPushButton::clicked, this, [this] {
    panSelColumn00->move(qMax(0, width() - panSelColumn00->width() - 8), 40);
    panSelColumn00->raise();
    panSelColumn00->show();
    btnPrintSetting->setEnabled(false);
  });
  connect(close, &QPushButton::clicked, this, [this] {
    panSelColumn00->hide();
    emit printColumnsClosed(printMask());
  });
  // Hidden by its "X" or with the other overlays: "출력설정" can show it again.
  panSelColumn00->installEventFilter(this);
}

bool SettlementCustomerTab::eventFilter(QObject *watched, QEvent *event) {
  if (watched == panSelColumn00 && event->type() == QEvent::Hide) btnPrintSetting->setEnabled(true);
  return SettlementPage::eventFilter(watched, event);
}

void SettlementCustomerTab::LoadPrintColumns(const QList<DetailColumn> &columns, const QString &mask) {
  cklbSelColumn00->clear();
  for (const PrintColumnEntry &e : drav::LoadPrintColumns(columns, mask)) {
    auto *item = new QListWidgetItem(e.caption, cklbSelColumn00);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.ticked ? Qt::Checked : Qt::Unchecked);
  }
}

QString SettlementCustomerTab::printMask() const {
  QList<bool> ticked;
  for (int i = 0; i < cklbSelColumn00->count(); ++i) ticked << (cklbSelColumn00->item(i)->checkState() == Qt::Checked);
  return SavePrintColumns(ticked);
}

QWidget *SettlementCustomerTab::printColumnsPanel() const { return panSelColumn00; }

}  // namespace drav
