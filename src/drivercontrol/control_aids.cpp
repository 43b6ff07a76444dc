/*
 * Two panels get their figures through asynchronous chains that a button starts. The weather panel
 * reads a coordinate pair from the board's map page, waits briefly, fetches the forecast and then
 * its icon, and ends in show(). The route panel keeps two clicked points, loads a page in its own
 * off-screen browser, runs a script there and reads two results back. Once a chain has started,
 * its button stays disabled until the end, when a signal is emitted too. Each destructor clears a
 * shared flag so that late page answers do nothing.
 */
#include "drivercontrol/control_aids.h"

#include "core/system/http_get.h"
#include "drivercontrol/control_board_window.h"
#include "orderpanels/display_map_frame.h"
#include "platform/map_page.h"
#include "platform/mapview/map_view.h"
#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace drav {

namespace {

const QString kNowCaption = QStringLiteral("현재 : ");
const QString kTomorrowCaption = QStringLiteral("내일 : ");
inline constexpr int kWeatherDelayMs = 500;
// 256 * 1024 = 262,144 bytes, the limit handed to the icon request; the forecast's own limit comes
// from the settings.
inline constexpr qint64 kIconMaxBytes = 256 * 1024;

}  // namespace

// ---- weather -------------------------------------------------------------------------------------

ControlWeatherPanel::ControlWeatherPanel(std::function<MapView *()> page, QWidget *parent)
    : QFrame(parent), page_(std::move(page)) {
  setObjectName(QStringLiteral("pan_Weather"));
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(2, 0, 2, 0);
  lay->setSpacing(4);
  Image1 = ui::make<QLabel>("Image1", this);
  Image1->setFixedSize(24, 24);
  Image1->setScaledContents(true);
  lay->addWidget(Image1);
  lbl_Now = ui::label("lbl_Now", kNowCaption, this, lay);
  lbl_Tomorrow = ui::label("lbl_Tomorrow", kTomorrowCaption, this, lay);
  lbl_Temp = ui::label("lbl_Temp", QString(), this, lay);
  lbl_Temp->setMinimumWidth(60);
  FlatButton40 = ui::fitToCaption(ui::button("FlatButton40", QStringLiteral("현재지역날씨"), this, lay));
  connect(FlatButton40, &QPushButton::clicked, this, &ControlWeatherPanel::FlatButton40Click);
}

// The map page is not this panel's own, so its answer can arrive after the panel has gone; the
// callback finds the flag false or expired and returns.
ControlWeatherPanel::~ControlWeatherPanel() { *alive_ = false; }

void ControlWeatherPanel::FlatButton40Click() {
  // With no page shown there is no point to read: the click ends here with the button still
  // enabled and without weatherShown.
  if (!page_()->PageShown()) return;
  FlatButton40->setEnabled(false);
  Lat.clear();
  Lon.clear();
  std::weak_ptr<bool> alive = alive_;
  page_()->TakePageInputs({QStringLiteral("cLat"), QStringLiteral("cLon")}, {},
                          [this, alive](const MapView::PageInputs &inputs) {
                            const auto live = alive.lock();
                            if (!live || !*live) return;
                            Lat = inputs.value(QStringLiteral("cLat")).trimmed();
                            Lon = inputs.value(QStringLiteral("cLon")).trimmed();
                            // Half a coordinate pair is as useless as none. The attempt ends
                            // without show(), so the last forecast stays on display, and the
                            // button and the signal have to be dealt with here.
                            if (Lat.isEmpty() || Lon.isEmpty()) {
                              FlatButton40->setEnabled(true);
                              emit weatherShown();
                              return;
                            }
                            // The panel is the timer's context object, so Qt drops the call if the
                            // panel is destroyed during the wait.
                            QTimer::singleShot(kWeatherDelayMs, this, &ControlWeatherPanel::request);
                          });
}

void ControlWeatherPanel::request() {
  if (running_) {
    // One request at a time: this one starts when the last has been shown.
    QTimer::singleShot(kWeatherDelayMs, this, &ControlWeatherPanel::request);
    return;
  }
  const WeatherSettings &settings = ControlBoardSettingsNow().weather;
  const auto url = WeatherForecastUrl(settings, Lat, Lon);
  // No address to ask: show() with empty values leaves the bare captions, clears the icon and
  // enables the button again.
  if (!url) {
    show({}, {});
    return;
  }
  running_ = true;
  // The callback holds its own copy of the settings, so the icon request uses the same timeout as
  // the forecast even if the settings change in between.
  BoundedGet(
      network_, this, *url, settings.timeoutMs, settings.maxBytes, [this, settings](bool ok, const QByteArray &body) {
        // A failed request counts as an empty forecast and still has to reach show(), the one
        // place that resets running_.
        const WeatherTexts texts = ok ? WeatherTextsOf(body) : WeatherTexts();
        const auto icon = WeatherIconUrl(texts.iconUrl);
        if (!icon) {
          show(texts, {});
          return;
        }
        // running_ stays true through this second request, so a forecast and its icon count as
        // one. A failed icon still lets the texts be shown.
        BoundedGet(
            network_, this, *icon, settings.timeoutMs, kIconMaxBytes,
            [this, texts](bool iconOk, const QByteArray &picture) { show(texts, iconOk ? picture : QByteArray()); },
            "image/*");
      });
}

