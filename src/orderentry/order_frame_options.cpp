// The option area of the order-entry frame: the rows of option buttons and lists under the
// contact blocks, painted from the order's codes and wired to the option handlers.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/pricing/surcharges.h"
#include "core/globals.h"
#include "core/ui/prompt.h"
#include "orderentry/order_entry_env.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/order_totals.h"
#include "orderentry/order_window.h"
#include "shell/ini/ini_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

template <typename T>
T *make(const char *name, QWidget *parent) {
  auto *x = new T(parent);
  x->setObjectName(QLatin1String(name));
  return x;
}

QPushButton *optionButton(const QString &name, const QString &caption, int tag, QWidget *parent, QLayout *lay) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setProperty("tag", tag);
  b->setFocusPolicy(Qt::TabFocus);
  b->setAutoFillBackground(true);
  if (lay) lay->addWidget(b);
  return b;
}

QHBoxLayout *row(QVBoxLayout *into) {
  auto *h = new QHBoxLayout;
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(1);
  into->addLayout(h);
  return h;
}

const QStringList kTripCaptions = {QStringLiteral("편도"), QStringLiteral("왕복"), QStringLiteral("경유"),
                                   QStringLiteral("찾아오기"), QStringLiteral("타지역")};
const QStringList kGoodsCaptions = {QStringLiteral("서류"), QStringLiteral("A4 박스"), QStringLiteral("짐"),
                                    QStringLiteral("사과박스"), QStringLiteral("대박스")};
const QStringList kPaymentCaptions = {QStringLiteral("현금"), QStringLiteral("신용"), QStringLiteral("착불"),
                                      QStringLiteral("송금"), QStringLiteral("카드")};
const QStringList kCarSizes = {QStringLiteral("다마스"), QStringLiteral("라보"),   QStringLiteral("1톤"),
                               QStringLiteral("1.4톤"),  QStringLiteral("2.5톤"),  QStringLiteral("5톤"),
                               QStringLiteral("승합밴"), QStringLiteral("3.5톤"),  QStringLiteral("8톤")};
const QStringList kTonnagesCar = {QStringLiteral("1톤"),      QStringLiteral("1.4톤"),  QStringLiteral("2.5톤"),
                                  QStringLiteral("3.5톤"),    QStringLiteral("5톤"),    QStringLiteral("5톤플러스"),
                                  QStringLiteral("5톤축"),    QStringLiteral("5톤장축"), QStringLiteral("11톤"),
                                  QStringLiteral("25톤"),     QStringLiteral("특수차량")};
const QStringList kGoodsCounts = {QStringLiteral("-"),  QStringLiteral("1개"), QStringLiteral("2개"),
                                  QStringLiteral("3개"), QStringLiteral("4개"), QStringLiteral("5개"),
                                  QStringLiteral("5개초과")};
const QStringList kPostalKinds = {
    QStringLiteral("일반우편"),     QStringLiteral("빠른등기(익일특급)"), QStringLiteral("익일오전특급"),
    QStringLiteral("당일특급"),     QStringLiteral("내용증명"),           QStringLiteral("등기소포(익일)"),
    QStringLiteral("보통소포"),     QStringLiteral("익일오전소포"),       QStringLiteral("당일소포"),
    QStringLiteral("국제일반우편"), QStringLiteral("국제일반등기"),       QStringLiteral("항공소포"),
    QStringLiteral("EMS(특급)"),    QStringLiteral("선편우편"),           QStringLiteral("우편환(경조금배달)")};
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

// Colour of a button standing for an area's choice.
const QString kChosenStyle = QStringLiteral("background: rgb(%1, %2, %3)")
                                 .arg(qRed(kChosenButtonColour))
                                 .arg(qGreen(kChosenButtonColour))
                                 .arg(qBlue(kChosenButtonColour));

QString n(const char *prefix, int i, bool twin = false) {
  return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(i).arg(twin ? QStringLiteral("C") : QString());
}

}  // namespace

// ---------------------------------------------------------------- construction

