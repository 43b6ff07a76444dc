#pragma once
// The keyboard as on the desktop the operators know: Enter (and the keypad's Enter) presses the
// focused push or tool button, and the Enter chains of the forms move from field to field without
// stopping on the buttons between them.
class QLineEdit;
class QWidget;

namespace drav {

// Installs the application-wide Enter handling once (the program at start; tests that drive the
// keyboard).
void InstallDesktopKeys();

// The focus from `current` on to the next field of its window that takes the keyboard: visible,
// enabled, reached by Tab, and no button or check box. Stays where it is when there is none.
void FocusNextField(QWidget *current);

// A double click empties the edit (the search and filter edits: typing starts afresh).
void ClearOnDoubleClick(QLineEdit *edit);

}  // namespace drav
