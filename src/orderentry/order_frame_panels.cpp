/*
 * Builds two initially hidden child panels: one for adjusting a customer's fee, one for the number
 * and goods kinds of an export file. The fee panel handles only its cancel button itself; its
 * other widgets are public members for the owner to read and connect. In the export panel, each
 * goods-kind button carries its own state in the dynamic property "code", which the click handler
 * flips and chosenGoodsKinds() reads back, so no separate selection list has to be kept in step.
 */
#include "orderentry/order_frame_panels.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

namespace {

// Goods-kind panels: code 0 chosen, 1 not chosen (as designed).
const QColor kGoodsKindDesign(231, 231, 231);
// Used once a kind has been switched off again; a button not yet clicked keeps the lighter design
// grey, though both have code 1.
const QColor kGoodsKindOff(192, 192, 192);
const QColor kGoodsKindChosen(255, 192, 162);

// Setting a style sheet replaces the previous one, so the alignment is repeated with each colour;
// otherwise the captions would lose it on the first click.
QString background(const QColor &c) {
  return QStringLiteral("background: rgb(%1, %2, %3); text-align: left").arg(c.red()).arg(c.green()).arg(c.blue());
}

struct GoodsKind {
  const char *name;
  const char *caption;
  const char *kind;
};
// The row order fixes the button positions, the indexes of goodsKindButtons and the order of the
// result. The captions carry numbering and padding for display; the last column is the plain text
// handed out.
const GoodsKind kGoodsKinds[5] = {{"FlatPanel287", "  1. 원/부자재", "원/부자재"},
                                  {"FlatPanel288", "  2. 서  류", "서류"},
                                  {"FlatPanel289", "  3. 샘  플", "샘플"},
                                  {"FlatPanel290", "  4. 스와치", "스와치"},
                                  {"FlatPanel292", "  5. 기  타", "기타"}};

}  // namespace

WeightedFeePanel::WeightedFeePanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pan_cust_add"));
  setAutoFillBackground(true);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(2, 2, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("고객적용요금 조정"), this), 0, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("가중요금"), this), 1, 0);
  ComboBox3 = new QComboBox(this);
  ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
  ComboBox3->setEditable(true);
  ComboBox3->addItems({QStringLiteral("-4,000"), QStringLiteral("-3,000"), QStringLiteral("-2,000"),
                       QStringLiteral("-1,000"), QStringLiteral("-500"), QStringLiteral("0"), QStringLiteral("500"),
                       QStringLiteral("1,000"), QStringLiteral("2,000"), QStringLiteral("3,000"),
                       QStringLiteral("4,000")});
  // On an editable combo box this changes only the text, and the current index stays on the first
  // entry, "-4,000". Read the fee from the text, not the index.
  ComboBox3->setCurrentText(QStringLiteral("0"));
  g->addWidget(ComboBox3, 1, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("고객적용요금"), this), 2, 0);
  Edit4 = new QLineEdit(this);
  Edit4->setObjectName(QStringLiteral("Edit4"));
  g->addWidget(Edit4, 2, 1, 1, 2);
  custBtn0 = new QPushButton(QStringLiteral("적용"), this);
  custBtn0->setObjectName(QStringLiteral("custBtn0"));
  custBtn1 = new QPushButton(QStringLiteral("취소"), this);
  custBtn1->setObjectName(QStringLiteral("custBtn1"));
  AdvGlassButton19 = new QPushButton(QStringLiteral("가중삭제"), this);
  AdvGlassButton19->setObjectName(QStringLiteral("AdvGlassButton19"));
  AdvGlassButton19->setToolTip(QStringLiteral("가중요금 삭제"));
  g->addWidget(custBtn0, 3, 0);
  g->addWidget(custBtn1, 3, 1);
  g->addWidget(AdvGlassButton19, 3, 2);
  adjustSize();
  // An explicit hide keeps the panel from appearing together with its parent.
  hide();
  connect(custBtn1, &QPushButton::clicked, this, &QWidget::hide);
}

ExportFilePanel::ExportFilePanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlatPanel285"));
  setAutoFillBackground(true);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(2, 2, 2, 2);
  FlatPanel285_title = new QLabel(this);
  FlatPanel285_title->setObjectName(QStringLiteral("FlatPanel285_title"));
  g->addWidget(FlatPanel285_title, 0, 0);
  FlatButton68 = new QPushButton(QStringLiteral("X"), this);
  FlatButton68->setObjectName(QStringLiteral("FlatButton68"));
  FlatButton68->setToolTip(QStringLiteral("닫기"));
  g->addWidget(FlatButton68, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("파일차수"), this), 1, 0);
  FlatEdit4 = new QLineEdit(this);
  FlatEdit4->setObjectName(QStringLiteral("FlatEdit4"));
  FlatEdit4->setMaxLength(8);
  g->addWidget(FlatEdit4, 1, 1);
  for (int i = 0; i < 5; ++i) {
    auto *k = new QPushButton(QString::fromUtf8(kGoodsKinds[i].caption), this);
    k->setObjectName(QLatin1String(kGoodsKinds[i].name));
    k->setFlat(true);
    k->setAutoFillBackground(true);
    // A missing property would read as 0, which means chosen, so the code is set before any click
    // or query.
    k->setProperty("code", 1);
    k->setStyleSheet(background(kGoodsKindDesign));
    g->addWidget(k, 2 + i, 0, 1, 2);
    connect(k, &QPushButton::clicked, this, [this, k] { FlatPanel287Click(k); });
    goodsKindButtons[i] = k;
  }
  connect(FlatButton68, &QPushButton::clicked, this, &QWidget::hide);
  adjustSize();
  hide();
}

// The position is relative to the parent. Nothing is cleared, so a number and kinds from an
// earlier opening are still there.
void ExportFilePanel::open() {
  move(300, 284);
  show();
  raise();
  FlatEdit4->setFocus();
}

void ExportFilePanel::FlatPanel287Click(QPushButton *sender) {
  if (!sender) return;
  const bool chosen = sender->property("code").toInt() == 0;
  sender->setProperty("code", chosen ? 1 : 0);
  sender->setStyleSheet(background(chosen ? kGoodsKindOff : kGoodsKindChosen));
}

// Clicking the third button and then the first gives "원/부자재", "샘플"; with none chosen the list is
// empty.
QStringList ExportFilePanel::chosenGoodsKinds() const {
  QStringList out;
  for (int i = 0; i < 5; ++i)
    if (goodsKindButtons[i]->property("code").toInt() == 0) out << QString::fromUtf8(kGoodsKinds[i].kind);
  return out;
}

}  // namespace drav
