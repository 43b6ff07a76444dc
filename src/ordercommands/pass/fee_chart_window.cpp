/*
 * Shows fee-chart pictures fetched over HTTP in a window that stays on top, with up to three
 * numbered buttons to switch pictures and four zoom steps. ShowPictures sets up the buttons and
 * starts the first download; LoadPicture fetches asynchronously, and its finished handler stores
 * the decoded image in picture_ and applies the current zoom. ApplyZoom computes view_ from the
 * picture and viewport sizes, and placeImage puts the label accordingly. When view_ allows
 * dragging, the event filter moves the label inside the scroll area. generation_ ties a reply to
 * the latest request, so a late older picture cannot replace a newer one.
 */
#include "ordercommands/pass/fee_chart_window.h"

#include "ui/widget_build.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

Tfrm_DRAV2_S100::Tfrm_DRAV2_S100(QWidget *owner, const FeeChartSettings &settings)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), settings_(settings) {
  setObjectName(QStringLiteral("frm_DRAV2_S100"));
  // Closing deletes the window together with its child network_, so a pointer kept elsewhere
  // dangles unless it is guarded, for example by QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(FeeChartCaption(QString()));
  network_ = new QNetworkAccessManager(this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("pan_FeeChartBar"));
  bar->setFixedHeight(30);
  for (int i = 0; i < 3; ++i) {
    numberButtons[i] = ui::button(QStringLiteral("btnFeeChart%1").arg(i + 1), QString::number(i + 1), bar);
    numberButtons[i]->setGeometry(2 + 56 * i, 2, 54, 26);
    numberButtons[i]->hide();
    // The address is read from the button's property at the click, so ShowPictures can give the
    // button another picture without reconnecting.
    connect(numberButtons[i], &QPushButton::clicked, this,
            [this, i] { LoadPicture(numberButtons[i]->property("address").toString()); });
  }
  auto *zoomBar = new QHBoxLayout(bar);
  // The number buttons are placed by hand outside this layout. The third one ends at 2 + 56 * 2 +
  // 54 = 168, so a left margin of 180 keeps the zoom buttons clear of them.
  zoomBar->setContentsMargins(180, 2, 2, 2);
  zoomBar->addStretch(1);
  btnFit = ui::button("btnFit", QStringLiteral("화면맞춤"), bar, zoomBar);
  btn100 = ui::button("btn100", QStringLiteral("100%"), bar, zoomBar);
  btn70 = ui::button("btn70", QStringLiteral("70%"), bar, zoomBar);
  btn50 = ui::button("btn50", QStringLiteral("50%"), bar, zoomBar);
  connect(btnFit, &QPushButton::clicked, this, [this] { ApplyZoom(FeeChartZoom::Fit); });
  connect(btn100, &QPushButton::clicked, this, [this] { ApplyZoom(FeeChartZoom::Full); });
  connect(btn70, &QPushButton::clicked, this, [this] { ApplyZoom(FeeChartZoom::Seventy); });
  connect(btn50, &QPushButton::clicked, this, [this] { ApplyZoom(FeeChartZoom::Half); });
  root->addWidget(bar);
  ScrollBox1 = ui::make<QScrollArea>("ScrollBox1", this);
  ScrollBox1->setWidgetResizable(false);
  // Scroll bars are off because the picture is moved by dragging the label within a canvas of the
  // viewport's size.
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *canvas = new QWidget;
  canvas->setObjectName(QStringLiteral("pan_FeeChartCanvas"));
  ScrollBox1->setWidget(canvas);
  Image1 = ui::make<QLabel>("Image1", canvas);
  // The label scales its pixmap to its own size, so zooming is just a matter of resizing the
  // label.
  Image1->setScaledContents(true);
  Image1->installEventFilter(this);
  root->addWidget(ScrollBox1, 1);
  // 1228 x 870 as designed, within the screen's room.
  QSize size(1228, 870);
  // On a screen with 1366 x 768 available the limit is 1346 x 728, which gives a window of 1228 x
  // 728.
  if (QScreen *screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 40));
  resize(size);
  // This has to come last, as it uses the zoom buttons, ScrollBox1 and Image1.
  ApplyZoom(FeeChartZoom::Full);
}

// Can be called again on an open window. Buttons beyond the request's pictures lose their address
// and are hidden; with no picture at all nothing is loaded and the one on show stays.
void Tfrm_DRAV2_S100::ShowPictures(const FeeChartRequest &request) {
  setWindowTitle(FeeChartCaption(request.title));
  const QVector<FeeChartButton> buttons = FeeChartButtons(request.addresses);
  for (int i = 0; i < 3; ++i) {
    QPushButton *b = numberButtons[i];
    if (i < buttons.size()) {
      b->setText(buttons[i].caption);
      b->move(buttons[i].left, b->y());
      b->setProperty("address", buttons[i].address);
      b->show();
    } else {
      b->setProperty("address", QString());
      b->hide();
    }
  }
  if (!buttons.isEmpty()) LoadPicture(buttons.first().address);
}

