#pragma once
// The sub-menu at the left of the board (pan_SubMenu): the buttons of the daily windows, stacked
// without gaps for the hidden ones.
#include <QFrame>
#include <QList>

class QPushButton;

namespace drav {

class MainSubMenu : public QFrame {
  Q_OBJECT
 public:
  explicit MainSubMenu(QWidget *parent);

  QList<QPushButton *> subMenuButtons;  // in stacking order
  QPushButton *btnRegularDelivery = nullptr; // "정기배송 오더 관리"
  QPushButton *btnDailyDeduction = nullptr;  // "일일차감관리"
  QPushButton *btnCallLog = nullptr;         // "전화수신기록"
  QPushButton *btnNoticeSend = nullptr;      // "공지전송"
  QPushButton *btnFeeManage = nullptr;       // "요금관리"
  QPushButton *btnDrvGroupDong = nullptr;    // "기사그룹동코드보기"

  // Places the visible buttons one under the other.
  void StackButtons();
};

}  // namespace drav
