#pragma once
// For grids whose model draws the focused row in its own colours: the style's selection and focus
// drawing is switched off, so that the model's colours show on the focused row too.
#include <QStyledItemDelegate>

namespace drav::ui {

class FocusedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
};

}  // namespace drav::ui
