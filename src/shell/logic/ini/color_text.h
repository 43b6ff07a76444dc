#pragma once
// Colour texts of the settings files: a colour name ("clGray", "clRed", "clWhite", ...) or "$"
// followed by eight hexadecimal digits "00BBGGRR" (blue, green and red bytes), as the
// workstation's files have always held them.
#include <QColor>
#include <QString>

namespace drav {

// The colour of a colour text; fallback for a text that is neither a known name nor a colour
// number ("$00BBGGRR", or the same value in decimal). Names are compared without regard to case.
QColor ColorFromText(const QString &text, const QColor &fallback);

// The name of the colour when it has one, otherwise "$00BBGGRR" in upper-case hexadecimal.
QString ColorToText(const QColor &color);

}  // namespace drav
