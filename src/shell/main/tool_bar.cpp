#include "shell/main/tool_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <utility>

namespace drav {

MainToolBar::MainToolBar(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_ToolBar"));
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(4, 0, 4, 0);
  lay->setSpacing(3);
  const QList<std::pair<QString, QPushButton **>> items = {
      {QStringLiteral("접수"), &FlatButton_Order},     {QStringLiteral("배차판"), &FlatButton_DrvBoard},
      {QStringLiteral("관제"), &FlatButton_Control},   {QStringLiteral("기사"), &FlatButton_Driver},
      {QStringLiteral("고객"), &FlatButton_Customer},  {QStringLiteral("정산"), &btnAccounting},
      {QStringLiteral("통계"), &btnStatistics},        {QStringLiteral("설정"), &btnSettings}};
  const QStringList names = {QStringLiteral("FlatButton_Order"),    QStringLiteral("FlatButton_DrvBoard"),
                             QStringLiteral("FlatButton_Control"),  QStringLiteral("FlatButton_Driver"),
                             QStringLiteral("FlatButton_Customer"), QStringLiteral("btnAccounting"),
                             QStringLiteral("btnStatistics"),       QStringLiteral("btnSettings")};
  for (int i = 0; i < items.size(); ++i) {
    auto *b = new QPushButton(items[i].first, this);
    b->setObjectName(names[i]);
    b->setFocusPolicy(Qt::NoFocus);  // the board keeps the keyboard
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(items[i].first) + 28);
    *items[i].second = b;
    buttons << b;
    lay->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, b] { emit launch(b); });
  }
  lay->addStretch(1);
  Highlight(nullptr, true);
}

void MainToolBar::Highlight(QPushButton *lit, bool orderBoard) {
  for (QPushButton *b : buttons) {
    const char *colour = b == lit ? kToolbarLitColour : kToolbarPlainColour;
    if (b == FlatButton_Order) colour = orderBoard ? kToolbarOrderColour : kToolbarPlainColour;
    b->setProperty("Colour", QString::fromLatin1(colour));
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #a0a0a0; padding: 3px 10px; }"
                                    " QPushButton:pressed { background: #d0d0d0; }")
                         .arg(QString::fromLatin1(colour)));
  }
}

}  // namespace drav
