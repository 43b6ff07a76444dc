#pragma once
// The control board's tracking panel: the selected driver on a small map page of its own, asked for
// his position every 5 seconds while "위치추적" is ticked. It floats at the board's top right
// (360 x 248, or 640 x 480), shown and hidden by the map toolbar's "Index Map" button. Tracking
// stops when the server has no position ("@NODATA") or the request fails, until the panel is opened
// again, a driver is selected again while it is shown, or "위치추적" is ticked again.
#include <QFrame>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QThread;
class QTimer;

namespace drav {

class MapView;
class Tfrm_DRAV2_S72;
struct LineReply;

class ControlTrackingPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ControlTrackingPanel(Tfrm_DRAV2_S72 &board);
  ~ControlTrackingPanel() override;

  QLabel *lbl_Title = nullptr;              // the title bar: drags the panel, brings it to front
  QLabel *Label12 = nullptr;                // the driver's 기사번호
  QLabel *lbl_Driver = nullptr;             // name, " / ", location
  QPushButton *XiButton19 = nullptr;        // the size
  QPushButton *FlatSpeedButton1 = nullptr;  // close
  MapView *WebBrowser2 = nullptr;
  QCheckBox *CheckBox1 = nullptr;              // "위치추적"
  std::array<QPushButton *, 3> btn_MapType{};  // "위성" (Tag 2), "중첩" (Tag 1), "지도" (Tag 0)
  QTimer *Timer3 = nullptr;                    // the tracking tick
  bool TrackingBusy = false;

  // The map toolbar's "Index Map" button: shows the panel for the selected driver, or hides it.
  void FlatButton3Click();
  // The close button: hides the panel and stops the tracking.
  void FlatSpeedButton1Click();
  // A driver was selected while the panel is shown: one request soon.
  void driverSelected();
  void XiButton19Click();
  void FlatSpeedButton5Click(int tag);
  void Timer3Timer();
  void LoadTrackingPage();
  // Keeps the panel flush with the board's right edge.
  void placeAtRight();

 signals:
  // A tracking tick has ended.
  void tickEnded();

 private:
  void showDriverLabel();
  void tickDone();
  void applyReply(const LineReply &reply);

  Tfrm_DRAV2_S72 &board_;
  QThread *thread_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace drav
