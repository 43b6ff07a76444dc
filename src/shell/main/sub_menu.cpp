#include "shell/main/sub_menu.h"

#include <QPushButton>

#include <utility>

namespace drav {

MainSubMenu::MainSubMenu(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_SubMenu"));
  setFrameShape(QFrame::StyledPanel);
  setMinimumWidth(150);
  setMaximumWidth(196);
  const QList<std::pair<QString, QPushButton **>> subItems = {
      {QStringLiteral("정기배송 오더 관리"), &btnRegularDelivery}, {QStringLiteral("대기오더 현황(F8)"), nullptr},
      {QStringLiteral("기사 메시지 전송"), nullptr},   {QStringLiteral("전화수신기록"), &btnCallLog},
      {QStringLiteral("오더배차현황"), nullptr},       {QStringLiteral("카드결재관리"), nullptr},
      {QStringLiteral("공지전송"), &btnNoticeSend},    {QStringLiteral("요금관리"), &btnFeeManage},
      {QStringLiteral("일일차감관리"), &btnDailyDeduction}, {QStringLiteral("기사그룹동코드보기"), &btnDrvGroupDong}};
  for (const auto &[caption, slot] : subItems) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QStringLiteral("sub_") + caption);
    subMenuButtons << b;
    if (slot) *slot = b;
  }
  btnDailyDeduction->setVisible(false);
  btnDrvGroupDong->setVisible(false);
}

void MainSubMenu::StackButtons() {
  int y = 32;
  for (QPushButton *b : subMenuButtons) {
    if (b->isHidden()) continue;
    b->setGeometry(4, y, width() - 8, 26);
    y += 28;
  }
  setMinimumHeight(y + 4);
}

}  // namespace drav