void Tframe_S2A1::buildOptionRows(QVBoxLayout *entry, QWidget *parent) {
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
  r0->addWidget(FlatPanel12);
  auto *smsOrd = pan_SMS_ord = make<QLabel>("pan_SMS_ord", pan_Choice);
  smsOrd->setText(QStringLiteral("SMS배차"));
  smsOrd->hide();
  r0->addWidget(smsOrd);
  r0->addStretch();

  QHBoxLayout *r1 = row(rows);
  for (int i = 0; i < 5; ++i) {
    auto *b = tripButtons[0][i] = optionButton(n("FB10", i + 1), kTripCaptions[i], i, pan_Choice, r1);
    connect(b, &QPushButton::clicked, this, [this, b] { FB101Click(b); });
  }
  auto *cb6 = CheckBox6 = make<QCheckBox>("CheckBox6", pan_Choice);
  cb6->setText(QStringLiteral("왕복"));
  cb6->hide();
  r1->addWidget(cb6);
  r1->addStretch();

  QHBoxLayout *r2 = row(rows);
  struct V {
    QPushButton *Tframe_S2A1::*member;
    const char *name, *caption;
    int tag;
  };
  const V vehicles[] = {{&Tframe_S2A1::FB201, "FB201", "오토바이", 0}, {&Tframe_S2A1::FB202, "FB202", "차량", 2},
                        {&Tframe_S2A1::FB203, "FB203", "지하철퀵", 3}, {&Tframe_S2A1::FB206, "FB206", "화물", 6},
                        {&Tframe_S2A1::FB207, "FB207", "문서수발", 7}, {&Tframe_S2A1::FB207A, "FB207A", "대리", 8}};
  for (const V &v : vehicles) {
    auto *b = this->*v.member =
        optionButton(QLatin1String(v.name), QString::fromUtf8(v.caption), v.tag, pan_Choice, r2);
    connect(b, &QPushButton::clicked, this, [this, b] { FB201Click(b); });
  }
  auto *inTran = FlatComboBox_inTran = make<QComboBox>("FlatComboBox_inTran", pan_Choice);
  inTran->addItems({QStringLiteral("택배"), QStringLiteral("퀵"), QStringLiteral("우편물"), QStringLiteral("사내문서"),
                    QStringLiteral("행낭"), QStringLiteral("해외특송"), QStringLiteral("세탁물")});
  r2->addWidget(inTran);
  inTran->hide();
  const std::pair<QComboBox *Tframe_S2A1::*, const char *> lists[] = {
      {&Tframe_S2A1::DBLookupComboBox11, "DBLookupComboBox11"},
      {&Tframe_S2A1::FlatComboBox_car, "FlatComboBox_car"},
      {&Tframe_S2A1::FlatComboBox_CarSub1, "FlatComboBox_CarSub1"},
      {&Tframe_S2A1::FlatComboBox_CarSub2, "FlatComboBox_CarSub2"},
      {&Tframe_S2A1::FlatComboBox_Dflt, "FlatComboBox_Dflt"},
      {&Tframe_S2A1::DBLookupComboBox2, "DBLookupComboBox2"},
  };
  for (const auto &[member, name] : lists) {
    auto *c = this->*member = make<QComboBox>(name, pan_Choice);
    r2->addWidget(c);
    c->hide();
  }
  r2->addStretch();
  FlatComboBox_car->addItems(kCarSizes);
  auto *dflt = FlatComboBox_Dflt;
  dflt->addItem(QStringLiteral("-"));
  dflt->setEnabled(false);
  dflt->show();

  QHBoxLayout *r3 = row(rows);
  for (int i = 0; i < 5; ++i) {
    auto *b = goodsButtons[i] = optionButton(n("FB30", i + 1), kGoodsCaptions[i], i, pan_Choice, r3);
    connect(b, &QPushButton::clicked, this, [this, b] { FB301Click(b); });
  }
  auto *fc103 = FC_103 = make<QComboBox>("FC_103", pan_Choice);
  fc103->addItems(kGoodsCounts);
  r3->addWidget(fc103);
  r3->addStretch();

  QHBoxLayout *r4 = row(rows);
  for (int i = 0; i < 5; ++i) {
    auto *b = paymentButtons[0][i] = optionButton(n("FB40", i + 1), kPaymentCaptions[i], i, pan_Choice, r4);
    connect(b, &QPushButton::clicked, this, [this, b] { FB401Click(b); });
  }
  btnConfirmCash = optionButton(QStringLiteral("btnConfirmCash"), QStringLiteral("입금확인"), 0, pan_Choice, r4);
  btnConfirmCash->hide();
  r4->addStretch();
  entry->addWidget(pan_Choice);

  // Car (freight) layout: trip type, payment, tonnage and body.
  pan_ChoiceCar = make<QWidget>("pan_ChoiceCar", parent);
  pan_ChoiceCar->setAutoFillBackground(true);
  auto *crows = new QVBoxLayout(pan_ChoiceCar);
  crows->setContentsMargins(0, 0, 0, 0);
  crows->setSpacing(1);
  QHBoxLayout *c1 = row(crows);
  for (int i = 0; i < 5; ++i) {
    auto *b = tripButtons[1][i] = optionButton(n("FB10", i + 1, true), kTripCaptions[i], i, pan_ChoiceCar, c1);
    connect(b, &QPushButton::clicked, this, [this, b] { FB101Click(b); });
  }
  c1->addWidget(FlatComboBox_CarSub1C = make<QComboBox>("FlatComboBox_CarSub1C", pan_ChoiceCar));
  c1->addWidget(FlatComboBox_CarSub2C = make<QComboBox>("FlatComboBox_CarSub2C", pan_ChoiceCar));
  FlatComboBox_CarSub1C->addItems(kTonnagesCar);
  QHBoxLayout *c4 = row(crows);
  for (int i = 0; i < 5; ++i) {
    auto *b = paymentButtons[1][i] =
        optionButton(n("FB40", i + 1, true), kPaymentCaptions[i], i, pan_ChoiceCar, c4);
    connect(b, &QPushButton::clicked, this, [this, b] { FB401Click(b); });
  }
  c4->addStretch();
  pan_ChoiceCar->hide();
  entry->addWidget(pan_ChoiceCar);

  // Freight options of both layouts (hidden until the freight button is chosen).
  auto *pan_opt = pan_FreightOpt = make<QWidget>("pan_FreightOpt", parent);
  auto *fo = new QHBoxLayout(pan_opt);
  fo->setContentsMargins(0, 0, 0, 0);
  for (int twin = 0; twin < 2; ++twin)
    for (int i = 0; i < 5; ++i) {
      auto *c = freightOptionLists[twin][i] = new QComboBox(twin ? pan_ChoiceCar : pan_opt);
      c->setObjectName(n("FB50", i + 1, twin));
      c->addItems(kFreightOptions[i]);
      if (twin)
        crows->addWidget(c);
      else
        fo->addWidget(c);
      c->setVisible(twin == 1);
      connect(c, &QComboBox::currentIndexChanged, this, [this] { FB501Change(); });
    }
  entry->addWidget(pan_opt);

  // Postal kinds (shown for "우편물").
  FlatPanel5 = make<QWidget>("FlatPanel5", this);
  FlatPanel5->setAutoFillBackground(true);
  auto *pg = new QGridLayout(FlatPanel5);
  pg->setContentsMargins(2, 2, 2, 2);
  auto *title = new QLabel(QStringLiteral("우편물 선택"), FlatPanel5);
  pg->addWidget(title, 0, 0, 1, 3);
  for (int i = 0; i < kPostalKinds.size(); ++i) {
    auto *b = optionButton(QStringLiteral("FlatButton34_%1").arg(i + 1), kPostalKinds[i], i, FlatPanel5, nullptr);
    pg->addWidget(b, 1 + i / 3, i % 3);
    connect(b, &QPushButton::clicked, this, [this, b] { FlatButton34Click(b); });
  }
  FlatPanel5->adjustSize();
  FlatPanel5->hide();

  // Via place entry.
  pan_Thr = make<QWidget>("pan_Thr", this);
  pan_Thr->setAutoFillBackground(true);
  auto *th = new QHBoxLayout(pan_Thr);
  th->setContentsMargins(2, 2, 2, 2);
  th->addWidget(new QLabel(QStringLiteral("경유지 입력"), pan_Thr));
  auto *ts = XiButton_TS = optionButton(QStringLiteral("XiButton_TS"), QStringLiteral("출발지->"), 0, pan_Thr, th);
  ts->setStyleSheet(QStringLiteral("background: rgb(0, 255, 0)"));
  XiButton_TE = optionButton(QStringLiteral("XiButton_TE"), QStringLiteral("도착지->"), 0, pan_Thr, th);
  th->addWidget(thr_pos = make<QLineEdit>("thr_pos", pan_Thr));
  pan_Thr->adjustSize();
  pan_Thr->hide();

  connect(FlatComboBox_car, &QComboBox::activated, this,
          [this] { FlatComboBox_carChange(); });
  for (QComboBox *name : {FlatComboBox_CarSub1, FlatComboBox_CarSub1C}) {
    auto *c = name;
    connect(c, &QComboBox::activated, this, [this, c] { FlatComboBox_CarSub1Change(c); });
  }
  for (QComboBox *name : {FlatComboBox_CarSub2, FlatComboBox_CarSub2C}) {
    auto *c = name;
    connect(c, &QComboBox::activated, this, [this, c] { FlatComboBox_CarSub2Change(c); });
  }
  connect(fc103, &QComboBox::activated, this, [this] { FC_103Change(); });
  // The document-run kind f_intran_gubun from its code table.
  auto *inTranKind = DBLookupComboBox2;
  constexpr int kCatDocumentRunKinds = 60;
  if (CodeArrays.size() > kCatDocumentRunKinds)
    for (const TCodeEntry &e : CodeArrays[kCatDocumentRunKinds])
      if (!e.Name.str().trimmed().isEmpty()) inTranKind->addItem(e.Name.str().trimmed(), e.Code.str());
  connect(inTranKind, &QComboBox::activated, this, [this, inTranKind] {
    if (session_.RowOpen) session_.order.setValue(QStringLiteral("f_intran_gubun"), inTranKind->currentData().toString());
  });
  connect(inTran, &QComboBox::activated, this, [this] { FlatComboBox_inTranChange(); });
}

