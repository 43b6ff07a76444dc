#include "orderentry/order_frame.h"
#include "orderentry/frame_widgets.h"

#include "core/address/address_helpers.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/company/share_agreement.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/app_context.h"
#include "core/orders/order_lock.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/logic/order_buttons.h"
#include "orderentry/order_contact_block.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_open.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/order_window.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlRecord>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace drav {

namespace {

using frame::button;
using frame::label;
using frame::make;

// Block table: row placeholder, orderer, start and arrival columns.
struct BlockRow {
  const char *placeholder;
  const char *cols[3];
};
const BlockRow kBlockRows[7] = {
    {"회사명", {"f_cust_nm", "f_s_cust_nm", "f_e_cust_nm"}}, {"사용자", {"f_cust_name", "f_s_nm", "f_e_nm"}},
    {"휴대전화", {"f_cust_hp", "f_s_addr", "f_e_addr"}},     {"부서명", {"f_cust_part", "f_s_part", "f_e_part"}},
    {"전화번호", {"f_cust_tel", "f_s_tel", "f_e_tel"}},       {"내선", {"f_cust_xtel", "f_s_xtel", "f_e_xtel"}},
    {"기준동", {"f_xxxxx", "f_s_pos_drv", "f_e_pos_drv"}}};
const char kBlockLetter[3] = {'A', 'B', 'C'};
// The memos of the blocks (the freight layout's twins end in "C") and their columns; the orderer's
// features are DBMemo_A4, DBMemo_A3 being the delivery note.
const char *const kBlockMemos[9][2] = {
    {"DBMemo_A1", "f_address"},   {"DBMemo_A2", "f_addr_x"},   {"DBMemo_A4", "f_spec"},
    {"DBMemo_B1", "f_s_address"}, {"DBMemo_B2", "f_s_addr_x"}, {"DBMemo_B3", "f_s_spec"},
    {"DBMemo_C1", "f_e_address"}, {"DBMemo_C2", "f_e_addr_x"}, {"DBMemo_C3", "f_e_spec"}};

// Amount edits shown with a password character in the masked view.
const char *const kAmountEdits[7][2] = {{"DBEdit56", "f_amount"},        {"DBEdit15", "f_aply_amt"},
                                        {"DBEdit5", "f_add_amt"},        {"DBEdit63", "f_ex_pay"},
                                        {"DBEdit88", "f_ex_pay_before"}, {"DBEdit7", "f_drv_coupone_amt"},
                                        {"DBEdit11", "f_credit_amt"}};
const char *const kOtherEdits[10][2] = {{"DBEdit8", "f_tot_amt"},
                                       {"DBMemo_A3", "f_etc"},
                                       {"DBEdit1", "f_today_no"},
                                       {"DBEdit_ResvDate", "f_resv_date"},
                                       {"DBEdit_ResvTime", "f_resv_time"},
                                       {"DBEdit_ResvAlm", "f_reserve_alarm"},
                                       {"DBEdit_OrderMemo", "f_order_memo"},
                                       {"DBEdit22", "f_track_no"},
                                       {"DBMemo2", "f_track_memo"},
                                       {"DBEdit6", "f_per_ID"}};

bool yn01(const OrderRecord &r, const char *col) { return r.str(QLatin1String(col)).trimmed() == QLatin1String("01"); }

DbConnection &funcDb(DbConnection &fallback) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : fallback; }

}  // namespace

OrderFrameHooks &FrameHooks() {
  static OrderFrameHooks hooks;
  return hooks;
}

namespace {
OrderFramePanels *installedPanels = nullptr;
}  // namespace

OrderFramePanels *FramePanels() { return installedPanels; }

OrderFramePanels *SetFramePanels(OrderFramePanels *panels) { return std::exchange(installedPanels, panels); }

DbConnection &Tframe_S2A1::lookupDb() { return funcDb(DRAVDB_Sub1); }

void Tframe_S2A1::loadCustomerRates(int custNo) {
  LoadCustomerRates(DRAVDB_Sub1, nullptr, custNo, session_.Rates, session_.CallData);
}

// ---------------------------------------------------------------- helpers

QStringList Tframe_S2A1::BlockEditNames() {
  QStringList names;
  for (int b = 0; b < 3; ++b)
    for (int r = 1; r <= 7; ++r) {
      const QString n = QStringLiteral("DBEdit_%1%2").arg(QLatin1Char(kBlockLetter[b])).arg(r);
      names << n << n + QLatin1Char('C');
    }
  return names;
}

QString Tframe_S2A1::ColumnOfEdit(const QString &editName) {
  if (editName.startsWith(QLatin1String("DBEdit_")) && editName.size() >= 9) {
    const int b = QByteArray("ABC").indexOf(editName.at(7).toLatin1());
    const int r = editName.at(8).digitValue();
    const QString rest = editName.mid(9);
    if (b >= 0 && r >= 1 && r <= 7 && (rest.isEmpty() || rest == QLatin1String("C")))
      return QLatin1String(kBlockRows[r - 1].cols[b]);
  }
  if (editName.startsWith(QLatin1String("DBMemo_")) && (editName.size() == 9 || editName.size() == 10)) {
    const QString base = editName.size() == 10 && editName.endsWith(QLatin1Char('C')) ? editName.left(9) : editName;
    for (const auto &m : kBlockMemos)
      if (base == QLatin1String(m[0])) return QLatin1String(m[1]);
  }
  for (const auto &e : kAmountEdits)
    if (editName == QLatin1String(e[0])) return QLatin1String(e[1]);
  for (const auto &e : kOtherEdits)
    if (editName == QLatin1String(e[0])) return QLatin1String(e[1]);
  return {};
}

// ---------------------------------------------------------------- construction

Tframe_S2A1::Tframe_S2A1(OrderSession &session, QWidget *parent) : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("frame_S2A1"));
  build();
  FillAddCostKinds();
  connect(FC_101, &QComboBox::activated, this, [this] { FC_101Change(); });
  buildExportPanel();
  buildWeightedFeePanel();
  buildExtraPanels();
  buildDispatchParts();
  bindEdits();
  bindBlockKeys();
  buildSidePanels();
  buildConveniences();
  compactCommentRow();
  closeRows();
  session_.NewOrderPending = false;
}

// The card's rows stand 2 pixels apart, as in the designed card: with the style's wider gaps the
// card would outgrow a 1280×800 screen and squeeze the amount rows.
void Tframe_S2A1::closeRows() {
  for (QLayout *l : pan_ACCEPTxx->findChildren<QLayout *>()) {
    if (auto *grid = qobject_cast<QGridLayout *>(l))
      grid->setVerticalSpacing(std::min(grid->verticalSpacing(), 2));
    else if (auto *box = qobject_cast<QBoxLayout *>(l); box && box->direction() == QBoxLayout::TopToBottom)
      box->setSpacing(std::min(box->spacing(), 2));
  }
}

Tframe_S2A1::~Tframe_S2A1() {
  for (const QPointer<QObject> &filter : std::as_const(frameFilters_)) delete filter.data();
}

