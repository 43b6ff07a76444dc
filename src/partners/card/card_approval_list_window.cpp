/*
 * Shows card payments of a period in a grid and lets the user look at one with its order, cancel
 * it, recompute the order's card total or send a receipt. search() fills the grid through reader_;
 * opening a row keeps its index in detailRow_, shows the payment's fields at once and starts
 * orderReader_, whose orderRead() adds the order's fields and sets the buttons. The detail,
 * cancellation and receipt panels lie over the grid and take their payment from currentRow(), so
 * detailRow_ has to be set before they are used. Writes, vendor calls and sending go through
 * jobs_, whose busy() is tested before a new job: the first function does the work without
 * touching widgets, the second shows the outcome.
 */
#include "partners/card/card_approval_list_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/db_worker.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/messages/sms_notices.h"
#include "core/openers/order_panels.h"
#include "core/orders/order_lock.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "partners/card/card_payment.h"
#include "ui/grid_export.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {

const QString kCancelCaption = QStringLiteral("승인취소");
// Doubles as a state: confirmCancellation() compares the go button's text with it to see that the
// cancellation is already recorded.
const QString kClose = QStringLiteral("닫기");
const QColor kSelected(182, 202, 234);

// A null or non-numeric value converts to 0, so an empty amount is formatted like a zero.
QString money(const ListRowView &r, const char *field) {
  return ThousandsText(r.value(QLatin1String(field)).toLongLong());
}

QVector<ListColumn> columns() {
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // The lambda keeps the bare pointer, not the text, so the names passed here must be string
  // literals, which outlive the model.
  auto amount = [](const char *field) { return [field](const ListRowView &r) { return money(r, field); }; };
  return {
      {.field = QStringLiteral("f_service_gubun"),
       .caption = QStringLiteral("구분"),
       .width = 64,
       .display = [](const ListRowView &r) { return CardListKindText(r.text(QStringLiteral("f_service_gubun"))); }},
      {.field = QStringLiteral("f_order_no"),
       .caption = QStringLiteral("오더"),
       .width = 40,
       .align = Qt::AlignCenter,
       .display =
           [](const ListRowView &r) {
             // Null converts to 0 and counts as "no order", the same test by which openDetail()
             // skips reading the order.
             return r.value(QStringLiteral("f_order_no")).toInt() > 0 ? QStringLiteral("O") : QStringLiteral("X");
           }},
      {.field = QStringLiteral("f_in_date"), .caption = QStringLiteral("날짜"), .width = 84},
      {.field = QStringLiteral("f_in_time"), .caption = QStringLiteral("시간"), .width = 70},
      {.field = QStringLiteral("f_appr_no"), .caption = QStringLiteral("승인번호"), .width = 124},
      {.field = QStringLiteral("f_org_appr_no"), .caption = QStringLiteral("원승인번호"), .width = 124},
      {.field = QStringLiteral("f_org_in_amt"),
       .caption = QStringLiteral("승인금액"),
       .width = 80,
       .align = right,
       .display = amount("f_org_in_amt")},
      {.field = QStringLiteral("f_org_out_amt"),
       .caption = QStringLiteral("취소금액"),
       .width = 80,
       .align = right,
       .display = amount("f_org_out_amt")},
      {.field = QStringLiteral("f_discount"),
       .caption = QStringLiteral("할인액"),
       .width = 70,
       .align = right,
       .display = amount("f_discount")},
      {.field = QStringLiteral("f_card_fee"),
       .caption = QStringLiteral("대행수수료"),
       .width = 80,
       .align = right,
       .display = amount("f_card_fee")},
      {.field = QStringLiteral("f_comnm"), .caption = QStringLiteral("결재사"), .width = 150},
      {.field = QStringLiteral("f_app_comnm"), .caption = QStringLiteral("승인대행사명"), .width = 150},
      {.field = QStringLiteral("f_drv_id"), .caption = QStringLiteral("승인자ID"), .width = 80},
      {.field = QStringLiteral("f_user_no"), .caption = QStringLiteral("사번"), .width = 60},
      {.field = QStringLiteral("f_user_name"), .caption = QStringLiteral("승인자"), .width = 80},
      {.field = QStringLiteral("f_com_no"), .caption = QStringLiteral("결재사Com"), .width = 80},
  };
}

