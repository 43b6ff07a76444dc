#pragma once
// Code page 949 at the edges: byte lengths as the legacy columns and peers count them,
// and conversion for the wire and for legacy files.
#include <QByteArray>
#include <QString>

namespace drav {

// Bytes one character takes in code page 949: 1 for ASCII, 2 for everything else
// (Hangul, Hanja, symbols). A surrogate pair counts as one character of 2 bytes.
int Cp949CharBytes(char32_t ch);

// Byte length of a text as code page 949 counts it.
int Cp949Length(const QString &text);

// Converts to code page 949; characters that have no code in it become '?'.
QByteArray ToCp949(const QString &text);

// Converts from code page 949; invalid sequences become U+FFFD.
QString FromCp949(const QByteArray &bytes);

}  // namespace drav