// The reservation row holds a dozen controls in the card's width: its buttons take the width of
// their captions rather than the style's least button width, so the edits keep theirs.
void Tframe_S2A1::compactCommentRow() {
  auto *row = static_cast<QBoxLayout *>(FlatPanel_comment->layout());
  row->setSpacing(3);
  for (QObject *o : FlatPanel_comment->children())
    if (auto *b = qobject_cast<QPushButton *>(o))
      b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
}

void Tframe_S2A1::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pan_M2 = make<QWidget>("pan_M2", this);
  outer->addWidget(pan_M2);
  auto *m2 = new QHBoxLayout(pan_M2);
  m2->setContentsMargins(0, 0, 0, 0);
  m2->setSpacing(0);
  pan_ACCEPTxx = make<QWidget>("pan_ACCEPTxx", pan_M2);
  pan_ACCEPTxx->setFixedWidth(572);
  m2->addWidget(pan_ACCEPTxx, 0, Qt::AlignTop);
  auto *card = new QVBoxLayout(pan_ACCEPTxx);
  card->setContentsMargins(1, 1, 1, 1);

  // Title bar.
  FlatPanel44 = new OrderTitleBar(pan_ACCEPTxx);
  connect(FlatPanel44->CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  card->addWidget(FlatPanel44);
  auto *alert = pan_Deny_Alert =
      label("pan_Deny_Alert", QStringLiteral("가져온 오더입니다 - 수정 불가"), pan_ACCEPTxx, card);
  alert->hide();
  // The number of order windows opened stands at the head of the title bar, not on a row of its own.
  pan_counter = label("pan_counter", QString(), FlatPanel44);
  pan_counter->setAlignment(Qt::AlignCenter);
  pan_counter->setMinimumWidth(18);
  static_cast<QBoxLayout *>(FlatPanel44->layout())->insertWidget(0, pan_counter);

  // Entry area.
  Panel1xx = make<QWidget>("Panel1xx", pan_ACCEPTxx);
  card->addWidget(Panel1xx);
  auto *entry = new QVBoxLayout(Panel1xx);
  entry->setContentsMargins(0, 0, 0, 0);
  entry->setSpacing(2);  // the rows stand close, as in the designed card
  entry->addWidget(Edit_Main = make<QLineEdit>("Edit_Main", Panel1xx));
  // The three contact blocks of each layout; the freight layout starts hidden.
  QWidget **panels[2][3] = {{&pan_ACPT1xx, &pan_ACPT2xx, &pan_ACPT3xx}, {&pan_ACPT1Car, &pan_ACPT2Car, &pan_ACPT3Car}};
  QPushButton **mapButtons[3] = {&FlatButton36, &FlatButton40, &FlatButton38};
  QPushButton **jusoButtons[3] = {&btnOrderJuso, &btnStartJuso, &btnEndJuso};
  QPushButton **customerButtons[2][2] = {{&FlatButton46, &FlatButton41}, {&FlatButton48, &FlatButton39}};
  for (int layout = 0; layout < 2; ++layout) {
    for (int b = 0; b < 3; ++b) {
      const OrderContactBlock block = OrderContactBlock::build(b, layout, Panel1xx);
      *panels[layout][b] = block.panel;
      for (int r = 0; r < 7; ++r) {
        blockEdits_ << block.edits[r];
        blockEdit_[layout][b][r] = block.edits[r];
      }
      addressMemo_[layout][b] = block.address;
      mapNoteMemo_[layout][b] = block.mapNote;
      featuresMemo_[layout][b] = block.features;
      if (b == 0) {
        (layout == 0 ? FlatButton37 : FlatButton5) = block.saveCustomerButton;
        connect(block.saveCustomerButton, &QPushButton::clicked, this, [this] { FlatButton37Click(); });
      }
      if (block.clearButton)
        connect(block.clearButton, &QPushButton::clicked, this, [this, b] { b == 1 ? FlB_DEL2Click() : FlB_DEL3Click(); });
      if (layout == 0) {
        *mapButtons[b] = block.mapButton;
        *jusoButtons[b] = block.jusoButton;
        connect(block.jusoButton, &QPushButton::clicked, this, [this, b] { btnOrderJusoClick(b); });
        if (b > 0) {
          *customerButtons[b - 1][0] = block.favouriteButton;
          *customerButtons[b - 1][1] = block.saveCustomerButton;
        }
      }
      entry->addWidget(block.panel);
      block.panel->setVisible(layout == 0);
    }
  }
  buildOptionRows(entry, Panel1xx);
  entry->addWidget(pan_opt_ord = make<QWidget>("pan_opt_ord", Panel1xx));
  entry->addWidget(pan_ext_choice = make<QWidget>("pan_ext_choice", Panel1xx));
  // Their rows are not built yet: they take no room in the entry area meanwhile.
  pan_opt_ord->hide();
  pan_ext_choice->hide();
  // The delivery note for the driver, with the quick phrases of "전달내용".
  auto *note = make<QWidget>("pan_etc", Panel1xx);
  auto *nl = new QHBoxLayout(note);
  nl->setContentsMargins(0, 0, 0, 0);
  nl->addWidget(DBMemo_A3 = make<QLineEdit>("DBMemo_A3", note), 1);
  DBMemo_A3->setPlaceholderText(QStringLiteral("전달내용"));
  FlatButton1 = button("FlatButton1", QStringLiteral("전달내용"), note, nl);
  entry->addWidget(note);
  FlatPanel_comment = make<QWidget>("FlatPanel_comment", Panel1xx);
  auto *cm = new QHBoxLayout(FlatPanel_comment);
  cm->setContentsMargins(0, 0, 0, 0);
  auto *fc101 = FC_101 = make<QComboBox>("FC_101", FlatPanel_comment);
  cm->addWidget(fc101);
  auto *res = CheckBox_Reserve = make<QCheckBox>("CheckBox_Reserve", FlatPanel_comment);
  res->setText(QStringLiteral("예약"));
  cm->addWidget(res);
  const std::pair<TDBEdit *Tframe_S2A1::*, const char *> reservation[] = {
      {&Tframe_S2A1::DBEdit_ResvDate, "DBEdit_ResvDate"},
      {&Tframe_S2A1::DBEdit_ResvTime, "DBEdit_ResvTime"},
      {&Tframe_S2A1::DBEdit_ResvAlm, "DBEdit_ResvAlm"}};
  // Each edit as wide as the text it holds: the date, the time and the alarm minutes.
  const char *const widest[] = {"0000-00-00", "00:00", "000"};
  int slot = 0;
  for (const auto &[member, name] : reservation) {
    auto *e = this->*member = new TDBEdit(FlatPanel_comment);
    e->setObjectName(QLatin1String(name));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1String(widest[slot++])) + 12);  // text and frame
    cm->addWidget(e);
  }
  // The date picker beside the date edit only opens its calendar; the edit shows the date.
  auto *planner = PlannerDatePicker5 = make<QDateEdit>("PlannerDatePicker5", FlatPanel_comment);
  planner->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  planner->setCalendarPopup(true);
  planner->setDate(Clock::today());
  planner->setFixedWidth(planner->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  cm->addWidget(planner);
  cm->addWidget(Edit1 = make<QLineEdit>("Edit1", FlatPanel_comment));
  entry->addWidget(FlatPanel_comment);

  pan_amt_choice = new OrderAmountPanel(Panel1xx);
  entry->addWidget(pan_amt_choice);

  auto *misc = FlatPanel13 = make<QWidget>("FlatPanel13", Panel1xx);
  auto *ml = new QHBoxLayout(misc);
  ml->setContentsMargins(0, 0, 0, 0);
  pan_SMS_option = make<QWidget>("pan_SMS_option", misc);
  auto *sl = new QHBoxLayout(pan_SMS_option);
  sl->setContentsMargins(0, 0, 0, 0);
  const struct {
    QCheckBox *Tframe_S2A1::*member;
    const char *name, *caption;
  } sms[] = {{&Tframe_S2A1::chk_FiNiSH, "chk_FiNiSH", "완료"},
             {&Tframe_S2A1::chk_BAECHA, "chk_BAECHA", "배차"},
             {&Tframe_S2A1::chk_PICK, "chk_PICK", "픽업"}};
  for (const auto &s : sms) {
    auto *c = this->*s.member = make<QCheckBox>(s.name, pan_SMS_option);
    c->setText(QString::fromUtf8(s.caption));
    sl->addWidget(c);
  }
  ml->addWidget(pan_SMS_option);
  auto *cb9 = CheckBox9 = make<QCheckBox>("CheckBox9", misc);
  cb9->setText(QStringLiteral("추가오더"));
  ml->addWidget(cb9);
  auto *cardDrv = CheckBox_CardDrv = make<QCheckBox>("CheckBox_CardDrv", misc);
  cardDrv->setText(QStringLiteral("카드단말기"));
  ml->addWidget(cardDrv);
  auto *e_sms = cb_e_cust_Sms = make<QCheckBox>("cb_e_cust_Sms", misc);
  e_sms->setText(QStringLiteral("SMS"));
  ml->addWidget(e_sms);
  XiButton8 = button("XiButton8", QStringLiteral("카드결제"), misc, ml);
  auto *today = new TDBEdit(misc);
  today->setObjectName(QStringLiteral("DBEdit1"));
  DBEdit1 = today;
  ml->addWidget(today);
  FlatButton3 = button("FlatButton3", QStringLiteral("화물전환"), misc, ml);
  Label5 = label("Label5", QStringLiteral("Check Off"), misc, ml);
  entry->addWidget(misc);

  // Order-memo and tracking lines (shown by the window's layout).
  pnOrderMemo = make<QWidget>("pnOrderMemo", Panel1xx);
  auto *om = new QHBoxLayout(pnOrderMemo);
  om->setContentsMargins(0, 0, 0, 0);
  om->addWidget(DBEdit_OrderMemo = make<QLineEdit>("DBEdit_OrderMemo", pnOrderMemo));
  entry->addWidget(pnOrderMemo);
  pnTrackNum = make<QWidget>("pnTrackNum", Panel1xx);
  auto *tn = new QHBoxLayout(pnTrackNum);
  tn->setContentsMargins(0, 0, 0, 0);
  tn->addWidget(DBEdit22 = make<QLineEdit>("DBEdit22", pnTrackNum));
  entry->addWidget(pnTrackNum);
  pnTrackMemo = make<QWidget>("pnTrackMemo", Panel1xx);
  auto *tm = new QHBoxLayout(pnTrackMemo);
  tm->setContentsMargins(0, 0, 0, 0);
  tm->addWidget(DBMemo2 = make<QLineEdit>("DBMemo2", pnTrackMemo));
  auto *goods = edtGoodsCount = make<QLineEdit>("edtGoodsCount", pnTrackMemo);
  goods->setPlaceholderText(QStringLiteral("물건개수"));
  tm->addWidget(goods);
  // The request reason, kept in f_reason.
  auto *reason = DBComboBox1 = make<QComboBox>("DBComboBox1", pnTrackMemo);
  reason->setEditable(true);
  reason->lineEdit()->setPlaceholderText(QStringLiteral("요청사유"));
  connect(reason, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    if (session_.RowOpen)
      session_.order.setValue(QStringLiteral("f_reason"),
                              FitText(text, session_.ColumnLimits.of(QStringLiteral("f_reason"))));
  });
  tm->addWidget(reason);
  entry->addWidget(pnTrackMemo);
  auto *rec = btnRecommend = button("btnRecommend", QStringLiteral("추천"), Panel1xx, entry);
  rec->setToolTip(QStringLiteral("의뢰지 고객사의 주요 거래처로 등록"));
  for (QWidget *x : {pnOrderMemo, pnTrackNum, pnTrackMemo, static_cast<QWidget *>(rec)}) x->hide();

  // The bottom bars: of an order without a driver, and of one with a driver.
  FlatPanel30 = new OrderActionBar(pan_ACCEPTxx);
  card->addWidget(FlatPanel30);
  FlatPanel6 = new DriverActionBar(pan_ACCEPTxx);
  card->addWidget(FlatPanel6);
  FlatPanel6->hide();

  connect(FlatPanel30->XiButton_Close, &QPushButton::clicked, this,
          &Tframe_S2A1::XiButton_CloseClick);
  connect(FlatPanel6->XiButton_CloseD, &QPushButton::clicked, this,
          &Tframe_S2A1::XiButton_CloseClick);
  connect(FlatPanel44->XiButton21, &QPushButton::clicked, this,
          &Tframe_S2A1::newWindowRequested);
  connect(FlatPanel44->XiButton6, &QPushButton::clicked, this,
          &Tframe_S2A1::duplicateRequested);
  // The save buttons; "오더패스" and "연계" save from their own panels.
  for (QPushButton *b : {FlatPanel30->XiButton_Save, FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WGrp,
                         FlatPanel30->XiButton_WAll, FlatPanel30->XiButton_WAllNone,
                         FlatPanel30->XiButton_WSGrp}) {
    connect(b, &QPushButton::clicked, this, [this, b] { XiButton_SaveClick(b); });
  }
  for (QPushButton *b : {FlatPanel30->XiButton_New, FlatPanel6->XiButton_NewD}) {
    connect(b, &QPushButton::clicked, this, [this, b] { emit convertToNewRequested(b->property("tag").toInt()); });
  }
}

