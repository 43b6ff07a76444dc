/*
 * Builds the panel with one row per receiving company, runs the hand-over for the row whose OK is
 * pressed and blinks the resulting count until the panel hides itself. setUp supplies the
 * environment, the companies and the source of ticked rows, and Prepare then clears what an
 * earlier showing left behind. A press stores the number handed over in the count label's "Tag"
 * property, and the blink timer reads it back from there. transCounter_ and red_ carry the blink's
 * state from one tick to the next.
 */
#include "ordercommands/board/batch_handover_panel.h"

#include "ordercommands/logic/board/trans_blink.h"
#include "ui/widget_build.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

// Creates one row inside `parent` and hands its caption, count box and button back through the
// reference arguments. The caption stays empty here, so the caller has to set its text.
QFrame *handOverRow(QWidget *parent, const char *name, QLabel *&text, QLabel *&count, QPushButton *&ok,
                    const char *countName, const char *okName, QBoxLayout *into) {
  auto *row = ui::make<QFrame>(QString::fromLatin1(name), parent);
  row->setFrameShape(QFrame::StyledPanel);
  auto *lay = new QHBoxLayout(row);
  lay->setContentsMargins(4, 2, 4, 2);
  text = new QLabel(row);
  lay->addWidget(text, 1);
  count = ui::make<QLabel>(QString::fromLatin1(countName), row);
  count->setFrameShape(QFrame::Box);
  count->setAlignment(Qt::AlignCenter);
  count->setMinimumWidth(48);
  count->setAutoFillBackground(true);
  lay->addWidget(count);
  ok = ui::make<QPushButton>(QString::fromLatin1(okName), row, QStringLiteral("OK"));
  lay->addWidget(ok);
  into->addWidget(row);
  return row;
}

// Unchanged matches neither test, so the box keeps the colour of the step before.
void paint(QLabel *box, TransBlinkStep::Paint p) {
  if (p == TransBlinkStep::Red) box->setStyleSheet(QStringLiteral("QLabel { background: #FF0000; }"));
  if (p == TransBlinkStep::PaleGreen) box->setStyleSheet(QStringLiteral("QLabel { background: #DFFFDF; }"));
}

}  // namespace

BatchHandOverPanel::BatchHandOverPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FlatPanel40"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(6, 4, 6, 6);
  FlatSpeedButton22 = ui::panelTitle(this, QStringLiteral("일괄 직권 인수/인계 작업"), "FlatSpeedButton22", root);
  Label12 = ui::label("Label12", QString(), this, root);
  // Needed only until its fixed text is set below, while the freight caption is a member because
  // setUp writes the partner's name into it.
  QLabel *orderPassCaption = nullptr;
  FlatPanel35 =
      handOverRow(this, "FlatPanel35", freightCaption_, FlatPanel38, XiButton1, "FlatPanel38", "XiButton1", root);
  FlatPanel47 =
      handOverRow(this, "FlatPanel47", orderPassCaption, FlatPanel48, XiButton6, "FlatPanel48", "XiButton6", root);
  orderPassCaption->setText(QStringLiteral(" 통합오더 패스로 인수 인계"));
  auto *buttons = new QHBoxLayout;
  XiButton22 = ui::button("XiButton22", QStringLiteral("OK"), this, buttons);
  XiButton21 = ui::button("XiButton21", QStringLiteral("취소"), this, buttons);
  XiButton22->hide();
  XiButton21->hide();
  root->addLayout(buttons);
  connect(FlatSpeedButton22, &QPushButton::clicked, this, &QWidget::hide);
  connect(XiButton21, &QPushButton::clicked, this, &QWidget::hide);
  connect(XiButton1, &QPushButton::clicked, this, [this] { XiButton22Click(HandOverTarget::Freight); });
  connect(XiButton6, &QPushButton::clicked, this, [this] { XiButton22Click(HandOverTarget::OrderPass); });
  connect(XiButton22, &QPushButton::clicked, this, [this] { XiButton22Click(HandOverTarget::OrderPass); });
  // Each tick arms the timer again with the delay its step asks for, so the blinking ends as soon
  // as a step gives no delay.
  Timer_Trans.setSingleShot(true);
  connect(&Timer_Trans, &QTimer::timeout, this, &BatchHandOverPanel::Timer_TransTimer);
  resize(380, 150);
  hide();
}

