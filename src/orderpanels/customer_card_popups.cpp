/*
 * Builds two overlay widgets once, hidden, and lets them be shown again and again over a host
 * passed in at that time. Their buttons emit signals or open and close parts of the widget;
 * nothing here stores data, so the receiver does that and reports back through calls such as
 * takeNewNumber(). The phone list must be opened before it is filled, since open() empties it and
 * showPhones() adds to what is there. Both are reparented when shown, which makes Qt hide them, so
 * show() has to follow setParent().
 */
#include "orderpanels/customer_card_popups.h"

#include "orderpanels/logic/customer_card.h"
#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

GroupOfferPanel::GroupOfferPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlatPanel285"));
  setAutoFillBackground(true);
  auto *ov = new QVBoxLayout(this);
  ov->addWidget(new QLabel(QStringLiteral(" 부서명/주소/업체특징/약도 등의 일부데이타를 그룹 관리자의 정보와"), this));
  ov->addWidget(new QLabel(QStringLiteral(" 동일하게 변경하시겠습니까?"), this));
  ov->addWidget(new QLabel(QStringLiteral("[아니요]를 선택하시면 현재의 정보가 그대로 유지됩니다."), this));
  // Each pair is a title and its value, laid out left to right. The numbering is not regular: the
  // first title is FlatPanel11 with value FlatPanel10, but the second is FlatPanel12 with
  // FlatPanel13. names[] and the two arrays in showOffer() must keep the same pairing.
  const std::pair<QLabel **, QLabel **> rows[3] = {
      {&FlatPanel11, &FlatPanel10}, {&FlatPanel12, &FlatPanel13}, {&FlatPanel14, &FlatPanel15}};
  const char *names[3][2] = {
      {"FlatPanel11", "FlatPanel10"}, {"FlatPanel12", "FlatPanel13"}, {"FlatPanel14", "FlatPanel15"}};
  for (int i = 0; i < 3; ++i) {
    auto *h = new QHBoxLayout;
    *rows[i].first = ui::named(new QLabel(this), names[i][0]);
    *rows[i].second = ui::named(new QLabel(this), names[i][1]);
    h->addWidget(*rows[i].first);
    h->addWidget(*rows[i].second, 1);
    ov->addLayout(h);
  }
  Label7 = ui::named(new QLabel(this), "Label7");
  ov->addWidget(Label7);
  auto *yn = new QHBoxLayout;
  XiButton3 = ui::button("XiButton3", QStringLiteral("예"), this);
  XiButton4 = ui::button("XiButton4", QStringLiteral("아니요"), this);
  yn->addWidget(XiButton3);
  yn->addWidget(XiButton4);
  ov->addLayout(yn);
  hide();
  // Neither answer hides the panel here; closing it is left to whoever handles answered().
  connect(XiButton3, &QPushButton::clicked, this, [this] { emit answered(true); });
  connect(XiButton4, &QPushButton::clicked, this, [this] { emit answered(false); });
}

void GroupOfferPanel::showOffer(const GroupMasterOffer &offer, QWidget *panel) {
  QLabel *titles[3] = {FlatPanel11, FlatPanel12, FlatPanel14};
  QLabel *values[3] = {FlatPanel10, FlatPanel13, FlatPanel15};
  // A row that is not offered still gets its text but is hidden, title and value together.
  for (int i = 0; i < 3; ++i) {
    titles[i]->setText(offer.title[i]);
    values[i]->setText(offer.value[i]);
    titles[i]->setVisible(offer.rowVisible[i]);
    values[i]->setVisible(offer.rowVisible[i]);
  }
  Label7->setText(offer.closingLine);
  setParent(panel);
  setGeometry(57, 193, 430, 220);
  raise();
  show();
  XiButton3->setFocus();
}

