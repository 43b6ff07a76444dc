/*
 * Turns a directory page into entries and entries into a download list. ParseUpdateListing cuts
 * the page text link by link and keeps sizes and times as text; BuildUpdateList then maps each
 * listed name to a local path with SafeUpdatePath and compares the file there with the listing,
 * using ListingStamp for the time. The functions share no state, and unreadable input gives an
 * empty result or 0 instead of an error.
 */
#include "shell/logic/update/update_listing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace drav {

namespace {

const QString kParentEnd = QStringLiteral("</A><br><br>");
const QString kEntryEnd = QStringLiteral("</A><br>");
const QString kLink = QStringLiteral("<A HREF=\"");

// The trimmed number in front of `mark` (at most `width` characters back), zero-padded to two.
QString numberBefore(const QString &text, const QString &mark, int width, int from, int *at) {
  // The position goes out through *at, -1 when the mark is absent, so that the caller can look for
  // the next mark behind this one.
  const qsizetype i = text.indexOf(mark, from);
  *at = int(i);
  if (i < 0) return {};
  // Near the start of the text fewer than `width` characters exist, so both start and length
  // shrink. For " 1일" with width 2 this takes " 1", which becomes "01".
  const QString n = text.mid(std::max<qsizetype>(0, i - width), std::min<qsizetype>(i, width)).trimmed();
  return n.size() < 2 ? n.rightJustified(2, QLatin1Char('0')) : n;
}

}  // namespace

UpdateListing ParseUpdateListing(const QString &page, const QString &updatePath, const QString &sub) {
  UpdateListing out;
  QString text = page;
  const qsizetype parent = text.indexOf(kParentEnd, 0, Qt::CaseInsensitive);
  if (parent < 0) return out;
  text.remove(0, parent + kParentEnd.size());
  const QString link = kLink + updatePath + sub;
  for (;;) {
    const qsizetype at = text.indexOf(link, 0, Qt::CaseInsensitive);
    if (at < 0) break;
    const QString entry = text.left(at);  // date, time, size or dir mark
    const qsizetype nameStart = text.indexOf(QLatin1Char('>'), at);
    const qsizetype end = text.indexOf(kEntryEnd, at, Qt::CaseInsensitive);
    if (nameStart < 0 || end < 0 || nameStart > end) break;
    const QString name = text.mid(nameStart + 1, end - nameStart - 1).trimmed();  // the link text
    // Cutting the entry off here, before the empty-name `continue` below, keeps the loop advancing
    // and leaves the next entry's date at the front of the text.
    text.remove(0, end + kEntryEnd.size());

    int y = -1, m = -1, d = -1;
    const QString year = numberBefore(entry, QStringLiteral("년"), 4, 0, &y);
    const QString month = numberBefore(entry, QStringLiteral("월"), 2, std::max(0, y), &m);
    // Searching from the month's mark finds the day's "일" before the one that ends the weekday: in
    // "12월 1일 월요일" it stops after the 1.
    const QString day = numberBefore(entry, QStringLiteral("일"), 2, std::max(0, m), &d);
    const QString rest = d >= 0 ? entry.mid(d + 1) : entry;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    // Twelve characters starting seven before the colon hold the half-day word and the time. A
    // piece of the weekday may come along, as in "요일 오후 3:05"; ListingStamp skips it.
    const QString time = colon < 0 ? QString() : rest.mid(std::max<qsizetype>(0, colon - 7), 12).trimmed();
    const QString kind = colon < 0 ? rest : rest.mid(colon);
    const bool dir =
        kind.contains(QStringLiteral("디렉터리")) || kind.contains(QStringLiteral("dir"), Qt::CaseInsensitive);
    if (name.isEmpty()) continue;
    if (dir) {
      out.dirs << name;
    } else {
      ListedFile f;
      f.path = sub + name;
      f.sizeText = entry.right(12).trimmed();
      f.dateTime = (year + QLatin1Char('-') + month + QLatin1Char('-') + day + QLatin1Char(' ') + time).trimmed();
      out.files << f;
    }
  }
  return out;
}