// The detail's labels in their order, with the field each shows (a payment's or its order's).
struct DetailField {
  // UTF-8 bytes, to be read with fromUtf8; the field name below is plain ASCII.
  const char *label;
  const char *field;
  // Tells which record fills the entry: openDetail() the payment's, orderRead() the order's. The
  // name alone would not do, as f_in_date is shown from both.
  bool ofOrder;
  bool personal;  // hidden ("***") for an order outside the user's companies
};
// The position is the key: detailFields_ is built in this order and both fill loops use the same
// index. A new order entry also needs its column in OrderFields(), or the query does not fetch it.
const DetailField kDetail[] = {
    {"승인구분", "f_service_gubun", false, false},
    {"승인번호", "f_appr_no", false, false},
    {"승인일자", "f_in_date", false, false},
    {"승인금액", "f_org_in_amt", false, false},
    {"취소금액", "f_org_out_amt", false, false},
    {"할인금액", "f_discount", false, false},
    {"승인대행사", "f_app_comnm", false, false},
    {"대행수수료", "f_card_fee", false, false},
    {"승인요청사", "f_comnm", false, false},
    {"원승인번호", "f_org_appr_no", false, false},
    {"주문일자", "f_in_date", true, false},
    {"오더번호", "f_today_no", true, false},
    {"주문시간", "f_in_time", true, false},
    {"오더상태", "f_status", true, false},
    {"결재구분", "f_payment", true, false},
    {"주문자회사명", "f_cust_nm", true, true},
    {"담당자", "f_cust_name", true, true},
    {"주문자전화", "f_cust_tel", true, true},
    {"주문자핸드폰", "f_cust_hp", true, true},
    {"출발지", "f_s_pos", true, true},
    {"회사명", "f_s_cust_nm", true, true},
    {"담당자", "f_s_nm", true, true},
    {"도착지", "f_e_pos", true, true},
    {"회사명", "f_e_cust_nm", true, true},
    {"담당자", "f_e_nm", true, true},
    {"기사요금", "f_DRV_add_amt", true, false},
    {"고객요금", "f_cust_add_amt", true, false},
    {"카드결제총액", "f_credit_amt", true, false},
};
constexpr int kDetailCount = int(sizeof kDetail / sizeof kDetail[0]);

// The order's columns the detail reads.
const QStringList &OrderFields() {
  // Built on the first call and then reused, so the SELECT and the statement's field names come
  // from one list. It holds more than the detail shows: orderRead() needs the company pairs, and
  // viewOrder() hands the whole record on to the order opener.
  static const QStringList fields = [] {
    QStringList out;
    for (const ColumnDef *c :
         {&QProcessH::f_no,           &QProcessH::f_igrp_no,     &QProcessH::f_icom_no,   &QProcessH::f_icoms_no,
          &QProcessH::f_acpt_GRP_NO,  &QProcessH::f_acpt_com_cd, &QProcessH::f_in_date,   &QProcessH::f_today_no,
          &QProcessH::f_in_time,      &QProcessH::f_s_pos,       &QProcessH::f_e_pos,     &QProcessH::f_drv_no,
          &QProcessH::f_s_time,       &QProcessH::f_status,      &QProcessH::f_payment,   &QProcessH::f_cust_nm,
          &QProcessH::f_cust_name,    &QProcessH::f_cust_tel,    &QProcessH::f_cust_hp,   &QProcessH::f_s_cust_nm,
          &QProcessH::f_s_nm,         &QProcessH::f_e_cust_nm,   &QProcessH::f_e_nm,      &QProcessH::f_DRV_add_amt,
          &QProcessH::f_cust_add_amt, &QProcessH::f_credit_amt,  &QProcessH::f_calc_YN1,  &QProcessH::f_accepter,
          &QProcessH::f_cancel_user,  &QProcessH::f_s_pos_drv,   &QProcessH::f_e_pos_drv, &QProcessH::f_tot_amt,
          &QProcessH::f_k_cd,         &QProcessH::f_cust_no,     &QProcessH::f_kcom_no,   &QProcessH::f_kcoms_no,
          &QProcessH::f_wait_cd,      &QProcessH::f_per_no,      &QProcessH::f_kGRP_NO,   &QProcessH::f_xgrp_no,
          &QProcessH::f_xcom_no,      &QProcessH::f_xcoms_no})
      out << c->name;
    return out;
  }();
  return fields;
}

// The parent owns the button and the layout just places it, so `into` must belong to that same
// parent or be added to its layout.
QPushButton *button(const QString &text, QWidget *parent, QLayout *into) {
  auto *b = new QPushButton(text, parent);
  b->setAutoDefault(true);  // Enter presses the focused button
  into->addWidget(b);
  return b;
}

QLineEdit *readOnly(QWidget *parent) {
  auto *e = new QLineEdit(parent);
  e->setReadOnly(true);
  return e;
}

// Gives back a hidden frame with its bold title and, in `root`, the layout the caller fills below
// that title.
QFrame *panelFrame(QWidget *parent, const QString &title, QVBoxLayout *&root) {
  auto *f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  // The frame lies over the grid and needs a background of its own, or the list would show
  // through.
  f->setAutoFillBackground(true);
  root = new QVBoxLayout(f);
  auto *caption = new QLabel(title, f);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  root->addWidget(caption);
  // Without an explicit hide Qt would show the frame along with the window.
  f->hide();
  return f;
}

}  // namespace

