#pragma once
// The order memo and tracking lines of the order-entry frame, shown by the company's layout
// variant: pnOrderMemo (the order memo f_order_memo with "오더메모"), pnTrackNum (the tracking number
// f_track_no) and pnTrackMemo (the tracking memo f_track_memo, the goods count and the request
// reason f_reason), and "추천". The frame runs their two handlers.
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace drav {

struct OrderMemoRows {
  // Builds the lines into `entry` with `parent` as their parent, all hidden.
  void build(QVBoxLayout *entry, QWidget *parent);

  QWidget *pnOrderMemo = nullptr;
  QLineEdit *DBEdit_OrderMemo = nullptr;
  QPushButton *FlatButton25 = nullptr;  // "오더메모", made with the frame's later parts
  QWidget *pnTrackNum = nullptr;
  QLineEdit *DBEdit22 = nullptr;
  QWidget *pnTrackMemo = nullptr;
  QLineEdit *DBMemo2 = nullptr;
  QLineEdit *edtGoodsCount = nullptr;
  QComboBox *DBComboBox1 = nullptr;     // the request reason
  QPushButton *btnRecommend = nullptr;  // "추천"
};

}  // namespace drav