void Tframe_S2A1::SetPlaceholders() {
  for (TDBEdit *e : blockEdits_) {
    const int r = e->objectName().at(8).digitValue();
    e->Placeholder = QString::fromUtf8(kBlockRows[r - 1].placeholder);
    e->update();
  }
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) {
      addressMemo_[layout][b]->Placeholder = QStringLiteral(" 주소");
      mapNoteMemo_[layout][b]->Placeholder = QStringLiteral(" 약도설명");
      featuresMemo_[layout][b]->Placeholder = QStringLiteral(" 업체특징");
    }
}

QList<TDBEdit *> Tframe_S2A1::blockMemos() const {
  QList<TDBEdit *> memos;
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) memos << addressMemo_[layout][b] << mapNoteMemo_[layout][b] << featuresMemo_[layout][b];
  return memos;
}

int Tframe_S2A1::shareClassOfSelected() {
  if (App().CurComIndex < 0 || App().CurComIndex >= App().ComInfoList.size()) return 0;
  return GetShareClass(lookupDb(), App().ComInfoList[App().CurComIndex].f_com_no.str());
}

void Tframe_S2A1::SetMaskedView(bool masked) {
  DBEdit1->setVisible(!masked);
  for (TDBEdit *e : blockEdits_) e->setMasked(masked);
  for (TDBEdit *m : blockMemos()) m->setMasked(masked);
  for (TDBEdit *n : {DBEdit_ResvDate, DBEdit_ResvTime, DBEdit_ResvAlm})
    n->setMasked(masked);
  pan_amt_choice->setAmountsMasked(masked);
  pan_amt_choice->DBEdit8->setMasked(masked);
  pan_ACCEPTxx->update();
  for (QWidget *n : QWidgetList{Panel1xx, FlatPanel44, FlatPanel6->pan_DRV_name_disp}) n->setEnabled(!masked);
  for (QPushButton *n : {FlatPanel6->XiButton_OCancel, FlatPanel6->XiButton_SaveD, FlatPanel30->XiButton_Save,
                         FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WAll,
                         FlatPanel30->XiButton_OPass, FlatPanel30->XiButton_OTrans})
    n->setVisible(!masked);
  const bool picker = !masked && shareClassOfSelected() > 0;
  FlatPanel30->XiButton_WAllNone->setVisible(picker);
  FlatPanel30->XiButton_WSGrp->setVisible(picker);
}