// ---------------------------------------------------------------- painting

bool Tframe_S2A1::fullLayoutShown() const {
  const QWidget *full = pan_ACPT1xx;
  return full && !full->isHidden();
}

void Tframe_S2A1::setChosen(QWidget *button, bool chosen) {
  if (!button) return;
  button->setStyleSheet(chosen ? kChosenStyle : QString());
  button->setProperty("chosen", chosen);
}

void Tframe_S2A1::ShowCodeButtons(int row) {
  if (!session_.RowOpen) return;
  CodeButtonContext ctx;
  ctx.partnerLocked = session_.PartnerLocked;
  ctx.documentDispatch = OwnCompanyDocumentDispatch();
  CodeButtonStates st;
  DeriveCodeButtons(session_.order, row, ctx, st);
  paintCodeButtons(st, row);
}

void Tframe_S2A1::ShowAllCodeButtons() {
  for (int r = 0; r <= 4; ++r) ShowCodeButtons(r);
  UpdateDistance();
}

void Tframe_S2A1::paintCodeButtons(const CodeButtonStates &st, int row) {
  ++painting_;
  switch (row) {
    case 0: {
      CheckBox_Reserve->setChecked(st.reserveTicked);
      auto *date = DBEdit_ResvDate;
      date->setStyleSheet(st.reserveTicked ? QStringLiteral("background: rgb(%1, %2, %3)")
                                                 .arg(qRed(kReservedDateColour))
                                                 .arg(qGreen(kReservedDateColour))
                                                 .arg(qBlue(kReservedDateColour))
                                           : QStringLiteral("background: white"));
      for (QWidget *name : QWidgetList{DBEdit_ResvDate, DBEdit_ResvTime, DBEdit_ResvAlm, PlannerDatePicker5})
        name->setEnabled(st.reserveTicked);
      {
        // The picker shows the reservation date, else today.
        const QDate d = QDate::fromString(session_.order.str(QStringLiteral("f_resv_date")).trimmed(),
                                          QStringLiteral("yyyy-MM-dd"));
        PlannerDatePicker5->setDate(d.isValid() ? d : Clock::today());
      }
      CheckBox_CardDrv->setChecked(st.cardTerminalOnly);
      pan_SMS_ord->setVisible(st.smsPanelVisible);
      FlatPanel12->setEnabled(st.statusPanelEnabled);
      XiButton3->setEnabled(st.driverDeleteEnabled);
      auto *fb7 = FlatButton7;
      setChosen(fb7, st.noFeeChosen);
      fb7->setText(st.noFeeCaption);
      break;
    }
    case 1:
      for (int i = 0; i < 5; ++i) {
        setChosen(tripButtons[0][i], st.tripChosen == i);
        setChosen(tripButtons[1][i], st.tripChosen == i);
      }
      if (st.roundTripBoxVisible) CheckBox6->setVisible(*st.roundTripBoxVisible);
      break;
    case 2: paintVehicleRow(st.vehicle); break;
    case 3: {
      for (int i = 0; i < 5; ++i) {
        auto *b = goodsButtons[i];
        if (!st.goodsCaptions[i].isEmpty()) {
          b->setText(st.goodsCaptions[i]);
          b->setProperty("tag", st.goodsTags[i]);
        }
        setChosen(b, st.goodsChosen == i);
        b->setVisible(st.goodsVisible);
      }
      for (int i = 1; i <= 5; ++i) freightOptionLists[0][i - 1]->setVisible(!st.goodsVisible);
      if (!st.goodsVisible) ShowCarOptions();
      break;
    }
    case 4:
      for (int i = 0; i < 5; ++i) {
        setChosen(paymentButtons[0][i], st.paymentChosen == i);
        setChosen(paymentButtons[1][i], st.paymentChosen == i);
      }
      btnConfirmCash->setVisible(st.confirmCashVisible);
      break;
    default: break;
  }
  --painting_;
}

