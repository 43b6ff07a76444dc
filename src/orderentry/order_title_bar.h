#pragma once
// The title bar FlatPanel44 of the order-entry frame: caption, accepter, the date and time of an
// order entered after the fact ("과거오더"), the required-entry marker "필수", the intake date of
// an opened order, "새창" and "복제". The frame runs its buttons.
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace drav {

class OrderTitleBar : public QWidget {
  Q_OBJECT
 public:
  explicit OrderTitleBar(QWidget *parent);

  QLabel *lb_title = nullptr;
  QLabel *FlatPanel124 = nullptr;
  QLabel *pan_ACPTR = nullptr;  // the accepter
  QLabel *Label3 = nullptr;
  QLabel *VrBlinkLed1 = nullptr;
  QPushButton *FlatPanel283 = nullptr;  // "필수"
  QDateEdit *DateTimePicker1 = nullptr;
  QTimeEdit *DateTimePicker2 = nullptr;
  QCheckBox *CheckBox1 = nullptr;  // "과거오더"
  QWidget *pnlBarcode = nullptr;
  QLineEdit *edtTheDay = nullptr;
  QPushButton *XiButton21 = nullptr;  // "새창"
  QPushButton *XiButton6 = nullptr;   // "복제"
};

}  // namespace drav
