/*
 * Scrambles and unscrambles a buffer in place with a running 16-bit key that both directions
 * advance from the scrambled byte, so the two step through the same keys.
 */
#include "core/kw/kw_cipher.h"

namespace drav {

namespace {
inline quint16 nextKey(quint16 key, uchar scrambled, const TkwScrambler &s) {
  return quint16((quint32(key) + scrambled) * s.Multiplier + s.Addend);
}
}  // namespace

void ScrambleBuf(char *Buffer, qsizetype Count, quint16 Key16, const TkwScrambler &s) {
  quint16 key = Key16;
  for (qsizetype i = 0; i < Count; ++i) {
    const uchar c = uchar(Buffer[i]) ^ uchar(key >> 8);
    Buffer[i] = char(c);
    key = nextKey(key, c, s);
  }
}

void UnscrambleBuf(char *Buffer, qsizetype Count, quint16 Key16, const TkwScrambler &s) {
  quint16 key = Key16;
  for (qsizetype i = 0; i < Count; ++i) {
    // Copied before the write below, because the key must advance from the scrambled byte.
    const uchar c = uchar(Buffer[i]);
    Buffer[i] = char(c ^ uchar(key >> 8));
    key = nextKey(key, c, s);
  }
}

}  // namespace drav