void Tframe_S2A1::paintVehicleRow(const VehicleRowState &v) {
  ++painting_;
  const std::pair<QPushButton *, VehicleButton> buttons[] = {
      {FB201, VehicleButton::FB201}, {FB202, VehicleButton::FB202}, {FB203, VehicleButton::FB203},
      {FB206, VehicleButton::FB206}, {FB207, VehicleButton::FB207}, {FB207A, VehicleButton::FB207A}};
  for (const auto &[button, id] : buttons) setChosen(button, v.chosen == id);
  auto *fb201 = FB201;
  if (!v.fb201Caption.isEmpty()) fb201->setText(v.fb201Caption);
  if (v.fb201Tag >= 0) fb201->setProperty("tag", v.fb201Tag);
  auto *fb203 = FB203;
  if (!v.fb203Caption.isEmpty()) fb203->setText(v.fb203Caption);
  if (v.fb203Tag >= 0) fb203->setProperty("tag", v.fb203Tag);
  auto *fb206 = FB206;
  fb206->setText(v.fb206Caption);
  fb206->setVisible(v.fb206Visible);
  if (v.fb207Visible) FB207->setVisible(*v.fb207Visible);
  if (v.fb207AVisible) FB207A->setVisible(*v.fb207AVisible);
  FlatComboBox_Dflt->setVisible(v.dfltListVisible);
  FlatComboBox_car->setVisible(v.carListVisible);
  FlatComboBox_CarSub1->setVisible(v.tonnageListVisible);
  FlatComboBox_CarSub2->setVisible(v.bodyListVisible);
  DBLookupComboBox2->setVisible(v.inTranLookupVisible);
  if (v.documentKindsVisible) FlatComboBox_inTran->show();
  for (int i = 1; i <= 5; ++i) {
    goodsButtons[i - 1]->setVisible(!v.freightOptionsVisible);
    freightOptionLists[0][i - 1]->setVisible(v.freightOptionsVisible);
  }
  if (v.freightOptionsVisible) ShowCarOptions();
  if (v.carIndex >= 0) FlatComboBox_car->setCurrentIndex(v.carIndex);
  if (v.bodies) {
    for (QComboBox *name : {FlatComboBox_CarSub2, FlatComboBox_CarSub2C}) {
      auto *c = name;
      c->clear();
      c->addItems(v.bodies->items);
    }
  }
  if (v.tonnageIndex >= 0)
    for (QComboBox *name : {FlatComboBox_CarSub1, FlatComboBox_CarSub1C}) {
      auto *c = name;
      c->setCurrentIndex(v.tonnageIndex < c->count() ? v.tonnageIndex : 0);
    }
  if (v.bodyIndex >= 0)
    for (QComboBox *name : {FlatComboBox_CarSub2, FlatComboBox_CarSub2C})
      name->setCurrentIndex(v.bodyIndex);
  if (v.documentKindIndex >= 0) FlatComboBox_inTran->setCurrentIndex(v.documentKindIndex);
  --painting_;
}

