/*
 * Builds the grid of the fee area and can mask its amounts; calculation and reactions to input are
 * left to its user. The constructor creates the widgets and stores them in public members, through
 * which they are connected and filled. amountEdits is the shared list of the amount edits, used
 * both for sizing the rows and for masking, while the total DBEdit8 stands outside it.
 */
#include "orderentry/order_amount_panel.h"
#include "orderentry/frame_widgets.h"

#include "orderentry/order_edits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

namespace {

using frame::button;
using frame::label;
using frame::make;

}  // namespace

OrderAmountPanel::OrderAmountPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pan_amt_choice"));
  auto *am = new QGridLayout(this);
  am->setContentsMargins(0, 0, 0, 0);
  am->setVerticalSpacing(2);  // as close as the entry rows above
  // Each entry names the members to fill by pointer to member, so one loop can create all seven
  // rows. Rows 3 and 4 have no label because buttons take its place. Another row also affects the
  // loop bound, those two indexes, the fixed grid rows 7 and 8 below, and amountEdits.
  const struct {
    QLabel *OrderAmountPanel::*label;
    const char *labelName, *caption;
    QLineEdit *OrderAmountPanel::*edit;
    const char *editName;
  } rows[7] = {{&OrderAmountPanel::FlatPanel1, "FlatPanel1", "기본요금", &OrderAmountPanel::DBEdit56, "DBEdit56"},
               {&OrderAmountPanel::FlatPanel27, "FlatPanel27", "적용요금", &OrderAmountPanel::DBEdit15, "DBEdit15"},
               {&OrderAmountPanel::FlatPanel22, "FlatPanel22", "추가요금", &OrderAmountPanel::DBEdit5, "DBEdit5"},
               {nullptr, "", "", &OrderAmountPanel::DBEdit63, "DBEdit63"},
               {nullptr, "", "", &OrderAmountPanel::DBEdit88, "DBEdit88"},
               {&OrderAmountPanel::FlatPanel4, "FlatPanel4", "할증/수수료", &OrderAmountPanel::DBEdit7, "DBEdit7"},
               {&OrderAmountPanel::FlatPanel2, "FlatPanel2", "카드금액", &OrderAmountPanel::DBEdit11, "DBEdit11"}};
  for (int i = 0; i < 7; ++i) {
    QWidget *head = nullptr;
    if (i == 3 || i == 4) {
      // The kind button with its small search button, both opening the kind choice.
      head = new QWidget(this);
      auto *kind = new QHBoxLayout(head);
      kind->setContentsMargins(0, 0, 0, 0);
      kind->setSpacing(1);
      if (i == 3) {
        btnRealCost = button("btnRealCost", QStringLiteral("탁송료"), head, kind);
        FlatSpeedButton8 = button("FlatSpeedButton8", QStringLiteral("…"), head, kind);
      } else {
        btnNotCost = button("btnNotCost", QStringLiteral("상하차"), head, kind);
        FlatSpeedButton1 = button("FlatSpeedButton1", QStringLiteral("…"), head, kind);
      }
      // At i = 3 the second search button does not exist yet, so the test skips it and relies on
      // the member starting as null. At i = 4 both are present, and the first simply gets the same
      // width again.
      for (QPushButton *b : {FlatSpeedButton8, FlatSpeedButton1})
        if (b) b->setFixedWidth(18);
    } else
      head = this->*rows[i].label = label(rows[i].labelName, QString::fromUtf8(rows[i].caption), this);
    am->addWidget(head, i, 0);
    am->addWidget(this->*rows[i].edit = make<QLineEdit>(rows[i].editName, this), i, 1);
  }
  am->addWidget(FlatPanel31 = label("FlatPanel31", QStringLiteral("합계"), this), 7, 0);
  DBEdit8 = new TDBEdit(this);
  DBEdit8->setObjectName(QStringLiteral("DBEdit8"));
  am->addWidget(DBEdit8, 7, 1);
  // The eight amount rows stand as close as their figures allow, a little closer than the
  // style's edits, so that the card keeps them legible on a 1280×800 screen.
  const int rowHeight = fontMetrics().height() + 6;
  QList<QLineEdit *> rowEdits = amountEdits();
  rowEdits << DBEdit8;
  for (QLineEdit *e : rowEdits) e->setFixedHeight(rowHeight);
  for (QPushButton *b : {btnRealCost, btnNotCost, FlatSpeedButton8, FlatSpeedButton1}) b->setFixedHeight(rowHeight);
  // Caption and price share one container, so hiding FlatPanel23 removes the whole line.
  FlatPanel23 = make<QWidget>("FlatPanel23", this);
  auto *kmLay = new QHBoxLayout(FlatPanel23);
  kmLay->setContentsMargins(0, 0, 0, 0);
  lb_km = label("lb_km", QStringLiteral("KM요금"), FlatPanel23, kmLay);
  kmLay->addWidget(edKmPrice = make<QLineEdit>("edKmPrice", FlatPanel23));
  am->addWidget(FlatPanel23, 8, 0, 1, 2);
  // Route and straight-line distance, and the association's reference fee of the route.
  FlatPanel_km = make<QWidget>("FlatPanel_km", this);
  auto *dr = new QHBoxLayout(FlatPanel_km);
  dr->setContentsMargins(0, 0, 0, 0);
  lb_dist = label("lb_dist", QStringLiteral("거리(km)"), FlatPanel_km, dr);
  DBText1 = label("DBText1", QStringLiteral("-"), FlatPanel_km, dr);
  lbKm = label("lbKm", QStringLiteral("-"), FlatPanel_km, dr);
  FlatButton70 = button("FlatButton70", QStringLiteral("추천"), FlatPanel_km, dr);
  am->addWidget(FlatPanel_km, 0, 2);
  pan_OPassFee = make<QWidget>("pan_OPassFee", this);
  auto *pf = new QHBoxLayout(pan_OPassFee);
  pf->setContentsMargins(0, 0, 0, 0);
  lb_OPassFee = label("lb_OPassFee", QStringLiteral(" 오더패스요금"), pan_OPassFee, pf);
  FlatPanel15 = label("FlatPanel15", QStringLiteral("0"), pan_OPassFee, pf);
  am->addWidget(pan_OPassFee, 1, 2);
}

