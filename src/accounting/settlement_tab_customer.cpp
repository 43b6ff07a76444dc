/*
 * Builds the customer settlement page and turns its widgets into signals and plain values. A
 * search or refresh is only asked for by signal; the owner reads the filters, does the work and
 * returns the rows through setGroups, which also decides whether the grid can be used. The
 * print-column check list floats over the page: LoadPrintColumns fills it from a mask, printMask
 * turns the ticks back into one, and the event filter keeps its button in step with its
 * visibility.
 */
#include "accounting/settlement_tab_customer.h"

#include "registers/list_grid.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace drav {

namespace {

// The order is part of the contract: carKind() and paymentKind() return the position in these
// lists, not the text, so a moved or inserted entry changes what a position means.
const QStringList kCarKinds{QStringLiteral("전체"), QStringLiteral("오토바이"), QStringLiteral("차량"),
                            QStringLiteral("지하철"), QStringLiteral("당일배송")};
const QStringList kPayKinds{QStringLiteral("전체"), QStringLiteral("신용"),   QStringLiteral("현금"),
                            QStringLiteral("전화"), QStringLiteral("인터넷"), QStringLiteral("송금"),
                            QStringLiteral("카드")};
// Position of "신용" in kPayKinds, chosen when the page is built; it must follow any change of order
// there.
constexpr int kCredit = 1;

QComboBox *combo(const char *name, const QStringList &items, QWidget *parent) {
  auto *c = ui::make<QComboBox>(name, parent);
  c->addItems(items);
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

}  // namespace

QVector<ListColumn> CustomerGroupColumns() {
  QVector<ListColumn> c{{.field = QStringLiteral("cust_no"), .caption = QStringLiteral("관리자"), .width = 60},
                        {.field = QStringLiteral("f_group_code"), .caption = QStringLiteral("그룹코드"), .width = 80},
                        {.field = QStringLiteral("f_cust_nm"), .caption = QStringLiteral("그룹(회사)명"), .width = 140},
                        {.field = QStringLiteral("f_group_txt"), .caption = QStringLiteral("그룹설명"), .width = 120},
                        {.field = QStringLiteral("f_mst_nm"), .caption = QStringLiteral("관리자명"), .width = 110},
                        {.field = QStringLiteral("f_25"), .caption = QStringLiteral("결제"), .width = 50},
                        {.field = QStringLiteral("f_cust_tel"), .caption = QStringLiteral("전화"), .width = 100},
                        {.field = QStringLiteral("f_discount_ratio"),
                         .caption = QStringLiteral("할인율(%)"),
                         .width = 70,
                         .align = Qt::AlignRight | Qt::AlignVCenter}};
  // The columns are addressed by position: 5 is f_25 and 7 is f_discount_ratio. A column inserted
  // before them shifts both hooks to the wrong column unless the numbers here move too.
  c[5].colours = [](const ListRowView &row) {
    CellColours out;
    if (row.text(QStringLiteral("f_25")).trimmed() == QStringLiteral("신용")) out.text = Qt::red;
    return out;
  };
  // "%.0n": whole, with thousands separators.
  c[7].display = [](const ListRowView &row) {
    // Rounds to the nearest whole number, halves away from zero: 12.4 shows as 12 and 12.5 as 13.
    // Only the display changes; the row keeps its value.
    return ThousandsText(std::llround(row.value(QStringLiteral("f_discount_ratio")).toDouble()));
  };
  return c;
}

SettlementCustomerTab::SettlementCustomerTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_Customer"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  addPeriod(row, 0);
  row->addSpacing(6);
  row->addWidget(new QLabel(QStringLiteral("고객명/그룹(코드,명)"), this));
  edt_CustFind = ui::make<QLineEdit>("edt_CustFind", this);
  edt_CustFind->setMinimumWidth(130);
  // Lets eventFilter see this edit's keys and double clicks before the edit handles them.
  edt_CustFind->installEventFilter(this);
  row->addWidget(edt_CustFind);
  // The choices and "조회" on a second line: the window fits the work area of a 1024-pixel screen.
  auto *choices = new QHBoxLayout;
  // From here `row` means the second line and `line` the first, so the widgets added through `row`
  // land below, while the print button further down goes back to the first line.
  auto *line = row;
  row = choices;
  row->addWidget(new QLabel(QStringLiteral("차종"), this));
  cb_CarKind = combo("cb_CarKind", kCarKinds, this);
  row->addWidget(cb_CarKind);
  row->addWidget(new QLabel(QStringLiteral("구분"), this));
  cb_PayKind = combo("cb_PayKind", kPayKinds, this);
  cb_PayKind->setCurrentIndex(kCredit);
  row->addWidget(cb_PayKind);
  row->addWidget(new QLabel(QStringLiteral("마감일"), this));
  cb_CloseDay = combo("cb_CloseDay", kCloseDayItems, this);
  row->addWidget(cb_CloseDay);
  chk_Merge = ui::make<QCheckBox>("chk_Merge", this, QStringLiteral("중간부서통합모드"));
  row->addWidget(chk_Merge);
  chk_AllRow = ui::make<QCheckBox>("chk_AllRow", this, QStringLiteral("전체"));
  row->addWidget(chk_AllRow);
  // This box is in no layout and stays hidden; it only holds the state that setShowAllDepartments
  // writes and showsAllDepartments reads.
  chk_AllDept = ui::make<QCheckBox>("chk_AllDept", this, QStringLiteral("전체보기"));
  chk_AllDept->hide();
  XiButton2 = ui::button("XiButton2", QStringLiteral("조회"), this, row);
  XiButton2->setDefault(true);
  row->addStretch(1);
  line->addStretch(1);
  btnPrintSetting = ui::button("btnPrintSetting", QStringLiteral("출력설정"), this, line);
  lay->addLayout(line);
  lay->addLayout(choices);

