#pragma once
// Finds what a window shows cut off: captions (labels, buttons, check boxes, combo boxes and date
// edits) narrower than their text needs, and the data it holds (line edits, grid columns and the
// cells in view) narrower than their content. Only visible widgets under a root are looked at.
#include <QStringList>

class QWidget;

namespace drav::test {

// One entry per clipped widget: "objectName 'text' width < needed".
QStringList ClippedCaptions(const QWidget *root);

// One entry per line edit whose text does not fit its box, per grid column narrower than its
// header, and per cell in view narrower than its text: "objectName 'text' width < needed" (a grid's
// entries name the column's header).
QStringList ClippedData(const QWidget *root);

}  // namespace drav::test
