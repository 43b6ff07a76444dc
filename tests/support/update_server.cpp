/*
 * Builds a small in-memory update site: an Ed25519 key made at construction, a map of folder
 * listings and a map of file bodies, both read by one responder on the HTTP double. A request
 * ending in a slash gets a listing page, and another path gets a body or 404. The two maps are
 * independent, which lets a name be listed and still answer 404. They are read at request time, so
 * entries, bodies and signatures may change between requests.
 */
#include "support/update_server.h"

#include <QUrl>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace drav::test {

struct UpdateServerDouble::Key {
  EVP_PKEY *pkey = nullptr;
  ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

// "2026년 12월  1일 화요일 오후  3:05" as the web server writes it.
QString koreanStamp(const QDateTime &at) {
  // Indexed by dayOfWeek() - 1, since Qt counts Monday as 1 and Sunday as 7.
  static const char *days[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};
  const int hour = at.time().hour();
  // Twelve-hour clock: hours 0 and 12 both show as 12, and 15 shows as 3.
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return QStringLiteral("%1년 %2월 %3일 %4 %5 %6:%7")
      .arg(at.date().year())
      .arg(at.date().month(), 2)
      .arg(at.date().day(), 2)
      .arg(QString::fromUtf8(days[at.date().dayOfWeek() - 1]))
      .arg(hour < 12 ? QStringLiteral("오전") : QStringLiteral("오후"))
      .arg(shown, 2)
      .arg(at.time().minute(), 2, 10, QLatin1Char('0'));
}

}  // namespace

UpdateServerDouble::UpdateServerDouble(const QString &updatePath) : updatePath_(updatePath), key_(new Key) {
  EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
  EVP_PKEY_keygen_init(ctx);
  EVP_PKEY_keygen(ctx, &key_->pkey);
  EVP_PKEY_CTX_free(ctx);
  http_.setResponder([this](const QByteArray &target) -> HttpDouble::Reply {
    const QString path = QUrl::fromPercentEncoding(target);
    if (path.endsWith(QLatin1Char('/'))) {
      const QString sub = path.mid(1);
      // The root answers even with nothing in it; a subfolder needs its key, for example "dir/",
      // in entries_.
      if (sub.isEmpty() || entries_.contains(sub)) return {200, listing(sub), false};
      return {404, {}, false};
    }
    const QString file = path.mid(1);
    if (bodies_.contains(file)) return {200, bodies_.value(file), false};
    return {404, {}, false};
  });
}

UpdateServerDouble::~UpdateServerDouble() = default;

QByteArray UpdateServerDouble::publicKeyBase64() const {
  unsigned char *der = nullptr;
  // With a null der, i2d_PUBKEY allocates the buffer itself, so it is released with OPENSSL_free
  // once copied.
  const int n = i2d_PUBKEY(key_->pkey, &der);
  QByteArray out(reinterpret_cast<const char *>(der), n);
  OPENSSL_free(der);
  return out.toBase64();
}

QByteArray UpdateServerDouble::sign(const QByteArray &data) const {
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  // Ed25519 hashes internally, so the digest stays null, and it signs only in one shot: the first
  // EVP_DigestSign asks for the length, the second writes the signature.
  EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_->pkey);
  size_t len = 0;
  const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
  EVP_DigestSign(ctx, nullptr, &len, bytes, size_t(data.size()));
  QByteArray sig(int(len), '\0');
  EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len, bytes, size_t(data.size()));
  EVP_MD_CTX_free(ctx);
  sig.resize(int(len));
  return sig;
}

void UpdateServerDouble::addFile(const QString &path, const QByteArray &body, const QDateTime &stamp) {
  // "dir/a.zip" splits into sub "dir/" and name "a.zip"; without a slash sub is empty, which is
  // the root.
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString sub = slash < 0 ? QString() : path.left(slash + 1);
  entries_[sub].append({path.mid(slash + 1), false, body.size(), stamp});
  bodies_[path] = body;
  bodies_[path + QStringLiteral(".sig")] = sign(body);
}

void UpdateServerDouble::addDir(const QString &name) {
  entries_[QString()].append({name, true, 0, QDateTime(QDate(2026, 12, 1), QTime(9, 0))});
  // Inserts an empty list, so the folder's page answers 200 before a file is added to it.
  entries_[name + QLatin1Char('/')];
}

void UpdateServerDouble::listOnly(const QString &sub, const QString &name, qint64 size, const QDateTime &stamp) {
  entries_[sub].append({name, false, size, stamp});
}

void UpdateServerDouble::setSignature(const QString &path, const QByteArray &signature) {
  if (signature.isEmpty())
    bodies_.remove(path + QStringLiteral(".sig"));
  else
    bodies_[path + QStringLiteral(".sig")] = signature;
}

QByteArray UpdateServerDouble::listing(const QString &sub) const {
  QString page = QStringLiteral(
                     "<html><head><title>update - %1%2</title></head><body><H1>%1%2</H1><hr>\r\n\r\n"
                     "<pre><A HREF=\"%1\">[상위 디렉터리로 이동]</A><br><br>")
                     .arg(updatePath_, sub);
  for (const Entry &e : entries_.value(sub)) {
    const QString size = e.dir ? QStringLiteral("&lt;dir&gt;") : QString::number(e.size);
    page += QStringLiteral("%1 %2 <A HREF=\"%3%4%5\">%5</A><br>")
                .arg(koreanStamp(e.stamp), size.rightJustified(12), updatePath_, sub, e.name);
  }
  page += QStringLiteral("</pre><hr></body></html>");
  return page.toUtf8();
}

}  // namespace drav::test