// The filter bar comes first because setPeriod() at the end writes into its date edits. No search
// is started here, so the list stays empty until search() is called.
Tfrm_DRAV2_N25::Tfrm_DRAV2_N25(QWidget *owner, const DbConnection &db)
    : QWidget(owner, Qt::Window),
      db_(db),
      jobs_(std::make_unique<DbJobs>(QStringLiteral("CardList"), db, this, [this] { emit workDone(); })) {
  setObjectName(QStringLiteral("frm_DRAV2_N25"));
  // Closing destroys the window, so a holder of a pointer to it must notice that, for example with
  // a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(App().AppCaption + QStringLiteral(" 카드승인관리"));
  resize(1040, 540);
  auto *root = new QVBoxLayout(this);
  auto *bar = new QWidget(this);
  buildFilters(bar);
  root->addWidget(bar);
  model_ = new ListModel(columns(), this);
  reader_ = new ListReader(QStringLiteral("CardList"), this);
  orderReader_ = new ListReader(QStringLiteral("CardListOrder"), this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("DBAdvGrid1"));
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(20);
  // Has to follow setModel(): before that the view has no columns, and a width for a missing
  // column is dropped.
  for (int i = 0; i < model_->columns().size(); ++i) grid_->setColumnWidth(i, model_->columns()[i].width);
  root->addWidget(grid_, 1);
  detail_ = buildDetail();
  cancel_ = buildCancellation();
  receipt_ = buildReceipt();

  // Guards the button only; a direct call of search() does not pass through it.
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { btnSearch_->setEnabled(!busy); });
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    // A failing query leaves the list empty.
    model_->setRows(ok ? reader_->rows() : ListRows());
    // The highlighted index belonged to the former rows and would mark an unrelated payment in the
    // new ones.
    model_->setSelection(-1, -1);
    // The search button was disabled while reading: the focus goes to the list, not to the next button.
    grid_->setFocus();
    emit searchDone();
  });
  connect(orderReader_, &ListReader::finished, this, &Tfrm_DRAV2_N25::orderRead);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex &at) { openDetail(at.row()); });
  // Keyboard moves change the current row as well as clicks do, so the highlight follows the
  // selection model and not the click signal.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &at) { model_->setSelection(at.row(), at.row(), kSelected); });
  const QDate today = Clock::today();
  setPeriod(today, today);
}

// Defaulted here and not in the class, because deleting jobs_ needs the complete DbJobs type.
Tfrm_DRAV2_N25::~Tfrm_DRAV2_N25() = default;

void Tfrm_DRAV2_N25::buildFilters(QWidget *bar) {
  auto *row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  dtpFrom_ = new QDateEdit(bar);
  dtpTo_ = new QDateEdit(bar);
  for (QDateEdit *d : {dtpFrom_, dtpTo_}) {
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
  }
  row->addWidget(new QLabel(QStringLiteral("기간"), bar));
  row->addWidget(dtpFrom_);
  row->addWidget(new QLabel(QStringLiteral("~"), bar));
  row->addWidget(dtpTo_);
  btnPreset_ = button(QStringLiteral("…"), bar, row);
  btnPreset_->setFixedWidth(28);
  row->addWidget(new QLabel(QStringLiteral("구분"), bar));
  cbKind_ = new QComboBox(bar);
  // filter() passes the item's index on as the kind (0 전체, 1 미확인, 2 기타), so the order of the items
  // is part of the query's meaning.
  cbKind_->addItems({QStringLiteral("전체"), QStringLiteral("미확인"), QStringLiteral("기타")});
  row->addWidget(cbKind_);
  cbSide_ = new QComboBox(bar);
  // Here too the index is the value: 0 전체, 1 승인, 2 승인대행.
  cbSide_->addItems({QStringLiteral("전체"), QStringLiteral("승인"), QStringLiteral("승인대행")});
  row->addWidget(cbSide_);
  cbCompany_ = new QComboBox(bar);
  // One item for each entry and in the same order, since filter() uses the item's index to look up
  // ComInfoList. Leaving out or sorting entries here would query another company than the one
  // shown.
  for (const TCom_Info &c : App().ComInfoList)
    cbCompany_->addItem(c.ComRole == -1 ? QStringLiteral("--전체--") : c.ComLabel);
  cbCompany_->setMinimumContentsLength(14);
  cbCompany_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(cbCompany_);
  row->addWidget(new QLabel(QStringLiteral("승인번호"), bar));
  edApprNo_ = new QLineEdit(bar);
  edApprNo_->setMinimumWidth(120);
  row->addWidget(edApprNo_);
  btnSearch_ = button(QStringLiteral("검색"), bar, row);
  row->addStretch(1);
  btnReceipt_ = button(QStringLiteral("영수증 보내기"), bar, row);
  btnExcel_ = button(QStringLiteral("엑셀"), bar, row);
  btnClose_ = button(kClose, bar, row);
  connect(btnSearch_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::search);
  connect(btnReceipt_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::openReceipt);
  connect(btnExcel_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::exportCsv);
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(btnPreset_, &QPushButton::clicked, this, [this] {
    // Created at the first click and kept for later ones; if none can be created the click does
    // nothing.
    if (!presets_) presets_ = CreateDatePresetFrame(this);
    if (presets_) presets_->ShowPanel(this, btnPreset_, dtpFrom_, dtpTo_, 0);
  });
}

