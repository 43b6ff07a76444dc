/*
 * Builds the pass panel, fills it for a route and sends the order to the company picked in the
 * list. The caller first stores the route and car codes with setInputs; LoadPassTargets then reads
 * the base fee, the companies and the edit right from them. The fee record it leaves in baseFee is
 * what the save and chart buttons work on afterwards. OK and a double click both end in
 * XiButton36Click, where PassMode decides between handing a consignment to a callback and writing
 * the pass to the database at once.
 */
#include "ordercommands/pass/order_pass_frame.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/openers/order_commands.h"
#include "core/orders/order_pass.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/transfer_partners.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {

QString groupedDigits(int n) { return QLocale(QLocale::English).toString(n); }

}  // namespace

PassCompanyModel::PassCompanyModel(QObject *parent)
    : RowListModel<PassTarget>(
          {
              {QStringLiteral("그룹"), [](const PassTarget &t) -> QVariant { return t.grpNo; }},
              {QStringLiteral("COM"), [](const PassTarget &t) -> QVariant { return t.comNo; }},
              {QStringLiteral("COMS"), [](const PassTarget &t) -> QVariant { return t.comsNo; }},
              {QStringLiteral("회원사명"), [](const PassTarget &t) -> QVariant { return t.displayName; }},
              {QStringLiteral("비고"), [](const PassTarget &t) -> QVariant { return t.remark; }},
              {QStringLiteral("전화"), [](const PassTarget &t) -> QVariant { return t.tel; }},
              {QStringLiteral("No"), [](const PassTarget &t) -> QVariant { return t.no; }},
          },
          parent) {}

