// The option rows of the order-entry frame: the widgets of the rows and their fixed lists.
#include "orderentry/order_option_rows.h"
#include "orderentry/frame_widgets.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using frame::button;
using frame::make;

// Makes an option button whose "tag" property carries a code or index that the click handlers read
// back instead of the caption. TabFocus lets the Tab key reach it, while a mouse click leaves the
// keyboard focus where it was. The layout may be null: the postal kinds pass none, because their
// grid needs a row and a column.
QPushButton *optionButton(const QString &name, const QString &caption, int tag, QWidget *parent, QLayout *lay) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setProperty("tag", tag);
  b->setFocusPolicy(Qt::TabFocus);
  b->setAutoFillBackground(true);
  if (lay) lay->addWidget(b);
  return b;
}

// Adds one more horizontal line to the column. The line is a layout and not a widget, so the
// buttons put into it need their panel passed separately as parent.
QHBoxLayout *row(QVBoxLayout *into) {
  auto *h = new QHBoxLayout;
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(1);
  into->addLayout(h);
  return h;
}

// The position is the meaning: entry i becomes the tag i of the trip button and is compared with
// the chosen trip index when painting. Reordering the captions would therefore change what a click
// reports.
const QStringList kTripCaptions = {QStringLiteral("편도"), QStringLiteral("왕복"), QStringLiteral("경유"),
                                   QStringLiteral("찾아오기"), QStringLiteral("타지역")};
// Starting captions only; painting the goods row can replace a button's caption together with its
// tag.
const QStringList kGoodsCaptions = {QStringLiteral("서류"), QStringLiteral("A4 박스"), QStringLiteral("짐"),
                                    QStringLiteral("사과박스"), QStringLiteral("대박스")};
// As with the trip types, the position is the button's tag and the index that marks the chosen
// payment in both layouts.
const QStringList kPaymentCaptions = {QStringLiteral("현금"), QStringLiteral("신용"), QStringLiteral("착불"),
                                      QStringLiteral("송금"), QStringLiteral("카드")};
// The list index is what the change handler passes on, so the order has to stay although it isn't
// sorted by size: index 2 is "1톤", index 7 is "3.5톤".
const QStringList kCarSizes = {QStringLiteral("다마스"), QStringLiteral("라보"),  QStringLiteral("1톤"),
                               QStringLiteral("1.4톤"),  QStringLiteral("2.5톤"), QStringLiteral("5톤"),
                               QStringLiteral("승합밴"), QStringLiteral("3.5톤"), QStringLiteral("8톤")};
// Fills the tonnage list of the freight layout only. The full layout's tonnage list comes from the
// vehicle code table, so the two can differ in length, and code that sets both checks the index
// against each list's count.
const QStringList kTonnagesCar = {QStringLiteral("1톤"),   QStringLiteral("1.4톤"),   QStringLiteral("2.5톤"),
                                  QStringLiteral("3.5톤"), QStringLiteral("5톤"),     QStringLiteral("5톤플러스"),
                                  QStringLiteral("5톤축"), QStringLiteral("5톤장축"), QStringLiteral("11톤"),
                                  QStringLiteral("25톤"),  QStringLiteral("특수차량")};
// The index doubles as the order's box count when an opened order is shown: 0 is "-", 3 is "3개"
// and 6 is "5개초과". An entry inserted in the middle would shift the stored counts.
const QStringList kGoodsCounts = {QStringLiteral("-"),      QStringLiteral("1개"), QStringLiteral("2개"),
                                  QStringLiteral("3개"),    QStringLiteral("4개"), QStringLiteral("5개"),
                                  QStringLiteral("5개초과")};
// The caption itself is handed on when a postal button is clicked, so rewording an entry changes
// what the order receives, not just what is displayed.
const QStringList kPostalKinds = {
    QStringLiteral("일반우편"),     QStringLiteral("빠른등기(익일특급)"), QStringLiteral("익일오전특급"),
    QStringLiteral("당일특급"),     QStringLiteral("내용증명"),           QStringLiteral("등기소포(익일)"),
    QStringLiteral("보통소포"),     QStringLiteral("익일오전소포"),       QStringLiteral("당일소포"),
    QStringLiteral("국제일반우편"), QStringLiteral("국제일반등기"),       QStringLiteral("항공소포"),
    QStringLiteral("EMS(특급)"),    QStringLiteral("선편우편"),           QStringLiteral("우편환(경조금배달)")};