// Returns at once; the result arrives through pictureLoaded, which for a refused address is
// emitted before this method returns.
void Tfrm_DRAV2_S100::LoadPicture(const QString &address) {
  // Only the fee-chart host's pictures are fetched.
  if (!IsFeeChartAddress(address, settings_.baseUrl)) {
    emit pictureLoaded(false);
    return;
  }
  // If picture 2 is requested while picture 1 is loading, the handler of the first finds 1 against
  // a current 2 and drops its data.
  const int generation = ++generation_;
  QNetworkRequest request{QUrl(address)};
  request.setTransferTimeout(settings_.timeoutMs);
  // A redirect could lead away from the address just checked, so none is followed.
  request.setMaximumRedirectsAllowed(0);
  QNetworkReply *reply = network_->get(request);
  ++pending_;
  // The transfer timeout above restarts whenever data flows, so a slow trickle could go on for
  // long; this timer limits the whole download. As a child of the reply it goes away with it.
  auto *deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  deadline->start(settings_.timeoutMs);
  const qint64 cap = settings_.maxBytes;
  // total is -1 when the server gives no length, hence the test of received as well. A known
  // length over the cap ends the download early.
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
    if (received > cap || total > cap) reply->abort();
  });
  // An aborted reply emits finished too, so timeouts and oversized pictures also pass through
  // here, and pending_ is lowered once for each request. The reply is released with deleteLater
  // because it is still emitting the signal.
  connect(reply, &QNetworkReply::finished, this, [this, reply, generation, cap] {
    reply->deleteLater();
    --pending_;
    bool shown = false;
    if (generation == generation_ && reply->error() == QNetworkReply::NoError) {
      const QByteArray body = reply->readAll();
      QImage image;
      // The image is decoded into a local first, so data that cannot be read leaves the shown
      // picture as it was.
      if (body.size() <= cap && image.loadFromData(body)) {
        picture_ = image;
        ApplyZoom(zoom_);
        shown = true;
      }
    }
    emit pictureLoaded(shown);
  });
}

void Tfrm_DRAV2_S100::ApplyZoom(FeeChartZoom zoom) {
  zoom_ = zoom;
  const std::pair<QPushButton *, FeeChartZoom> buttons[] = {{btnFit, FeeChartZoom::Fit},
                                                            {btn100, FeeChartZoom::Full},
                                                            {btn70, FeeChartZoom::Seventy},
                                                            {btn50, FeeChartZoom::Half}};
  for (const auto &[b, z] : buttons)
    b->setStyleSheet(z == zoom ? QStringLiteral("QPushButton { background: yellow; }")
                               : QStringLiteral("QPushButton { background: white; }"));
  // The drav:: prefix is needed because the member of the same name hides the free function.
  view_ = drav::ApplyZoom(zoom, picture_.size(), ScrollBox1->viewport()->size());
  Image1->setPixmap(QPixmap::fromImage(picture_));
  placeImage();
}

// Puts the picture back to its starting corner and ends a drag in progress, so a new zoom or
// picture starts undragged.
void Tfrm_DRAV2_S100::placeImage() {
  QWidget *canvas = ScrollBox1->widget();
  canvas->resize(ScrollBox1->viewport()->size());
  Image1->resize(view_.image);
  Image1->move(view_.drag ? QPoint(1, 1) : QPoint(0, 0));
  dragging_ = false;
}

void Tfrm_DRAV2_S100::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  view_ = drav::ApplyZoom(zoom_, picture_.size(), ScrollBox1->viewport()->size());
  // A draggable picture keeps the place the user dragged it to and just its canvas grows or
  // shrinks; otherwise it is sized and placed anew.
  if (!view_.drag) {
    placeImage();
  } else {
    ScrollBox1->widget()->resize(ScrollBox1->viewport()->size());
  }
}

bool Tfrm_DRAV2_S100::eventFilter(QObject *watched, QEvent *event) {
  if (watched != Image1 || !view_.drag) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto *me = static_cast<QMouseEvent *>(event);
      if (me->button() == Qt::LeftButton) {
        pressed_ = me->position().toPoint();
        dragging_ = true;
      }
      return true;
    }
    case QEvent::MouseMove: {
      auto *me = static_cast<QMouseEvent *>(event);
      // The button state is tested besides dragging_, so a release that never reached the label
      // does not leave the picture stuck to the mouse.
      if (!dragging_ || !(me->buttons() & Qt::LeftButton)) break;
      const QPoint at = me->position().toPoint();
      QPoint pos = Image1->pos();
      // Positions are relative to Image1, which moves along with the mouse, so pressed_ stays the
      // grabbed point during the whole drag. The axes are decided separately: if DraggedEdge
      // yields nothing for one, the picture can still move along the other.
      if (const auto x = DraggedEdge(pos.x(), at.x(), pressed_.x(), view_.limits.width())) pos.setX(*x);
      if (const auto y = DraggedEdge(pos.y(), at.y(), pressed_.y(), view_.limits.height())) pos.setY(*y);
      Image1->move(pos);
      return true;
    }
    case QEvent::MouseButtonRelease: dragging_ = false; return true;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
