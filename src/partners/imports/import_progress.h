#pragma once
// The progress panel of the list imports: a caption, a bar and "취소", centred over the window
// while a list is read or sent.
#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

namespace drav {

class ImportProgressPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ImportProgressPanel(QWidget *over);
  // Shows the panel centred over its window with the caption and a bar of `maximum` steps.
  void start(const QString &caption, int maximum);
  void setValue(int value);
  void finish();

 signals:
  void cancelRequested();

 private:
  QLabel *caption_ = nullptr;
  QProgressBar *bar_ = nullptr;
  QPushButton *cancel_ = nullptr;
};

}  // namespace drav