// One inner list for each of the five freight option boxes. Each starts with an empty entry, so
// index 0 means no choice and is also the fallback for an index that doesn't fit. The indexes are
// exchanged with the order's option code, so entries must keep their positions.
const QList<QStringList> kFreightOptions = {
    {QString(), QStringLiteral("독차"), QStringLiteral("혼적"), QStringLiteral("박스짐"), QStringLiteral("장재물"),
     QStringLiteral("혼적(합바)"), QStringLiteral("가구")},
    {QString(), QStringLiteral("지게차"), QStringLiteral("지게차상차"), QStringLiteral("지게차하차"),
     QStringLiteral("지게차상하차")},
    {QString(), QStringLiteral("옆문한쪽개방"), QStringLiteral("옆문양쪽개방"), QStringLiteral("뒷문개방"),
     QStringLiteral("뒷문옆문한쪽개방"), QStringLiteral("뒷문옆문양쪽개방"), QStringLiteral("1m"), QStringLiteral("2m"),
     QStringLiteral("3m"), QStringLiteral("4m"), QStringLiteral("5m")},
    {QString(), QStringLiteral("수작업"), QStringLiteral("상차수작업"), QStringLiteral("하차수작업"),
     QStringLiteral("상하차수작업"), QStringLiteral("빠렛트하차검수"), QStringLiteral("인부추가")},
    {QString(), QStringLiteral("자재"), QStringLiteral("건축자재"), QStringLiteral("일반자재"),
     QStringLiteral("공장자재"), QStringLiteral("이삿짐")}};

// Builds the numbered object names: n("FB10", 1) gives "FB101", and with twin set "FB101C". The
// final "C" matters beyond naming, as the trip handler recognises the freight layout by it.
QString n(const char *prefix, int i, bool twin = false) {
  return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(i).arg(twin ? QStringLiteral("C") : QString());
}

}  // namespace

