#pragma once
// Two small panels of the order-entry frame, each with its widgets as typed members named as the
// system names them: the weighted-fee panel pan_cust_add (opened by a double click on "합계") and
// the export-file panel FlatPanel285 of the required-entry customers (opened by "필수").
#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

// pan_cust_add: the weighted fee added to the customer's total, its preview, "적용", "취소" and
// "가중삭제". The frame runs the buttons; "취소" hides the panel.
class WeightedFeePanel : public QWidget {
  Q_OBJECT
 public:
  explicit WeightedFeePanel(QWidget *parent);

  QComboBox *ComboBox3 = nullptr;           // the weighted fee (editable list of steps)
  QLineEdit *Edit4 = nullptr;               // the customer's total with the weighted fee
  QPushButton *custBtn0 = nullptr;          // "적용"
  QPushButton *custBtn1 = nullptr;          // "취소"
  QPushButton *AdvGlassButton19 = nullptr;  // "가중삭제"
};

// FlatPanel285: the file number and the goods kinds of an export file. A goods-kind button
// toggles between chosen (code 0) and not chosen (code 1).
class ExportFilePanel : public QWidget {
  Q_OBJECT
 public:
  explicit ExportFilePanel(QWidget *parent);

  QLabel *FlatPanel285_title = nullptr;
  QPushButton *FlatButton68 = nullptr;  // "X": closes the panel
  QLineEdit *FlatEdit4 = nullptr;       // 파일차수
  // FlatPanel287, FlatPanel288, FlatPanel289, FlatPanel290, FlatPanel292.
  std::array<QPushButton *, 5> goodsKindButtons{};

  // Shows the panel at its place with the file number focused.
  void open();
  // Toggles a goods-kind button.
  void FlatPanel287Click(QPushButton *sender);
  // The goods kinds chosen, in panel order ("원/부자재", "서류", "샘플", "스와치", "기타").
  QStringList chosenGoodsKinds() const;
};

}  // namespace drav
