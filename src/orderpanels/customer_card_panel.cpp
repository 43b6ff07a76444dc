#include "orderpanels/customer_card_panel.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "orderpanels/logic/customer_card.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using ui::button;
using ui::named;

void fillCodes(QComboBox *box, int category) {
  box->clear();
  if (category < App().CodeArrays.size())
    for (const TCodeEntry &e : App().CodeArrays[category]) box->addItem(e.Name.str(), e.Code.str());
}

void selectCode(QComboBox *box, const QString &code) {
  const int i = box->findData(code.trimmed());
  box->setCurrentIndex(i);
}

}  // namespace

CustomerCardPanel::CustomerCardPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CustomerCard"));
  build();
}

void CustomerCardPanel::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(2);

  // The button bar.
  auto *bar = named(new QWidget(this), "FlatPanel40");
  auto *hb = new QHBoxLayout(bar);
  hb->setContentsMargins(2, 2, 2, 2);
  FlatPanel46 = named(new QLabel(QStringLiteral("cnt 0"), bar), "FlatPanel46");
  CheckBox1 = named(new QCheckBox(QStringLiteral("복제"), bar), "CheckBox1");
  FlatButton1 = button("FlatButton1", QStringLiteral("☎+"), bar);
  FlatButton1->setToolTip(QStringLiteral("추가전화번호"));
  btn_APPEND = button("btn_APPEND", QStringLiteral("신규"), bar);
  btn_EDIT = button("btn_EDIT", QStringLiteral("수정"), bar);
  btn_CANCEL = button("btn_CANCEL", QStringLiteral("취소"), bar);
  btn_SAVE = button("btn_SAVE", QStringLiteral("저장"), bar);
  btn_SAVEn = button("btn_SAVEn", QStringLiteral("저장후접수"), bar);
  int tag = 0;
  for (QPushButton *b : {btn_APPEND, btn_EDIT, btn_CANCEL, btn_SAVE, btn_SAVEn}) b->setProperty("tag", tag++);
  for (QWidget *w : QWidgetList{FlatPanel46, CheckBox1, FlatButton1, btn_APPEND, btn_EDIT, btn_CANCEL, btn_SAVE, btn_SAVEn})
    hb->addWidget(w);
  outer->addWidget(bar);

  // The fields.
  FlatPanel58 = named(new QWidget(this), "FlatPanel58");
  auto *g = new QGridLayout(FlatPanel58);
  g->setContentsMargins(2, 2, 2, 2);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  auto edit = [&](const char *name) { return named(new QLineEdit(FlatPanel58), name); };
  auto memo = [&](const char *name) {
    auto *m = named(new QPlainTextEdit(FlatPanel58), name);
    m->setFixedHeight(40);
    m->setTabChangesFocus(true);
    return m;
  };
  auto label = [&](const QString &text, int row, int col) { g->addWidget(new QLabel(text, FlatPanel58), row, col); };
  DBEdit23 = edit("DBEdit23");
  DBEdit23->setReadOnly(true);
  DBEdit23->setEnabled(false);
  DBEdit37 = edit("DBEdit37");
  DBEdit38 = edit("DBEdit38");
  DBEdit38->setEchoMode(QLineEdit::Password);
  DBEdit24 = edit("DBEdit24");
  DBEdit26 = edit("DBEdit26");
  DBEdit25 = edit("DBEdit25");
  FlatButton60 = button("FlatButton60", QStringLiteral("+"), FlatPanel58);
  FlatButton60->setToolTip(QStringLiteral("추가전화번호"));
  DBEdit27 = edit("DBEdit27");
  DBEdit31 = edit("DBEdit31");
  DBMemo5 = memo("DBMemo5");
  FlatButton46 = button("FlatButton46", QStringLiteral("지도"), FlatPanel58);
  DBMemo6 = memo("DBMemo6");
  DBMemo1 = memo("DBMemo1");
  DBMemo7 = memo("DBMemo7");
  DBMemo8 = memo("DBMemo8");
  DBEdit52 = edit("DBEdit52");
  DBEdit52->setReadOnly(true);
  FlatSpeedButton3 = button("FlatSpeedButton3", QStringLiteral("..."), FlatPanel58);
  DBEdit29 = edit("DBEdit29");
  DBEdit42 = edit("DBEdit42");
  DBEdit30 = edit("DBEdit30");
  DBEdit43 = edit("DBEdit43");
  DBEdit44 = edit("DBEdit44");
  DBLookupComboBox2 = named(new QComboBox(FlatPanel58), "DBLookupComboBox2");
  DBLookupComboBox5 = named(new QComboBox(FlatPanel58), "DBLookupComboBox5");
  DBLookupComboBox4 = named(new QComboBox(FlatPanel58), "DBLookupComboBox4");
  DBLookupComboBox4->setEnabled(false);
  Edit3 = edit("Edit3");
  Edit4 = edit("Edit4");
  DBEdit33 = edit("DBEdit33");
  DBEdit34 = edit("DBEdit34");
  DBEdit35 = edit("DBEdit35");
  DBEdit41 = edit("DBEdit41");
  DBEdit36 = edit("DBEdit36");
  auto unit = [&](const char *name) {
    auto *c = named(new QComboBox(FlatPanel58), name);
    c->addItems({QStringLiteral("%"), QStringLiteral("원")});
    return c;
  };
  ComboBox6 = unit("ComboBox6");
  ComboBox7 = unit("ComboBox7");
  ComboBox8 = unit("ComboBox8");
  ComboBox9 = unit("ComboBox9");
  DBEdit28 = edit("DBEdit28");
  DBEdit22 = edit("DBEdit22");
  DBEdit16 = edit("DBEdit16");
  DBEdit18 = edit("DBEdit18");
  CheckBox10 = named(new QCheckBox(QStringLiteral("배차"), FlatPanel58), "CheckBox10");
  cbSmsPickup = named(new QCheckBox(QStringLiteral("픽업"), FlatPanel58), "cbSmsPickup");
  CheckBox11 = named(new QCheckBox(QStringLiteral("완료"), FlatPanel58), "CheckBox11");
  ch_e_cust_sms = named(new QCheckBox(QStringLiteral("도착지"), FlatPanel58), "ch_e_cust_sms");

  int r = 0;
  label(QStringLiteral("고객번호"), r, 0), g->addWidget(DBEdit23, r, 1), label(QStringLiteral("ID"), r, 2),
      g->addWidget(DBEdit37, r, 3), label(QStringLiteral("PW"), r, 4), g->addWidget(DBEdit38, r, 5);
  ++r;
  label(QStringLiteral("회사명*"), r, 0), g->addWidget(DBEdit24, r, 1, 1, 3), label(QStringLiteral("사용자"), r, 4),
      g->addWidget(DBEdit26, r, 5);
  ++r;
  label(QStringLiteral("전화번호"), r, 0), g->addWidget(DBEdit25, r, 1), g->addWidget(FlatButton60, r, 2),
      label(QStringLiteral("휴대전화"), r, 3), g->addWidget(DBEdit27, r, 4, 1, 2);
  ++r;
  label(QStringLiteral("기준동*"), r, 0), g->addWidget(DBEdit31, r, 1), label(QStringLiteral("그룹코드"), r, 2),
      g->addWidget(DBEdit52, r, 3), g->addWidget(FlatSpeedButton3, r, 4);
  ++r;
  label(QStringLiteral("주소"), r, 0), g->addWidget(DBMemo5, r, 1, 1, 4), g->addWidget(FlatButton46, r, 5);
  ++r;
  label(QStringLiteral("고객약도"), r, 0), g->addWidget(DBMemo6, r, 1, 1, 5);
  ++r;
  label(QStringLiteral("전달내용"), r, 0), g->addWidget(DBMemo1, r, 1, 1, 5);
  ++r;
  label(QStringLiteral("업체특징"), r, 0), g->addWidget(DBMemo7, r, 1, 1, 2), label(QStringLiteral("메모"), r, 3),
      g->addWidget(DBMemo8, r, 4, 1, 2);
  ++r;
  label(QStringLiteral("부서명"), r, 0), g->addWidget(DBEdit29, r, 1), label(QStringLiteral("E-Mail"), r, 2),
      g->addWidget(DBEdit42, r, 3), label(QStringLiteral("내선번호"), r, 4), g->addWidget(DBEdit30, r, 5);
  ++r;
  label(QStringLiteral("FAX"), r, 0), g->addWidget(DBEdit43, r, 1), label(QStringLiteral("픽업위치"), r, 2),
      g->addWidget(DBEdit44, r, 3), label(QStringLiteral("등록일"), r, 4), g->addWidget(DBEdit28, r, 5);
  ++r;
  label(QStringLiteral("결제구분"), r, 0), g->addWidget(DBLookupComboBox2, r, 1), label(QStringLiteral("거래장부"), r, 2),
      g->addWidget(DBLookupComboBox5, r, 3), label(QStringLiteral("주문방법"), r, 4), g->addWidget(DBLookupComboBox4, r, 5);
  ++r;
  label(QStringLiteral("D/C요금"), r, 0), g->addWidget(DBEdit33, r, 1), g->addWidget(ComboBox6, r, 2),
      label(QStringLiteral("할인기준"), r, 3), g->addWidget(DBEdit34, r, 4), label(QStringLiteral("원 부터"), r, 5);
  ++r;
  label(QStringLiteral("할인적용"), r, 0), g->addWidget(DBEdit35, r, 1), g->addWidget(ComboBox7, r, 2),
      label(QStringLiteral("차량요금"), r, 3), g->addWidget(DBEdit41, r, 4), g->addWidget(ComboBox8, r, 5);
  ++r;
  label(QStringLiteral("왕복요금"), r, 0), g->addWidget(DBEdit36, r, 1), g->addWidget(ComboBox9, r, 2),
      label(QStringLiteral("고객할증"), r, 3), g->addWidget(DBEdit22, r, 4);
  ++r;
  label(QStringLiteral("기사할인"), r, 0), g->addWidget(DBEdit16, r, 1), label(QStringLiteral("기사할증"), r, 3),
      g->addWidget(DBEdit18, r, 4);
  ++r;
  label(QStringLiteral("쿠폰횟수"), r, 0), g->addWidget(Edit3, r, 1), label(QStringLiteral("사용금액"), r, 2),
      g->addWidget(Edit4, r, 3);
  ++r;
  auto *sms = new QHBoxLayout;
  for (QWidget *w : QWidgetList{CheckBox10, cbSmsPickup, CheckBox11, ch_e_cust_sms}) sms->addWidget(w);
  g->addLayout(sms, r, 0, 1, 6);
  outer->addWidget(FlatPanel58, 1);

  // The group master's offer, over the card.
  FlatPanel285 = named(new QWidget(this), "FlatPanel285");
  FlatPanel285->setAutoFillBackground(true);
  auto *ov = new QVBoxLayout(FlatPanel285);
  ov->addWidget(new QLabel(QStringLiteral(" 부서명/주소/업체특징/약도 등의 일부데이타를 그룹 관리자의 정보와"), FlatPanel285));
  ov->addWidget(new QLabel(QStringLiteral(" 동일하게 변경하시겠습니까?"), FlatPanel285));
  ov->addWidget(new QLabel(QStringLiteral("[아니요]를 선택하시면 현재의 정보가 그대로 유지됩니다."), FlatPanel285));
  const std::pair<QLabel **, QLabel **> rows[3] = {
      {&FlatPanel11, &FlatPanel10}, {&FlatPanel12, &FlatPanel13}, {&FlatPanel14, &FlatPanel15}};
  const char *names[3][2] = {{"FlatPanel11", "FlatPanel10"}, {"FlatPanel12", "FlatPanel13"}, {"FlatPanel14", "FlatPanel15"}};
  for (int i = 0; i < 3; ++i) {
    auto *h = new QHBoxLayout;
    *rows[i].first = named(new QLabel(FlatPanel285), names[i][0]);
    *rows[i].second = named(new QLabel(FlatPanel285), names[i][1]);
    h->addWidget(*rows[i].first);
    h->addWidget(*rows[i].second, 1);
    ov->addLayout(h);
  }
  Label7 = named(new QLabel(FlatPanel285), "Label7");
  ov->addWidget(Label7);
  auto *yn = new QHBoxLayout;
  XiButton3 = button("XiButton3", QStringLiteral("예"), FlatPanel285);
  XiButton4 = button("XiButton4", QStringLiteral("아니요"), FlatPanel285);
  yn->addWidget(XiButton3);
  yn->addWidget(XiButton4);
  ov->addLayout(yn);
  FlatPanel285->hide();

  // The extra phone numbers.
  pan_add_tel_no = named(new QWidget(this), "pan_add_tel_no");
  pan_add_tel_no->setAutoFillBackground(true);
  auto *tv = new QVBoxLayout(pan_add_tel_no);
  auto *th = new QHBoxLayout;
  th->addWidget(new QLabel(QStringLiteral("추가 전화번호"), pan_add_tel_no), 1);
  FlatSpeedButton8 = button("FlatSpeedButton8", QStringLiteral("X"), pan_add_tel_no);
  th->addWidget(FlatSpeedButton8);
  tv->addLayout(th);
  DBAdvGrid16 = named(new QListWidget(pan_add_tel_no), "DBAdvGrid16");
  tv->addWidget(DBAdvGrid16);
  auto *tb = new QHBoxLayout;
  FlatButton56 = button("FlatButton56", QStringLiteral("추가"), pan_add_tel_no);
  FlatButton57 = button("FlatButton57", QStringLiteral("삭제"), pan_add_tel_no);
  tb->addWidget(FlatButton56);
  tb->addWidget(FlatButton57);
  tv->addLayout(tb);
  pan_tel_add = named(new QWidget(pan_add_tel_no), "pan_tel_add");
  auto *ta = new QHBoxLayout(pan_tel_add);
  ta->addWidget(new QLabel(QStringLiteral("새 전화번호"), pan_tel_add));
  FlatEdit16a = named(new QLineEdit(pan_tel_add), "FlatEdit16a");
  FlatButton59 = button("FlatButton59", QStringLiteral("확인(OK)"), pan_tel_add);
  FlatButton58 = button("FlatButton58", QStringLiteral("취소"), pan_tel_add);
  for (QWidget *w : QWidgetList{FlatEdit16a, FlatButton59, FlatButton58}) ta->addWidget(w);
  tv->addWidget(pan_tel_add);
  pan_tel_add->hide();
  pan_add_tel_no->setFixedSize(300, 220);
  pan_add_tel_no->hide();

  fillCodes(DBLookupComboBox2, 25);
  fillCodes(DBLookupComboBox5, 8);
  fillCodes(DBLookupComboBox4, 24);
  setEditing(false);
  browseButtons(false);
}

