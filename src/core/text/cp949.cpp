#include "core/text/cp949.h"

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace drav {

int Cp949CharBytes(char32_t ch) { return ch < 0x80 ? 1 : 2; }

int Cp949Length(const QString &text) {
  int n = 0;
  for (char32_t ch : text.toUcs4()) n += Cp949CharBytes(ch);
  return n;
}

namespace {

// Converts with iconv, replacing what cannot be converted by `replacement` (one input unit at a time).
QByteArray convert(const char *to, const char *from, const QByteArray &in, int unit, const QByteArray &replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  QByteArray out;
  std::vector<char> buf(4096);
  char *inPtr = const_cast<char *>(in.constData());
  size_t inLeft = static_cast<size_t>(in.size());
  while (inLeft > 0) {
    char *outPtr = buf.data();
    size_t outLeft = buf.size();
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buf.data(), static_cast<qsizetype>(buf.size() - outLeft));
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one unit of input and put the replacement in its place.
      out.append(replacement);
      size_t skip = std::min<size_t>(static_cast<size_t>(unit), inLeft);
      inPtr += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

QByteArray ToCp949(const QString &text) {
  // Work on UTF-32 so that one unit is one character.
  QByteArray utf32;
  const QList<uint> ucs = text.toUcs4();
  utf32.reserve(ucs.size() * 4);
  for (uint c : ucs) utf32.append(reinterpret_cast<const char *>(&c), 4);
  return convert("CP949", "UTF-32LE", utf32, 4, "?");
}

QString FromCp949(const QByteArray &bytes) {
  QByteArray utf8 = convert("UTF-8", "CP949", bytes, 1, "\xEF\xBF\xBD");
  return QString::fromUtf8(utf8);
}

}  // namespace drav
