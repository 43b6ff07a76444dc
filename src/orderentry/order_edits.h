#pragma once
// The single-line data edit of the order-entry frame.
#include <QColor>
#include <QLineEdit>
#include <QString>

namespace drav {

class FocusHighlighter;

// The background of the data edit the operator is typing in (while it holds text).
inline const QColor kFocusedEditColour(179, 231, 255);

// Marks a data edit of the order card while it has the focus and holds text: its background turns
// kFocusedEditColour and its text black (blue text stays blue). TDBEdit does this itself; the other
// data edits of the card get it here (once per edit; nullptr when it had it already).
FocusHighlighter *InstallFocusHighlight(QLineEdit *edit);
// Whether the edit shows the focus mark now.
bool FocusHighlighted(const QLineEdit *edit);

// The frame's single-line data edit: a placeholder drawn while the text is blank, and a masked
// view that draws "***" whatever the edit holds and shows no tooltip (the total's names an amount).
class TDBEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TDBEdit(QWidget *parent = nullptr);
  QString Placeholder;
  void setMasked(bool on);
  bool masked() const { return Masked; }
  // What the edit shows: "***" when masked, the placeholder for blank text, else the text.
  QString shownText() const;

 protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  bool Masked = false;
  FocusHighlighter *highlight_ = nullptr;
};

}  // namespace drav
