#pragma once
// The board export's progress panel (pan_EXCEL) over the board: the notice "데이터 생성중....", the
// gauge and the close button. Hiding the panel stops the export.
#include "ordercommands/logic/board/command_views.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

namespace drav {

class BoardExportProgressPanel : public QFrame, public BoardExportPanel {
  Q_OBJECT
 public:
  explicit BoardExportProgressPanel(QWidget *parent);
  QProgressBar *Gauge1 = nullptr;
  QLabel *FlatPanel82 = nullptr;             // "데이터 생성중...."
  QPushButton *FlatSpeedButton15 = nullptr;  // closes the panel, which stops the export

  // The gauge back at 0.
  void start();
  bool progress(int done, int total) override;
  bool shown() const override { return !isHidden(); }
  void finish() override { hide(); }
};

}  // namespace drav
