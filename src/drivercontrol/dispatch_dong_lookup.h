#pragma once
// The dispatch board's dong look-up for its start and destination edits: Enter in either (four
// characters or more) lists the dongs of that name in the company's areas in a panel over the wall;
// a pick writes the dong's name into the edit and keeps its code for the list request. Esc, or the
// edit emptied, forgets the code. The read runs on the board's worker.
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QFrame;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace drav {

class DbConnection;
class DbWorker;

class DispatchDongLookup : public QObject {
  Q_OBJECT
 public:
  // `next` takes the focus after the destination; `areaStars` gives the company's area list.
  DispatchDongLookup(QWidget *board, QLineEdit *start, QLineEdit *end, QWidget *next, DbConnection &db,
                     DbWorker &worker, std::function<QString()> areaStars);

  // The dongs named in the start (0) or destination (1) edit.
  void search(int which);
  // The codes of the dongs picked (empty when none).
  const QString &startCode() const { return startCode_; }
  const QString &endCode() const { return endCode_; }

 signals:
  void searched();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QLineEdit *editOf(int which) const { return which == 0 ? start_ : end_; }
  void take(int row);
  void keyInEdit(int which, QKeyEvent *key);
  void close();

  QLineEdit *start_;
  QLineEdit *end_;
  QWidget *next_;
  DbConnection &db_;
  DbWorker &worker_;
  std::function<QString()> areaStars_;
  QFrame *pan_add = nullptr;
  QTableWidget *RxDBGrid2 = nullptr;
  QPushButton *FlatButton10 = nullptr;  // "닫기"
  int which_ = 0;                       // the edit the look-up serves
  QList<QStringList> rows_;
  QString startCode_, endCode_;
};

}  // namespace drav
