#pragma once
// The program's stored-value encoder: a base64 layout over the installation's own alphabet.
// Server names, database profiles and remembered credentials are kept only in this form.
#include <QByteArray>
#include <QString>

namespace drav {

// The 65-symbol alphabet: positions 0..63 are the six-bit values, position 64 the pad.
// An installation constant: every stored value depends on it.
extern const char kStoredValueAlphabet[66];

QByteArray EncodeBytes(const QByteArray &bytes);
QByteArray DecodeBytes(const QByteArray &text);

// Text forms: the text travels as code page 949 bytes, as the stored values always have.
QString EncodeStr(const QString &text);
QString DecodeStr(const QString &text);

}  // namespace drav
