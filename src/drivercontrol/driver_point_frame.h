#pragma once
// Tframe_Drv_Point: a plus or minus point for the driver of one order, with a reason, once per
// order (Panel_DrvPoint, "기사평가등록"). The host (the main window's order driver panel) sets the
// order and shows the panel; "등록" stores the point, the order's mark and the driver's memo in one
// transaction (RegisterDriverEvaluation).
#include "shell/drivers/driver_frames.h"

#include <QFrame>

class QLineEdit;
class QPushButton;

namespace drav {

class Tframe_Drv_Point : public QFrame, public DriverPointFrameApi {
  Q_OBJECT
 public:
  explicit Tframe_Drv_Point(QWidget *owner);

  QPushButton *FlatButton37 = nullptr;      // "+1"
  QPushButton *FlatButton38 = nullptr;      // "-1"
  QLineEdit *Edit_Point = nullptr;          // "평가사유"
  QPushButton *FlatButton_Reg = nullptr;    // "등록"
  QPushButton *FlatButton_Close = nullptr;  // hint "닫기"
  int EvalPoints = 0;                       // +1 or -1 chosen, 0 none

  QWidget *panel() override { return this; }
  DriverPointSubject &subject() override { return subject_; }
  void setPlusAllowed(bool on) override;
  void setRegisterEnabled(bool on) override;
  void ResetEntry() override;
  // "+1" / "-1": the point chosen, its button black and bold, "등록" on.
  void ChoosePoints(int points);
  // "등록". Stored or evaluated before: the panel closes. A database error: the standard failure
  // text, the panel stays for another try.
  void FlatButton_RegClick();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DriverPointSubject subject_;
};

void RegisterDriverPointFrame();

}  // namespace drav
