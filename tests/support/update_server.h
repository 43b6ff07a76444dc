#pragma once
// The update server as the self-updater meets it, on test::HttpDouble: directory listing pages in
// the web server's form (a parent entry, then one line per folder and file with its Korean date,
// time and size), the files, and their detached signatures ("<name>.sig") made with a key pair of
// its own. Entries can be listed without being served and signatures replaced, to try the refusals.
#include "support/http_double.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>

namespace drav::test {

class UpdateServerDouble {
 public:
  explicit UpdateServerDouble(const QString &updatePath = QStringLiteral("/main4/"));
  ~UpdateServerDouble();

  HttpDouble &http() { return http_; }
  QString baseUrl() const { return http_.baseUrl(); }
  // The public key as [Update] PublicKey holds it (Base64 DER).
  QByteArray publicKeyBase64() const;
  QByteArray sign(const QByteArray &data) const;

  // A file listed under `path` ("name" or "dir/name"), served with its signature. `stamp` is
  // listed with "오전"/"오후".
  void addFile(const QString &path, const QByteArray &body, const QDateTime &stamp);
  // A folder listed in the root.
  void addDir(const QString &name);
  // A line in the listing of `sub` ("" or "dir/") for a name that is not served.
  void listOnly(const QString &sub, const QString &name, qint64 size, const QDateTime &stamp);
  // Replaces (or, empty, withdraws) the signature served for a file.
  void setSignature(const QString &path, const QByteArray &signature);

  // The listing page of `sub`.
  QByteArray listing(const QString &sub) const;

 private:
  struct Entry {
    QString name;
    bool dir = false;
    qint64 size = 0;
    QDateTime stamp;
  };
  QString updatePath_;
  HttpDouble http_;
  QMap<QString, QList<Entry>> entries_;  // by sub
  QMap<QString, QByteArray> bodies_;     // by path, signatures included
  struct Key;
  std::unique_ptr<Key> key_;
};

}  // namespace drav::test
