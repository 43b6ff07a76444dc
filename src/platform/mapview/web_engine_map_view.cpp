#include "platform/mapview/web_engine_map_view.h"

#include "platform/map_page.h"

#include <QEvent>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace drav {

WebEngineMapView::WebEngineMapView(QWidget *parent, int pageTimeoutMs)
    : QWebEngineView(parent), scripts_(this, [this](const QString &s) { page()->runJavaScript(s); }) {
  setObjectName(QStringLiteral("WebBrowser1"));
  scripts_.setTimeoutMs(pageTimeoutMs);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) { scripts_.finished(ok); });
}

namespace {
// How long a page asked for in a view that has not painted waits for the view before it is made.
constexpr int kHiddenStartMs = 300;
}  // namespace

bool WebEngineMapView::event(QEvent *event) {
  const bool handled = QWebEngineView::event(event);
  // After the first paint, with the next events: the window has shown by then.
  if (event->type() == QEvent::Paint && !started_ && !painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, &WebEngineMapView::startPage);
  }
  return handled;
}

void WebEngineMapView::startPage() {
  if (started_) return;
  started_ = true;
  // The page is shipped inside the program; its map tiles come from the installation's map source.
  settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  if (htmlPending_) {
    htmlPending_ = false;
    setHtml(pendingHtml_, MapPageBaseUrl());
    pendingHtml_.clear();
  }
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
  if (started_) {
    setHtml(html, MapPageBaseUrl());
    return;
  }
  pendingHtml_ = html;
  htmlPending_ = true;
  if (!waitAsked_) {
    waitAsked_ = true;
    QTimer::singleShot(kHiddenStartMs, this, &WebEngineMapView::startPage);
  }
}

}  // namespace drav
