#pragma once
// The utility library's painted controls: shared types, the arrow glyph and the image of a label or
// panel, and the base both draw with (thin coloured border that may be rounded or limited to some
// sides, an optional image, arrow, caption and caption shadow). Properties keep the library's
// names (Q_PROPERTY), so a window sets them as it would on any of its controls.
#include <QColor>
#include <QFlags>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPainter;
class QShortcut;

namespace drav {

enum TkwDirect { dLeft = 0x1, dRight = 0x2, dUp = 0x4, dDown = 0x8 };
Q_DECLARE_FLAGS(TkwDirects, TkwDirect)
inline constexpr TkwDirects kwAllDirects = TkwDirects(dLeft | dRight | dUp | dDown);

enum class TkwBorderStyle { bsNone, bsSingle };
enum class TkwTextLayout { tlTop, tlCenter, tlBottom };

using TkwEvent = std::function<void(QWidget *Sender)>;

// The triangle a label may show (a drop-down mark): placed in the content area by its alignment
// and layout, moved by its spaces.
class TxxArrow {
 public:
  Qt::Alignment Alignment = Qt::AlignLeft;  // horizontal place
  TkwDirect Direct = dRight;                // where it points
  int Height = 18;
  TkwTextLayout Layout = TkwTextLayout::tlTop;
  int SpaceX = 0;
  int SpaceY = 0;
  int Width = 9;
  QColor Color = Qt::darkBlue;
  QColor ColorLine = Qt::darkBlue;
  bool Show = false;
};

// The picture of a label or panel: stretched over the content area, or placed by its alignment and
// layout; AutoSize sizes the owner to a new picture.
class TxxImage {
 public:
  Qt::Alignment Alignment = Qt::AlignHCenter;
  bool AutoSize = false;
  QPixmap Image;
  TkwTextLayout Layout = TkwTextLayout::tlCenter;
  bool Show = true;  // kept; drawing does not look at it
  int SpaceX = 0;
  int SpaceY = 0;
  bool Stretch = false;
};

// Draws the border rectangle so that only the sides in `directs` fall inside `r`; the others lie
// outside it and are not seen.
void KwDrawBorder(QPainter &p, const QRect &r, TkwDirects directs, int curve, const QColor &color);
// A rectangle of size `size` placed in `area` by a horizontal alignment and a layout.
QRect KwPlace(const QRect &area, const QSize &size, Qt::Alignment alignment, TkwTextLayout layout);

// What a label and a panel share: caption, border, image, shadow, spacing, and their drawing.
class TkwCaptionControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QStringList CaptionU READ CaptionU WRITE SetCaptionU)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(QColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QColor ColorBorder READ ColorBorder WRITE SetColorBorder)
  Q_PROPERTY(QColor ColorDisableText READ ColorDisableText WRITE SetColorDisableText)
  Q_PROPERTY(QColor ColorShadowText READ ColorShadowText WRITE SetColorShadowText)
  Q_PROPERTY(int Curve READ Curve WRITE SetCurve)
  Q_PROPERTY(int ShadowX READ ShadowX WRITE SetShadowX)
  Q_PROPERTY(int ShadowY READ ShadowY WRITE SetShadowY)
  Q_PROPERTY(bool ShowCaption READ ShowCaption WRITE SetShowCaption)
  Q_PROPERTY(bool ShowShadow READ ShowShadow WRITE SetShowShadow)
  Q_PROPERTY(int SpaceX READ SpaceX WRITE SetSpaceX)
  Q_PROPERTY(int SpaceY READ SpaceY WRITE SetSpaceY)
  Q_PROPERTY(bool WordEllipsis READ WordEllipsis WRITE SetWordEllipsis)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

 public:
  // The caption lines joined by CR LF.
  QString Caption() const { return captionU_.join(QStringLiteral("\r\n")); }
  void SetCaption(const QString &Value);
  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment Value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool Value);
  TkwBorderStyle BorderStyle() const { return borderStyle_; }
  virtual void SetBorderStyle(TkwBorderStyle Value);
  QColor Color() const { return color_; }
  void SetColor(const QColor &Value);
  QColor ColorBorder() const { return colorBorder_; }
  void SetColorBorder(const QColor &Value);
  TkwDirects Directs() const { return directs_; }
  void SetDirects(TkwDirects Value);
  QWidget *FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget *Value);
  TxxImage &Image() { return image_; }
  // Call after changing the image's fields: resizes with its AutoSize, repaints.
  void ImageChanged();
  int SpaceX() const { return spaceX_; }
  void SetSpaceX(int Value);
  int SpaceY() const { return spaceY_; }
  void SetSpaceY(int Value);
  TkwTextLayout Layout() const { return layout_; }
  void SetLayout(TkwTextLayout Value);

  TkwEvent OnClick;
  TkwEvent OnMouseEnter;
  TkwEvent OnMouseLeave;

  QSize sizeHint() const override;

 protected:
  TkwCaptionControl(QWidget *parent, const QSize &defaultSize);
  void paintEvent(QPaintEvent *) override;
  void changeEvent(QEvent *e) override;
  void enterEvent(QEnterEvent *) override;
  void leaveEvent(QEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  // The background is filled when this says so (a panel always, a label unless transparent).
  virtual bool FillsBackground() const { return true; }
  // Whether AutoSize fits the control to its caption (a label) or is only kept (a panel, whose
  // children are placed by layouts).
  virtual bool SizesToCaption() const { return true; }
  // Drawn between the image and the caption (the label's arrow).
  virtual void PaintExtra(QPainter &, const QRect &) {}
  // Resizes to the caption with AutoSize, repaints otherwise.
  void TextChanged();
  // The caption's size in the font, as AutoSize measures it.
  QSize CaptionExtent() const;

 private:
  // The caption's finer look, set as properties by name (setProperty("ShadowX", 2)) as the
  // library's users do.
  QStringList CaptionU() const { return captionU_; }
  void SetCaptionU(const QStringList &Value);
  QColor ColorDisableText() const { return colorDisableText_; }
  void SetColorDisableText(const QColor &Value);
  QColor ColorShadowText() const { return colorShadowText_; }
  void SetColorShadowText(const QColor &Value);
  int Curve() const { return curve_; }
  void SetCurve(int Value);
  int ShadowX() const { return shadowX_; }
  void SetShadowX(int Value);
  int ShadowY() const { return shadowY_; }
  void SetShadowY(int Value);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool Value);
  bool ShowShadow() const { return showShadow_; }
  void SetShowShadow(bool Value);
  bool WordEllipsis() const { return wordEllipsis_; }
  void SetWordEllipsis(bool Value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool Value);

  void updateShortcut();

  QStringList captionU_;
  Qt::Alignment alignment_ = Qt::AlignHCenter;
  bool autoSize_ = false;
  TkwBorderStyle borderStyle_ = TkwBorderStyle::bsNone;
  QColor color_;
  QColor colorBorder_ = QColor(100, 100, 100);
  QColor colorDisableText_;
  QColor colorShadowText_;
  int curve_ = 0;
  TkwDirects directs_ = kwAllDirects;
  QPointer<QWidget> focusControl_;
  QShortcut *shortcut_ = nullptr;
  TxxImage image_;
  int shadowX_ = 1;
  int shadowY_ = 1;
  bool showCaption_ = true;
  bool showShadow_ = false;
  int spaceX_ = 0;
  int spaceY_ = 0;
  TkwTextLayout layout_ = TkwTextLayout::tlCenter;
  bool wordEllipsis_ = true;
  bool wordWrap_ = false;
  bool pressed_ = false;
};

}  // namespace drav

Q_DECLARE_OPERATORS_FOR_FLAGS(drav::TkwDirects)