QFrame *Tfrm_DRAV2_N25::buildDetail() {
  QVBoxLayout *root = nullptr;
  QFrame *f = panelFrame(this, QStringLiteral("오더 정보"), root);
  f->setObjectName(QStringLiteral("FlatPanel_Detail"));
  auto *grid = new QGridLayout;
  for (int i = 0; i < kDetailCount; ++i) {
    QLineEdit *e = readOnly(f);
    e->setMinimumWidth(280);
    // Two label and edit pairs share a grid row: entry 5 goes to row 5 / 2 = 2, its label to
    // column (5 % 2) * 2 = 2 and its edit to column 3.
    grid->addWidget(new QLabel(QString::fromUtf8(kDetail[i].label), f), i / 2, (i % 2) * 2);
    grid->addWidget(e, i / 2, (i % 2) * 2 + 1);
    // Appended for both kinds of entry, so that index i here stays index i of kDetail.
    detailFields_.append({QString::fromUtf8(kDetail[i].label), e});
  }
  root->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  btnViewOrder_ = button(QStringLiteral("오더보기"), f, buttons);
  btnRecompute_ = button(QStringLiteral("카드결제액재계산"), f, buttons);
  btnCancel_ = button(kCancelCaption, f, buttons);
  btnDetailClose_ = button(kClose, f, buttons);
  root->addLayout(buttons);
  connect(btnViewOrder_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::viewOrder);
  connect(btnRecompute_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::recompute);
  connect(btnCancel_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::openCancellation);
  connect(btnDetailClose_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::closeDetail);
  return f;
}

QFrame *Tfrm_DRAV2_N25::buildCancellation() {
  QVBoxLayout *root = nullptr;
  QFrame *f = panelFrame(this, QStringLiteral("카드 결제 취소"), root);
  f->setObjectName(QStringLiteral("FlatPanel_Cancel"));
  auto *grid = new QGridLayout;
  // openCancellation() fills the edits by these positions: 0 approval number, 1 f_org_in_amt, 2
  // f_in_amt, 3 f_discount.
  const char *labels[4] = {"승인번호", "실결제액", "결제인정액", "할인액"};
  for (int i = 0; i < 4; ++i) {
    cancelFields_[i] = readOnly(f);
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), f), i, 0);
    grid->addWidget(cancelFields_[i], i, 1);
  }
  root->addLayout(grid);
  cancelMemo_ = new QPlainTextEdit(f);
  cancelMemo_->setReadOnly(true);
  cancelMemo_->setFixedHeight(70);
  root->addWidget(cancelMemo_);
  cancelWait_ = new QLabel(QStringLiteral("카드사와 통신 중 입니다. 잠시만 기다려 주십시요."), f);
  cancelWait_->hide();
  root->addWidget(cancelWait_);
  auto *buttons = new QHBoxLayout;
  btnCancelGo_ = button(kCancelCaption, f, buttons);
  btnCancelBack_ = button(QStringLiteral("취소"), f, buttons);
  root->addLayout(buttons);
  connect(btnCancelGo_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::confirmCancellation);
  // Despite its caption this button cancels no payment; it just leaves the panel, and btnCancelGo_
  // is the one that sends the request.
  connect(btnCancelBack_, &QPushButton::clicked, this, [this] { hidePanel(cancel_); });
  return f;
}

QFrame *Tfrm_DRAV2_N25::buildReceipt() {
  QVBoxLayout *root = nullptr;
  QFrame *f = panelFrame(this, QStringLiteral("영수증 보내기"), root);
  f->setObjectName(QStringLiteral("FlatPanel_Receipt"));
  auto *grid = new QGridLayout;
  edPhone_ = new QLineEdit(f);
  edEmail_ = new QLineEdit(f);
  edEmail_->setMinimumWidth(220);
  grid->addWidget(new QLabel(QStringLiteral("핸드폰번호"), f), 0, 0);
  grid->addWidget(edPhone_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("이메일주소"), f), 1, 0);
  grid->addWidget(edEmail_, 1, 1);
  root->addLayout(grid);
  receiptWait_ = new QLabel(QStringLiteral("이메일 전송 중입니다. 잠시만 기다려 주십시요."), f);
  receiptWait_->hide();
  root->addWidget(receiptWait_);
  auto *buttons = new QHBoxLayout;
  btnSms_ = button(QStringLiteral("문자전송"), f, buttons);
  btnMail_ = button(QStringLiteral("이메일전송"), f, buttons);
  QPushButton *close = button(kClose, f, buttons);
  root->addLayout(buttons);
  connect(btnSms_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::sendReceiptSms);
  connect(btnMail_, &QPushButton::clicked, this, &Tfrm_DRAV2_N25::sendReceiptMail);
  connect(close, &QPushButton::clicked, this, [this] { hidePanel(receipt_); });
  return f;
}

void Tfrm_DRAV2_N25::showPanel(QFrame *panel) {
  // Keeps the current row from being changed behind an open panel.
  grid_->setEnabled(false);
  // A frame that was not shown yet has no settled size, and the centring below needs one.
  panel->adjustSize();
  // Centred, but not above the top edge: in a window 540 high a panel of 640 would start at -50
  // and is put at 0, so its title stays visible.
  panel->move((width() - panel->width()) / 2, qMax(0, (height() - panel->height()) / 2));
  panel->raise();
  panel->setEnabled(true);
  panel->show();
}

void Tfrm_DRAV2_N25::hidePanel(QFrame *panel) {
  panel->hide();
  // Panels can be stacked: the cancellation opens over the detail, and closing it must leave the
  // grid disabled while the detail is still there. isHidden() asks for the panel's own state,
  // whereas isVisible() would also be false whenever the window itself is not shown.
  grid_->setEnabled(detail_->isHidden() && cancel_->isHidden() && receipt_->isHidden());
}