namespace {

struct EditColumn {
  QLineEdit *CustomerCardPanel::*edit;
  const char *column;
};
const EditColumn kEdits[] = {
    {&CustomerCardPanel::DBEdit23, "f_cust_no"},        {&CustomerCardPanel::DBEdit37, "f_cust_ID"},
    {&CustomerCardPanel::DBEdit38, "f_cust_PW"},        {&CustomerCardPanel::DBEdit24, "f_cust_nm"},
    {&CustomerCardPanel::DBEdit26, "f_cust_name"},      {&CustomerCardPanel::DBEdit25, "f_cust_tel"},
    {&CustomerCardPanel::DBEdit27, "f_cust_hp"},        {&CustomerCardPanel::DBEdit31, "f_s_point"},
    {&CustomerCardPanel::DBEdit52, "f_group_code"},     {&CustomerCardPanel::DBEdit29, "f_cust_part"},
    {&CustomerCardPanel::DBEdit42, "f_cust_mail"},      {&CustomerCardPanel::DBEdit30, "f_cust_xtel"},
    {&CustomerCardPanel::DBEdit43, "f_cust_fax"},       {&CustomerCardPanel::DBEdit44, "f_pic_pos"},
    {&CustomerCardPanel::DBEdit28, "f_in_date"},        {&CustomerCardPanel::DBEdit33, "F_dc_rate"},
    {&CustomerCardPanel::DBEdit34, "F_dc_min_amt"},     {&CustomerCardPanel::DBEdit35, "F_dc_amt"},
    {&CustomerCardPanel::DBEdit41, "F_car_rate"},       {&CustomerCardPanel::DBEdit36, "F_IIway_rate"},
    {&CustomerCardPanel::DBEdit22, "f_const_add_rate"}, {&CustomerCardPanel::DBEdit16, "f_const_DC"},
    {&CustomerCardPanel::DBEdit18, "f_DRV_add_rate"},
};
// Edits of number columns: their text is stored as a number (blank as 0).
bool isNumberColumn(const char *column) {
  return QByteArray(column).startsWith("F_") || qstrcmp(column, "f_const_add_rate") == 0 ||
         qstrcmp(column, "f_const_DC") == 0 || qstrcmp(column, "f_DRV_add_rate") == 0;
}
struct MemoColumn {
  QPlainTextEdit *CustomerCardPanel::*memo;
  const char *column;
};
const MemoColumn kMemos[] = {{&CustomerCardPanel::DBMemo5, "f_address"},
                             {&CustomerCardPanel::DBMemo6, "f_addr_ext"},
                             {&CustomerCardPanel::DBMemo1, "f_order_etc"},
                             {&CustomerCardPanel::DBMemo7, "f_spec"},
                             {&CustomerCardPanel::DBMemo8, "f_etc"}};

}  // namespace

