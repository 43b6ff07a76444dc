#pragma once
// The board's filter bar (pan_BoardFilter): the order and payment filters and the three search
// boxes, each with its kind.
#include <QFrame>

#include <array>

class QComboBox;
class QLineEdit;

namespace drav {

class BoardFilterBar : public QFrame {
  Q_OBJECT
 public:
  explicit BoardFilterBar(QWidget *parent);

  QComboBox *AdvComboBox_Order = nullptr;           // order filter, starts on "자사오더"
  QComboBox *AdvComboBox_OrderGubun = nullptr;      // payment filter
  std::array<QComboBox *, 3> AdvComboBox_Search{};  // SearchM, Search1, Search2: search kinds
  std::array<QLineEdit *, 3> Edit_Search{};         // Edit_SearchM, Edit_Search1, Edit_Search2

 signals:
  void searchEntered();  // Enter in one of the search boxes
};

}  // namespace drav
