#pragma once
// The single-line data edit of the order-entry frame.
#include <QLineEdit>
#include <QString>

namespace drav {

// The frame's single-line data edit: a placeholder drawn while the text is blank, and a masked
// view that draws "***" whatever the edit holds.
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
  void paintEvent(QPaintEvent *event) override;

 private:
  bool Masked = false;
};

}  // namespace drav