void Tfrm_DRAV2_N25::setPeriod(const QDate &from, const QDate &to) {
  dtpFrom_->setDate(from);
  dtpTo_->setDate(to);
}

// The first three are item indexes, not codes. An index of -1 leaves a box without a choice; for
// the company box filter() then sets no company.
void Tfrm_DRAV2_N25::setFilters(int kind, int side, int companyItem, const QString &apprNo) {
  cbKind_->setCurrentIndex(kind);
  cbSide_->setCurrentIndex(side);
  cbCompany_->setCurrentIndex(companyItem);
  edApprNo_->setText(apprNo);
}

// After search() this can be later than the date that was set, as a period that is too long moves
// its start.
QDate Tfrm_DRAV2_N25::periodStart() const { return dtpFrom_->date(); }

CardListFilter Tfrm_DRAV2_N25::filter() const {
  CardListFilter f;
  f.from = dtpFrom_->date();
  f.to = dtpTo_->date();
  f.kind = cbKind_->currentIndex();
  f.side = cbSide_->currentIndex();
  const int item = cbCompany_->currentIndex();
  const QList<TCom_Info> &list = App().ComInfoList;
  // An empty company box gives -1, and the company fields then keep the defaults of
  // CardListFilter.
  if (item >= 0 && item < list.size()) {
    // The second item counts as all companies too, whatever its role; the numbers of the chosen
    // entry are filled in just the same.
    f.allCompanies = list[item].ComRole == -1 || item == 1;
    f.grpNo = list[item].f_grp_no;
    f.comNo = list[item].f_com_no.str();
    f.comsNo = list[item].f_coms_no.str();
  }
  // Taken from the first entry and not from the chosen one, so changing the company box does not
  // change the role.
  if (!list.isEmpty()) f.ownRole = list[0].ComRole;
  f.keys = App().ShownKeys;
  f.apprNo = edApprNo_->text();
  return f;
}

void Tfrm_DRAV2_N25::search() {
  // The start moves to the end minus 180 days for a longer period.
  const QDate start = CardListStart(dtpFrom_->date(), dtpTo_->date());
  // Written back before filter() reads the edit, so the query and the period on the screen agree.
  if (start != dtpFrom_->date()) dtpFrom_->setDate(start);
  reader_->start(db_, CardListStatement(filter(), db_.dialect()));
}

QSqlRecord Tfrm_DRAV2_N25::currentRow() const {
  // The row count is checked again because a later search can leave fewer rows than the index was
  // taken from. Without a valid row the record is empty: its fields read as 0 or empty text, so
  // callers test isEmpty() or the order number.
  return detailRow_ >= 0 && detailRow_ < model_->rowCount() ? model_->rows().record(detailRow_) : QSqlRecord();
}

// Works in two steps: the payment's fields come from the grid's row at once, the order's fields
// arrive later in orderRead(). detailShown is emitted when nothing more is to come: here for a
// payment without order or a read that did not start, otherwise by orderRead().
void Tfrm_DRAV2_N25::openDetail(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  detailRow_ = row;
  orderTable_ = 0;
  foreignOrder_ = false;
  // The number belongs to the former row's order and must not be offered in the receipt panel for
  // this payment.
  customerMobile_.clear();
  const QSqlRecord r = currentRow();
  const ListRowView view{model_->rows(), row};
  for (int i = 0; i < kDetailCount; ++i) {
    QLineEdit *e = detailFields_[i].second;
    if (kDetail[i].ofOrder) {
      // The edits are reused, so without this the former order would stay visible while the new
      // one is read, or for good if the read fails.
      e->clear();
      continue;
    }
    const QString field = QString::fromLatin1(kDetail[i].field);
    QString v = view.text(field).trimmed();
    if (field == QLatin1String("f_service_gubun")) v = CardApprovalKindText(v);
    // The suffix covers f_org_in_amt and f_org_out_amt; the discount and the fee are amounts
    // without it and are named one by one.
    if (field.endsWith(QLatin1String("_amt")) || field == QLatin1String("f_discount") ||
        field == QLatin1String("f_card_fee"))
      v = ThousandsText(view.value(field).toLongLong());
    // For other kinds the field stays empty even if the row holds a number.
    if (field == QLatin1String("f_org_appr_no") && view.text(QStringLiteral("f_service_gubun")).trimmed() != "02")
      v.clear();
    e->setText(v);
  }
  // Off until orderRead() knows the order. If that read fails or finds nothing, they stay off.
  btnViewOrder_->setEnabled(false);
  btnRecompute_->setEnabled(false);
  btnCancel_->setEnabled(false);
  showPanel(detail_);
  const int orderNo = r.value(QStringLiteral("f_order_no")).toInt();
  // There is no order to wait for, so cancelling is offered right away; viewing and recomputing
  // need an order and stay off.
  if (orderNo < 1) {
    btnCancel_->setEnabled(true);
    emit detailShown();
    return;
  }
  // Current orders first, then the older ones.
  ListStatement s;
  s.label = QStringLiteral("frame_S2b1.Order");
  const QString fields = OrderFields().join(QStringLiteral(", "));
  // The constant f_table_kind tells which table a row came from. orderRead() takes the first row,
  // so for a number found in both tables the one in q_process_h (0) wins over q_process_hx (1).
  // The order number is bound twice, once for each half.
  s.sql = QStringLiteral(
              "SELECT 0 AS f_table_kind, %1 FROM q_process_h%2 WHERE f_no = ? UNION ALL "
              "SELECT 1 AS f_table_kind, %1 FROM q_process_hx%2 WHERE f_no = ? ORDER BY f_table_kind")
              .arg(fields, db_.dialect().noLock());
  s.values = {orderNo, orderNo};
  // Names the columns in the order of the SELECT above, with the table kind in front.
  s.fields = QStringList{QStringLiteral("f_table_kind")} + OrderFields();
  // If the read does not start, the detail is complete with the payment's fields alone.
  if (!orderReader_->start(db_, s)) emit detailShown();
}

