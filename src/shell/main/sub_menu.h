#pragma once
// The sub-menu at the left of the board (pan_SubMenu): the buttons of the daily windows, then
// statistics, settings and accounting, stacked without gaps for the hidden ones.
#include <QFrame>
#include <QList>

class QPushButton;

namespace drav {

class MainSubMenu : public QFrame {
  Q_OBJECT
 public:
  explicit MainSubMenu(QWidget *parent);

  QList<QPushButton *> subMenuButtons;  // in stacking order
  QPushButton *btnDailyDeduction = nullptr;  // "일일차감관리"
  QPushButton *btnCallLog = nullptr;         // "전화수신기록"
  QPushButton *btnNoticeSend = nullptr;      // "공지전송"
  QPushButton *btnFeeManage = nullptr;       // "요금관리"
  QPushButton *btnDrvGroupDong = nullptr;    // "기사그룹동코드보기"
  QPushButton *btnStatistics = nullptr;
  QPushButton *btnSettings = nullptr;
  QPushButton *btnAccounting = nullptr;

  // Places the visible buttons one under the other.
  void StackButtons();
};

}  // namespace drav