void Tframe_S2A1::SetAddressHidden(bool hidden) {
  for (int layout = 0; layout < 2; ++layout)
    for (TDBEdit *m : {addressMemo_[layout][0], addressMemo_[layout][1], mapNoteMemo_[layout][1],
                       featuresMemo_[layout][1], addressMemo_[layout][2], mapNoteMemo_[layout][2],
                       featuresMemo_[layout][2]})
      m->setMasked(hidden);
}

void Tframe_S2A1::ShowMasking(const TCallData &call) {
  // A company outside the operator's list: the whole order masked. An order seen only through its
  // transfer company: its seven address memos, the names and phones still shown.
  const bool outside = call.ComIndex < 0;
  SetMaskedView(outside);
  if (!outside) SetAddressHidden(call.Foreign);
}

void Tframe_S2A1::ShowRecord() {
  for (QLineEdit *e : dataEdits()) {
    const QString col = ColumnOfEdit(e->objectName());
    if (col.isEmpty()) continue;
    const QVariant v = session_.order.value(col);
    QString text = v.isNull() ? QString() : v.toString().trimmed();
    if (IsAmountEdit(e->objectName()) && !e->hasFocus()) text = AmountText(v);
    if (e->text() != text) e->setText(text);
  }
  auto *inTranKind = optionRows.DBLookupComboBox2;
  inTranKind->setCurrentIndex(inTranKind->findData(session_.order.str(QStringLiteral("f_intran_gubun")).trimmed()));
  auto *reason = DBComboBox1;
  const QString reasonText = session_.order.str(QStringLiteral("f_reason")).trimmed();
  if (reason->currentText() != reasonText) reason->setEditText(reasonText);
  showConvenienceEdits();
}

QList<QLineEdit *> Tframe_S2A1::dataEdits() const {
  QList<QLineEdit *> edits(blockEdits_.begin(), blockEdits_.end());
  for (TDBEdit *m : blockMemos()) edits << m;
  edits << pan_amt_choice->amountEdits();
  edits << pan_amt_choice->DBEdit8 << DBEdit1 << DBMemo_A3 << DBEdit_ResvDate << DBEdit_ResvTime << DBEdit_ResvAlm
        << DBEdit_OrderMemo << DBEdit22 << DBMemo2;
  if (DBEdit6) edits << DBEdit6;
  return edits;
}

TDBEdit *Tframe_S2A1::twinOfBlockEdit(const QLineEdit *e) const {
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b)
      for (int r = 0; r < 7; ++r)
        if (blockEdit_[layout][b][r] == e) return blockEdit_[1 - layout][b][r];
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) {
      if (addressMemo_[layout][b] == e) return addressMemo_[1 - layout][b];
      if (mapNoteMemo_[layout][b] == e) return mapNoteMemo_[1 - layout][b];
      if (featuresMemo_[layout][b] == e) return featuresMemo_[1 - layout][b];
    }
  return nullptr;
}

bool Tframe_S2A1::IsAmountEdit(const QString &editName) {
  if (editName == QLatin1String("DBEdit8")) return true;
  for (const auto &a : kAmountEdits)
    if (editName == QLatin1String(a[0])) return true;
  return false;
}

QString Tframe_S2A1::AmountText(const QVariant &value) { return MoneyText(value); }

qint64 Tframe_S2A1::AmountOfText(const QString &text) {
  QString t = text;
  t.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 v = t.trimmed().toLongLong(&ok);
  return ok ? v : 0;
}

void Tframe_S2A1::bindEdits() {
  // Enter in a block's area edit looks the area up (the address-code popup).
  for (int layout = 0; layout < 2; ++layout) {
    for (int b = 0; b < 3; ++b) {
      if (TDBEdit *e = blockEdit_[layout][b][6]) connect(e, &QLineEdit::returnPressed, this, [this, b] { SearchArea(b); });
    }
  }
  for (QLineEdit *e : dataEdits()) {
    InstallFocusHighlight(e);
    const QString col = ColumnOfEdit(e->objectName());
    if (col.isEmpty()) continue;
    const bool amount = IsAmountEdit(e->objectName());
    // The edits write through to the order row as the operator types, the twin of the other
    // layout following.
    connect(e, &QLineEdit::textEdited, this, [this, e, col, amount](const QString &typed) {
      if (!session_.RowOpen) return;
      if (amount) {
        session_.order.setValue(col, AmountOfText(typed));
        return;
      }
      // No more than the column holds, counted as the database counts it.
      const QString text = FitText(typed, session_.ColumnLimits.of(col));
      if (text != typed) {
        const int cursor = qMin(e->cursorPosition(), static_cast<int>(text.size()));
        e->setText(text);
        e->setCursorPosition(cursor);
      }
      session_.order.setValue(col, text);
      if (TDBEdit *t = twinOfBlockEdit(e)) t->setText(text);
    });
    if (!amount) continue;
    // Amounts are whole won: digits only (the separators of the shown amount may stay).
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
    e->installEventFilter(this);
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      if (!session_.RowOpen) return;
      if (e->objectName() == QLatin1String("DBEdit56"))
        BasicFeeExit(RememberedBasicFee);
      else
        CalcOrderTotals(0);
    });
  }
}

