#pragma once
// The board's condition bar (pan_Condition): the date range, the vehicle filter, the caller-ID
// buttons, "신규접수", the refresh interval with its progress, the row counter with its row-limit
// pop-up (pan_cnt_limit), and the button of the extra options.
#include <QFrame>

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;

namespace drav {

class MainConditionBar : public QFrame {
  Q_OBJECT
 public:
  // popupOwner: the window the row-limit pop-up belongs to.
  MainConditionBar(QWidget *parent, QWidget *popupOwner);

  QDateEdit *DateTimePicker1 = nullptr;
  QDateEdit *DateTimePicker2 = nullptr;
  QPushButton *FlatButton9 = nullptr;  // the date presets of the range (row 0)
  QComboBox *AdvComboBox_OrderCar = nullptr;
  QPushButton *XiButton_TransCar = nullptr;
  QLabel *FlatPanel_Car4 = nullptr;
  QPushButton *btnCidSetup = nullptr;          // "CID / CIT 설정"
  QPushButton *btnCallList = nullptr;          // "전화수신내역"
  QPushButton *AdvGlassButton2 = nullptr;      // "신규접수"
  QLabel *FlatPanel74 = nullptr;               // "갱신": a double click toggles manual and 7 seconds
  QComboBox *AdvComboBox_MainTimer = nullptr;  // the board's refresh interval, starts on "수동"
  QProgressBar *AdvProgress1 = nullptr;        // seconds counted towards the next refresh
  QLabel *pan_grid_counter = nullptr;
  QFrame *pan_cnt_limit = nullptr;  // "그리드표시한계 설정"
  QComboBox *FlatComboBox_OrderLimit = nullptr;
  QPushButton *FlatButton_AddOnOff = nullptr;  // "기타 선택"
  QPushButton *FlatButton22 = nullptr;  // "배차정보": the dispatch information, as the sub-menu's "오더배차현황"
  QPushButton *FlatButton8 = nullptr;  // "Menu": shows and hides the sub-menu

  // Both dates of the range are today.
  bool RangeIsToday() const;
  // The vehicle filter's items, and the captions of the document-dispatch mode.
  void SetVehicleList(bool documentMode);
  // A row limit chosen in its pop-up: the pop-up closes, the counter shows the limit.
  void pan_cnt_limitClick();

 signals:
  void refreshDoubleClicked();  // "갱신"

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace drav
