#include "platform/mapview/web_engine_map_view.h"

#include "platform/map_page.h"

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

void WebEngineMapView::LoadHtmlToBrowser(const QString &html) {
  scripts_.loading();
  setHtml(html, MapPageBaseUrl());
}

}  // namespace drav