bool Tframe_S2A1::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == pan_amt_choice->FlatPanel31) {
    FlatPanel31DblClick();
    return true;
  }
  QComboBox *tonnage = optionRows.FlatComboBox_CarSub1;
  if (watched == tonnage && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && !tonnage->isHidden()) {
    FlatComboBox_CarSub1Exit();
  } else if (watched == tonnagePopup_ && tonnagePopup_ && event->type() == QEvent::Hide) {
    // A choice hides the list itself after the pop-up has closed; still shown then, none was made.
    QMetaObject::invokeMethod(
        this,
        [this, tonnage] {
          if (!tonnage->isHidden() && !tonnage->hasFocus()) FlatComboBox_CarSub1Exit();
        },
        Qt::QueuedConnection);
  }
  if (event->type() == QEvent::KeyPress && IsAmountEdit(watched->objectName())) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter in a fee edit goes on to the save button of the visible bar.
      static_cast<QLineEdit *>(watched)->editingFinished();
      const bool newBar = !FlatPanel30->isHidden();
      (newBar ? FlatPanel30->XiButton_Save : FlatPanel6->XiButton_SaveD)->setFocus();
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    if (auto *e = qobject_cast<QLineEdit *>(watched)) {
      // The operator edits plain digits.
      QString t = e->text();
      t.remove(QLatin1Char(','));
      e->setText(t);
      if (e->objectName() == QLatin1String("DBEdit56"))
        RememberedBasicFee = session_.order.toInt64(QStringLiteral("f_amount"));
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tframe_S2A1::applyTextLimits() {
  const auto apply = [this](QLineEdit *e, const QString &col) {
    const TextLimit limit = session_.ColumnLimits.of(col);
    // A character takes at least one byte, so the length bounds a byte-counted column too; the
    // bytes are counted as the operator types.
    e->setMaxLength(limit.limited() ? limit.length : 32767);
  };
  for (QLineEdit *e : dataEdits()) {
    const QString col = ColumnOfEdit(e->objectName());
    if (!col.isEmpty() && !IsAmountEdit(e->objectName())) apply(e, col);
  }
  if (QLineEdit *reason = DBComboBox1->lineEdit()) apply(reason, QStringLiteral("f_reason"));
}

void Tframe_S2A1::StoreEdits() {
  const bool freight = session_.order.str(QStringLiteral("f_order_gubun")).trimmed() == QLatin1String("01");
  for (TDBEdit *e : blockEdits_) {
    if (e->objectName().endsWith(QLatin1Char('C')) != freight) continue;
    session_.order.setValue(ColumnOfEdit(e->objectName()), e->text());
  }
  const int layout = freight ? 1 : 0;
  for (int b = 0; b < 3; ++b)
    for (const TDBEdit *m : {addressMemo_[layout][b], mapNoteMemo_[layout][b], featuresMemo_[layout][b]})
      session_.order.setValue(ColumnOfEdit(m->objectName()), m->text());
}

void Tframe_S2A1::applyEnabled(const QMap<QString, bool> &states) {
  for (auto it = states.begin(); it != states.end(); ++it)
    if (QWidget *x = ruleWidget(it.key())) x->setEnabled(it.value());
}

QWidget *Tframe_S2A1::ruleWidget(const QString &name) const {
  // The rule tables name widgets of the contact panel, the customer panel and the remaining
  // amount edits too; they are not built yet and stay out of this list.
  const OrderActionBar &bar = *FlatPanel30;
  const DriverActionBar &drv = *FlatPanel6;
  const std::pair<const char *, QWidget *> widgets[] = {
      {"Panel1xx", Panel1xx},
      {"pan_ACPT1xx", pan_ACPT1xx},
      {"pan_ACPT2xx", pan_ACPT2xx},
      {"pan_ACPT3xx", pan_ACPT3xx},
      {"pan_Choice", optionRows.pan_Choice},
      {"pan_opt_ord", pan_opt_ord},
      {"pan_ext_choice", pan_ext_choice},
      {"FlatPanel_comment", FlatPanel_comment},
      {"pan_amt_choice", pan_amt_choice},
      {"pan_SMS_option", pan_SMS_option},
      {"CheckBox_Reserve", CheckBox_Reserve},
      {"CheckBox9", CheckBox9},
      {"FC_101", FC_101},
      {"Edit1", Edit1},
      {"FlatButton3", FlatButton3},
      {"FlatButton7", optionRows.FlatButton7},
      {"FlatButton36", FlatButton36},
      {"btnOrderJuso", btnOrderJuso},
      {"FlatButton37", FlatButton37},
      {"FlatButton10", FlatButton10},
      {"XiButton3", optionRows.XiButton3},
      {"XiButton1", optionRows.XiButton1},
      {"FB103", optionRows.tripButtons[0][2]},
      {"FB203", optionRows.FB203},
      {"FB206", optionRows.FB206},
      {"FB207", optionRows.FB207},
      {"FB207A", optionRows.FB207A},
      {"DBEdit_A1", blockEdit_[0][0][0]},
      {"DBEdit_A2", blockEdit_[0][0][1]},
      {"DBEdit_A3", blockEdit_[0][0][2]},
      {"DBEdit_A4", blockEdit_[0][0][3]},
      {"DBEdit_A5", blockEdit_[0][0][4]},
      {"DBEdit_A6", blockEdit_[0][0][5]},
      {"DBEdit_A7", blockEdit_[0][0][6]},
      {"DBMemo_A1", addressMemo_[0][0]},
      {"DBMemo_A2", mapNoteMemo_[0][0]},
      {"DBMemo_A4", featuresMemo_[0][0]},
      {"XiButton21", FlatPanel44->XiButton21},
      {"XiButton6", FlatPanel44->XiButton6},
      {"XiButton_Save", bar.XiButton_Save},
      {"XiButton_WJasa", bar.XiButton_WJasa},
      {"XiButton_WAll", bar.XiButton_WAll},
      {"XiButton_WAllNone", bar.XiButton_WAllNone},
      {"XiButton_WSGrp", bar.XiButton_WSGrp},
      {"XiButton_OPass", bar.XiButton_OPass},
      {"XiButton_OTrans", bar.XiButton_OTrans},
      {"XiButton_New", bar.XiButton_New},
      {"XiButton_NewD", drv.XiButton_NewD},
      {"XiButton_OCancel", drv.XiButton_OCancel},
      {"XiButton_SaveD", drv.XiButton_SaveD},
      {"FlatButton24", drv.FlatButton24},
      {"pan_DRV_name_disp", drv.pan_DRV_name_disp},
      {"DBEdit6", DBEdit6},
      {"btn_DRV", btn_DRV},
      {"DBEdit4", DBEdit4},
      {"DBEdit87", DBEdit87},
      {"FlatButton32", FlatButton32},
      {"FlatButton77", FlatButton77},
  };
  for (const auto &[n, x] : widgets)
    if (name == QLatin1String(n)) return x;
  return nullptr;
}

void Tframe_S2A1::setAlert(bool visible, const QString &text) {
  auto *a = pan_Deny_Alert;
  a->setText(text);
  a->setVisible(visible);
}

void Tframe_S2A1::CustomerChosen(const QSqlRecord &customer, int flag) {
  ApplyCustomerRow(customer, flag);
  ShowRecord();
}

void Tframe_S2A1::XiButton_CloseClick() {
  if (session_.RowOpen && session_.order.toInt(QStringLiteral("f_no")) > 0) {
    UnlockOrderOpen(funcDb(DRAVDB_Sub1), session_.order.toInt(QStringLiteral("f_no")), App().CurUser.ComNo.str(),
                    App().CurUser.ComsNo.str(), App().CurUser.f_user_ID);
    session_.LockReleased = true;
  }
  if (Host) Host->close();
}

// ---------------------------------------------------------------- LoadOrder

bool Tframe_S2A1::LoadOrder(int OrderNo, int TableKind) {
  TCallData &call = session_.CallData;

  // Whatever the order: the bars enabled, the sharing captions, and the lock of the order open so
  // far given back.
  session_.PartnerLocked = false;
  for (QWidget *n : QWidgetList{FlatPanel30->Panel1, FlatPanel6->Panel2, FlatButton36, FlatButton40, FlatButton38})
    n->setEnabled(true);
  if (shareClassOfSelected() > 0) {
    FlatPanel30->XiButton_WAll->setText(QStringLiteral("미렐공유"));
    FlatPanel30->XiButton_WAllNone->setText(QStringLiteral("픽커공유"));
  } else {
    pan_amt_choice->FlatPanel23->hide();
  }
  ShowMasking(call);
  session_.TableKind = TableKind;
  if (session_.RowOpen && session_.order.toInt(QStringLiteral("f_no")) > 0) {
    UnlockOrderOpen(funcDb(DRAVDB_Sub1), session_.order.toInt(QStringLiteral("f_no")), App().CurUser.ComNo.str(),
                    App().CurUser.ComsNo.str(), App().CurUser.f_user_ID);
    session_.LockReleased = true;
  }
  session_.RowOpen = false;

  DbQuery probe(DRAVDB_Sub1, QStringLiteral("Tframe_S2A1.LoadOrder"));
  const QString table = ProcessTableName(TableKind, true, probe.dialect());
  bool result;
  if (OrderNo >= 1) {
    result = openExistingOrder(OrderNo, table, TableKind);
    if (!result) return false;
  } else {
    startNewOrder(table);
    result = session_.RowOpen;
  }
  finishLoad(OrderNo);
  return result;
}

void Tframe_S2A1::startNewOrder(const QString &table) {
  TCallData &call = session_.CallData;
  session_.NewOrderPending = true;
  const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0];
  const bool hasCom = call.ComIndex >= 0 && call.ComIndex < App().ComInfoList.size();
  const TCom_Info com = hasCom ? App().ComInfoList[call.ComIndex] : TCom_Info();
  const TCom_Init_Val init =
      call.ComIndex >= 0 && call.ComIndex < App().ComInitVals.size() ? App().ComInitVals[call.ComIndex] : TCom_Init_Val();

  // "신규전환" turns into "해외발송" for a company that sends documents abroad.
  auto *btnNew = FlatPanel30->XiButton_New;
  const bool overseas = own.MunseoSubal || own.f_MunseoSubal_cd.trimmed() == QLatin1String("50");
  btnNew->setText(overseas ? QStringLiteral("해외발송") : QStringLiteral("신규전환"));
  btnNew->setProperty("tag", overseas ? 1 : 0);
  btnNew->setVisible(overseas);
  // Caption and the accepter shown.
  if (Host) Host->setWindowTitle(QStringLiteral("[신규접수]"));
  FlatPanel44->pan_ACPTR->setText(App().CurUser.f_user_nm);

  // The empty row of the order table gives the columns; the new order starts from the call, or as
  // a copy of the order the window was given.
  DbQuery q(DRAVDB_Sub1, QStringLiteral("Tframe_S2A1.LoadOrder"));
  if (q.exec(QStringLiteral("SELECT * FROM") + table + QStringLiteral("WHERE f_no = -1"))) {
    session_.ColumnLimits = ColumnTextLimits::fromRecord(q.record(), q.dialect());
    NewOrderContext ctx;
    ctx.call = call;
    ctx.com = com;
    ctx.own = own;
    ctx.init = init;
    ctx.defaultCarCode = Shell().IniOpts.DefaultCarCode;
    ctx.newOrderKind = Shell().IniOpts.NewORderGubun;
    ctx.now = Clock::now();
    session_.NewOrder = true;
    OrderRecord r;
    if (call.CopyMode && session_.copySource) {
      r = CopiedOrderRecord(q.fieldNames(), *session_.copySource, ctx);
      if (call.CopyFlag) CheckBox9->setChecked(true);
      if (r.toInt(QStringLiteral("f_cust_no")) > 0) loadCustomerRates(r.toInt(QStringLiteral("f_cust_no")));
    } else {
      r = NewOrderRecord(q.fieldNames(), ctx);
      showDefaultCar(r.str(QStringLiteral("f_car")));
      session_.clearTexts();
    }
    RefreshOrderMethod(r);
    ApplyCompanyLimits(r, init);
    auto *real = pan_amt_choice->btnRealCost;
    real->setText(QStringLiteral("탁송료"));
    real->setProperty("tag", 1);
    auto *notc = pan_amt_choice->btnNotCost;
    notc->setEnabled(true);
    notc->setText(QStringLiteral("상하차"));
    notc->setProperty("tag", 1);
    pan_amt_choice->DBEdit88->setEnabled(true);
    r.setModified(false);
    session_.order = r;
    session_.RowOpen = true;
  }

  // A new order has no barcode or consignment; the date pickers show today and the save buttons
  // follow the company's sharing permissions.
  FlatPanel44->pnlBarcode->hide();
  FlatPanel44->DateTimePicker1->setDate(Clock::today());
  auto *d2 = FlatPanel44->DateTimePicker2;
  d2->setTime(Clock::time());
  d2->hide();
  session_.ConsignSnapshot.reset();
  const bool shareClass = shareClassOfSelected() > 0;
  FlatPanel30->XiButton_Save->setEnabled(true);
  FlatPanel30->XiButton_WJasa->setEnabled(com.JasaYN);
  FlatPanel30->XiButton_WAll->setEnabled(init.SharePermitYN);
  FlatPanel30->XiButton_WAllNone->setEnabled(init.SharePermitYN && shareClass);
  auto *wsgrp = FlatPanel30->XiButton_WSGrp;
  wsgrp->setEnabled(!wsgrp->isHidden() && shareClass);
  FlatPanel30->XiButton_OPass->setEnabled(true);
  FlatPanel30->XiButton_OTrans->setEnabled(true);
  auto *l5 = Label5;
  l5->setText(QStringLiteral("Check Off"));
  l5->setStyleSheet(QStringLiteral("background: rgb(255, 98, 21)"));
  if (Host) Host->ShowInsungState(false);
}