// Creates the widgets with their starting visibility but connects nothing. The controller connects
// them after this returns, so filling the lists here runs no handler. The driver limit edits and
// the map button are not made here and stay null until the controller adds them.
void OrderOptionRows::build(QVBoxLayout *entry, QWidget *parent, QWidget *frame) {
  // Full layout.
  pan_Choice = make<QWidget>("pan_Choice", parent);
  pan_Choice->setAutoFillBackground(true);
  auto *rows = new QVBoxLayout(pan_Choice);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(1);

  QHBoxLayout *r0 = row(rows);
  FlatButton7 = optionButton(QStringLiteral("FlatButton7"), QStringLiteral("수수료무"), 0, pan_Choice, r0);
  FlatPanel12 = make<QWidget>("FlatPanel12", pan_Choice);
  auto *p12 = new QHBoxLayout(FlatPanel12);
  p12->setContentsMargins(0, 0, 0, 0);
  XiButton3 = optionButton(QStringLiteral("XiButton3"), QStringLiteral("기사삭제"), 0, FlatPanel12, p12);
  XiButton1 = optionButton(QStringLiteral("XiButton1"), QStringLiteral("자동검색"), 0, FlatPanel12, p12);
  r0->addWidget(FlatPanel12);
  // Hidden from the start; painting row 0 decides from the order whether it shows.
  auto *smsOrd = pan_SMS_ord = make<QLabel>("pan_SMS_ord", pan_Choice);
  smsOrd->setText(QStringLiteral("SMS배차"));
  smsOrd->hide();
  r0->addWidget(smsOrd);
  r0->addStretch();

  QHBoxLayout *r1 = row(rows);
  // Names count from 1 and tags from 0, so the button FB101 has the tag 0.
  for (int i = 0; i < 5; ++i) tripButtons[0][i] = optionButton(n("FB10", i + 1), kTripCaptions[i], i, pan_Choice, r1);
  // Stays hidden until a trip type click or the painting of row 1 asks for it.
  auto *cb6 = CheckBox6 = make<QCheckBox>("CheckBox6", pan_Choice);
  cb6->setText(QStringLiteral("왕복"));
  cb6->hide();
  r1->addWidget(cb6);
  r1->addStretch();

  QHBoxLayout *r2 = row(rows);
  // Each table row names the member to fill by a pointer to member, so one loop can create the
  // button and store it in the right field.
  struct V {
    QPushButton *OrderOptionRows::*member;
    const char *name, *caption;
    int tag;
  };
  // The tags skip 1 and 4 because two buttons serve two vehicles each: FB201 changes between 0 and
  // 1, FB203 between 3 and 4, when the default vehicle of a fresh order is shown.
  const V vehicles[] = {
      {&OrderOptionRows::FB201, "FB201", "오토바이", 0}, {&OrderOptionRows::FB202, "FB202", "차량", 2},
      {&OrderOptionRows::FB203, "FB203", "지하철퀵", 3}, {&OrderOptionRows::FB206, "FB206", "화물", 6},
      {&OrderOptionRows::FB207, "FB207", "문서수발", 7}, {&OrderOptionRows::FB207A, "FB207A", "대리", 8}};
  for (const V &v : vehicles)
    this->*v.member = optionButton(QLatin1String(v.name), QString::fromUtf8(v.caption), v.tag, pan_Choice, r2);
  auto *inTran = FlatComboBox_inTran = make<QComboBox>("FlatComboBox_inTran", pan_Choice);
  inTran->addItems({QStringLiteral("택배"), QStringLiteral("퀵"), QStringLiteral("우편물"), QStringLiteral("사내문서"),
                    QStringLiteral("행낭"), QStringLiteral("해외특송"), QStringLiteral("세탁물")});
  r2->addWidget(inTran);
  inTran->hide();
  // The order of this table is the order of the lists from left to right. They share the line with
  // the vehicle buttons and start hidden, so that only those fitting the chosen vehicle take up
  // room.
  const std::pair<QComboBox * OrderOptionRows::*, const char *> lists[] = {
      {&OrderOptionRows::DBLookupComboBox11, "DBLookupComboBox11"},
      {&OrderOptionRows::FlatComboBox_car, "FlatComboBox_car"},
      {&OrderOptionRows::FlatComboBox_CarSub1, "FlatComboBox_CarSub1"},
      {&OrderOptionRows::FlatComboBox_CarSub2, "FlatComboBox_CarSub2"},
      {&OrderOptionRows::FlatComboBox_Dflt, "FlatComboBox_Dflt"},
      {&OrderOptionRows::DBLookupComboBox2, "DBLookupComboBox2"},
  };
  for (const auto &[member, name] : lists) {
    auto *c = this->*member = make<QComboBox>(name, pan_Choice);
    r2->addWidget(c);
    c->hide();
  }
  r2->addStretch();
  FlatComboBox_car->addItems(kCarSizes);
  // A disabled list with the single entry "-" holds the place while no vehicle list applies. It
  // has to be shown again here because the loop above hid it with the others.
  auto *dflt = FlatComboBox_Dflt;
  dflt->addItem(QStringLiteral("-"));
  dflt->setEnabled(false);
  dflt->show();

  QHBoxLayout *r3 = row(rows);
  for (int i = 0; i < 5; ++i) goodsButtons[i] = optionButton(n("FB30", i + 1), kGoodsCaptions[i], i, pan_Choice, r3);
  // A freight order's options take the goods buttons' place (hidden until the freight button is chosen).
  for (int i = 0; i < 5; ++i) {
    // Goods buttons and freight lists share this line, and the painting code shows one group while
    // hiding the other. The stretch of 1 makes the visible lists divide the width evenly.
    auto *c = freightOptionLists[0][i] = new QComboBox(pan_Choice);
    c->setObjectName(n("FB50", i + 1, false));
    c->addItems(kFreightOptions[i]);
    // Together with the size policy this bases the width on four characters instead of the longest
    // entry, so texts such as "뒷문옆문양쪽개방" can't push the row wider than the frame needs.
    c->setMinimumContentsLength(4);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    r3->addWidget(c, 1);
    c->hide();
  }
  auto *fc103 = FC_103 = make<QComboBox>("FC_103", pan_Choice);
  fc103->addItems(kGoodsCounts);
  r3->addWidget(fc103);
  r3->addStretch();

  QHBoxLayout *r4 = row(rows);
  for (int i = 0; i < 5; ++i)
    paymentButtons[0][i] = optionButton(n("FB40", i + 1), kPaymentCaptions[i], i, pan_Choice, r4);
  btnConfirmCash = optionButton(QStringLiteral("btnConfirmCash"), QStringLiteral("입금확인"), 0, pan_Choice, r4);
  btnConfirmCash->hide();
  r4->addStretch();
  entry->addWidget(pan_Choice);

  // Car (freight) layout: trip type, payment, tonnage and body.
  pan_ChoiceCar = make<QWidget>("pan_ChoiceCar", parent);
  // The freight panel is a second set of widgets for the same order values, not a moved copy. A
  // choice made in one layout must be written to its twin, or the two would disagree after a
  // switch.
  pan_ChoiceCar->setAutoFillBackground(true);
  auto *crows = new QVBoxLayout(pan_ChoiceCar);
  crows->setContentsMargins(0, 0, 0, 0);
  crows->setSpacing(1);
  QHBoxLayout *c1 = row(crows);
  for (int i = 0; i < 5; ++i)
    tripButtons[1][i] = optionButton(n("FB10", i + 1, true), kTripCaptions[i], i, pan_ChoiceCar, c1);
  // The body list beside the tonnages starts empty, as its entries depend on the chosen tonnage
  // and are filled by the controller.
  c1->addWidget(FlatComboBox_CarSub1C = make<QComboBox>("FlatComboBox_CarSub1C", pan_ChoiceCar));
  c1->addWidget(FlatComboBox_CarSub2C = make<QComboBox>("FlatComboBox_CarSub2C", pan_ChoiceCar));
  FlatComboBox_CarSub1C->addItems(kTonnagesCar);
  // The freight options stand in one row where the quick layout has its goods buttons.
  QHBoxLayout *c3 = row(crows);
  for (int i = 0; i < 5; ++i) {
    auto *c = freightOptionLists[1][i] = new QComboBox(pan_ChoiceCar);
    c->setObjectName(n("FB50", i + 1, true));
    c->addItems(kFreightOptions[i]);
    c->setMinimumContentsLength(4);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c3->addWidget(c, 1);
  }
  QHBoxLayout *c4 = row(crows);
  for (int i = 0; i < 5; ++i)
    paymentButtons[1][i] = optionButton(n("FB40", i + 1, true), kPaymentCaptions[i], i, pan_ChoiceCar, c4);
  c4->addStretch();
  // Starts with the full layout. Whether pan_Choice is hidden is how the controller later tells
  // which layout is in use, so the two panels must be switched together.
  pan_ChoiceCar->hide();
  entry->addWidget(pan_ChoiceCar);

  // Postal kinds (shown for "우편물").
  FlatPanel5 = make<QWidget>("FlatPanel5", frame);
  // The panel is a child of the frame outside its layouts, so it can float over the rows. Whoever
  // shows it must also move and raise it.
  FlatPanel5->setAutoFillBackground(true);
  auto *pg = new QGridLayout(FlatPanel5);
  pg->setContentsMargins(2, 2, 2, 2);
  auto *title = new QLabel(QStringLiteral("우편물 선택"), FlatPanel5);
  pg->addWidget(title, 0, 0, 1, 3);
  for (int i = 0; i < kPostalKinds.size(); ++i) {
    auto *b = optionButton(QStringLiteral("FlatButton34_%1").arg(i + 1), kPostalKinds[i], i, FlatPanel5, nullptr);
    // Row 0 holds the title, so the buttons begin in row 1, three to a row: i = 7 goes to row 3,
    // column 1.
    pg->addWidget(b, 1 + i / 3, i % 3);
    postalKindButtons << b;
  }
  // No layout manages the panel's own size, so it is fitted to its contents once here.
  FlatPanel5->adjustSize();
  FlatPanel5->hide();

  // Via place entry.
  pan_Thr = make<QWidget>("pan_Thr", frame);
  pan_Thr->setAutoFillBackground(true);
  auto *th = new QHBoxLayout(pan_Thr);
  th->setContentsMargins(2, 2, 2, 2);
  th->addWidget(new QLabel(QStringLiteral("경유지 입력"), pan_Thr));
  auto *ts = XiButton_TS = optionButton(QStringLiteral("XiButton_TS"), QStringLiteral("출발지->"), 0, pan_Thr, th);
  // The green background is the state as well as the look: the controller searches the style text
  // for "0, 255, 0" to learn which side is chosen. The start side is chosen at first.
  ts->setStyleSheet(QStringLiteral("background: rgb(0, 255, 0)"));
  XiButton_TE = optionButton(QStringLiteral("XiButton_TE"), QStringLiteral("도착지->"), 0, pan_Thr, th);
  th->addWidget(thr_pos = make<QLineEdit>("thr_pos", pan_Thr));
  pan_Thr->adjustSize();
  pan_Thr->hide();

  // The document-run kind f_intran_gubun from its code table.
  constexpr int kCatDocumentRunKinds = 60;
  // Index 60 exists only if the table has more than 60 categories; otherwise the list stays empty.
  // Entries with a blank name are skipped, and the code is kept as item data so that it can be
  // stored and found without using the caption.
  if (App().CodeArrays.size() > kCatDocumentRunKinds)
    for (const TCodeEntry &e : App().CodeArrays[kCatDocumentRunKinds])
      if (!e.Name.str().trimmed().isEmpty()) DBLookupComboBox2->addItem(e.Name.str().trimmed(), e.Code.str());
}

}  // namespace drav