QList<QLineEdit *> OrderAmountPanel::amountEdits() const {
  // The pointers are valid only after the constructor has created the edits. The total is left
  // out, and callers that need it add DBEdit8 themselves.
  return {DBEdit56, DBEdit15, DBEdit5, DBEdit63, DBEdit88, DBEdit7, DBEdit11};
}

void OrderAmountPanel::setAmountsMasked(bool masked) {
  // The password echo keeps the text out of the clipboard and of drags; its mask character is the
  // asterisk whatever the platform's style would draw.
  static const QString kAsterisks = QStringLiteral("QLineEdit { lineedit-password-character: 42; }");
  static const char *const kWasReadOnly = "drav2_wasReadOnly";
  for (QLineEdit *e : amountEdits()) {
    // Edits already in the wanted state are skipped. Masking twice would otherwise record the
    // read-only state set by the first pass, and unmasking would then leave a writable edit
    // locked.
    if (masked == (e->echoMode() == QLineEdit::Password)) continue;
    if (masked) {
      // The earlier state is stored on the edit itself, so an edit that was read-only before
      // masking is still read-only after it.
      e->setProperty(kWasReadOnly, e->isReadOnly());
      e->setStyleSheet(kAsterisks);
      e->setEchoMode(QLineEdit::Password);
      e->setReadOnly(true);
    } else {
      e->setEchoMode(QLineEdit::Normal);
      // This drops the whole style sheet of the edit, so a colour set on one of these edits would
      // not survive masking and unmasking.
      e->setStyleSheet(QString());
      e->setReadOnly(e->property(kWasReadOnly).toBool());
    }
  }
}

}  // namespace drav