void CustomerCardPanel::showCard(const OrderRecord &card) {
  for (const EditColumn &e : kEdits) (this->*e.edit)->setText(card.str(QLatin1String(e.column)).trimmed());
  for (const MemoColumn &m : kMemos) (this->*m.memo)->setPlainText(card.str(QLatin1String(m.column)));
  selectCode(DBLookupComboBox2, card.str(QStringLiteral("F_payment_cd")));
  selectCode(DBLookupComboBox5, card.str(QStringLiteral("F_jangbu_cd")));
  selectCode(DBLookupComboBox4, card.str(QStringLiteral("F_int_YN")));
  const std::pair<QComboBox *, const char *> units[4] = {
      {ComboBox6, "F_dc_rate"}, {ComboBox7, "F_dc_amt"}, {ComboBox8, "F_car_rate"}, {ComboBox9, "F_IIway_rate"}};
  for (const auto &[box, column] : units)
    if (card.has(QLatin1String(column))) box->setCurrentText(RateUnit(card.toInt64(QLatin1String(column))));
  const CardSmsTicks ticks = SmsTicksOf(card);
  CheckBox11->setChecked(ticks.finish);
  CheckBox10->setChecked(ticks.dispatch);
  cbSmsPickup->setChecked(ticks.pickup);
  ch_e_cust_sms->setChecked(ticks.arrival);
}

