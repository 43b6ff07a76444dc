#pragma once
// The program's stored-value encoder: a base64 layout over the installation's own alphabet.
// Server names, database profiles and remembered credentials are kept only in this form. It is an
// encoding, not encryption: anyone who can read a stored value can decode it, which is why the files
// that hold such values are readable by their user alone.
#include <QByteArray>
#include <QString>

#include <optional>

namespace drav {

// The 65-symbol alphabet: positions 0..63 are the six-bit values, position 64 the pad.
// An installation constant: every stored value depends on it.
extern const char kStoredValueAlphabet[66];

QByteArray EncodeBytes(const QByteArray &bytes);
QByteArray DecodeBytes(const QByteArray &text);

// Text forms: the text travels as code page 949 bytes, as the stored values always have.
QString EncodeStr(const QString &text);
QString DecodeStr(const QString &text);

// The text a stored value stands for, or nothing when the value is damaged. A value decodes cleanly
// when it is whole groups of four symbols of the alphabet, with pads only at the end of the last
// group, and encoding what it decodes to gives back the very same value: no stray bits in the last
// symbol, and bytes that are valid code page 949. The layout carries no checksum, so damage that
// happens to leave another clean value cannot be told apart.
std::optional<QString> DecodeStoredStr(const QString &stored);

// True when EncodeStr keeps the text: DecodeStr(EncodeStr(text)) == text. False for characters
// without a code in code page 949 (they would come back as '?').
bool SurvivesEncoding(const QString &text);

}  // namespace drav