void Tframe_S2A1::ShowCarOptions() {
  ++painting_;
  const std::array<int, 5> idx = DecodeCarOption(session_.order.str(QStringLiteral("f_car_option")));
  for (int i = 0; i < 5; ++i)
    for (bool twin : {false, true}) {
      auto *c = freightOptionLists[twin][i];
      c->setCurrentIndex(idx[i] >= 0 && idx[i] < c->count() ? idx[i] : 0);
    }
  --painting_;
}

// ---------------------------------------------------------------- re-pricing and displays

void Tframe_S2A1::Reprice() {
  if (FrameHooks().buildCarTagText) FrameHooks().buildCarTagText(*this);
  if (FrameHooks().calcOrderFee) FrameHooks().calcOrderFee(*this);
  CalcOrderTotals(0);
}

void Tframe_S2A1::CalcOrderTotals(int focus) {
  if (FrameHooks().calcOrderTotals) FrameHooks().calcOrderTotals(*this, focus);
  ShowRecord();
}

DistanceEnv Tframe_S2A1::distanceEnv() const {
  DistanceEnv env;
  if (CurComIndex >= 0 && CurComIndex < ComInfoList.size())
    env.selectedComNo = ComInfoList[CurComIndex].ComKey.str().left(4);
  env.settings = EntryEnv().distance;
  env.services = EntryEnv().services;
  return env;
}

void Tframe_S2A1::UpdateDistance() {
  if (!session_.RowOpen) return;
  ShowDistance(drav::UpdateDistance(session_.order, distanceEnv()));
}

void Tframe_S2A1::ShowDistance(const DistanceDisplay &d) {
  const auto paint = [](QWidget *b, bool point) {
    const QColor c = point ? kMapButtonPoint : kMapButtonNoPoint;
    if (b) b->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
  };
  paint(FlatButton36, d.ordererHasPoint);
  paint(FlatButton40, d.startHasPoint);
  paint(FlatButton38, d.arrivalHasPoint);
  if (auto *l = pan_amt_choice->DBText1) l->setText(d.distanceText);
  if (auto *l = pan_amt_choice->lbKm) l->setText(d.straightText);
  for (QPushButton *b : {FlatButton46, FlatButton41}) b->setEnabled(d.startCustomerButtons);
  for (QPushButton *b : {FlatButton48, FlatButton39}) b->setEnabled(d.arrivalCustomerButtons);
}

