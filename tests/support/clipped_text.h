#pragma once
// Finds the captions a window shows cut off: labels, buttons, check boxes, combo boxes and date
// edits (visible ones under a root) narrower than their text needs.
#include <QStringList>

class QWidget;

namespace drav::test {

// One entry per clipped widget: "objectName 'text' width < needed".
QStringList ClippedCaptions(const QWidget *root);

}  // namespace drav::test
