#pragma once
// The library's edit (120 × 22): a one-line edit with the library's rounded border, a prompt text
// shown while it is empty, a digit mask, and Enter moving the focus to the next control.
//
// With EditMask (each "0" a digit position, every other character fixed) the text always keeps the
// template's length and the selection covers the one character at the caret: a digit fills the
// position at the caret and moves on to the next digit position; Backspace blanks the digit at the
// caret and moves back; Delete blanks it and stays; Home, End, Left and Right go between digit
// positions; anything but digits, and cut and paste, change nothing.
#include "ui/kw/kw_controls.h"

#include <QLineEdit>

namespace drav {

enum class TkwCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Each typed character: the handler may change it, or cancel it by making it null.
using TOnCharEvent = std::function<void(QWidget *Sender, QChar &AChar)>;

class TkwCustomEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(bool AutoSelect MEMBER AutoSelect)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(QColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QColor ColorBorder READ ColorBorder WRITE SetColorBorder)
  Q_PROPERTY(QColor ColorPrompt READ ColorPrompt WRITE SetColorPrompt)
  Q_PROPERTY(int Curve READ Curve WRITE SetCurve)
  Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)
  Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
  Q_PROPERTY(bool NotifyChange MEMBER NotifyChange)
  Q_PROPERTY(bool ShowTextPrompt READ ShowTextPrompt WRITE SetShowTextPrompt)
  Q_PROPERTY(int SpaceX READ SpaceX WRITE SetSpaceX)
  Q_PROPERTY(int SpaceY READ SpaceY WRITE SetSpaceY)
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(QString TextPrompt READ TextPrompt WRITE SetTextPrompt)

 public:
  explicit TkwCustomEdit(QWidget *parent = nullptr);

  bool AutoSelect = true;
  bool NotifyChange = true;
  bool OEMConvert = false;  // kept; no effect
  bool ReturnTab = false;   // kept; no effect

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool Value);
  TkwBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TkwBorderStyle Value);
  TkwCharCase CharCase() const { return charCase_; }
  void SetCharCase(TkwCharCase Value) { charCase_ = Value; }
  QColor Color() const { return color_; }
  void SetColor(const QColor &Value);
  QColor ColorBorder() const { return colorBorder_; }
  void SetColorBorder(const QColor &Value);
  QColor ColorPrompt() const { return colorPrompt_; }
  void SetColorPrompt(const QColor &Value);
  int Curve() const { return curve_; }
  void SetCurve(int Value);
  QString EditMask() const { return mask_; }
  // Shows the template with each "0" as MaskBlank.
  void SetEditMask(const QString &Value);
  QChar MaskBlank() const { return maskBlank_; }
  void SetMaskBlank(QChar Value);
  int MaxLength() const { return maxLength_; }
  // 0: no limit.
  void SetMaxLength(int Value);
  QChar PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(QChar Value);
  bool ShowTextPrompt() const { return showTextPrompt_; }
  void SetShowTextPrompt(bool Value);
  int SpaceX() const { return spaceX_; }
  void SetSpaceX(int Value);
  int SpaceY() const { return spaceY_; }
  void SetSpaceY(int Value);
  QString TextPrompt() const { return textPrompt_; }
  void SetTextPrompt(const QString &Value);

  TOnCharEvent OnChar;
  TkwEvent OnChange;
  TkwEvent OnKillFocus;

  // The text back to the mask's blank template, or empty.
  virtual void ResetText();
  QSize sizeHint() const override { return QSize(120, 22); }

 protected:
  virtual void DoChar(QChar &AChar);
  // Fires OnChange when enabled and NotifyChange is set.
  virtual void Change();

  void paintEvent(QPaintEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void contextMenuEvent(QContextMenuEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;
  void changeEvent(QEvent *e) override;

 private:
  bool maskKey(QKeyEvent *e);
  int caret() const;
  void selectAt(int pos);
  int nextDigit(int from) const;  // first digit position at or after from, -1 when none
  int prevDigit(int from) const;  // last digit position at or before from, -1 when none
  void putMaskText(const QString &text, int select);
  void applyGeometry();

  bool autoSize_ = false;
  TkwBorderStyle borderStyle_ = TkwBorderStyle::bsSingle;
  TkwCharCase charCase_ = TkwCharCase::ecNormal;
  QColor color_;
  QColor colorBorder_ = QColor(100, 100, 100);
  QColor colorPrompt_ = QColor(100, 100, 100);
  int curve_ = 0;
  QString mask_;
  QChar maskBlank_ = u' ';
  QString maskText_;  // what the masked text must stay
  int maxLength_ = 0;
  QChar passwordChar_;
  bool showTextPrompt_ = true;
  int spaceX_ = 0;
  int spaceY_ = 0;
  QString textPrompt_;
};

// The edit with a number: Value reads the text's sign and digits as a 32-bit number (0 when it is
// none) and writes it plain or, with Thousand, grouped by three.
class TkwEdit : public TkwCustomEdit {
  Q_OBJECT
  Q_PROPERTY(bool Thousand READ Thousand WRITE SetThousand)
  Q_PROPERTY(qint64 Value READ Value WRITE SetValue)

 public:
  explicit TkwEdit(QWidget *parent = nullptr) : TkwCustomEdit(parent) {}
  bool Thousand() const { return thousand_; }
  // Rewrites the current Value in the new form.
  void SetThousand(bool Value);
  qint64 Value() const;
  void SetValue(qint64 Value);

 private:
  bool thousand_ = false;
};

}  // namespace drav
