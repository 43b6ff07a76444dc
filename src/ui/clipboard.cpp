/*
 * Cuts the clipboard's text at its first NUL and hands it out either as it is or passed through
 * the grouping, which counts characters and does not check that they are digits.
 */
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace drav {

namespace {

QString ClipboardText() {
  const QClipboard *clipboard = QGuiApplication::clipboard();
  if (!clipboard) return {};
  const QString text = clipboard->text();
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

}  // namespace

QString GetClipboardWideText() { return ClipboardText(); }

QString GetClipboardNumberGroups() { return FormatNumberGroups(ClipboardText()); }

QString FormatNumberGroups(const QString &text) {
  constexpr qsizetype block = 12;
  const QLatin1String joint(" / ");
  QString result;
  qsizetype at = 0;
  for (; at + block <= text.size(); at += block) {
    result += text.mid(at, 4) + QLatin1Char('-') + text.mid(at + 4, 4) + QLatin1Char('-') + text.mid(at + 8, 4);
    result += joint;
  }
  // 24 characters leave the loop with a trailing " / ", chopped here; 15 keep it in front of the
  // last 3.
  if (at == text.size()) {
    if (result.endsWith(joint)) result.chop(joint.size());
  } else {
    result += text.mid(at);
  }
  return result;
}

}  // namespace drav
