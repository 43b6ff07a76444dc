#pragma once
// The "추가 기능" sub-menu (FlatPanel_SubMenu): a panel that "Menu" of the condition bar shows at
// the window's right edge, over the board, with the buttons of the daily windows stacked without
// gaps. A button whose window this program does not have takes no place in it.
#include <QFrame>
#include <QList>

#include <functional>

class QLabel;
class QPushButton;

namespace drav {

class MainSubMenu : public QFrame {
  Q_OBJECT
 public:
  explicit MainSubMenu(QWidget *parent);

  QList<QPushButton *> subMenuButtons;        // in stacking order
  QPushButton *btnRegularDelivery = nullptr;  // "정기배송 오더 관리"
  QPushButton *btnWaitingOrders = nullptr;    // " 대기오더 현황(F8)" (FlatButton19)
  QPushButton *btnDriverMessage = nullptr;    // "기사 메시지 전송" (FlatButton18)
  QPushButton *btnDailyDeduction = nullptr;   // "일일차감관리"
  QPushButton *btnCallLog = nullptr;          // "전화수신기록"
  QPushButton *btnDispatchInfo = nullptr;     // "오더배차현황" (FlatButton3)
  QPushButton *btnCardApproval = nullptr;     // "카드결재관리" (FlatButton24)
  QPushButton *btnNoticeSend = nullptr;       // "공지전송" (FlatButton26)
  QPushButton *btnFeeManage = nullptr;        // "요금관리"
  QPushButton *btnDrvGroupDong = nullptr;     // "기사그룹동코드보기"
  QPushButton *btnLotteExcel = nullptr;       // "롯데반품접수 EXCEL" (FlatButton36): the return-pickup company
  QPushButton *btnExcelImport = nullptr;      // "접수 EXCEL" (FlatButton38): a company selected
  QPushButton *btnKmcOrders = nullptr;        // "KMC 오더현황" (FlatButton39): a company in partner sharing
  QPushButton *btnCallCntrSet = nullptr;      // "콜센터 설정"
  QPushButton *btnRemoteSupport = nullptr;    // "원격요청"
  // The small "." in the corner of the title: a double click opens the credit differences.
  QLabel *lbl_Dot = nullptr;

  // What a button opens; the panel hides itself first. A button without one is left out.
  void setLauncher(QPushButton *button, std::function<void()> open);

  // Places the buttons one under the other: those the company's layout shows and that open a
  // window; the panel takes their height.
  void LayoutSubMenu();
  // Buttons LayoutSubMenu placed.
  int placedCount() const { return placed_; }

  // Shown for a button by the company's layout (the post-login rules), whether or not placed.
  void setShown(QPushButton *button, bool shown);
  // The buttons bound to the company in view: the return-pickup company's import instead of the
  // general one, neither for "--전체--", and the partner platform's orders for a sharing company.
  void ShowCompanyButtons(bool returnPickup, bool companySelected, bool sharing);

 signals:
  void dotDoubleClicked();
  // The panel was shown or hidden (by any path: "Menu", a launcher, the board's pop-up sweep).
  void shownChanged(bool shown);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  QList<QPushButton *> hiddenByLayout_;
  QList<QPushButton *> launchers_;
  int placed_ = 0;
};

}  // namespace drav