void CustomerCardPanel::storeCard(OrderRecord &card) const {
  for (const EditColumn &e : kEdits) {
    if (e.edit == &CustomerCardPanel::DBEdit23 || e.edit == &CustomerCardPanel::DBEdit52) continue;  // read-only
    const QString text = (this->*e.edit)->text();
    card.setValue(QLatin1String(e.column), isNumberColumn(e.column) ? QVariant(text.trimmed().toLongLong()) : QVariant(text));
  }
  for (const MemoColumn &m : kMemos) card.setValue(QLatin1String(m.column), (this->*m.memo)->toPlainText());
  if (DBLookupComboBox2->currentIndex() >= 0)
    card.setValue(QStringLiteral("F_payment_cd"), DBLookupComboBox2->currentData().toString());
  if (DBLookupComboBox5->currentIndex() >= 0)
    card.setValue(QStringLiteral("F_jangbu_cd"), DBLookupComboBox5->currentData().toString());
}

QList<QWidget *> CustomerCardPanel::fieldWidgets() const {
  QList<QWidget *> fields;
  for (const EditColumn &e : kEdits) fields << this->*e.edit;
  for (const MemoColumn &m : kMemos) fields << this->*m.memo;
  return fields;
}

void CustomerCardPanel::applyTextLimits(const ColumnTextLimits &limits) {
  for (const EditColumn &e : kEdits) {
    if (isNumberColumn(e.column)) continue;
    const TextLimit limit = limits.of(QLatin1String(e.column));
    (this->*e.edit)->setMaxLength(limit.limited() ? limit.length : 32767);
  }
}

void CustomerCardPanel::clearCard() { showCard(OrderRecord()); }

void CustomerCardPanel::setEditing(bool editing) { FlatPanel58->setEnabled(editing); }

void CustomerCardPanel::browseButtons(bool hasRow) {
  btn_APPEND->setEnabled(true);
  btn_EDIT->setEnabled(hasRow);
  for (QPushButton *b : {btn_CANCEL, btn_SAVE, btn_SAVEn}) b->setEnabled(false);
  setEditing(false);
}

void CustomerCardPanel::editButtons() {
  btn_APPEND->setEnabled(false);
  btn_EDIT->setEnabled(false);
  for (QPushButton *b : {btn_CANCEL, btn_SAVE, btn_SAVEn}) b->setEnabled(true);
  setEditing(true);
}

}  // namespace drav