// The vehicle buttons and lists of a fresh order's default vehicle.
void Tframe_S2A1::showDefaultCar(const QString &car) {
  auto *fb201 = optionRows.FB201;
  auto *fb203 = optionRows.FB203;
  if (car == QLatin1String("00")) {
    fb201->setProperty("tag", 0);
    fb201->setText(QStringLiteral("오토바이"));
  } else if (car == QLatin1String("01")) {
    fb201->setProperty("tag", 1);
    fb201->setText(QStringLiteral("짐받이"));
  } else if (car == QLatin1String("02")) {
    auto *cc = optionRows.FlatComboBox_car;
    cc->setCurrentIndex(0);
    cc->show();
    optionRows.FlatComboBox_CarSub2->hide();
    optionRows.FlatComboBox_Dflt->hide();
  } else if (car == QLatin1String("03")) {
    fb203->setProperty("tag", 3);
    fb203->setText(QStringLiteral("지하철퀵"));
  } else if (car == QLatin1String("04")) {
    fb203->setText(QStringLiteral("지하철택배"));
    fb203->setProperty("tag", 4);
  } else if (car == QLatin1String("06")) {
    for (QComboBox *n : {optionRows.FlatComboBox_CarSub1, optionRows.FlatComboBox_CarSub1C,
                         optionRows.FlatComboBox_CarSub2, optionRows.FlatComboBox_CarSub2C})
      n->setCurrentIndex(0);
    optionRows.FB206->hide();
    optionRows.FlatComboBox_CarSub2->show();
    optionRows.FlatComboBox_Dflt->hide();
    optionRows.FlatComboBox_car->hide();
    optionRows.FlatComboBox_CarSub1->show();
  } else if (car == QLatin1String("07")) {
    optionRows.DBLookupComboBox2->show();
  }
}