qint64 ListingStamp(const QString &dateTime) {
  // The lazy \D*? passes over weekday text but still lets a half-day word in front of the hour be
  // captured. "2026-12-01 요일 오후 3:05" gives 202612011505.
  static const QRegularExpression re(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})\\D*?(오전|오후|AM|PM)?\\s*(\\d{1,2}):(\\d{2})\\s*(오전|오후|AM|PM)?"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch mt = re.match(dateTime.trimmed());
  if (!mt.hasMatch()) return 0;
  const QDate date(mt.captured(1).toInt(), mt.captured(2).toInt(), mt.captured(3).toInt());
  int hour = mt.captured(5).toInt();
  const int minute = mt.captured(6).toInt();
  // The half-day word may stand on either side of the time; the group that did not match is empty,
  // so joining them yields the one found.
  const QString half = (mt.captured(4) + mt.captured(7)).toUpper();
  if (half == QStringLiteral("오후") || half == QStringLiteral("PM")) {
    if (hour < 12) hour += 12;
  } else if ((half == QStringLiteral("오전") || half == QStringLiteral("AM")) && hour == 12) {
    hour = 0;
  }
  if (!date.isValid() || hour > 23 || minute > 59) return 0;
  return QStringLiteral("%1%2%3")
      .arg(date.toString(QStringLiteral("yyyyMMdd")))
      .arg(hour, 2, 10, QLatin1Char('0'))
      .arg(minute, 2, 10, QLatin1Char('0'))
      .toLongLong();
}

QString SafeUpdatePath(const QString &appDir, const QString &relative) {
  if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\\')) ||
      relative.contains(QLatin1Char(':')))
    return {};
  for (const QChar c : relative)
    if (c.category() == QChar::Other_Control) return {};
  // Splitting also turns a doubled or trailing slash into an empty part, which is refused.
  for (const QString &part : relative.split(QLatin1Char('/'))) {
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return {};
  }
  const QString root = QDir::cleanPath(appDir);
  const QString target = QDir::cleanPath(root + QLatin1Char('/') + relative);
  // The slash belongs to the comparison: without it a root "C:/app" would also accept "C:/app2/x".
  if (!target.startsWith(root + QLatin1Char('/'))) return {};
  return target;
}

QList<UpdateDownload> BuildUpdateList(const QString &appDir, const QList<ListedFile> &files, const QString &programFile,
                                      const QString &restartCopy, int *refused) {
  QList<UpdateDownload> out;
  if (refused) *refused = 0;
  for (const ListedFile &f : files) {
    if (f.path.endsWith(QLatin1String(".sig"), Qt::CaseInsensitive)) continue;
    const QString local = SafeUpdatePath(appDir, f.path);
    // The program file needs a usable restart copy name as well, because that is its target;
    // without one it counts as refused.
    if (local.isEmpty() || (f.path == programFile && SafeUpdatePath(appDir, restartCopy).isEmpty())) {
      if (refused) ++*refused;
      continue;
    }
    const QFileInfo info(local);
    if (info.exists()) {
      // Both stamps are cut to the minute, so seconds never make a file look newer or older. A
      // listed time that cannot be read is 0, which leaves the decision to the size.
      const qint64 localStamp = info.lastModified().toString(QStringLiteral("yyyyMMddHHmm")).toLongLong();
      if (localStamp >= ListingStamp(f.dateTime) && QString::number(info.size()) == f.sizeText) continue;
    }
    UpdateDownload d;
    d.path = f.path;
    // The comparison above looked at the installed program file itself; the copy's name matters
    // for writing alone.
    d.target = f.path == programFile ? SafeUpdatePath(appDir, restartCopy) : local;
    d.size = f.sizeText.toLongLong();
    out << d;
  }
  return out;
}

}  // namespace drav