  // The group list at the left; the summary and the order details of a group stand beside it.
  auto *body = new QHBoxLayout;
  groupModel_ = new ListModel(CustomerGroupColumns(), this);
  DBAdvGrid3 = ui::named(new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 20, QColor(0xB6, 0xCA, 0xEA)),
                         "DBAdvGrid3");
  DBAdvGrid3->setListModel(groupModel_);
  DBAdvGrid3->setFixedWidth(750);
  // There is nothing to click before the first search; setGroups enables the grid once there are
  // rows.
  DBAdvGrid3->setEnabled(false);
  DBAdvGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
  body->addWidget(DBAdvGrid3);
  body->addStretch(1);
  lay->addLayout(body, 1);

  auto *popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pm_GroupList"));
  QAction *refresh = popup->addAction(QStringLiteral("다시 읽기 (Refresh)"));
  refresh->setObjectName(QStringLiteral("mi_GroupRefresh"));
  connect(refresh, &QAction::triggered, this, [this] { emit refreshAsked(); });
  // A scroll area reports the menu position in viewport coordinates, so it is mapped from the
  // viewport and not from the grid's frame.
  connect(DBAdvGrid3, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &at) { popup->popup(DBAdvGrid3->viewport()->mapToGlobal(at)); });
  connect(DBAdvGrid3, &QAbstractItemView::doubleClicked, this, [this] { emit refreshAsked(); });
  connect(DBAdvGrid3, &ListGrid::rowClicked, this, [this](int r) { emit groupChosen(r); });
  connect(XiButton2, &QPushButton::clicked, this, [this] { emit searchAsked(); });
  connect(edt_CustFind, &QLineEdit::returnPressed, this, [this] { emit searchAsked(); });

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
    // Placed on each opening, because the page may have been resized: at a width of 1000 the left
    // edge is 1000 - 240 - 8 = 752. On a page narrower than 248 it stops at 0.
    panSelColumn00->move(qMax(0, width() - panSelColumn00->width() - 8), 40);
    panSelColumn00->raise();
    panSelColumn00->show();
    // Stays disabled while the panel is open; eventFilter enables it again when the panel hides.
    btnPrintSetting->setEnabled(false);
  });
  connect(close, &QPushButton::clicked, this, [this] {
    panSelColumn00->hide();
    // Only the "X" reports the mask. Hiding the panel in another way emits nothing, though the
    // ticks stay in the list for printMask.
    emit printColumnsClosed(printMask());
  });
  // Hidden by its "X" or with the other overlays: "출력설정" can show it again.
  panSelColumn00->installEventFilter(this);
}

