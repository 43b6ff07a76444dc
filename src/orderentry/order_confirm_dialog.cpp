/*
 * Shows a list of problems found in an order and reports whether the operator wants to go back and
 * correct it. ConfirmOrderProblems creates the dialog, fills its memo, centres it and blocks in
 * exec(); the buttons end that loop through done() with Accepted or Abort, and only Accepted
 * becomes true.
 */
#include "orderentry/order_confirm_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace drav {

// The window is frameless, so the coloured title label below stands in for the title bar.
TDG_OrderConfirm::TDG_OrderConfirm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("DG_OrderConfirm"));
  setModal(true);
  setFixedSize(405, 256);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pnDataCheck = new QWidget(this);
  pnDataCheck->setObjectName(QStringLiteral("pnDataCheck"));
  pnDataCheck->setStyleSheet(QStringLiteral("#pnDataCheck { border: 1px solid rgb(90, 90, 90); }"));
  outer->addWidget(pnDataCheck);
  auto *lay = new QVBoxLayout(pnDataCheck);
  lay->setContentsMargins(5, 0, 5, 5);
  auto *title = new QLabel(QStringLiteral("오더정보 체크"), pnDataCheck);
  title->setStyleSheet(QStringLiteral("background: rgb(60, 90, 150); color: white; font-weight: bold; padding: 4px"));
  lay->addWidget(title);
  lay->addWidget(new QLabel(QStringLiteral("신속한 처리를 위해 아래 항목을 정확히 입력하세요"), pnDataCheck));
  Memo1 = new QPlainTextEdit(pnDataCheck);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setEnabled(false);
  // 395 is the dialog's 405 less the layout's margins of 5 on either side.
  Memo1->setFixedSize(395, 155);
  // Disabled so that nothing can be typed, and still read in full black.
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit:disabled { color: black; background: white; }"));
  lay->addWidget(Memo1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  XiButton9 = new QPushButton(QStringLiteral("확인"), pnDataCheck);
  XiButton9->setObjectName(QStringLiteral("XiButton9"));
  XiButton10 = new QPushButton(QStringLiteral("무시"), pnDataCheck);
  XiButton10->setObjectName(QStringLiteral("XiButton10"));
  XiButton10->setProperty("tag", 1);
  buttons->addWidget(XiButton9);
  buttons->addWidget(XiButton10);
  lay->addLayout(buttons);
  connect(XiButton9, &QPushButton::clicked, this, &TDG_OrderConfirm::XiButton9Click);
  connect(XiButton10, &QPushButton::clicked, this, &TDG_OrderConfirm::XiButton10Click);
  // Enter therefore means going back to the order, not ignoring the problems.
  XiButton9->setDefault(true);
}

bool ConfirmOrderProblems(const QStringList &lines, QWidget *parent) {
  if (lines.isEmpty()) return false;
  QWidget *window = parent ? parent->window() : nullptr;
  // The dialog also has a parent; deleting it here, on leaving the function, takes it out of the
  // parent's children, so it is freed once.
  auto dialog = std::make_unique<TDG_OrderConfirm>(window);
  dialog->Memo1->clear();
  for (const QString &line : lines) dialog->Memo1->appendPlainText(line);
  // Both centres are computed in whole pixels: a window at (100, 100) sized 1000 by 600 has its
  // centre at (599, 399), the dialog's own is (202, 127), so it moves to (397, 272). Without a
  // parent the placing is left to Qt.
  if (window) dialog->move(window->geometry().center() - dialog->rect().center());
  // Abort (3) and Rejected (0, which Escape gives) both yield false.
  return dialog->exec() == QDialog::Accepted;
}

}  // namespace drav