void Tfrm_DRAV2_N25::orderRead(bool ok) {
  // The user may have closed the panel while the order was being read; the result is then dropped
  // and no signal is sent.
  if (detail_->isHidden()) return;
  const ListRows &rows = orderReader_->rows();
  if (!ok || rows.isEmpty()) {
    emit detailShown();
    return;
  }
  // Kept for later: recompute() picks the table to update by it, and viewOrder() passes it on.
  orderTable_ = rows.value(0, QStringLiteral("f_table_kind")).toInt();
  const auto text = [&rows](const char *f) { return rows.text(0, QLatin1String(f)).trimmed(); };
  // One match is enough: the order is foreign only if neither its f_icom_no/f_icoms_no pair nor
  // its f_kcom_no/f_kcoms_no pair is among the user's companies.
  foreignOrder_ = IndexOfCompany(text("f_icom_no"), text("f_icoms_no")) < 0 &&
                  IndexOfCompany(text("f_kcom_no"), text("f_kcoms_no")) < 0;
  customerMobile_ = text("f_cust_hp");
  for (int i = 0; i < kDetailCount; ++i) {
    if (!kDetail[i].ofOrder) continue;
    const QString field = QString::fromLatin1(kDetail[i].field);
    QString v = rows.text(0, field).trimmed();
    if (field == QLatin1String("f_status")) v = GetCodeName(23, v);
    if (field == QLatin1String("f_payment")) v = GetCodeName(5, v);
    if (field.endsWith(QLatin1String("_amt"))) v = ThousandsText(rows.value(0, field).toLongLong());
    // Comes after the conversions, so that none of them can put the real value back.
    if (kDetail[i].personal && foreignOrder_) v = QStringLiteral("***");
    detailFields_[i].second->setText(v);
    detailFields_[i].second->setCursorPosition(0);  // a long address shows from its beginning
  }
  btnRecompute_->setEnabled(true);
  // A foreign order cannot be opened, though its card total may still be recomputed.
  btnViewOrder_->setEnabled(!foreignOrder_);
  const QSqlRecord r = currentRow();
  // With an order found, a payment can be cancelled only if its own kind is "00"; the order's
  // state plays no part.
  btnCancel_->setEnabled(r.value(QStringLiteral("f_service_gubun")).toString().trimmed() == QLatin1String("00"));
  emit detailShown();
}

bool Tfrm_DRAV2_N25::detailOpen() const { return !detail_->isHidden(); }

// The first match wins. 담당자 occurs three times and 회사명 twice among the labels, so this gives the
// text of the first of them; an unknown label gives an empty text.
QString Tfrm_DRAV2_N25::detailText(const QString &label) const {
  for (const auto &[name, edit] : detailFields_)
    if (name == label) return edit->text();
  return {};
}

bool Tfrm_DRAV2_N25::canViewOrder() const { return btnViewOrder_->isEnabled(); }
bool Tfrm_DRAV2_N25::canRecompute() const { return btnRecompute_->isEnabled(); }
bool Tfrm_DRAV2_N25::canCancel() const { return btnCancel_->isEnabled(); }

void Tfrm_DRAV2_N25::viewOrder() {
  const ListRows &rows = orderReader_->rows();
  TDRAV2_m_DM *dm = App().DRAV2_m_DM;
  // Testing the button also covers direct calls: it is off for a foreign order and while no order
  // is read.
  if (!dm || rows.isEmpty() || !btnViewOrder_->isEnabled()) return;
  // The first row, the same one orderRead() showed and took orderTable_ from.
  const QSqlRecord order = rows.record(0);
  TCallData call;
  // The order-lock check applies: another holder is named first.
  OpenOrderLocked(dm->DRAVDB_Func, call, &order, App().CurComIndex, orderTable_, true, nullptr, false, 0,
                  App().NoCallData, parentWidget());
}