void Tframe_S2A1::ApplyCustomerRow(const QSqlRecord &customerRow, int /*flag*/) {
  if (!Host || !session_.RowOpen) return;
  const OrderRecord customer = OrderRecord::fromSqlRecord(customerRow);
  const CustomerApplyResult res =
      ApplyCustomer(DRAVDB_Sub1, session_.order, customer, Host->windowTitle(), session_.CallData, session_.Rates,
                    EntryEnv().requiredEntryGroups, distanceEnv());
  Host->setWindowTitle(res.caption);
  session_.CustomerNote = res.customerNote;
  pan_amt_choice->FlatPanel1->setText(res.feeLabel);
  chk_FiNiSH->setChecked(res.chkFinish);
  chk_BAECHA->setChecked(res.chkDispatch);
  chk_PICK->setChecked(res.chkPickup);
  cb_e_cust_Sms->setChecked(res.arrivalSms);
  if (res.blockCopied) (res.copy.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = res.copy.areaText;
  auto *required = FlatPanel44->FlatPanel283;
  required->setVisible(res.requiredEntry);
  if (res.requiredEntry) {
    required->setProperty("tag", 1);
    required->raise();
  }
  const QString personStyle = res.groupMaster ? QStringLiteral("background: rgb(%1, %2, %3)")
                                                    .arg(kGroupMasterColor.red())
                                                    .arg(kGroupMasterColor.green())
                                                    .arg(kGroupMasterColor.blue())
                                              : QString();
  for (TDBEdit *name : {blockEdit(0, 0, 1), blockEdit(1, 0, 1)}) name->setStyleSheet(personStyle);
  btnConfirmCash->setVisible(res.cashConfirmButton);
  ShowDistance(res.distance);
  ShowRecord();
  if (res.offerCallerNumber && AskYesNo(res.offerText)) {
    const QString problem = StoreCallerNumber(DRAVDB_Sub1, customer, session_.CallData.CallerNo);
    if (!problem.isEmpty()) ShowInfo(problem);
  }
}

void Tframe_S2A1::RunOrderTotals(int focus) {
  if (!session_.RowOpen || !Host) return;
  const TCallData &call = session_.CallData;
  OrderTotalsInput in = OrderTotalsInputOfCompany(call.ComIndex);
  const QString intake = session_.order.str(QStringLiteral("f_icom_no")).trimmed() +
                         session_.order.str(QStringLiteral("f_icoms_no")).trimmed();
  if (OrderWindowVariantOf(intake) == OrderWindowVariant::CompactFee ||
      Host->variantOfSelected() == OrderWindowVariant::CompactFee)
    in.roundThousands = false;
  const int comIndex = call.ComIndex;
  if (comIndex >= 0 && comIndex < ComInitVals.size())
    in.surcharges = [comIndex](const QString &date, const QString &time, const QString &car, const QString &carCode,
                               qint64 appliedFee) {
      SurchargeResult r;
      r.amount = drav::CalcSurcharges(comIndex, date, time, car, carCode, static_cast<int>(appliedFee), r.kinds, r.name);
      return r;
    };
  in.newCustAddAmt = IniOpts.NewCustAddAmt;
  in.rates = session_.Rates;
  in.newOrder = session_.NewOrder;
  in.surchargeKind = FC_101->currentIndex();
  in.now = Clock::now();
  const OrderTotalsResult res = drav::CalcOrderTotals(session_.order, in);

  auto *total = pan_amt_choice->DBEdit8;
  total->setToolTip(res.totalHint);
  total->setStyleSheet(res.weightedFee ? QStringLiteral("background: rgb(%1, %2, %3)")
                                             .arg(kWeightedFeeColor.red())
                                             .arg(kWeightedFeeColor.green())
                                             .arg(kWeightedFeeColor.blue())
                                       : QStringLiteral("background: white"));
  ++painting_;
  FC_101->setCurrentIndex(res.surchargeKind);
  --painting_;
  if (res.showCreditLimit) ShowCreditLimitDisplay();
  if (focus <= 0) return;
  if (res.readyToSave) {
    const bool newBar = !FlatPanel30->isHidden();
    QWidget *save = (newBar ? FlatPanel30->XiButton_Save : FlatPanel6->XiButton_SaveD);
    if (save->isEnabled()) save->setFocus();
  } else if (session_.order.toInt64(QStringLiteral("f_aply_amt")) == 0) {
    auto *basic = pan_amt_choice->DBEdit56;
    if (!basic->isReadOnly()) basic->setFocus();
  }
}

void Tframe_S2A1::ShowCreditLimitDisplay() {
  const CreditLimitDisplay d = ShowCreditLimit(lookupDb(), session_.order);
  auto *lamp = FlatPanel44->VrBlinkLed1;
  FlatPanel44->Label3->setVisible(d.shown);
  lamp->setVisible(d.shown);
  FlatPanel44->FlatPanel124->setVisible(!d.shown);
  FlatPanel44->pan_ACPTR->setVisible(!d.shown);
  if (!d.shown) return;
  FlatPanel44->Label3->setText(d.text);
  lamp->setProperty("blinking", d.blinking);
  lamp->setStyleSheet(d.blinking ? QStringLiteral("color: red") : QStringLiteral("color: green"));
}

// ---------------------------------------------------------------- handlers

void Tframe_S2A1::focusTarget(FocusTarget t) {
  const int layout = fullLayoutShown() ? 0 : 1;
  QWidget *x = nullptr;
  switch (t) {
    case FocusTarget::ArrivalArea: x = blockEdit(layout, 2, 6); break;
    case FocusTarget::StartArea: x = blockEdit(layout, 1, 6); break;
    case FocusTarget::ViaEdit: x = thr_pos; break;
    case FocusTarget::None: return;
  }
  if (x) x->setFocus();
}

void Tframe_S2A1::dropDown(DropDown d) {
  QComboBox *c = nullptr;
  switch (d) {
    case DropDown::CarList: c = FlatComboBox_car; break;
    case DropDown::TonnageList: c = fullLayoutShown() ? FlatComboBox_CarSub1 : FlatComboBox_CarSub1C; break;
    case DropDown::BodyList: c = FlatComboBox_CarSub2; break;
    case DropDown::BodyListCar: c = FlatComboBox_CarSub2C; break;
    case DropDown::CountList: c = FC_103; break;
    case DropDown::None: return;
  }
  if (c && c->isVisible() && EntryEnv().dropDownLists) c->showPopup();
}

void Tframe_S2A1::afterOption(const OptionOutcome &o) {
  if (o.redrawRow >= 0) ShowCodeButtons(o.redrawRow);
  if (o.reprice)
    Reprice();
  else if (o.totalsOnly)
    CalcOrderTotals(0);
  else
    ShowRecord();
  focusTarget(o.focus);
  dropDown(o.dropDown);
}

void Tframe_S2A1::clearBlock(int block) {
  ClearBlockColumns(session_.order, block == 2);
  (block == 2 ? session_.ArrivalAreaText : session_.StartAreaText).clear();
  (block == 2 ? FlatButton38 : FlatButton40)->setStyleSheet({});
  UpdateDistance();
}

void Tframe_S2A1::FB101Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  TripTypeInput in;
  in.tag = sender->property("tag").toInt();
  in.carLayout = sender->objectName().endsWith(QLatin1Char('C'));
  in.autoClear = IniOpts.AmIVeteran;
  in.viaSideStart = XiButton_TS->styleSheet().contains(QStringLiteral("0, 255, 0"));
  in.startVia = session_.ViaStartText;
  in.arrivalVia = session_.ViaEndText;
  const TripTypeOutcome o = TripTypeClick(session_.order, in);
  auto *cb6 = CheckBox6;
  cb6->setVisible(o.roundTripBoxVisible);
  if (o.untickRoundTrip) cb6->setChecked(false);
  if (o.clearViaTexts) {
    session_.ViaStartText.clear();
    session_.ViaEndText.clear();
  }
  const DistanceEnv env = distanceEnv();
  if (o.copyOrdererToBlock >= 0) {
    const BlockCopyResult c = CopyOrdererToBlock(DRAVDB_Sub1, session_.order, o.copyOrdererToBlock, env);
    (c.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = c.areaText;
    ShowDistance(c.distance);
  }
  if (o.clearStartBlock) clearBlock(1);
  if (o.clearArrivalBlock) clearBlock(2);
  if (o.swapBlocks) {
    const BlockSwapResult s = SwapBlocks(session_.order, env);
    session_.StartAreaText = s.startAreaText;
    session_.ArrivalAreaText = s.arrivalAreaText;
    ShowDistance(s.distance);
  }
  if (o.showViaPanel) {
    auto *thr = thr_pos;
    thr->clear();
    if (!o.viaText.isEmpty()) thr->setText(o.viaText);
    auto *panel = pan_Thr;
    panel->move(60, 300);
    panel->show();
    panel->raise();
  }
  if (o.runContactSearch && FrameHooks().runContactSearch) FrameHooks().runContactSearch(*this);
  afterOption(o);
}

void Tframe_S2A1::FB201Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  static const QHash<QString, VehicleButton> ids = {
      {QStringLiteral("FB201"), VehicleButton::FB201}, {QStringLiteral("FB202"), VehicleButton::FB202},
      {QStringLiteral("FB203"), VehicleButton::FB203}, {QStringLiteral("FB206"), VehicleButton::FB206},
      {QStringLiteral("FB207"), VehicleButton::FB207}, {QStringLiteral("FB207A"), VehicleButton::FB207A}};
  const VehicleOutcome o = VehicleButtonClick(session_.order, ids.value(sender->objectName(), VehicleButton::None));
  paintVehicleRow(o.row);
  afterOption(o);
}

