#include "platform/mapview/web_engine_map_view.h"

#include "platform/map_page.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace drav {

WebEngineMapView::WebEngineMapView(QWidget *parent, int pageTimeoutMs)
    : QWebEngineView(parent), scripts_(this, [this](const QString &s) { page()->runJavaScript(s); }) {
  setObjectName(QStringLiteral("WebBrowser1"));
  scripts_.setTimeoutMs(pageTimeoutMs);
  // The page is shipped inside the program; its map tiles come from the installation's map source.
  settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) { scripts_.finished(ok); });
}

void WebEngineMapView::TakePageInputs(const QStringList &names, const QStringList &cleared,
                                      std::function<void(const PageInputs &)> done) {
  if (!scripts_.loaded()) {
    QTimer::singleShot(0, this, [done = std::move(done)] { done({}); });
    return;
  }
  const auto list = [](const QStringList &items) {
    QStringList literals;
    for (const QString &i : items) literals << JsText(i);
    return QLatin1Char('[') + literals.join(QLatin1Char(',')) + QLatin1Char(']');
  };
  // The answer comes on the main thread once the page has run the call.
  page()->runJavaScript(QStringLiteral("TakeInputs(%1,%2)").arg(list(names), list(cleared)),
                        [done = std::move(done)](const QVariant &result) {
                          PageInputs values;
                          const QVariantMap map = result.toMap();
                          for (auto it = map.cbegin(); it != map.cend(); ++it)
                            values.insert(it.key(), it.value().toString());
                          done(values);
                        });
}

void WebEngineMapView::RunScriptChecked(const QString &script, std::function<void(bool ok)> done) {
  if (!scripts_.loaded()) {
    QTimer::singleShot(0, this, [done = std::move(done)] { done(false); });
    return;
  }
  // An error inside the script is caught in the page and answered as false.
  page()->runJavaScript(
      QStringLiteral("(function(){try{") + script + QStringLiteral("\nreturn true;}catch(e){return false;}})()"),
      [done = std::move(done)](const QVariant &result) { done(result.toBool()); });
}

void WebEngineMapView::LoadHtmlToBrowser(const QString &html) {
  scripts_.loading();
  setHtml(html, MapPageBaseUrl());
}

}  // namespace drav
