#pragma once
// Two small aids above the control board's map: the weather of the point last clicked on the map
// (today's and tomorrow's forecast from the weather service) and the distance and travel time
// between an origin and a destination the dispatcher picks by clicking the map, which the map page
// computes in a hidden browser of its own.
#include "drivercontrol/logic/control_live.h"

#include <QFrame>
#include <QNetworkAccessManager>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace drav {

class MapView;

class ControlWeatherPanel : public QFrame {
  Q_OBJECT
 public:
  // `page` gives the board's map page, whose clicked point the forecast is for.
  ControlWeatherPanel(std::function<MapView *()> page, QWidget *parent);
  ~ControlWeatherPanel() override;

  QLabel *Image1 = nullptr;             // the weather icon
  QLabel *lbl_Now = nullptr;            // "현재 : "
  QLabel *lbl_Tomorrow = nullptr;       // "내일 : "
  QLabel *lbl_Temp = nullptr;           // today's low and high
  QPushButton *FlatButton40 = nullptr;  // "현재지역날씨"
  QString Lat, Lon;                     // the point asked for

  // "현재지역날씨" (also once when the board is shown): the weather of the page's clicked point.
  void FlatButton40Click();
  bool requestRunning() const { return running_; }

 signals:
  // The forecast has been shown (or the request given up) and the button is enabled again.
  void weatherShown();

 private:
  void request();
  void show(const WeatherTexts &texts, const QByteArray &icon);

  std::function<MapView *()> page_;
  QNetworkAccessManager network_;
  bool running_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ControlRoutePanel : public QFrame {
  Q_OBJECT
 public:
  // `clicked` gives the place last clicked on the board's map with the route page's point of it; the
  // route page lies hidden on `board`.
  ControlRoutePanel(QWidget *board, std::function<RoutePoint()> clicked, QWidget *parent);
  ~ControlRoutePanel() override;

  QPushButton *FlatButton23 = nullptr;  // "출발지설정"
  QPushButton *FlatButton24 = nullptr;  // "목적지설정"
  QLabel *lbl_Origin = nullptr;
  QLabel *lbl_Destination = nullptr;
  QPushButton *FlatButton25 = nullptr;  // "거리계산"
  QLabel *lbl_Distance = nullptr;       // "0 Km"
  QLabel *lbl_Time = nullptr;           // "0 분"
  MapView *WebBrowser3 = nullptr;       // the route page, outside the visible area
  RoutePoint Origin, Destination;

  void FlatButton23Click();
  void FlatButton24Click();
  void FlatButton25Click();

 signals:
  // A distance calculation has ended (its results shown or kept).
  void routeCalculated();

 private:
  bool takeClick(RoutePoint &point, QLabel *label);

  std::function<RoutePoint()> clicked_;
  QWidget *hiddenHost_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace drav