bool Tframe_S2A1::openExistingOrder(int OrderNo, const QString &table, int TableKind) {
  TCallData &call = session_.CallData;
  // The driver's phone, caption, the archive (read only) and the "신규전환" button.
  auto *drvPanel = FlatPanel6->pan_DRV_name_disp;
  FlatPanel6->lbDrv_Tel->hide();
  FlatPanel6->btnCall_DrvTel->hide();
  Host->setWindowTitle(QStringLiteral("[오더정보]"));
  const bool archive = TableKind == 2;
  FlatPanel30->Panel1->setEnabled(!archive);
  FlatPanel6->Panel2->setEnabled(!archive);
  if (archive)
    for (QPushButton *n : {FlatButton36, FlatButton40, FlatButton38}) n->setEnabled(false);
  const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0];
  auto *btnNew = FlatPanel30->XiButton_New;
  const bool overseas = own.MunseoSubal || own.f_MunseoSubal_cd.trimmed() == QLatin1String("50");
  btnNew->setText(overseas ? QStringLiteral("해외발송") : QStringLiteral("신규전환"));
  btnNew->setProperty("tag", overseas ? 1 : 0);
  btnNew->setVisible(overseas);
  for (QWidget *x : QWidgetList{pan_ACPT1xx, pan_ACPT2xx, pan_ACPT3xx, optionRows.pan_Choice, pan_opt_ord,
                                pan_ext_choice, FlatPanel_comment, pan_amt_choice, CheckBox9, pan_SMS_option,
                                FlatPanel44->XiButton21, FlatPanel44->XiButton6, CheckBox_Reserve})
    x->setEnabled(true);
  ShowMasking(call);
  // The row, its lock and what the session keeps of the order as opened.
  OpenOrderInput open;
  open.orderNo = OrderNo;
  open.table = table;
  open.user = App().CurUser;
  open.keepOpenStartAddressCompanies = EntryEnv().keepOpenStartAddressCompanies;
  if (!OpenOrderForEdit(session_, DRAVDB_Sub1, funcDb(DRAVDB_Sub1), open)) return false;
  OrderRecord &r = session_.order;
  const QString drvTel = r.str(QStringLiteral("f_drv_telnum")).trimmed();
  if (drvTel.size() > 10) {
    auto *l = FlatPanel6->lbDrv_Tel;
    l->setText(QStringLiteral("외부기사 : ") + r.str(QStringLiteral("f_drv_telnum")));
    l->show();
    FlatPanel6->btnCall_DrvTel->show();
  }
  drvPanel->setEnabled(true);
  const QString status = r.str(QStringLiteral("f_status")).trimmed();
  // The intake date (fixed for an existing order) and the barcode.
  auto *d1 = FlatPanel44->DateTimePicker1;
  d1->setDate(QDate::fromString(r.str(QStringLiteral("f_in_date")).trimmed(), QStringLiteral("yyyy-MM-dd")));
  d1->setEnabled(false);
  FlatPanel44->DateTimePicker2->hide();
  FlatPanel44->CheckBox1->setEnabled(false);
  FlatPanel44->pnlBarcode->show();
  FlatPanel44->edtTheDay->setText(d1->date().toString(QStringLiteral("yyyy-MM-dd")));
  // Reservation edits only for a reserved order.
  const bool reserved = yn01(r, "f_reserve");
  for (QWidget *n : QWidgetList{DBEdit_ResvDate, PlannerDatePicker5, DBEdit_ResvTime, DBEdit_ResvAlm})
    n->setEnabled(reserved);
  CheckBox_Reserve->setChecked(reserved);
  // Accepter and the customer's rates.
  FlatPanel44->pan_ACPTR->setText(r.str(QStringLiteral("f_accepter")).trimmed());
  loadCustomerRates(r.toInt(QStringLiteral("f_cust_no")));
  // Message ticks of finish, dispatch and pickup.
  chk_FiNiSH->setChecked(yn01(r, "F_SMS"));
  chk_BAECHA->setChecked(yn01(r, "F_SMS_B"));
  chk_PICK->setChecked(yn01(r, "F_SMS_P"));
  // Surcharge kind, box count, card terminal and the driver shown.
  FC_101->setCurrentIndex(SurchargeKindIndex(r));
  const int boxes = r.toInt(QStringLiteral("f_box_count"));
  if (boxes >= 0) optionRows.FC_103->setCurrentIndex(boxes);
  CheckBox_CardDrv->setChecked(yn01(r, "f_card_drv_only"));
  Edit1
      ->setText(r.str(QStringLiteral("f_per_ID")).isEmpty() ? QString() : r.str(QStringLiteral("f_drv_nm")).trimmed());
  // Kinds of the actual expenses and the extra fares.
  auto *real = pan_amt_choice->btnRealCost;
  const int realKind = r.toInt(QStringLiteral("f_actual_expenses_type"));
  const QString realNames[3] = {QStringLiteral("탁송료"), QStringLiteral("주차료"), QStringLiteral("물품료")};
  real->setText(realKind >= 1 && realKind <= 3 ? realNames[realKind - 1] : realNames[0]);
  real->setProperty("tag", realKind >= 1 && realKind <= 3 ? realKind : 1);
  auto *notc = pan_amt_choice->btnNotCost;
  const int notKind = r.toInt(QStringLiteral("f_extra_fares_type"));
  const QString notNames[4] = {QStringLiteral("상하차"), QStringLiteral("대기료"), QStringLiteral("과적"),
                               QStringLiteral("기타")};
  notc->setText(notKind >= 1 && notKind <= 4 ? notNames[notKind - 1] : notNames[0]);
  notc->setProperty("tag", notKind >= 1 && notKind <= 4 ? notKind : 1);
  LocateOrderPoints(r, &FindAddressPoint);
  // Buttons by how the operator relates to the order.
  const int idx = call.ComIndex;
  const TCom_Info com = idx >= 0 && idx < App().ComInfoList.size() ? App().ComInfoList[idx] : TCom_Info();
  const TCom_Init_Val init = idx >= 0 && idx < App().ComInitVals.size() ? App().ComInitVals[idx] : TCom_Init_Val();
  OrderButtonInput in;
  in.viewKind = call.ViewKind;
  in.passKind = call.PassKind;
  in.driverAttached = call.IsDriverCall;
  in.editable = session_.Editable;
  in.sharePermitted = init.SharePermitYN;
  in.shareClass = shareClassOfSelected() > 0;
  in.jasaPermitted = com.JasaYN;
  in.foreign = call.Foreign;
  in.wsGrpVisible = !FlatPanel30->XiButton_WSGrp->isHidden();
  in.kmcAuto = r.toInt(QStringLiteral("f_kmc_auto"));
  in.status = status;
  in.icomNm = r.str(QStringLiteral("f_icom_nm"));
  in.icomNo = r.str(QStringLiteral("f_icom_no")).trimmed();
  in.icomsNo = r.str(QStringLiteral("f_icoms_no")).trimmed();
  in.kcomNm = r.str(QStringLiteral("f_kcom_nm"));
  in.kcomNo = r.str(QStringLiteral("f_kcom_no")).trimmed();
  in.kcomsNo = r.str(QStringLiteral("f_kcoms_no")).trimmed();
  if ((call.ViewKind == 1 || call.ViewKind == 4) && call.PassKind == 1)
    GetCompanyTel(funcDb(DRAVDB_Sub1), in.kcomNo, in.kcomsNo, in.receivingTel);
  if ((call.ViewKind == 1 || call.ViewKind == 4) && call.PassKind == 2)
    GetCompanyTel(funcDb(DRAVDB_Sub1), in.icomNo, in.icomsNo, in.takingTel);
  const OrderButtonStates st = OrderButtonTable(in);
  applyEnabled(st.enabled);
  if (st.alertSet) setAlert(st.alertVisible, st.alertText);
  // The credit-limit check mark.
  auto *l5 = Label5;
  const bool checkOn = yn01(r, "f_amt_limit_check");
  l5->setText(checkOn ? QStringLiteral("Check On") : QStringLiteral("Check Off"));
  l5->setStyleSheet(checkOn ? QStringLiteral("background: rgb(255, 255, 128)")
                            : QStringLiteral("background: rgb(255, 98, 21)"));
  BuildCarTagText();
  session_.OpenVAccountNo = r.str(QStringLiteral("f_vBankNo"));
  Host->ShowInsungState(true);
  cb_e_cust_Sms->setChecked(yn01(r, "f_e_cust_sms"));
  return true;
}

