#pragma once
// Colours as the system writes them: a number with blue in its high byte (0x00BBGGRR), as settings,
// stored layouts and the grids' colour rules give them.
#include <QColor>

namespace drav {

inline QColor BgrColor(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

}  // namespace drav