ExtraPhonePanel::ExtraPhonePanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pan_add_tel_no"));
  setAutoFillBackground(true);
  auto *tv = new QVBoxLayout(this);
  auto *th = new QHBoxLayout;
  th->addWidget(new QLabel(QStringLiteral("추가 전화번호"), this), 1);
  FlatSpeedButton8 = ui::button("FlatSpeedButton8", QStringLiteral("X"), this);
  th->addWidget(FlatSpeedButton8);
  tv->addLayout(th);
  DBAdvGrid16 = ui::named(new QListWidget(this), "DBAdvGrid16");
  tv->addWidget(DBAdvGrid16);
  auto *tb = new QHBoxLayout;
  FlatButton56 = ui::button("FlatButton56", QStringLiteral("추가"), this);
  FlatButton57 = ui::button("FlatButton57", QStringLiteral("삭제"), this);
  tb->addWidget(FlatButton56);
  tb->addWidget(FlatButton57);
  tv->addLayout(tb);
  pan_tel_add = ui::named(new QWidget(this), "pan_tel_add");
  auto *ta = new QHBoxLayout(pan_tel_add);
  ta->addWidget(new QLabel(QStringLiteral("새 전화번호"), pan_tel_add));
  FlatEdit16a = ui::named(new QLineEdit(pan_tel_add), "FlatEdit16a");
  FlatButton59 = ui::button("FlatButton59", QStringLiteral("확인(OK)"), pan_tel_add);
  FlatButton58 = ui::button("FlatButton58", QStringLiteral("취소"), pan_tel_add);
  for (QWidget *w : QWidgetList{FlatEdit16a, FlatButton59, FlatButton58}) ta->addWidget(w);
  tv->addWidget(pan_tel_add);
  pan_tel_add->hide();
  setFixedSize(300, 220);
  hide();

  // The line is cleared on opening because 취소 and takeNewNumber() both leave their text in the
  // hidden field.
  connect(FlatButton56, &QPushButton::clicked, this, [this] {
    pan_tel_add->show();
    pan_tel_add->raise();
    FlatEdit16a->clear();
    FlatEdit16a->setFocus();
  });
  connect(FlatEdit16a, &QLineEdit::returnPressed, this, &ExtraPhonePanel::addRequested);
  connect(FlatButton59, &QPushButton::clicked, this, &ExtraPhonePanel::addRequested);
  connect(FlatButton58, &QPushButton::clicked, pan_tel_add, &QWidget::hide);
  connect(FlatButton57, &QPushButton::clicked, this, &ExtraPhonePanel::deleteRequested);
  connect(FlatSpeedButton8, &QPushButton::clicked, this, &QWidget::hide);
}

void ExtraPhonePanel::open(QWidget *panel) {
  setParent(panel);
  // Aligned to the panel's foot within 0 to 421. With this widget's fixed height of 220, a panel
  // 600 high gives 380, one 700 high gives 480 and is held at 421, and one 200 high gives 0.
  move(172, qMin(421, qMax(0, panel->height() - height())));
  raise();
  show();
  pan_tel_add->hide();
  DBAdvGrid16->setEnabled(false);
  DBAdvGrid16->clear();
}

void ExtraPhonePanel::showPhones(const QStringList &phones) {
  DBAdvGrid16->addItems(phones);
  DBAdvGrid16->setEnabled(!phones.isEmpty());
}

QString ExtraPhonePanel::newNumber() const { return FlatEdit16a->text(); }

// Leaves the typed text in place so that it can be corrected.
void ExtraPhonePanel::refuseNewNumber() { FlatEdit16a->setFocus(); }

void ExtraPhonePanel::takeNewNumber(const QString &stored) {
  FlatEdit16a->setText(stored);
  pan_tel_add->hide();
}

// clear() in open() drops the current item, so a number from an earlier list is not returned here;
// without a current item the result is nullopt.
std::optional<QString> ExtraPhonePanel::selectedPhone() const {
  QListWidgetItem *item = DBAdvGrid16->currentItem();
  if (!item || DBAdvGrid16->count() == 0) return std::nullopt;
  return item->text();
}

}  // namespace drav
