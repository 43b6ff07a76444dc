#pragma once
// Addresses the program hands to the desktop to open: only web pages. A setting or a database row
// that names a file or a program is not opened.
#include <QString>
#include <QUrl>

#include <optional>

namespace drav {

// The text as an absolute http or https URL with a host; nothing otherwise.
inline std::optional<QUrl> WebAddress(const QString &text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return std::nullopt;
  return url;
}

}  // namespace drav
