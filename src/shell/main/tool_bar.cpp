/*
 * Builds the bar's buttons from one table and keeps them both as named members and in the ordered
 * list `buttons`. A click does no work here: it is passed on as `launch` with the clicked button,
 * and the receiver decides what to open. Colours are a separate path, since a click changes none
 * of them; they change when `Highlight` is called with the new state.
 */
#include "shell/main/tool_bar.h"

#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace drav {

MainToolBar::MainToolBar(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_ToolBar"));
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(4, 0, 4, 0);
  lay->setSpacing(3);
  struct Item {
    const char *name;
    QString caption;
    QPushButton **member;
  };
  // The table holds the addresses of the members, so the loop can fill each one with the button it
  // creates.
  const Item items[] = {{"FlatButton_Order", QStringLiteral("접수"), &FlatButton_Order},
                        {"FlatButton_DrvBoard", QStringLiteral("배차판"), &FlatButton_DrvBoard},
                        {"FlatButton_Control", QStringLiteral("관제"), &FlatButton_Control},
                        {"FlatButton_Driver", QStringLiteral("기사"), &FlatButton_Driver},
                        {"FlatButton_Customer", QStringLiteral("고객"), &FlatButton_Customer},
                        {"btnAccounting", QStringLiteral("정산"), &btnAccounting},
                        {"btnStatistics", QStringLiteral("통계"), &btnStatistics},
                        {"btnSettings", QStringLiteral("설정"), &btnSettings}};
  for (const Item &item : items) {
    QPushButton *b = ui::button(item.name, item.caption, this, lay);
    b->setFocusPolicy(Qt::NoFocus);  // the board keeps the keyboard
    // The style sheet takes 22 px of the extra 28 (padding 10 and border 1 on either side), so a
    // caption 24 px wide gets a button of at least 52 px with 6 px to spare.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(item.caption) + 28);
    *item.member = b;
    buttons << b;
    connect(b, &QPushButton::clicked, this, [this, b] { emit launch(b); });
  }
  lay->addStretch(1);
  Highlight(nullptr, true);
}

// Repaints the whole list on each call, so no earlier colour has to be undone. "접수" follows
// `orderBoard` alone: passing it as `lit` with `orderBoard` false leaves it plain.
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
