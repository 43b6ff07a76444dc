#pragma once
// The floating panel that shows an order's two signatures side by side (Tframe_DisplaySign):
// pick-up on the left, completion on the right. The caller sets the panel's parent, places it and
// calls ShowSignatures.
#include <QFrame>

class QLabel;
class QPushButton;

namespace drav {

class DbConnection;

class Tframe_DisplaySign : public QFrame {
  Q_OBJECT
 public:
  explicit Tframe_DisplaySign(QWidget *parent = nullptr);

  QFrame *pan_Sign = nullptr;  // 298 x 101, the panel the caller moves (this frame itself)
  QLabel *FlatPanel47 = nullptr;
  QPushButton *FlatSpeedButton7 = nullptr;  // "닫기"
  QLabel *Image_Sign1 = nullptr;            // pick-up, 133 x 55
  QLabel *Image_Sign2 = nullptr;            // completion, 133 x 55

  // An empty text hides its image; then the panel moves to (left, top) in its parent, in front.
  void ShowSignatures(int left, int top, const QString &pickup, const QString &completion);
};

// "싸인(Sign)보기": loads the order's signatures on db (DRAVDB_Func2) and shows them centred in the
// frame's parent, or says "저장된 싸인이 없습니다." and leaves the frame hidden.
bool ShowOrderSignatures(Tframe_DisplaySign &frame, DbConnection &db, int orderNo);

}  // namespace drav
