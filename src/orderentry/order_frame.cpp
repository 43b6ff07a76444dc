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
#include "orderentry/phone_list_controller.h"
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

DbConnection &funcDb(DbConnection &fallback) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : fallback; }

}  // namespace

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
  emit closeRequested();
}

}  // namespace drav