void Tframe_S2A1::finishLoad(int OrderNo) {
  if (!session_.RowOpen) return;
  TCallData &call = session_.CallData;
  OrderRecord &r = session_.order;
  applyTextLimits();
  FillAccepter(r, App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0], App().CurUser);
  // Taking the driver off is not for a finished order; a cancelled one says so.
  const QString status = r.str(QStringLiteral("f_status")).trimmed();
  FlatPanel6->FlatButton24->setEnabled(status != QLatin1String("03"));
  if (status == QLatin1String("04")) setAlert(true, QStringLiteral("취소된 상태의 오더입니다."));
  // The snapshot of an opened order for the history and the changed-elsewhere check.
  if (OrderNo > 0) {
    session_.openedOrder = OpenedSnapshot(r);
  }
  session_.postedRow = r;
  // Caption: company and caller.
  Host->setWindowTitle(Host->windowTitle() + QLatin1Char(' ') + r.str(QStringLiteral("f_icom_nm")).trimmed() +
                       QStringLiteral(" / ") + r.str(QStringLiteral("f_custom_callno")));
  // The total is marked while a weighted fee applies.
  pan_amt_choice->DBEdit8
      ->setStyleSheet(r.toInt64(QStringLiteral("f_cust_add_amt")) != 0 ? QStringLiteral("background: rgb(255, 202, 255)")
                                                                         : QStringLiteral("background: white"));
  // The bottom bar of a driver's call or of an operator's.
  auto *newD = FlatPanel6->XiButton_NewD;
  const bool driver = call.IsDriverCall;
  if (driver) {
    const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0];
    const bool overseas = own.MunseoSubal || own.f_MunseoSubal_cd.trimmed() == QLatin1String("50");
    newD->setText(overseas ? QStringLiteral("해외발송") : QStringLiteral("신규전환"));
    newD->setProperty("tag", overseas ? 1 : 0);
    FlatPanel6->show();
    FlatPanel30->hide();
    const bool kmc = r.toInt(QStringLiteral("f_kmc_auto")) == 1;
    if (call.OrderNo < 1) {
      for (QWidget *n : QWidgetList{FlatPanel6->pan_DRV_name_disp, FlatPanel6->FlatButton24,
                                    FlatPanel6->XiButton_OCancel, FlatPanel6->XiButton_SaveD})
        n->setEnabled(false);
      newD->setEnabled(newD->property("tag").toInt() == 1);
    } else {
      for (QWidget *n : QWidgetList{FlatPanel6->pan_DRV_name_disp, FlatPanel6->FlatButton24, FlatPanel6->XiButton_NewD,
                                    FlatPanel6->XiButton_OCancel, FlatPanel6->XiButton_SaveD})
        n->setEnabled(!kmc || n == FlatPanel6->pan_DRV_name_disp);
    }
  } else {
    call.DrvNo = 0;
    FlatPanel30->show();
    FlatPanel6->hide();
  }
  Host->SetFreightMode(r.str(QStringLiteral("f_order_gubun")).trimmed() == QLatin1String("01"));
  // An order without total is priced now.
  if (r.toInt64(QStringLiteral("f_tot_amt")) == 0) {
    CalcOrderFee();
    RunOrderTotals(0);
  }
  // An order whose tracking memo lists several numbers keeps its tracking number.
  DBEdit22->setReadOnly(r.str(QStringLiteral("f_track_memo")).contains(QLatin1Char(',')));
  // Card payment only where the company's card service is available.
  const bool card = Host->IsCardAvailable();
  XiButton8->setEnabled(card);
  CheckBox_CardDrv->setEnabled(card);
  // An order the partner platform holds is locked but for its options.
  if (OrderNo > 0) {
    QString phone;
    const int state = FrameHooks().getKmcOrderPicker
                          ? FrameHooks().getKmcOrderPicker(r.toInt(QStringLiteral("f_no")), session_.KmOrderId, phone)
                          : 9;
    if (state != 9) {
      setAlert(true, state == 4 ? QStringLiteral("완료된 오더입니다.") : QStringLiteral("진행 중인 오더입니다."));
      if (phone.trimmed().size() > 10) {
        auto *l = FlatPanel6->lbDrv_Tel;
        l->setText(QStringLiteral("픽커기사 : ") + phone);
        l->show();
        FlatPanel6->btnCall_DrvTel->show();
      }
      session_.PartnerLocked = true;
      for (const QString &n : PartnerLockList(1))
        if (QWidget *x = ruleWidget(n)) x->setEnabled(false);
      FlatPanel30->XiButton_Save->setText(QStringLiteral("수정"));
      FlatPanel6->XiButton_SaveD->setText(QStringLiteral("수정"));
      optionRows.pan_Choice->setEnabled(true);
    }
    if (r.toInt(QStringLiteral("f_kmc_auto")) == 1) {
      session_.PartnerLocked = true;
      setAlert(true, QStringLiteral("진행 중인 오더입니다."));
      for (const QString &n : PartnerLockList(2))
        if (QWidget *x = ruleWidget(n)) x->setEnabled(false);
      optionRows.pan_Choice->setEnabled(true);
    }
  }
  ShowRecord();
}

}  // namespace drav
