/*
 * Lays a framed box over its parent window with a caption, a bar and a cancel button. Each job
 * calls start, then setValue as it goes, then finish; the box only emits cancelRequested, and
 * stopping the job is left to the receiver.
 */
#include "partners/imports/import_progress.h"

#include "ui/widget_build.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

ImportProgressPanel::ImportProgressPanel(QWidget *over) : QFrame(over) {
  setObjectName(QStringLiteral("pan_Progress"));
  setFrameShape(QFrame::Box);
  setLineWidth(2);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  caption_ = ui::label("lbl_Progress", QString(), this, lay);
  bar_ = ui::make<QProgressBar>("pb_Progress", this);
  bar_->setMinimumWidth(360);
  lay->addWidget(bar_);
  cancel_ = ui::button("btn_Cancel", QStringLiteral("취소"), this, lay);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    // One request per job: the button stays off until the next start.
    cancel_->setEnabled(false);
    emit cancelRequested();
  });
  hide();
}

void ImportProgressPanel::start(const QString &caption, int maximum) {
  caption_->setText(caption);
  // At least 1, since a range of 0 to 0 turns the bar into a busy indicator.
  bar_->setRange(0, std::max(1, maximum));
  bar_->setValue(0);
  cancel_->setEnabled(true);
  // Sized to the new caption first, because the centring below uses the panel's width and height.
  adjustSize();
  const QWidget *w = parentWidget();
  move((w->width() - width()) / 2, (w->height() - height()) / 2);
  raise();
  show();
  cancel_->setFocus();
}

// QProgressBar ignores a value above its maximum, so a larger one is cut to fill the bar.
void ImportProgressPanel::setValue(int value) { bar_->setValue(std::min(value, bar_->maximum())); }

void ImportProgressPanel::finish() { hide(); }

}  // namespace drav
