#pragma once
// What the two list imports share: "Excel 읽기" reading a workbook on a thread of its own into the
// grid, a send button whose rows go in on a database worker, the progress panel whose "취소" stops
// either between rows, the count of rows, and rows taken in leaving the grid (the window closes
// once every row is taken). The windows give their columns, their rows and their send.
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;
class ImportProgressPanel;
class ImportRowsModel;
class ImportSheetJob;
struct ImportSheetRead;

class ImportListWindow : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  ~ImportListWindow() override;
  QWidget *asWidget() override { return this; }

  // "Excel 읽기": the file dialog, then readFile.
  void btnExcelClick();
  // Reads the workbook into the grid (emptied first); readDone follows.
  void readFile(const QString &path);
  // "취소" of the progress panel: the read or the send stops between rows.
  void cancelWork();
  bool busy() const;
  // The grid's text of a row and column caption.
  QString gridText(int row, const QString &caption) const;

 signals:
  void readDone();
  void sendDone();

 protected:
  struct Look {
    const char *objectName;
    QString title;
    QString sendCaption;   // the send button's caption
    QStringList captions;  // the grid's columns
    // Texts the shown columns usually hold: with the captions they give the widths, so that a long
    // list fills without measuring every row.
    QStringList samples;
    QList<int> hidden;  // columns read and kept, not shown
    QSize size;
  };
  ImportListWindow(QWidget *owner, const Look &look);
  void closeEvent(QCloseEvent *event) override;

  // The bar above the grid, for a window's own controls.
  QHBoxLayout *bar() const { return bar_; }
  QTableView *grid() const { return grLotteTv; }
  QPushButton *sendButton() const { return btnOrderInsert; }

  // The sheet rows read, first and last.
  virtual int firstSheetRow() const = 0;
  virtual int lastSheetRow() const = 0;
  // The progress bar's steps while reading, and its value at a sheet row of `used` rows (-1: as it
  // stands).
  virtual int readSteps() const = 0;
  virtual int readProgress(int sheetRow, int used) const = 0;
  virtual void clearRows() = 0;
  virtual void appendRows(const QList<QStringList> &cells) = 0;
  // The shown rows, one text a column.
  virtual QVector<QStringList> shownRows() const = 0;
  // Buttons and choices on or off while a list is read or sent.
  virtual void setBusy(bool on);

  // A send on the worker, `caption` on the progress panel over `total` rows: `send` runs with the
  // connections of `targets`, the cancel flag and a callback for each row done; then `taken`, on
  // the window's thread, takes the rows back without those taken in and gives how many are left.
  using Send =
      std::function<void(const QList<DbConnection *> &, const std::atomic<bool> &, const std::function<void(int)> &)>;
  void startSending(const QString &caption, int total, const QList<DbTarget> &targets, Send send,
                    std::function<int()> taken);
  void showRows();

 private:
  void readFinished(const QList<QStringList> &cells, const ImportSheetRead &read);

  DbWorker sender_;
  ImportSheetJob *reader_ = nullptr;
  ImportRowsModel *model_ = nullptr;
  QHBoxLayout *bar_ = nullptr;
  QTableView *grLotteTv = nullptr;
  QPushButton *btnExcel = nullptr;
  QPushButton *btnOrderInsert = nullptr;
  QLabel *count_ = nullptr;
  ImportProgressPanel *progress_ = nullptr;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  bool sending_ = false;
};

// Rows taken in (save 1) leave the list, from the last to the first; the number left.
template <typename Row>
int DropTakenRows(QVector<Row> &rows) {
  for (qsizetype i = rows.size() - 1; i >= 0; --i)
    if (rows[i].save == 1) rows.removeAt(i);
  return int(rows.size());
}

}  // namespace drav
