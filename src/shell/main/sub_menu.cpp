/*
 * Builds a fixed-width column of launcher buttons under a title and shows just those that are
 * usable. A button gets a place when it has a launcher and is not on the hidden list; setLauncher
 * and setShown record these two conditions, and LayoutSubMenu applies them, so it has to run after
 * changes to either. Showing or hiding the panel is reported through shownChanged.
 */
#include "shell/main/sub_menu.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace drav {

namespace {
constexpr int kSubMenuWidth = 180;
constexpr int kFirstButtonTop = 32;
constexpr int kButtonStep = 28;
}  // namespace

MainSubMenu::MainSubMenu(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FlatPanel_SubMenu"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *title = new QLabel(QStringLiteral("추가 기능"), this);
  title->setObjectName(QStringLiteral("lbl_SubMenu"));
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("QLabel { background: #4a6fa5; color: white; font-weight: bold; }"));
  title->setGeometry(2, 2, kSubMenuWidth - 4, kFirstButtonTop - 6);
  const QList<std::pair<QString, QPushButton **>> subItems = {
      {QStringLiteral("정기배송 오더 관리"), &btnRegularDelivery},
      {QStringLiteral("대기오더 현황(F8)"), &btnWaitingOrders},
      {QStringLiteral("기사 메시지 전송"), &btnDriverMessage},
      {QStringLiteral("전화수신기록"), &btnCallLog},
      {QStringLiteral("오더배차현황"), &btnDispatchInfo},
      {QStringLiteral("카드결재관리"), &btnCardApproval},
      {QStringLiteral("공지전송"), &btnNoticeSend},
      {QStringLiteral("요금관리"), &btnFeeManage},
      {QStringLiteral("일일차감관리"), &btnDailyDeduction},
      {QStringLiteral("기사그룹동코드보기"), &btnDrvGroupDong},
      {QStringLiteral("롯데반품접수 EXCEL"), &btnLotteExcel},
      {QStringLiteral("접수 EXCEL"), &btnExcelImport},
      {QStringLiteral("KMC 오더현황"), &btnKmcOrders},
      {QStringLiteral("콜센터 설정"), &btnCallCntrSet},
      {QStringLiteral("원격요청"), &btnRemoteSupport}};
  // The list order is the order on screen. The loop also fills the button members, so it must
  // precede the setShown calls below, which store those pointers.
  for (const auto &[caption, slot] : subItems) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QStringLiteral("sub_") + caption);
    subMenuButtons << b;
    if (slot) *slot = b;
  }
  setShown(btnDailyDeduction, false);
  setShown(btnDrvGroupDong, false);
  ShowCompanyButtons(false, false, false);
  lbl_Dot = new QLabel(QStringLiteral("."), title);
  lbl_Dot->setObjectName(QStringLiteral("lbl_Dot"));
  lbl_Dot->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
  lbl_Dot->setGeometry(title->width() - 14, 0, 12, title->height());
  lbl_Dot->installEventFilter(this);
  resize(kSubMenuWidth, kFirstButtonTop + 4);
  hide();
}

bool MainSubMenu::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lbl_Dot && event->type() == QEvent::MouseButtonDblClick) {
    // Hiding first means shownChanged(false) reaches its listeners before dotDoubleClicked does.
    hide();
    emit dotDoubleClicked();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

void MainSubMenu::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  emit shownChanged(true);
}

void MainSubMenu::hideEvent(QHideEvent *event) {
  QFrame::hideEvent(event);
  emit shownChanged(false);
}

void MainSubMenu::setShown(QPushButton *button, bool shown) {
  // Removing before adding keeps a button on the list at most once, however often it is hidden.
  hiddenByLayout_.removeAll(button);
  if (!shown) hiddenByLayout_ << button;
}

void MainSubMenu::ShowCompanyButtons(bool returnPickup, bool companySelected, bool sharing) {
  setShown(btnLotteExcel, returnPickup);
  // Return pickup takes precedence over the plain import, so the two never appear together;
  // without a selected company or return pickup, neither does.
  setShown(btnExcelImport, !returnPickup && companySelected);
  setShown(btnKmcOrders, sharing);
}

void MainSubMenu::setLauncher(QPushButton *button, std::function<void()> open) {
  // The first launcher stays: a second connection would open two windows on one click.
  if (!button || launchers_.contains(button)) return;
  launchers_ << button;
  connect(button, &QPushButton::clicked, this, [this, open = std::move(open)] {
    // The menu closes before the launcher runs, so it is not left open over what that brings up.
    hide();
    open();
  });
}

// Places the usable buttons without gaps and fits the height to them: three buttons get tops 32,
// 60 and 88, y ends at 116 and the panel is 120 high. With none it is 36, as constructed.
void MainSubMenu::LayoutSubMenu() {
  int y = kFirstButtonTop;
  placed_ = 0;
  for (QPushButton *b : std::as_const(subMenuButtons)) {
    const bool place = !hiddenByLayout_.contains(b) && launchers_.contains(b);
    b->setVisible(place);
    if (!place) continue;
    b->setGeometry(4, y, kSubMenuWidth - 8, 26);
    y += kButtonStep;
    ++placed_;
  }
  resize(kSubMenuWidth, y + 4);
}

}  // namespace drav
