#pragma once
// The map view in Qt WebEngine (built with DRAV2_WEBENGINE): the page's text is set into the view
// (LoadHtmlToBrowser), scripts run through the page once loadFinished has come.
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

 private:
  MapPageScripts scripts_;
};

}  // namespace drav
