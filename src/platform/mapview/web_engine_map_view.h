#pragma once
// The map view in Qt WebEngine (built with DRAV2_WEBENGINE): the page's text is set into the view
// (LoadHtmlToBrowser), scripts run through the page once loadFinished has come. The browser's page
// (and with the first one the browser's engine, which takes long to start) is made only once the
// view has painted, or a moment after a page was asked for while it stays hidden, so that the window
// around it shows first; a page asked for before then loads when it is made.
#include "platform/mapview/map_view.h"

#include <QWebEngineView>

namespace drav {

class WebEngineMapView : public QWebEngineView, public MapView {
  Q_OBJECT
 public:
  explicit WebEngineMapView(QWidget *parent, int pageTimeoutMs);

  QWidget *widget() override { return this; }
  void LoadHtmlToBrowser(const QString &html) override;
  bool PageShown() const override { return scripts_.shown(); }
  void RunScript(const QString &script) override { scripts_.add(script); }
  void TakePageInputs(const QStringList &names, const QStringList &cleared,
                      std::function<void(const PageInputs &)> done) override;
  void WhenPageReady(std::function<void(bool loaded)> done) override { scripts_.whenReady(std::move(done)); }
  void RunScriptChecked(const QString &script, std::function<void(bool ok)> done) override;

 protected:
  bool event(QEvent *event) override;

 private:
  void startPage();

  MapPageScripts scripts_;
  bool started_ = false;    // the page is made
  bool painted_ = false;    // the view has painted: the page is made with the next events
  bool waitAsked_ = false;  // a page was asked for: it is made a moment later at the latest
  QString pendingHtml_;     // the page asked for before then
  bool htmlPending_ = false;
};

}  // namespace drav
