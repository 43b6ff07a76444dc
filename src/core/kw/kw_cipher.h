#pragma once
// The byte scrambler of the request/reply protocol. It only keeps the frames from reading as plain
// text on the wire: anyone holding the installation's values (or a few frames) can undo it. It is
// no protection; nothing secret may travel in these frames on its account.
//
// Each byte is XORed with the high byte of a running 16-bit key, which then becomes
// (key + scrambled byte) * multiplier + addend, modulo 65536. The multiplier and the addend are
// installation values shared with the server (TRProtocolValues).
#include <QByteArray>
#include <QtGlobal>

namespace drav {

struct TkwScrambler {
  quint16 Multiplier = 0;
  quint16 Addend = 0;
};

void ScrambleBuf(char *Buffer, qsizetype Count, quint16 Key16, const TkwScrambler &s);
void UnscrambleBuf(char *Buffer, qsizetype Count, quint16 Key16, const TkwScrambler &s);

inline void ScrambleBuf(QByteArray &Buffer, quint16 Key16, const TkwScrambler &s) {
  ScrambleBuf(Buffer.data(), Buffer.size(), Key16, s);
}
inline void UnscrambleBuf(QByteArray &Buffer, quint16 Key16, const TkwScrambler &s) {
  UnscrambleBuf(Buffer.data(), Buffer.size(), Key16, s);
}

}  // namespace drav
