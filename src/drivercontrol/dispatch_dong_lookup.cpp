/*
 * Turns the text typed in the start or destination edit into a dong code for the board's list
 * request. An event filter on both edits passes keys to keyInEdit, and Enter there calls search,
 * which reads the matches on the worker and fills the grid. Enter or a double-click in the grid
 * goes to take, which stores the code and writes the name back. search sets which_, and close and
 * take rely on it to know which edit is being served, so search has to run before either.
 */
#include "drivercontrol/dispatch_dong_lookup.h"

#include "core/address/addr_search.h"
#include "core/db/db_worker.h"
#include "core/text/cp949.h"
#include "drivercontrol/logic/dispatch_board.h"
#include "ui/widget_build.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace drav {

DispatchDongLookup::DispatchDongLookup(QWidget *board, QLineEdit *start, QLineEdit *end, QWidget *next,
                                       DbConnection &db, DbWorker &worker, std::function<QString()> areaStars)
    : QObject(board),
      start_(start),
      end_(end),
      next_(next),
      db_(db),
      worker_(worker),
      areaStars_(std::move(areaStars)) {
  // Over the wall.
  pan_add = ui::make<QFrame>("pan_add", board);
  pan_add->setFrameShape(QFrame::Box);
  pan_add->setAutoFillBackground(true);
  pan_add->setGeometry(112, 48, 330, 220);
  auto *al = new QVBoxLayout(pan_add);
  al->setContentsMargins(3, 3, 3, 3);
  RxDBGrid2 = ui::make<QTableWidget>("RxDBGrid2", pan_add);
  RxDBGrid2->setColumnCount(3);
  RxDBGrid2->setHorizontalHeaderLabels({QStringLiteral("시/도"), QStringLiteral("구/군"), QStringLiteral("읍/면/동")});
  RxDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  RxDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  RxDBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
  RxDBGrid2->verticalHeader()->hide();
  RxDBGrid2->horizontalHeader()->setStretchLastSection(true);
  RxDBGrid2->installEventFilter(this);
  connect(RxDBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { take(row); });
  al->addWidget(RxDBGrid2, 1);
  FlatButton10 = ui::button("FlatButton10", QStringLiteral("닫기"), pan_add, al);
  connect(FlatButton10, &QPushButton::clicked, this, &DispatchDongLookup::close);
  pan_add->hide();
  // The filter sees a key before the edit does, which lets Enter and Esc be handled here and kept
  // from the edit.
  for (QLineEdit *e : {start_, end_}) e->installEventFilter(this);
}

void DispatchDongLookup::close() {
  pan_add->hide();
  editOf(which_)->setFocus();
}

void DispatchDongLookup::search(int which) {
  which_ = which;
  QLineEdit *edit = editOf(which);
  pan_add->raise();
  pan_add->show();
  const QString text = edit->text().trimmed();
  // The length is counted in CP949, where a Hangul syllable takes two bytes: "역삼" gives 4 and is
  // searched, a single syllable gives 2 and is not. The panel is already open by then and keeps
  // its former rows.
  if (Cp949Length(text) < 4) {
    edit->setFocus();
    return;
  }
  // Read before the job starts and captured by value, so the job uses no member of this object on
  // the worker's thread.
  const QString stars = areaStars_();
  auto rows = std::make_shared<QList<QStringList>>();
  worker_.run(
      {DbTarget::of(db_)},
      [text, stars, rows](const QList<DbConnection *> &c) {
        bool ok = true;
        for (const AddrRow &r : FindDongsByName(*c.first(), text, stars, ok)) {
          // Dongs of the company's areas only.
          if (!AreaInStarList(r.code, stars)) continue;
          *rows << QStringList{r.sido.trimmed(), r.gugun.trimmed(), r.name.trimmed(), r.code.trimmed()};
        }
      },
      this,
      [this, rows, edit] {
        // rows_ and the grid are replaced together, so a grid row is also the index into rows_.
        // take needs this, because the code in column 3 is not shown in the grid.
        rows_ = *rows;
        RxDBGrid2->setRowCount(int(rows_.size()));
        for (int r = 0; r < rows_.size(); ++r)
          for (int c = 0; c < 3; ++c) RxDBGrid2->setItem(r, c, new QTableWidgetItem(rows_[r][c]));
        if (rows_.isEmpty()) {
          edit->setFocus();
        } else {
          RxDBGrid2->setCurrentCell(0, 0);
          RxDBGrid2->setFocus();
        }
        emit searched();
      });
}

void DispatchDongLookup::take(int row) {
  // currentRow() is -1 when the grid has no current cell. The panel then stays open and no code
  // changes.
  if (row < 0 || row >= rows_.size()) {
    start_->setFocus();
    return;
  }
  const QStringList &r = rows_[row];
  if (which_ == 0) {
    startCode_ = r[3];
    start_->setText(r[2]);
    end_->setFocus();
  } else {
    endCode_ = r[3];
    end_->setText(r[2]);
    next_->setFocus();
  }
  pan_add->hide();
}

void DispatchDongLookup::keyInEdit(int which, QKeyEvent *key) {
  QLineEdit *edit = editOf(which);
  QString &code = which == 0 ? startCode_ : endCode_;
  if (key->key() == Qt::Key_Escape) {
    edit->clear();
    code.clear();
    return;
  }
  // This is the text from before the key takes effect, so an edit that has been emptied loses its
  // code at the next key press.
  if (edit->text().isEmpty()) {
    code.clear();
    return;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) search(which);
}

bool DispatchDongLookup::eventFilter(QObject *watched, QEvent *event) {
  const bool isEdit = watched == start_ || watched == end_;
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (isEdit) {
      keyInEdit(watched == start_ ? 0 : 1, key);
      if (enter || key->key() == Qt::Key_Escape) return true;
    }
    if (watched == RxDBGrid2) {
      if (enter) {
        take(RxDBGrid2->currentRow());
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        close();
        return true;
      }
    }
  } else if (event->type() == QEvent::MouseButtonDblClick && isEdit) {
    // Emptied, with its code; the edit still sees the click.
    static_cast<QLineEdit *>(watched)->clear();
    (watched == start_ ? startCode_ : endCode_).clear();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