void Tfrm_DRAV2_N25::recompute() {
  const int orderNo = currentRow().value(QStringLiteral("f_order_no")).toInt();
  // The first test also covers a missing row, whose order number reads as 0.
  if (orderNo < 1 || jobs_->busy()) return;
  // The update must go to the table the order was read from; the name is one of two literals, as a
  // table name cannot be bound as a value.
  const QString table = orderTable_ == 0 ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
  // Shared by the two functions below, since recompute() has returned by the time they use it.
  auto done = std::make_shared<bool>(false);
  jobs_->run(
      [orderNo, table, done](DbConnection &c) {
        const WriteResult w = RunWriteAction(
            c, QStringLiteral("frame_S2b1.Recalc"),
            [&](WriteTransaction &t) {
              // The total is what came in less what went out over the order's payments of kinds 00
              // and 02: 30,000 in and 10,000 out give 20,000. COALESCE turns the NULL sum of no
              // rows into 0, so an order without such payments gets 0. The number is bound twice,
              // for the inner SELECT and for the order.
              return t.exec(
                  QStringLiteral("UPDATE ") + table +
                      QStringLiteral(" SET f_credit_amt = (SELECT COALESCE(SUM(f_in_amt), 0) - "
                                     "COALESCE(SUM(f_out_amt), 0) FROM q_credit_history_new WHERE f_order_no = ? "
                                     "AND f_service_gubun IN ('00', '02')) WHERE f_no = ?"),
                  {orderNo, orderNo});
            },
            {});
        *done = w.applied();
      },
      [this, done] {
        // Errors are ignored: the button stays.
        if (*done) btnRecompute_->setEnabled(false);
      });
}

void Tfrm_DRAV2_N25::closeDetail() { hidePanel(detail_); }

void Tfrm_DRAV2_N25::openCancellation() {
  const QSqlRecord r = currentRow();
  // Without a payment there is nothing to cancel, and the panel stays closed.
  if (r.isEmpty()) return;
  cancelFields_[0]->setText(r.value(QStringLiteral("f_appr_no")).toString().trimmed());
  cancelFields_[1]->setText(ThousandsText(r.value(QStringLiteral("f_org_in_amt")).toLongLong()));
  cancelFields_[2]->setText(ThousandsText(r.value(QStringLiteral("f_in_amt")).toLongLong()));
  cancelFields_[3]->setText(ThousandsText(r.value(QStringLiteral("f_discount")).toLongLong()));
  cancelMemo_->clear();
  // The panel is reused: a caption left at kClose by an earlier cancellation would make the button
  // just close the panel for this payment.
  btnCancelGo_->setText(kCancelCaption);
  showPanel(cancel_);
}

void Tfrm_DRAV2_N25::confirmCancellation() {
  if (!AskYesNo(QStringLiteral("정말 취소하시겠습니까?"), QStringLiteral("신용카드취소"), this)) return;
  // This caption means the cancellation was recorded, so a further press closes the panel and does
  // not send the request again.
  if (btnCancelGo_->text() == kClose) {
    hidePanel(cancel_);
    return;
  }
  // The window has one job runner, so a running recompute or receipt also holds back the
  // cancellation.
  if (jobs_->busy()) return;
  const QSqlRecord r = currentRow();
  CardOperator op;
  // The operator's company is the first of the list, independent of the company chosen in the
  // filter. With an empty list the company fields keep their defaults.
  if (!App().ComInfoList.isEmpty()) {
    op.grpNo = App().ComInfoList[0].f_grp_no;
    op.comNo = App().ComInfoList[0].f_com_no.str();
    op.comsNo = App().ComInfoList[0].f_coms_no.str();
  }
  op.userId = App().CurUser.f_user_ID;
  op.userNo = App().CurUser.f_user_no;
  op.userName = App().CurUser.f_user_nm;
  // Built from the row before the job starts and shared with it, so later changes to the grid
  // cannot alter the request under way.
  auto request = std::make_shared<CardRequest>(CardCancelRequest(r, op));
  const int kind = CardVendorKindOf(r.value(QStringLiteral("f_vender")).toString());
  // Keeps the button from being pressed a second time while the vendor is being called; the
  // completion function enables the panel again.
  cancel_->setEnabled(false);
  cancelWait_->show();
  struct Outcome {
    bool paid = false;
    CardResult result;
  };
  auto out = std::make_shared<Outcome>();
  CardPayments *cards = Services().cards;
  // Taken before the job starts, so it holds the time of the request and not that of the reply.
  const CardStamp stamp{Clock::todayText(), Clock::timeText()};
  jobs_->run(
      [request, kind, out, cards, stamp](DbConnection &c) {
        // A vendor kind of neither: no call, an empty result.
        if (!cards || kind == 0) return;
        // Any outcome other than Recorded leaves `paid` false, and the button then keeps its
        // cancel caption.
        out->paid = cards->pay(c, *request, out->result, kind, stamp, {}) == CardOutcome::Recorded;
      },
      [this, out] {
        // Shown for success and failure alike, first as a message and then in the memo, where it
        // stays readable.
        ShowInfo(out->result.code + QStringLiteral("\r") + out->result.message, QString(), this);
        cancelMemo_->setPlainText(out->result.code + QStringLiteral("\n") + out->result.message);
        if (out->paid) btnCancelGo_->setText(kClose);
        cancel_->setEnabled(true);
        cancelWait_->hide();
      });
}

QString Tfrm_DRAV2_N25::cancelButtonText() const { return btnCancelGo_->text(); }
QString Tfrm_DRAV2_N25::cancelMessage() const { return cancelMemo_->toPlainText(); }

