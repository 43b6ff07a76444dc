#pragma once
// "오더패스 요금표" (Tfrm_DRAV2_S100): the fee-chart pictures of an order's start area, one numbered
// button per picture, the zoom buttons (fit, "100%", "70%", "50%") and the picture dragged with the
// mouse. Pictures are fetched from the fee-chart host alone, each with a time-out and a size cap,
// without waiting: a picture that cannot be fetched or read leaves the one shown before.
#include "core/openers/order_commands.h"
#include "core/ui/window_api.h"
#include "ordercommands/logic/pass/order_pass_fee.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QScrollArea;

namespace drav {

class Tfrm_DRAV2_S100 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  Tfrm_DRAV2_S100(QWidget *owner, const FeeChartSettings &settings);

  // The window's pictures: its caption, the numbered buttons, and the first picture loaded.
  void ShowPictures(const FeeChartRequest &request);
  // Fetches the address (one of the host's) and shows it when it arrives and reads as a picture.
  void LoadPicture(const QString &address);
  // The zoom chosen by a button, applied to the picture shown.
  void ApplyZoom(FeeChartZoom zoom);

  std::array<QPushButton *, 3> numberButtons{};  // "1", "2", "3"
  QPushButton *btnFit = nullptr;                 // the picture button: fitted to the window
  QPushButton *btn100 = nullptr;                 // "100%"
  QPushButton *btn70 = nullptr;                  // "70%"
  QPushButton *btn50 = nullptr;                  // "50%"
  QScrollArea *ScrollBox1 = nullptr;
  QLabel *Image1 = nullptr;

  FeeChartZoom zoom() const { return zoom_; }
  const QImage &picture() const { return picture_; }
  // Fetches still running (a test waits for them).
  int pendingFetches() const { return pending_; }

 signals:
  void pictureLoaded(bool shown);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void placeImage();

  FeeChartSettings settings_;
  QNetworkAccessManager *network_ = nullptr;
  QImage picture_;
  FeeChartZoom zoom_ = FeeChartZoom::Full;
  FeeChartView view_;
  QPoint pressed_;
  bool dragging_ = false;
  int pending_ = 0;
  int generation_ = 0;  // a fetch overtaken by a newer one is dropped
};

}  // namespace drav
