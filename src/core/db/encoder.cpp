/*
 * Turns each three bytes into four symbols and back, with text passing through code page 949 on
 * the way. DecodeBytes accepts whatever it is given and rejects nothing, so strictness lies in
 * DecodeStoredStr, which encodes its result again and compares. The reverse lookup table is built
 * on first use and only read afterwards.
 */
#include "core/db/encoder.h"

#include "core/text/cp949.h"

#include <array>
#include <cstring>

namespace drav {

const char kStoredValueAlphabet[66] = "kR7vTq2ZbWmN9xLcY4pHfJ0sGdE8uA3iOnVe5rKtBzF1yXlSh6wCgM_aQoUjD-PI!";

namespace {
constexpr int kPad = 64;

const std::array<int, 256> &reverseTable() {
  static const std::array<int, 256> table = [] {
    std::array<int, 256> t{};
    t.fill(0);  // characters outside the alphabet count as 0
    // Running to 65 takes in the pad, whose entry becomes 64; DecodeBytes recognises a pad by that
    // value.
    for (int i = 0; i < 65; ++i) t[static_cast<unsigned char>(kStoredValueAlphabet[i])] = i;
    return t;
  }();
  return table;
}
}  // namespace

QByteArray EncodeBytes(const QByteArray &bytes) {
  QByteArray out;
  const qsizetype n = bytes.size();
  out.reserve((n + 2) / 3 * 4);
  auto put = [&out](int v) { out.append(kStoredValueAlphabet[v]); };
  qsizetype i = 0;
  for (; i + 3 <= n; i += 3) {
    const int b1 = static_cast<unsigned char>(bytes[i]);
    const int b2 = static_cast<unsigned char>(bytes[i + 1]);
    const int b3 = static_cast<unsigned char>(bytes[i + 2]);
    // Bytes 1, 2, 3 give the alphabet positions 0, 16, 8, 3.
    put(b1 >> 2);
    put(((b1 & 3) << 4) + (b2 >> 4));
    put(((b2 & 15) << 2) + (b3 >> 6));
    put(b3 & 63);
  }
  const qsizetype rest = n - i;
  // A single left-over byte fills two symbols, the low four bits of the second being zero, and two
  // pads complete the group.
  if (rest == 1) {
    const int b1 = static_cast<unsigned char>(bytes[i]);
    put(b1 >> 2);
    put((b1 & 3) << 4);
    put(kPad);
    put(kPad);
  } else if (rest == 2) {
    const int b1 = static_cast<unsigned char>(bytes[i]);
    const int b2 = static_cast<unsigned char>(bytes[i + 1]);
    put(b1 >> 2);
    put(((b1 & 3) << 4) + (b2 >> 4));
    put((b2 & 15) << 2);
    put(kPad);
  }
  return out;
}

QByteArray DecodeBytes(const QByteArray &text) {
  const auto &rev = reverseTable();
  // The size is signed, so for empty input n - 1 is -1 and the loop below does not run.
  const qsizetype n = text.size();
  QByteArray out;
  out.reserve(n / 4 * 3);
  // Positions past the end read as pads, so a last group that was cut short still decodes.
  auto at = [&](qsizetype p) -> int { return p < n ? rev[static_cast<unsigned char>(text[p])] : kPad; };
  // A group starts only while its first character lies before the last character of the input.
  for (qsizetype g = 0; g < n - 1; g += 4) {
    const int c1 = at(g), c2 = at(g + 1), c3 = at(g + 2), c4 = at(g + 3);
    out.append(static_cast<char>(((c1 << 2) | ((c2 >> 4) & 3)) & 0xFF));
    // A pad in third place ends this group only; the loop goes on with any groups after it.
    if (c3 == kPad) continue;
    out.append(static_cast<char>(((c2 << 4) | ((c3 >> 2) & 15)) & 0xFF));
    if (c4 != kPad) out.append(static_cast<char>(((c3 << 6) | (c4 & 63)) & 0xFF));
  }
  return out;
}

QString EncodeStr(const QString &text) { return QString::fromLatin1(EncodeBytes(ToCp949(text))); }

QString DecodeStr(const QString &text) { return FromCp949(DecodeBytes(text.toLatin1())); }

std::optional<QString> DecodeStoredStr(const QString &stored) {
  if (stored.size() % 4 != 0) return std::nullopt;
  for (const QChar c : stored) {
    const char16_t u = c.unicode();
    // The range test has to come before memchr, which looks at the low byte alone: U+0141 would
    // otherwise pass as "A" (0x41). The length kPad + 1 covers the 65 symbols but not the
    // terminating zero.
    if (u == 0 || u > 0x7F || !std::memchr(kStoredValueAlphabet, static_cast<int>(u), kPad + 1)) return std::nullopt;
  }
  // Pads out of place, stray bits and bytes outside code page 949 all fail to encode back alike.
  QString text = DecodeStr(stored);
  if (EncodeStr(text) != stored) return std::nullopt;
  return text;
}

bool SurvivesEncoding(const QString &text) { return DecodeStr(EncodeStr(text)) == text; }

}  // namespace drav
