/*
 * Builds placeholder windows and frames that show a caption and a "준비 중" notice, and registers
 * factories that create them under a given class name. Each registration stores a lambda holding
 * the caption, and a new widget is built whenever that lambda runs. Windows delete themselves when
 * closed, while frames only hide and stay with their owner.
 */
#include "ui/stand_in_window.h"

#include "ui/widget_build.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

StandInWindow::StandInWindow(QWidget *owner, const QString &caption) : QWidget(owner, Qt::Window) {
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(640, 400);
  auto *root = new QVBoxLayout(this);
  lbl_Caption = ui::label("lbl_Caption", caption, this);
  QFont f = lbl_Caption->font();
  f.setPointSizeF(f.pointSizeF() * 1.4);
  f.setBold(true);
  lbl_Caption->setFont(f);
  root->addWidget(lbl_Caption);
  // Empty here, so it adds nothing between caption and notice; a derived class fills it through
  // body(). The notice below has stretch 1 and takes the spare height.
  body_ = new QVBoxLayout;
  root->addLayout(body_);
  lbl_NotReady = ui::label("lbl_NotReady", QStringLiteral("준비 중"), this);
  lbl_NotReady->setAlignment(Qt::AlignCenter);
  root->addWidget(lbl_NotReady, 1);
}

void RegisterStandInWindow(const QString &className, const QString &caption, WindowUse use) {
  // The lambda captures by value because it outlives this call's reference parameters.
  RegisterWindowFactory({className,
                         caption,
                         use,
                         [caption, use](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new StandInWindow(owner, caption);
                           // A workspace window is shown by the work area; the others show themselves.
                           if (use != WindowUse::Workspace) w->show();
                           return w;
                         },
                         {},
                         /*standIn=*/true});
}

StandInFrame::StandInFrame(QWidget *owner, const QString &caption) : QFrame(owner) {
  setFrameShape(QFrame::Box);
  // A child widget paints no background of its own by default, so the host's widgets underneath
  // would show through.
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  lbl_Caption = ui::label("lbl_Caption", caption, this, root);
  QFont f = lbl_Caption->font();
  f.setBold(true);
  lbl_Caption->setFont(f);
  lbl_NotReady = ui::label("lbl_NotReady", QStringLiteral("준비 중"), this, root);
  lbl_NotReady->setAlignment(Qt::AlignCenter);
  btn_Close = ui::button("btn_Close", QStringLiteral("닫기"), this, root);
  connect(btn_Close, &QPushButton::clicked, this, &QWidget::hide);
  resize(360, 160);
  // Without an explicit hide, a child created before its parent is shown would appear along with
  // it.
  hide();
}

void RegisterStandInFrame(const QString &className, const QString &caption) {
  RegisterWindowFactory(
      {className,
       caption,
       WindowUse::Frame,
       [caption](QWidget *owner, const WindowArgs &) -> QObject * { return new StandInFrame(owner, caption); },
       {},
       /*standIn=*/true});
}

}  // namespace drav
