/*
 * Builds a small fixed-size panel with two signature images and fills it from an order's stored
 * signatures. The panel is created once, starts hidden and can be shown again for other orders:
 * each showing sets both images anew, and the X button only hides it. Loading comes first, so an
 * order without signatures gives a message and leaves the panel untouched.
 */
#include "ui/display_sign.h"

#include "core/orders/order_signatures.h"
#include "core/ui/prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

QLabel *signImage(QWidget *parent, const QString &name) {
  auto *l = new QLabel(parent);
  l->setObjectName(name);
  l->setFixedSize(133, 55);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // neither stretched nor centred
  return l;
}

}  // namespace

Tframe_DisplaySign::Tframe_DisplaySign(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("frame_DisplaySign"));
  pan_Sign = this;
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setFixedSize(298, 101);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  auto *title = new QHBoxLayout;
  FlatPanel47 = new QLabel(QStringLiteral("픽업싸인                완료싸인"), this);
  FlatPanel47->setObjectName(QStringLiteral("FlatPanel47"));
  FlatPanel47->setStyleSheet(QStringLiteral("QLabel { background: #4A6EA9; color: white; padding-left: 40px; }"));
  FlatSpeedButton7 = new QPushButton(QStringLiteral("X"), this);
  FlatSpeedButton7->setObjectName(QStringLiteral("FlatSpeedButton7"));
  FlatSpeedButton7->setToolTip(QStringLiteral("닫기"));
  FlatSpeedButton7->setFixedSize(20, 18);
  title->addWidget(FlatPanel47, 1);
  title->addWidget(FlatSpeedButton7);
  root->addLayout(title);
  auto *images = new QHBoxLayout;
  // The addresses of the two members let one loop both store each new label and tell which object
  // name it gets.
  for (QLabel **image : {&Image_Sign1, &Image_Sign2}) {
    auto *box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(1, 1, 1, 1);
    *image = signImage(box, image == &Image_Sign1 ? QStringLiteral("Image_Sign1") : QStringLiteral("Image_Sign2"));
    l->addWidget(*image);
    images->addWidget(box);
  }
  root->addLayout(images);
  connect(FlatSpeedButton7, &QPushButton::clicked, this, &QWidget::hide);
  hide();
}

void Tframe_DisplaySign::ShowSignatures(int left, int top, const QString &pickup, const QString &completion) {
  for (auto [image, text] : {std::pair{Image_Sign1, pickup}, std::pair{Image_Sign2, completion}}) {
    // Only the label is hidden, which also keeps a picture from an earlier call out of sight; the
    // show() below brings it back when a later order has this signature.
    if (text.isEmpty()) {
      image->hide();
      continue;
    }
    image->setPixmap(QPixmap::fromImage(DrawSignature(text)));
    image->show();
  }
  move(left, top);
  raise();
  show();
}

bool ShowOrderSignatures(Tframe_DisplaySign &frame, DbConnection &db, int orderNo) {
  QString pickup, completion;
  if (!LoadOrderSignatures(db, orderNo, pickup, completion)) {
    ShowInfo(QStringLiteral("저장된 싸인이 없습니다."));
    return false;
  }
  // Without a parent the frame's own size stands in, which makes both offsets 0.
  const int parentWidth = frame.parentWidget() ? frame.parentWidget()->width() : frame.width();
  const int parentHeight = frame.parentWidget() ? frame.parentWidget()->height() : frame.height();
  // Centred across, but with a third of the free height above: in a 1000 x 700 parent the 298 x
  // 101 frame goes to (351, 199). The lower bound of 0 keeps its top left corner inside a parent
  // smaller than the frame.
  frame.ShowSignatures(std::max(0, (parentWidth - frame.width()) / 2), std::max(0, (parentHeight - frame.height()) / 3),
                       pickup, completion);
  return true;
}

}  // namespace drav