void Tfrm_DRAV2_N25::openReceipt() {
  const QModelIndex at = grid_->currentIndex();
  // The grid's current row goes first; the row of the last detail serves when the grid has none.
  const int row = at.isValid() ? at.row() : detailRow_;
  if (row < 0 || row >= model_->rowCount()) return;
  if (model_->rows().text(row, QStringLiteral("f_vender")).trimmed() == QLatin1String("SMARTRO")) {
    ShowInfo(QStringLiteral("결제사가 SMARTRO입니다.\r영수증을 전송할 수 없습니다"), QString(), this);
    return;
  }
  // The mobile number came with the order of the former row, so another row starts with an empty
  // entry. The comparison has to come before detailRow_ is overwritten.
  if (row != detailRow_) customerMobile_.clear();
  detailRow_ = row;
  edPhone_->setText(customerMobile_);
  edEmail_->clear();
  showPanel(receipt_);
}

bool Tfrm_DRAV2_N25::receiptOpen() const { return !receipt_->isHidden(); }
QString Tfrm_DRAV2_N25::receiptPhone() const { return edPhone_->text(); }

void Tfrm_DRAV2_N25::setReceiptAddress(const QString &phone, const QString &email) {
  edPhone_->setText(phone);
  edEmail_->setText(email);
}

void Tfrm_DRAV2_N25::sendReceiptSms() {
  const QString phone = edPhone_->text().trimmed();
  if (phone.isEmpty()) {
    ShowInfo(QStringLiteral("핸드폰번호를 입력해 주세요"), QString(), this);
    return;
  }
  if (jobs_->busy()) return;
  const QSqlRecord r = currentRow();
  // Listed in the order of the three placeholders of the query below.
  const QVariantList company{r.value(QStringLiteral("f_in_grp_no")).toInt(),
                             r.value(QStringLiteral("f_in_com_no")).toString().trimmed(),
                             r.value(QStringLiteral("f_in_coms_no")).toString().trimmed()};
  const QString text =
      CardReceiptSmsText(CardVendorConfig().receiptPage, r.value(QStringLiteral("f_seq_no")).toString());
  auto from = std::make_shared<QString>();
  auto read = std::make_shared<bool>(false);
  // The job gets a pointer taken here, so the sender object must live until the job has ended.
  TMsgSender *sender = &MsgSenderLib();
  receipt_->setEnabled(false);
  jobs_->run(
      [company, from, read, sender, text, phone](DbConnection &c) {
        DbQuery q(c, QStringLiteral("frame_S2b1.SenderTel"));
        // Looks up the company's own telephone as the sender number. A failed query, a missing
        // company and an empty number all leave `from` empty, and nothing is sent.
        if (q.exec(QStringLiteral("SELECT f_tel FROM q_company") + q.dialect().noLock() +
                       QStringLiteral(" WHERE f_grp_no = ? AND f_com_no = ? AND f_coms_no = ?"),
                   company) &&
            q.next())
          *from = q.value(0).toString().trimmed();
        *read = true;
        // A failed send is not reported.
        if (!from->isEmpty() && !text.isEmpty())
          SendLmsMessage(*sender, QStringLiteral("신용카드전표"), text, phone, *from);
      },
      [this, from] {
        receipt_->setEnabled(true);
        // Also reached when the query failed, as both cases leave the number empty. The panel
        // stays open with its entries.
        if (from->isEmpty()) {
          ShowInfo(QStringLiteral("발송번호가 잘못되었습니다.\r접수처 전화번호를 확인해 주세요"), QString(), this);
          return;
        }
        hidePanel(receipt_);
      });
}

void Tfrm_DRAV2_N25::sendReceiptMail() {
  const QString email = edEmail_->text().trimmed();
  if (email.isEmpty()) {
    ShowInfo(QStringLiteral("이메일주소를 입력해 주세요"), QString(), this);
    return;
  }
  // Just the presence of an @ is checked; an empty entry has its own message above.
  if (!email.contains(QLatin1Char('@'))) {
    ShowInfo(QStringLiteral("올바른 이메일주소를 입력해 주세요"), QString(), this);
    return;
  }
  if (jobs_->busy()) return;
  const QSqlRecord r = currentRow();
  const QString sender = r.value(QStringLiteral("f_comnm")).toString().trimmed();
  const QString seq = r.value(QStringLiteral("f_seq_no")).toString().trimmed();
  CardPayments *cards = Services().cards;
  auto sent = std::make_shared<bool>(false);
  receipt_->setEnabled(false);
  receiptWait_->show();
  // The connection is not used here; jobs_ serves to run the mail call apart from its completion.
  // Without a payment service `sent` stays false and the failure message appears.
  jobs_->run([cards, sender, seq, email,
              sent](DbConnection &) { *sent = cards && cards->sendReceiptMail(sender, seq, email); },
             [this, sent] {
               receipt_->setEnabled(true);
               receiptWait_->hide();
               if (!*sent) ShowInfo(QStringLiteral("이메일 전송실패"), QString(), this);
               // Closes after a failure too, so another try starts with openReceipt() and an empty
               // address.
               hidePanel(receipt_);
             });
}

bool Tfrm_DRAV2_N25::exportCsv() { return ExportDBGridCsv(grid_, QStringLiteral("카드결제현황")); }

// The two readers and the job runner work independently of each other, so the window is idle only
// when none of the three is busy.
bool Tfrm_DRAV2_N25::busy() const { return reader_->busy() || orderReader_->busy() || jobs_->busy(); }

}  // namespace drav