bool SettlementCustomerTab::eventFilter(QObject *watched, QEvent *event) {
  // Watching the hide event covers each way the panel can vanish, so the owner may hide it without
  // knowing about the button.
  if (watched == panSelColumn00 && event->type() == QEvent::Hide) btnPrintSetting->setEnabled(true);
  if (watched == edt_CustFind) {
    // Esc does nothing here; a double click empties the text.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) return true;
    if (event->type() == QEvent::MouseButtonDblClick) {
      edt_CustFind->clear();
      // Swallowed, or the line edit would go on to its own double-click word selection.
      return true;
    }
  }
  // Whatever is not consumed above goes to the base class, so filters it relies on keep working.
  return SettlementPage::eventFilter(watched, event);
}

// The old entries are deleted first, so unsaved ticks are lost on a reload. New items are owned by
// the list widget they are created in.
void SettlementCustomerTab::LoadPrintColumns(const QList<DetailColumn> &columns, const QString &mask) {
  cklbSelColumn00->clear();
  // The qualification is needed: inside the class the plain name finds this method, which hides
  // the free function.
  for (const PrintColumnEntry &e : drav::LoadPrintColumns(columns, mask)) {
    auto *item = new QListWidgetItem(e.caption, cklbSelColumn00);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.ticked ? Qt::Checked : Qt::Unchecked);
  }
}

QString SettlementCustomerTab::printMask() const {
  QList<bool> ticked;
  // The ticks are taken in row order, the order LoadPrintColumns created them in, so each position
  // in the mask belongs to the same column on the way out and back.
  for (int i = 0; i < cklbSelColumn00->count(); ++i) ticked << (cklbSelColumn00->item(i)->checkState() == Qt::Checked);
  return SavePrintColumns(ticked);
}

QWidget *SettlementCustomerTab::printColumnsPanel() const { return panSelColumn00; }

GroupListFilter SettlementCustomerTab::groupFilter() const {
  // The close day is passed as a combo position, and the text exactly as typed, without trimming.
  return {.allRow = chk_AllRow->isChecked(), .closeDay = cb_CloseDay->currentIndex(), .text = edt_CustFind->text()};
}

int SettlementCustomerTab::carKind() const { return cb_CarKind->currentIndex(); }
int SettlementCustomerTab::paymentKind() const { return cb_PayKind->currentIndex(); }
bool SettlementCustomerTab::mergeMiddleDepartments() const { return chk_Merge->isChecked(); }
bool SettlementCustomerTab::showsAllDepartments() const { return chk_AllDept->isChecked(); }
void SettlementCustomerTab::setShowAllDepartments(bool on) { chk_AllDept->setChecked(on); }

// Replaces the whole list. No row is chosen and no signal sent here; a caller wanting a first
// group calls chooseGroup afterwards.
void SettlementCustomerTab::setGroups(const ListRows &rows) {
  groupModel_->setRows(rows);
  DBAdvGrid3->setEnabled(!rows.isEmpty());
}

const ListRows &SettlementCustomerTab::groups() const { return groupModel_->rows(); }

// The grid's focused row is the only record of the choice; no copy is kept that could differ from
// it.
int SettlementCustomerTab::chosenGroup() const { return DBAdvGrid3->focusedRow(); }

void SettlementCustomerTab::chooseGroup(int row) {
  // A row outside the list is ignored without a signal, so listeners get only rows that exist when
  // the choice is made by code.
  if (row < 0 || row >= groupModel_->rowCount()) return;
  DBAdvGrid3->focusRow(row);
  // Emits the same signal as a click on the row, so one handler can serve both.
  emit groupChosen(row);
}

void SettlementCustomerTab::setDistanceColumns(bool shown) {
  // The pair is width of the distance column, then width of the reason column: 60 and 100 when
  // shown, 0 and 0 when not.
  distanceWidths_ = shown ? qMakePair(60, 100) : qMakePair(0, 0);
}

}  // namespace drav