Tframe_OrderPass::Tframe_OrderPass(QWidget *owner, const FeeChartSettings &charts) : QFrame(owner), charts_(charts) {
  setObjectName(QStringLiteral("pan_Direct_com2"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(3, 3, 3, 3);
  root->setSpacing(3);

  auto *title = new QHBoxLayout;
  auto *caption = ui::label("lbl_PassTitle", QStringLiteral("       오더 패스"), this, title);
  caption->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  Label13 = ui::label("Label13", QString(), this, title);
  title->setStretchFactor(Label13, 1);
  Panel2 = ui::label("Panel2", QString(), this, title);
  FlatButton41 = ui::button("FlatButton41", QStringLiteral("X"), this, title);
  FlatButton41->setToolTip(QStringLiteral("닫기"));
  FlatButton41->setFixedWidth(28);
  root->addLayout(title);

  DBAdvGrid2 = ui::make<QTableView>("DBAdvGrid2", this);
  ui::pickList(DBAdvGrid2, &model_);
  DBAdvGrid2->horizontalHeader()->setStretchLastSection(true);
  // Index 6 is the "No" column of PassCompanyModel. This index and the widths below go by
  // position, so a column inserted in the model shifts them.
  DBAdvGrid2->setColumnHidden(6, true);
  for (const auto &[column, width] : {std::pair{0, 40}, {1, 48}, {2, 44}, {3, 150}, {4, 110}, {5, 100}})
    DBAdvGrid2->setColumnWidth(column, width);
  root->addWidget(DBAdvGrid2, 1);

  auto *bottom = new QHBoxLayout;
  ui::label("lbl_PassFee", QStringLiteral("오더패스 기준요금"), this, bottom);
  FlatEdit5 = ui::make<QLineEdit>("FlatEdit5", this);
  FlatEdit5->setAlignment(Qt::AlignRight);
  FlatEdit5->setMaximumWidth(90);
  // Needed for eventFilter to see the focus leave the edit and call FlatEdit5Exit.
  FlatEdit5->installEventFilter(this);
  bottom->addWidget(FlatEdit5);
  FlatButton70 = ui::fitToCaption(ui::button("FlatButton70", QStringLiteral("요금수정"), this, bottom));
  FlatButton56 = ui::fitToCaption(ui::button("FlatButton56", QStringLiteral("요금표보기"), this, bottom));
  bottom->addStretch(1);
  XiButton36 = ui::button("XiButton36", QStringLiteral("OK"), this, bottom);
  root->addLayout(bottom);
  resize(560, 240);
  hide();

  connect(FlatButton41, &QPushButton::clicked, this, &QWidget::hide);
  connect(XiButton36, &QPushButton::clicked, this, &Tframe_OrderPass::XiButton36Click);
  connect(DBAdvGrid2, &QTableView::doubleClicked, this,
          [this](const QModelIndex &index) { DBAdvGrid2DblClickCell(index.row()); });
  connect(FlatButton70, &QPushButton::clicked, this, &Tframe_OrderPass::FlatButton70Click);
  connect(FlatButton56, &QPushButton::clicked, this, &Tframe_OrderPass::FlatButton56Click);
}

// Stores the values and nothing more: the panel keeps showing the former route until
// LoadPassTargets runs.
void Tframe_OrderPass::setInputs(const OrderPassInputs &in) {
  PassMode = in.mode;
  StartAreaCode = in.startAreaCode;
  ArrivalAreaCode = in.arrivalAreaCode;
  StartPlace = in.startPlace;
  ArrivalPlace = in.arrivalPlace;
  CarCode = in.car;
  CarSubCode = in.carCode;
}

// Null without the main data module. LoadPassTargets dereferences the result, which holds because
// it has already returned when the module is missing.
DbConnection *Tframe_OrderPass::listDb() const { return App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Frame : nullptr; }

// Fills the panel from the codes of setInputs. Without the data module it returns at once and
// leaves the former contents standing.
void Tframe_OrderPass::LoadPassTargets() {
  TDRAV2_m_DM *dm = App().DRAV2_m_DM;
  if (!dm) return;
  FeeTableImageSource images;
  // With no chart host configured the image source stays empty, and the fee is read with that
  // empty source.
  if (!charts_.baseUrl.isEmpty()) images = {&dm->DRAVDB_Frame, charts_.baseUrl};
  baseFee = ReadPassBaseFee(dm->DRAVDB_Func2, images, StartAreaCode, ArrivalAreaCode, CarCode, CarSubCode);
  FeeColumn = baseFee.column;
  // Shown with thousands separators, 12000 as "12,000"; FlatEdit5Exit puts plain digits back when
  // the focus leaves the edit.
  FlatEdit5->setText(groupedDigits(baseFee.fee));
  FlatButton56->setEnabled(!FeeChartButtons(baseFee.pictures).isEmpty());
  Label13->setText(StartPlace + QStringLiteral(" -> ") + ArrivalPlace);
  // The active companies of the start area, the own company and its members left out.
  model_.setRows(LoadPassTargetRows(*listDb(), StartAreaCode, App().AllComKeys));
  const bool any = model_.rowCount() > 0;
  // An empty list switches the grid and OK off together; otherwise the first row is selected, so
  // OK has a target from the start.
  DBAdvGrid2->setEnabled(any);
  XiButton36->setEnabled(any);
  Panel2->setText(any ? groupedDigits(model_.rowCount()) : QString());
  if (any) DBAdvGrid2->selectRow(0);
  // The first entry of ComInfoList supplies the role; while that list is empty the role counts as
  // 0.
  const int ownRole = App().ComInfoList.isEmpty() ? 0 : App().ComInfoList[0].ComRole;
  const bool mayEdit = MayEditPassBaseFee(ownRole, App().CurUser.f_19);
  FlatButton70->setVisible(mayEdit);
  FlatEdit5->setReadOnly(!mayEdit);
}

void Tframe_OrderPass::DBAdvGrid2DblClickCell(int row) {
  if (row < 0 || row >= model_.rowCount()) return;  // the header row does nothing
  // Makes the row current first, because XiButton36Click takes its target from the grid's current
  // index and not from an argument.
  DBAdvGrid2->selectRow(row);
  XiButton36Click();
}

// Passes the order to the company of the current row. In mode 1 the panel stays open after the
// callback; in the other branch it hides itself once the pass has succeeded.
void Tframe_OrderPass::XiButton36Click() {
  const int row = DBAdvGrid2->currentIndex().row();
  if (row < 0 || row >= model_.rowCount()) return;
  const PassTarget t = model_.rows()[row];
  if (PassMode == 1) {
    // The order being entered: the chosen company's consignment handed to the order frame, which
    // saves the order as "오더패스".
    if (!passChosen_) return;
    // The fee handed over is worked out from the car codes by OrderPassFee, not taken from the
    // base fee shown in FlatEdit5.
    passChosen_(OrderPassConsign(t.grpNo, t.comNo, t.comsNo, t.displayName, OrderPassFee(CarCode, CarSubCode)));
    return;
  }
  // The board's order must have been set with setBoardOrder; without a connection or a positive
  // order number OK does nothing.
  if (!boardOrder_.db || boardOrder_.orderNo <= 0) return;
  // The board's order, handed over at once; the receiving company's name is stored followed by
  // "-", as the pass joins company and branch names.
  AreaPass pass;
  pass.grpNo = t.grpNo;
  pass.comNo = t.comNo;
  pass.comsNo = t.comsNo;
  pass.comName = t.displayName;
  const PassActor by{App().CurUser, App().DRAV2_m_DM1 ? &App().DRAV2_m_DM1->ClientDataSet_InitVal_0000 : nullptr};
  if (OrderPassByArea(*boardOrder_.db, by, boardOrder_.orderNo, QString(), boardOrder_.car, boardOrder_.carCode, pass,
                      false)) {
    // Hidden before the callback, so the panel is already gone when the board reads its row again.
    hide();
    if (boardOrder_.passed) boardOrder_.passed();
    return;
  }
  // A pass that ends with the message "취소" (cancel) closes quietly; another message is shown. In
  // both cases the panel stays open for a new choice.
  if (pass.message != QStringLiteral("취소")) ShowInfo(pass.message, QString(), window());
}

void Tframe_OrderPass::FlatEdit5Exit() { FlatEdit5->setText(PassFeeDigits(FlatEdit5->text())); }

// Saves the typed fee against the record LoadPassTargets left in baseFee. After a success the edit
// is rewritten from baseFee.fee with separators; after a failure the typed text stays.
void Tframe_OrderPass::FlatButton70Click() {
  TDRAV2_m_DM *dm = App().DRAV2_m_DM;
  if (!dm) return;
  if (SavePassBaseFee(dm->DRAVDB_Frame2, baseFee, FlatEdit5->text(), StartAreaCode, ArrivalAreaCode, StartPlace,
                      ArrivalPlace))
    FlatEdit5->setText(groupedDigits(baseFee.fee));
}

// Uses the picture addresses of the last LoadPassTargets, which also disabled this button when
// they yielded no chart buttons.
void Tframe_OrderPass::FlatButton56Click() {
  FeeChartRequest r;
  r.addresses = baseFee.pictures;
  OpenFeeChart(window(), r);
}

// The event is passed on after the clean-up, so the edit still handles its own loss of focus.
bool Tframe_OrderPass::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FlatEdit5 && event->type() == QEvent::FocusOut) FlatEdit5Exit();
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
