#pragma once
// The library's label, panel and check box, painted by the library itself with its flat look.
#include "ui/kw/kw_controls.h"

namespace drav {

// A label (120 × 22): caption, border, image, arrow; clickable (OnClick), so a window uses it as a
// flat button too. Transparent by default. Value reads and writes the caption as a number.
class TkwLabel : public TkwCaptionControl {
  Q_OBJECT
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool Thousand READ Thousand WRITE SetThousand)
  Q_PROPERTY(qint64 Value READ Value WRITE SetValue)

 public:
  explicit TkwLabel(QWidget *parent = nullptr);
  TxxArrow &Arrow() { return arrow_; }
  void ArrowChanged() { update(); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool Value);
  bool Thousand() const { return thousand_; }
  // Rewrites the current Value in the new form.
  void SetThousand(bool Value);
  qint64 Value() const;
  void SetValue(qint64 Value);

 protected:
  bool FillsBackground() const override { return !transparent_; }
  void PaintExtra(QPainter &p, const QRect &content) override;

 private:
  TxxArrow arrow_;
  bool transparent_ = true;
  bool thousand_ = true;
};

// A panel (180 × 80) that holds other controls: a single border by default, the button face
// behind, its client area one pixel in from a single border.
class TkwPanel : public TkwCaptionControl {
  Q_OBJECT
 public:
  explicit TkwPanel(QWidget *parent = nullptr);
  void SetBorderStyle(TkwBorderStyle Value) override;
  bool Locked = false;
  bool FullRepaint = true;  // kept; no effect
  TkwEvent OnClacp;         // kept; never fired

 protected:
  bool SizesToCaption() const override { return false; }
};

// A check box (120 × 22) with a 17-pixel box. GroupIndex 0: a click flips it. Above 0: boxes of
// the same parent with that index act as radio buttons (ticking one unticks the others, which fire
// no OnChange); a ticked box stays ticked. Below 0: a box of its own group that cannot be unticked.
// While not Active clicks, the space key and Checked are ignored.
class TkwCheckBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
  Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
  Q_PROPERTY(QColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QColor ColorBorder MEMBER ColorBorder)
  Q_PROPERTY(QColor ColorFocus MEMBER ColorFocus)
  Q_PROPERTY(QColor ColorLine MEMBER ColorLine)
  Q_PROPERTY(QColor ColorMark MEMBER ColorMark)
  Q_PROPERTY(QColor ColorDisable MEMBER ColorDisable)
  Q_PROPERTY(int Margin MEMBER Margin)
  Q_PROPERTY(bool ShowCaption MEMBER ShowCaption)
  Q_PROPERTY(bool ShowFocusedRect MEMBER ShowFocusedRect)
  Q_PROPERTY(int Space MEMBER Space)
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)

 public:
  explicit TkwCheckBox(QWidget *parent = nullptr);

  bool Active() const { return active_; }
  void SetActive(bool Value) { active_ = Value; }
  // Qt::AlignRight (default): the box on the left, the caption to its right; Qt::AlignLeft: the
  // caption first, the box at the right edge.
  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment Value);
  QString Caption() const { return caption_; }
  void SetCaption(const QString &Value);
  bool Checked() const { return checked_; }
  // Follows the rules of a click.
  void SetChecked(bool Value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int Value);
  QColor Color() const { return color_; }
  void SetColor(const QColor &Value);
  bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
  void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus); }

  QColor ColorBorder = QColor(100, 100, 100);
  QColor ColorFocus = Qt::white;
  QColor ColorLine = Qt::black;
  QColor ColorMark = Qt::black;
  QColor ColorDisable = QColor(128, 128, 128);
  int Margin = 0;
  bool ShowCaption = true;
  bool ShowFocusedRect = true;
  int Space = 6;

  TkwEvent OnChange;
  TkwEvent OnMouseEnter;
  TkwEvent OnMouseLeave;

  QSize sizeHint() const override { return QSize(120, 22); }

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  void enterEvent(QEnterEvent *) override;
  void leaveEvent(QEvent *) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  // A click or the space key: flips, or in a group only ticks.
  void toggle();
  // Ticks or unticks by the rules; true when the state changed.
  bool apply(bool value);
  // The other ticked boxes of the group, among the siblings, untick without OnChange.
  void notifyGroup();

  bool active_ = true;
  Qt::Alignment alignment_ = Qt::AlignRight;
  QString caption_;
  bool checked_ = false;
  int groupIndex_ = 0;
  QColor color_;
  bool pressed_ = false;
  bool spaceDown_ = false;
};

}  // namespace drav
