/*
 * Applies shared settings to widgets the caller passes in and keeps no state between calls.
 */
#include "drivercontrol/board_window.h"

#include <QColor>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace drav {

void SetupBoardWindow(QWidget *window, QWidget *owner, const char *name) {
  window->setObjectName(QString::fromLatin1(name));
  // Closing deletes the window, so it must be allocated on the heap, and a plain pointer kept to
  // it dangles after the close.
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (owner) window->setWindowIcon(owner->windowIcon());
}

QVBoxLayout *EdgeToEdgeColumn(QWidget *window) {
  // The constructor installs the layout on the window, which then owns it; the window must not
  // have a layout yet.
  auto *column = new QVBoxLayout(window);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  return column;
}

void SetupListGrid(QTableView *grid, int rowHeight, int headerHeight) {
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->horizontalHeader()->setFixedHeight(headerHeight);
}

void PaintButtonFace(QPushButton *button, const QColor &face, const QColor &text) {
  if (!face.isValid()) {
    button->setStyleSheet(QString());
    return;
  }
  // Face #ff0000 with text #ffffff gives "QPushButton { background: #ff0000; color: #ffffff; }";
  // an invalid text colour leaves the second part out.
  const QString colour = text.isValid() ? QStringLiteral(" color: %1;").arg(text.name()) : QString();
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1;%2 }").arg(face.name(), colour));
}

void PaintButtonFace(QPushButton *button, const QColor &face) { PaintButtonFace(button, face, QColor()); }

}  // namespace drav
