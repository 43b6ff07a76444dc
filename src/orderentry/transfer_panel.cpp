/*
 * Shows the partners of one region in a grid and hands the chosen one on by signal. openForArea
 * picks the region, loadPartners fills model_ through the connection given by setConnection, and
 * confirm turns the grid's current row into partnerChosen. The OK button, a double-click and the
 * Enter key caught by eventFilter end in confirm, so the row check stands in one place. The
 * connection must be set before the panel is opened, as without it the list stays as it is.
 */
#include "orderentry/transfer_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {
// Same order as the column list of TransferPartnerModel and the widths array in the panel: a
// column added in one place has to be added in all three.
enum Column { Hidden, City, CityName, ComNo, ComsNo, ComName, Tel, Use, Group, AddCode, Serial, ColumnCount };
}

TransferPartnerModel::TransferPartnerModel(QObject *parent)
    : RowListModel<TransferPartner>(
          {
              {QString(), nullptr},
              {QStringLiteral("코드"), [](const TransferPartner &p) -> QVariant { return p.cityCd; }},
              {QStringLiteral("지역"), [](const TransferPartner &p) -> QVariant { return p.city; }},
              {QStringLiteral("COM"), [](const TransferPartner &p) -> QVariant { return p.comNo; }},
              {QStringLiteral("COMS"), [](const TransferPartner &p) -> QVariant { return p.comsNo; }},
              {QStringLiteral("회원사명"), [](const TransferPartner &p) -> QVariant { return p.comName; }},
              {QStringLiteral("전화"), [](const TransferPartner &p) -> QVariant { return p.comTel; }},
              {QStringLiteral("사용"), [](const TransferPartner &p) -> QVariant { return p.useYN; }},
              {QStringLiteral("그룹"), [](const TransferPartner &p) -> QVariant { return p.grpNo; }, true},
              {QStringLiteral("지역코드"), [](const TransferPartner &p) -> QVariant { return p.addCode; }},
              {QStringLiteral("S/N"), [](const TransferPartner &p) -> QVariant { return p.no; }, true},
          },
          parent) {}

TransferPanel::TransferPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pan_Direct_com"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto *title = new QHBoxLayout;
  FlatPanel33 = new QLabel(QStringLiteral("지방 연계오더 인수의뢰"), this);
  FlatPanel33->setObjectName(QStringLiteral("FlatPanel33"));
  Panel5 = new QLabel(QStringLiteral("0"), this);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  FlatButton16 = new QPushButton(QStringLiteral("X"), this);
  FlatButton16->setObjectName(QStringLiteral("FlatButton16"));
  FlatButton16->setToolTip(QStringLiteral("닫기"));
  title->addWidget(FlatPanel33, 1);
  title->addWidget(Panel5);
  title->addWidget(FlatButton16);
  layout->addLayout(title);
  DBAdvGrid3 = new QTableView(this);
  DBAdvGrid3->setObjectName(QStringLiteral("DBAdvGrid3"));
  DBAdvGrid3->setModel(&model_);
  DBAdvGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBAdvGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
  DBAdvGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBAdvGrid3->verticalHeader()->hide();
  DBAdvGrid3->verticalHeader()->setDefaultSectionSize(17);
  DBAdvGrid3->setColumnHidden(Column::Hidden, true);
  // Indexed by Column, one entry per column; entry 0 belongs to the hidden column, so the loop
  // starts at 1.
  const int widths[] = {0, 30, 40, 36, 36, 162, 90, 64, 64, 64, 64};
  for (int c = 1; c < ColumnCount; ++c) DBAdvGrid3->setColumnWidth(c, widths[c]);
  // Stays disabled until loadPartners finds rows.
  DBAdvGrid3->setEnabled(false);
  DBAdvGrid3->installEventFilter(this);
  layout->addWidget(DBAdvGrid3, 1);
  auto *bottom = new QHBoxLayout;
  ComboBox6 = new QComboBox(this);
  ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
  // Filled before the connect below, so that the first item becoming current does not start a
  // load.
  ComboBox6->addItems(TransferRegions());
  XiButton25 = new QPushButton(QStringLiteral("OK"), this);
  XiButton25->setObjectName(QStringLiteral("XiButton25"));
  bottom->addWidget(ComboBox6, 1);
  bottom->addWidget(XiButton25);
  layout->addLayout(bottom);

  connect(ComboBox6, &QComboBox::currentIndexChanged, this, [this](int) { loadPartners(); });
  connect(XiButton25, &QPushButton::clicked, this, &TransferPanel::confirm);
  connect(FlatButton16, &QPushButton::clicked, this, &TransferPanel::closeRequested);
  connect(DBAdvGrid3, &QTableView::doubleClicked, this, [this](const QModelIndex &) { confirm(); });
}

void TransferPanel::openForArea(const QString &startAreaCode) {
  show();
  raise();
  const int region = TransferRegionIndex(startAreaCode);
  {
    // Without the blocker a changed index would load the partners through the signal and the call
    // below would load them a second time. The explicit call is needed because an unchanged index
    // emits nothing.
    const QSignalBlocker quiet(ComboBox6);
    ComboBox6->setCurrentIndex(region);
  }
  loadPartners();
  if (model_.rowCount() > 0)
    DBAdvGrid3->setFocus();
  else
    ComboBox6->setFocus();
}

void TransferPanel::loadPartners() {
  if (!db_) return;
  const auto partners = LoadTransferPartners(*db_, ComboBox6->currentText());
  if (!partners) return;
  model_.setRows(*partners);
  DBAdvGrid3->setEnabled(model_.rowCount() > 0);
  // The English locale groups thousands: 1234 rows show as "1,234".
  Panel5->setText(QLocale(QLocale::English).toString(model_.rowCount()));
  // Selecting the first row also makes it current, so that OK or Enter works at once without a
  // click.
  if (model_.rowCount() > 0) DBAdvGrid3->selectRow(0);
}

void TransferPanel::confirm() {
  // row() is -1 while the grid has no current index, which the range check catches.
  const int row = DBAdvGrid3->currentIndex().row();
  if (row < 0 || row >= model_.rowCount()) return;
  emit partnerChosen(model_.rows()[row]);
}

bool TransferPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == DBAdvGrid3 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      confirm();
      // Consumed, so that the grid does not act on the key as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
