#pragma once
// The update server's directory listing and what it asks of this program's folder: the entries of
// a listing page, the stamp of a listed date and time, which files are out of date, and whether a
// listed name may be written at all.
//
// A listing page is the web server's directory page: after the parent-directory entry, one entry
// per file or folder, each "<date> <time> <size or dir mark> <A HREF="<path><name>">name</A><br>",
// the date written the Korean way ("2026년 12월 1일 월요일 오후 3:05").
#include <QList>
#include <QString>
#include <QStringList>

namespace drav {

struct ListedFile {
  QString path;      // relative to the program's folder: "" or "<dir>/" + name
  QString sizeText;  // the size column, trimmed
  QString dateTime;  // "yyyy-mm-dd <time text>", trimmed
};

struct UpdateListing {
  QStringList dirs;  // folder names found (a root listing only looks at these)
  QList<ListedFile> files;
};

// The entries of one listing page. sub is "" for the root or a folder name followed by "/";
// updatePath the path the links begin with ("/main4/").
UpdateListing ParseUpdateListing(const QString &page, const QString &updatePath, const QString &sub);

// A listed date and time as the number YYYYMMDDhhmm ("오전"/"오후" read as morning and afternoon,
// 12 o'clock as noon and midnight); 0 when it cannot be read.
qint64 ListingStamp(const QString &dateTime);

// The place a listed name (a folder or "<dir>/<file>") takes in the program's folder (which ends
// with "/"): empty for a name that is absolute, holds a ".." or a "." part, a back slash, a drive,
// a control character, or otherwise names something outside the folder.
QString SafeUpdatePath(const QString &appDir, const QString &relative);

// A file to fetch: where it comes from, where it goes, the size the listing gives.
struct UpdateDownload {
  QString path;    // relative path on the server
  QString target;  // absolute path it is written to
  qint64 size = 0;
};

// The listed files that are missing or out of date: a file is up to date when its modification
// time (YYYYMMDDhhmm) is at least the listed stamp and its size in decimal equals the listed size
// text. Names SafeUpdatePath refuses are left out and counted in *refused; detached signatures
// ("<name>.sig") are fetched with their file, never on their own. The program file is written to
// the restart copy's name instead.
QList<UpdateDownload> BuildUpdateList(const QString &appDir, const QList<ListedFile> &files, const QString &programFile,
                                      const QString &restartCopy, int *refused = nullptr);

}  // namespace drav