void BatchHandOverPanel::setUp(const CommandEnv &env, const TUser_Info &user, const FreightPassSettings &settings,
                               std::function<QList<BoardRecord>()> tickedRows) {
  env_ = env;
  user_ = user;
  settings_ = settings;
  tickedRows_ = std::move(tickedRows);
  // A row for each receiving company configured.
  freightCaption_->setText(QStringLiteral(" ") + settings_.freightName + QStringLiteral(" 화물로 인수 인계"));
  // An empty company number hides its row, and adjustSize then fits the panel to the rows that
  // remain.
  FlatPanel35->setVisible(!settings_.freightComNo.isEmpty());
  FlatPanel47->setVisible(!settings_.orderPassComNo.isEmpty());
  adjustSize();
}

void BatchHandOverPanel::Prepare(int ticked) {
  // A blink still pending from an earlier hand-over could otherwise hide the panel just after it
  // is opened again.
  Timer_Trans.stop();
  Label12->setText(QStringLiteral("선택하신 %1건의 오더에 대해").arg(ticked));
  for (QLabel *count : {FlatPanel38, FlatPanel48}) {
    count->clear();
    count->setProperty("Tag", 0);
    count->setStyleSheet(QString());
  }
  for (QPushButton *b : {XiButton1, XiButton6, XiButton21, XiButton22, FlatSpeedButton22}) b->setEnabled(true);
}

void BatchHandOverPanel::XiButton22Click(HandOverTarget target) {
  // The rows are read at the press, so ticks changed since Prepare count, and the caption's number
  // may differ from what is handed over.
  const QList<BoardRecord> ticked = tickedRows_ ? tickedRows_() : QList<BoardRecord>();
  if (ticked.isEmpty()) {
    Tell(env_, QStringLiteral("한개 이상의 조건을 선택 주십시요."));
    return;
  }
  // Keeps a second press from starting another hand-over while this one runs. Only the two row
  // buttons come back on below; the others wait for Prepare.
  for (QPushButton *b : {XiButton6, XiButton1, XiButton21, XiButton22}) b->setEnabled(false);
  const int count = env_.db ? HandOverTickedOrders(*env_.db, user_, ticked, target, settings_) : 0;
  QLabel *box = target == HandOverTarget::Freight ? FlatPanel38 : FlatPanel48;
  box->setText(QString::number(count));
  // The other row's Tag is left alone, so a count from an earlier press still reaches the blink
  // until Prepare clears it.
  box->setProperty("Tag", count);
  // The counts blink, then the panel goes.
  transCounter_ = 0;
  red_[0] = red_[1] = false;
  // The first step runs directly, without waiting for the timer, and the event pass below lets it
  // be drawn before the buttons come back on.
  Timer_TransTimer();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  XiButton6->setEnabled(true);
  XiButton1->setEnabled(true);
}

void BatchHandOverPanel::Timer_TransTimer() {
  TransBlinkInput in;
  in.counter = transCounter_;
  in.panelVisible = isVisible();
  in.red = {red_[0], red_[1]};
  // Index 0 is the order-pass row and index 1 the freight row; red_, boxes and step.paint follow
  // the same order.
  in.count = {FlatPanel48->property("Tag").toInt(), FlatPanel38->property("Tag").toInt()};
  // The qualifier is needed because the member function of the same name hides the free one.
  const TransBlinkStep step = drav::Timer_TransTimer(in);
  transCounter_ = step.counter;
  if (step.hidePanel) {
    hide();
    return;
  }
  QLabel *boxes[2] = {FlatPanel48, FlatPanel38};
  for (int i = 0; i < 2; ++i) {
    paint(boxes[i], step.paint[i]);
    if (step.paint[i] != TransBlinkStep::Unchanged) red_[i] = step.paint[i] == TransBlinkStep::Red;
  }
  if (step.nextMs > 0) Timer_Trans.start(step.nextMs);
}

}  // namespace drav
