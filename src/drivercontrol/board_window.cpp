#include "drivercontrol/board_window.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace drav {

void SetupBoardWindow(QWidget *window, QWidget *owner, const char *name) {
  window->setObjectName(QString::fromLatin1(name));
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (owner) window->setWindowIcon(owner->windowIcon());
}

QVBoxLayout *EdgeToEdgeColumn(QWidget *window) {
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

}  // namespace drav
