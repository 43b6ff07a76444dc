/*
 * Turns a typed dong name into an area with its code, using one list panel shared by the fields of
 * a window. The key filter on a field calls back on Enter, and the owner then calls open() with
 * that field and a function for the result. open() runs the look-up as a job, fills the grid and
 * shows it beside the field. pick() hands the chosen area to the function kept from open().
 */
#include "settings/std_fee/fee_area_picker.h"

#include "core/address/addr_search.h"
#include "core/db/connection.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace drav {

namespace {

class FieldKeys : public QObject {
 public:
  // Being a child of the field, the filter is deleted with it, so nobody has to keep a pointer to
  // it.
  FieldKeys(QLineEdit *field, std::function<void()> enter, std::function<void()> cleared)
      : QObject(field), enter_(std::move(enter)), cleared_(std::move(cleared)) {
    field->installEventFilter(this);
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *field = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      // Swallowed, so Tab does not move the focus out of the field.
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (enter_) enter_();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      field->clear();
      if (cleared_) cleared_();
      return true;
    }
    // Everything else goes on to the field, so normal typing works.
    return false;
  }

 private:
  std::function<void()> enter_;
  std::function<void()> cleared_;
};

}  // namespace

void InstallFeeFieldKeys(QLineEdit *field, std::function<void()> enter, std::function<void()> cleared) {
  new FieldKeys(field, std::move(enter), std::move(cleared));
}

// A child frame of the window, not a window of its own: open() places it in the window's
// coordinates, and it stays hidden until a look-up finds something.
FeeAreaPicker::FeeAreaPicker(QWidget *window, const DbConnection &db, const QString &areaStarList)
    : QFrame(window), jobs_(QStringLiteral("FeeAreaPicker"), db, this), stars_(areaStarList) {
  setObjectName(QStringLiteral("pan_AddrList"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  model_ = new QStandardItemModel(0, 3, this);
  model_->setHorizontalHeaderLabels({QStringLiteral("시/도"), QStringLiteral("구/군"), QStringLiteral("읍/면/동")});
  grid_ = ui::make<QTableView>("grd_AddrList", this);
  ui::pickList(grid_, model_);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(0, 80);
  grid_->setColumnWidth(1, 90);
  grid_->installEventFilter(this);
  lay->addWidget(grid_, 1);
  close_ = ui::button("btn_AddrClose", QStringLiteral("닫기"), this, lay);
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { pick(i.row()); });
  resize(300, 240);
  hide();
}

int FeeAreaPicker::rowCount() const { return model_->rowCount(); }

void FeeAreaPicker::open(QLineEdit *field, std::function<void(const FeeArea &)> onPick) {
  const QString text = field->text().trimmed();
  // The busy test comes before field_ and onPick_ are replaced; otherwise the rows of a running
  // look-up would be delivered to another field's function.
  if (!FeeSearchTextLongEnough(text) || jobs_.busy()) return;
  field_ = field;
  onPick_ = std::move(onPick);
  // Shared by the two functions below: the job fills the list and the second function reads it.
  // The text and the star list are copied, so the job uses no members.
  auto found = std::make_shared<QList<AddrRow>>();
  const QString stars = stars_;
  jobs_.run(
      [found, text, stars](DbConnection &db) {
        bool ok = false;
        *found = stars.isEmpty() ? FindDongsByName(db, text, stars, ok) : FindServiceAreaDongs(db, text, stars, ok);
      },
      [this, found] {
        model_->removeRows(0, model_->rowCount());
        areas_.clear();
        for (const AddrRow &r : *found) {
          model_->appendRow({new QStandardItem(r.sido.trimmed()), new QStandardItem(r.gugun.trimmed()),
                             new QStandardItem(r.dongName.trimmed())});
          // areas_ and the grid get their rows in the same order, since pick() uses the grid's row
          // number as the index here.
          areas_ << FeeArea{r.code, r.sido.trimmed() + QLatin1Char(' ') + r.gugun.trimmed(), r.dongName.trimmed()};
        }
        if (areas_.isEmpty() || !field_) {
          hide();
          if (field_) field_->setFocus();
        } else {
          QWidget *window = parentWidget();
          // Starts 4 pixels right of the field and is pushed back inside the window: a 300 wide
          // panel wanted at x 604 in an 800 wide window lands at 500. mapTo() needs the field to
          // be inside the picker's parent.
          QPoint at = field_->mapTo(window, QPoint(field_->width() + 4, 0));
          at.setX(std::min(at.x(), window->width() - width()));
          at.setY(std::max(0, std::min(at.y(), window->height() - height())));
          move(at);
          raise();
          show();
          // The grid needs the focus for Enter and Escape to reach eventFilter(), and it can take
          // it only once shown.
          grid_->setFocus();
          grid_->selectRow(0);
        }
        emit searched();
      });
}

void FeeAreaPicker::pick(int row) {
  if (row < 0 || row >= areas_.size()) return;
  const FeeArea area = areas_[row];
  // Hiding the focused grid makes Qt move the focus, so the function is called afterwards and the
  // focus it sets remains.
  hide();
  if (onPick_) onPick_(area);
}

bool FeeAreaPicker::eventFilter(QObject *watched, QEvent *event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Without a current row Enter takes the first one; pick() ignores it if the list is empty.
      pick(grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0);
      return true;
    }
    if (key == Qt::Key_Escape) {
      // Leaves without calling onPick_, so the area picked earlier stays as it was.
      hide();
      if (field_) field_->setFocus();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