void Tframe_S2A1::FB301Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  afterOption(GoodsClick(session_.order, sender->property("tag").toInt()));
}

void Tframe_S2A1::FB401Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  const PaymentOutcome o =
      PaymentClick(session_.order, sender->property("tag").toInt(), XiButton8->isEnabled());
  btnConfirmCash->setVisible(o.confirmCashVisible);
  afterOption(o);
}

void Tframe_S2A1::FlatComboBox_carChange() {
  if (!session_.RowOpen || painting_) return;
  afterOption(CarSizeChange(session_.order, FlatComboBox_car->currentIndex()));
}

void Tframe_S2A1::FlatComboBox_CarSub1Change(QComboBox *sender) {
  if (!session_.RowOpen || painting_ || !sender) return;
  const TonnageOutcome o =
      TonnageChange(session_.order, sender->currentIndex(), sender->currentText(), fullLayoutShown());
  ++painting_;
  for (QComboBox *name : {FlatComboBox_CarSub1, FlatComboBox_CarSub1C}) {
    auto *c = name;
    c->setCurrentIndex(o.tonnageIndex < c->count() ? o.tonnageIndex : 0);
  }
  for (QComboBox *name : {FlatComboBox_CarSub2, FlatComboBox_CarSub2C}) {
    auto *c = name;
    c->clear();
    c->addItems(o.bodies.items);
    c->setCurrentIndex(o.bodies.index);
  }
  --painting_;
  auto *fb206 = FB206;
  fb206->setText(o.fb206Caption);
  setChosen(fb206, true);
  fb206->show();
  FlatComboBox_CarSub1->hide();
  afterOption(o);
}

