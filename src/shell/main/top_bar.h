#pragma once
// The main window's top bar (pan_Top): the company box and its quick search, the alert lamps,
// the caller-ID status, the messenger button, the operator's order count, the date and the clock.
#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class MainTopBar : public QFrame {
  Q_OBJECT
 public:
  explicit MainTopBar(QWidget *parent);

  QComboBox *AdvComboBox_Company = nullptr;
  QLineEdit *Edit17 = nullptr;  // the company quick search
  QLabel *FlatPanel_Alm_NewO = nullptr;
  QLabel *FlatPanel_Alm_PassC = nullptr;
  QLabel *FlatPanel_CIDStatus = nullptr;
  QCheckBox *CheckBox_CallStartCIDEnable = nullptr;  // "자동 전화 접수", ticked at start
  QPushButton *FlatButton_MSG_Status = nullptr;      // messenger status ("Off"; Tag 1 while online)
  QLabel *pnTest = nullptr;
  QLabel *FlatPanel78 = nullptr;  // "접수": a double click opens the company quick search
  QLabel *pnCallCnt = nullptr;
  QFrame *AdvPanel_CLOCK = nullptr;
  QLabel *lbl_DAY = nullptr;
  QLabel *VrClock1 = nullptr;
  // What the operator typed into the company box since the last Enter (shown as its tool tip).
  QString CompanyTyped;
  // The typed text counts as selected: the pointer entered the box, so the next key replaces it.
  bool CompanyTypedSelected = false;

  // The alert lamps: switched on (Tag 0) or off, and whether the operator may switch them.
  void SetAlertPanel(QLabel *lamp, bool on, bool enabled);
  bool NewOrderAlertOn() const;
  bool PassCancelAlertOn() const;
  // Font by the switch (black on, silver off), background by the blink (property LampColor).
  static void ApplyLampStyle(QLabel *lamp);
  // "접수" double click: shows or hides the quick search when there is more than one company.
  void FlatPanel78DblClick();

 signals:
  void clockDoubleClicked();
  // Enter in the company box (its list not dropped down) after some text was typed into it.
  void companyEnterPressed(const QString &typed);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // A click on a lamp switches it and stores the switch.
  void ToggleAlertPanel(QLabel *lamp);
};

}  // namespace drav
