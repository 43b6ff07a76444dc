#pragma once
// A choice list of one code category (q_common): the names shown, the codes as item data.
class QComboBox;

namespace drav::ui {

// Fills the box with the session's codes of the category (empty for a category not loaded).
void FillCodeBox(QComboBox *box, int category);

}  // namespace drav::ui