void Tframe_S2A1::FlatComboBox_CarSub2Change(QComboBox *sender) {
  if (!session_.RowOpen || painting_ || !sender) return;
  ++painting_;
  for (QComboBox *name : {FlatComboBox_CarSub2, FlatComboBox_CarSub2C})
    name->setCurrentIndex(sender->currentIndex());
  auto *tonnage = FlatComboBox_CarSub1;
  if (tonnage->currentIndex() < 0)
    for (QComboBox *name : {FlatComboBox_CarSub1, FlatComboBox_CarSub1C}) name->setCurrentIndex(0);
  --painting_;
  afterOption(BodyChange(session_.order, tonnage->currentIndex(), sender->currentIndex()));
}

void Tframe_S2A1::FB501Change() {
  if (!session_.RowOpen || painting_) return;
  const bool full = fullLayoutShown();
  std::array<int, 5> idx{};
  for (int i = 0; i < 5; ++i) idx[i] = freightOptionLists[!full][i]->currentIndex();
  ++painting_;
  for (int i = 0; i < 5; ++i) freightOptionLists[full][i]->setCurrentIndex(idx[i]);
  --painting_;
  FreightOptionsChange(session_.order, idx);
}

void Tframe_S2A1::FC_101Change() {
  if (!session_.RowOpen || painting_) return;
  const SurchargeOutcome o = SurchargeKindChange(session_.order, FC_101->currentIndex());
  if (o.rebuildDriverTexts && FrameHooks().buildDriverPositionTexts) FrameHooks().buildDriverPositionTexts(*this);
  if (o.refreshPartnerPrice && FrameHooks().showPartnerPrice) FrameHooks().showPartnerPrice(*this);
  ShowRecord();
}

void Tframe_S2A1::FC_103Change() {
  if (!session_.RowOpen || painting_) return;
  auto *c = FC_103;
  UpdateGoodsCountTag(session_.order, c->currentIndex() < 0 ? QString() : c->currentText());
  ShowRecord();
}

void Tframe_S2A1::FlatComboBox_inTranChange() {
  if (!session_.RowOpen || painting_) return;
  auto *c = FlatComboBox_inTran;
  const DocumentKindOutcome o = DocumentKindChange(session_.order, c->currentIndex(), c->currentText());
  if (o.clearCarTagText) session_.CarTagText1.clear();
  auto *postal = FlatPanel5;
  if (o.showPostalPanel) {
    postal->move(45, 368);
    postal->show();
    postal->raise();
  } else {
    postal->hide();
  }
  afterOption(o);
}

void Tframe_S2A1::FlatButton34Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  PostalKindClick(session_.order, sender->text());
  FlatPanel5->hide();
  ShowRecord();
}

// ---------------------------------------------------------------- block clearing

void ClearBlockColumns(OrderRecord &r, bool arrival) {
  const QString p = arrival ? QStringLiteral("f_e") : QStringLiteral("f_s");
  r.setValue(p + QStringLiteral("_no"), 0);
  for (const char *c : {"_cust_nm", "_nm", "_tel", "_addr", "_pos_drv", "_pos", "_dong_cd", "_part", "_xtel",
                        "_address", "_addr_x", "_spec", "_etc"})
    r.setValue(p + QLatin1String(c), QStringLiteral(""));  // stored empty, not NULL
  r.setValue(p + QStringLiteral("_lat"), 0);
  r.setValue(p + QStringLiteral("_lon"), 0);
}

}  // namespace drav
