#pragma once
// The lists a window's user picks rows from.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace drav::ui {

// Shows `model` in `view` as a list the user picks rows of: whole rows, one at a time, nothing
// edited in place, no row numbers, rows 20 pixels high.
inline void pickList(QTableView *view, QAbstractItemModel *model) {
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(20);
}

}  // namespace drav::ui