void ControlWeatherPanel::show(const WeatherTexts &texts, const QByteArray &icon) {
  running_ = false;
  lbl_Temp->setText(texts.today);
  lbl_Now->setText(kNowCaption + texts.now);
  lbl_Tomorrow->setText(kTomorrowCaption + texts.tomorrow);
  // Cleared before the new picture is decoded, so a missing or unreadable icon leaves the image
  // empty instead of keeping the one from the last forecast.
  Image1->clear();
  QPixmap picture;
  if (!icon.isEmpty() && picture.loadFromData(icon)) Image1->setPixmap(picture);
  FlatButton40->setEnabled(true);
  emit weatherShown();
}

// ---- route distance ------------------------------------------------------------------------------

ControlRoutePanel::ControlRoutePanel(QWidget *board, std::function<RoutePoint()> clicked, QWidget *parent)
    : QFrame(parent), clicked_(std::move(clicked)) {
  setObjectName(QStringLiteral("pan_Route"));
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(2, 0, 2, 0);
  lay->setSpacing(3);
  FlatButton23 = ui::fitToCaption(ui::button("FlatButton23", QStringLiteral("출발지설정"), this, lay));
  lbl_Origin = ui::label("lbl_Origin", QString(), this, lay);
  lbl_Origin->setMinimumWidth(40);
  ui::label("lbl_Arrow", QStringLiteral("->"), this, lay);
  FlatButton24 = ui::fitToCaption(ui::button("FlatButton24", QStringLiteral("목적지설정"), this, lay));
  lbl_Destination = ui::label("lbl_Destination", QString(), this, lay);
  lbl_Destination->setMinimumWidth(40);
  FlatButton25 = ui::fitToCaption(ui::button("FlatButton25", QStringLiteral("거리계산"), this, lay));
  ui::label("lbl_DistanceCaption", QStringLiteral("거  리"), this, lay);
  lbl_Distance = ui::label("lbl_Distance", QStringLiteral("0 Km"), this, lay);
  ui::label("lbl_TimeCaption", QStringLiteral("소요시간"), this, lay);
  lbl_Time = ui::label("lbl_Time", QStringLiteral("0 분"), this, lay);
  for (QLabel *l : {lbl_Distance, lbl_Time}) l->setStyleSheet(QStringLiteral("color: #0000c0;"));

  // The route page's browser lies outside the window's visible area.
  hiddenHost_ = ui::make<QWidget>("pan_RouteBrowser", board);
  // From -400 a side of 300 ends at -100, so the host lies wholly left of and above the board's
  // origin, while the browser keeps a real size to lay its page out in.
  hiddenHost_->setGeometry(-400, -400, 300, 300);
  auto *hostLay = new QHBoxLayout(hiddenHost_);
  hostLay->setContentsMargins(0, 0, 0, 0);
  WebBrowser3 = CreateMapView(hiddenHost_, MapPanelEnv().page.pageTimeoutMs);
  WebBrowser3->widget()->setObjectName(QStringLiteral("WebBrowser3"));
  hostLay->addWidget(WebBrowser3->widget());

  connect(FlatButton23, &QPushButton::clicked, this, &ControlRoutePanel::FlatButton23Click);
  connect(FlatButton24, &QPushButton::clicked, this, &ControlRoutePanel::FlatButton24Click);
  connect(FlatButton25, &QPushButton::clicked, this, &ControlRoutePanel::FlatButton25Click);
}

// The hidden browser is a child of the board, not of this panel, so its callbacks can come after
// the panel's destruction.
ControlRoutePanel::~ControlRoutePanel() { *alive_ = false; }

// Accepts the last clicked place only when it is complete; otherwise the earlier point and its
// label both stay, so the two keep matching.
bool ControlRoutePanel::takeClick(RoutePoint &point, QLabel *label) {
  const RoutePoint clicked = clicked_();
  if (!clicked.complete()) return false;
  point = clicked;
  label->setText(point.name);
  label->setToolTip(point.name);
  return true;
}

void ControlRoutePanel::FlatButton23Click() { takeClick(Origin, lbl_Origin); }

void ControlRoutePanel::FlatButton24Click() { takeClick(Destination, lbl_Destination); }

void ControlRoutePanel::FlatButton25Click() {
  if (!Origin.complete() || !Destination.complete()) return;
  FlatButton25->setEnabled(false);
  // The page is loaded anew for each calculation, and the script waits for WhenPageReady because
  // it needs the loaded page to run in.
  WebBrowser3->LoadHtmlToBrowser(MapPageHtml(MapPanelEnv().page.source));
  std::weak_ptr<bool> alive = alive_;
  // This lambda holds a bare pointer to the panel, so the callbacks below call it only after they
  // have tested the flag.
  const auto ended = [this] {
    FlatButton25->setEnabled(true);
    emit routeCalculated();
  };
  WebBrowser3->WhenPageReady([this, alive, ended](bool loaded) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    if (!loaded) {
      ended();
      return;
    }
    // The script has to go first: it hands both points to the page, and the inputs read next are
    // where the results are expected.
    WebBrowser3->RunScript(RouteInputsCall(Origin, Destination));
    WebBrowser3->TakePageInputs(
        {QStringLiteral("kmh"), QStringLiteral("minute")}, {}, [this, alive, ended](const MapView::PageInputs &inputs) {
          const auto stillLive = alive.lock();
          if (!stillLive || !*stillLive) return;
          // Without a usable result the last distance and time stay, but ended() still runs, or
          // the button would remain disabled.
          if (const auto result =
                  RouteResultOf(inputs.value(QStringLiteral("kmh")), inputs.value(QStringLiteral("minute")))) {
            lbl_Distance->setText(result->distance);
            lbl_Time->setText(result->time);
          }
          ended();
        });
  });
}

}  // namespace drav
