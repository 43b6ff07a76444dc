/*
 * Shows the five groups of a driver and lets them be changed through a picker. The record is the
 * only source: a pick or a clear writes to it, then the boxes are rebuilt from it and
 * groupsChanged is emitted. The pick button stores its tag, the picker searches on a reader of its
 * own, and a double click writes the chosen code to the stored tag.
 */
#include "people/driver_group_panel.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/tables/reference_tables.h"
#include "people/logic/driver_memos.h"
#include "people/logic/driver_record.h"
#include "people/popup_panels.h"
#include "registers/list_grid.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

// The record and the connection are kept by reference and must outlive the panel. The picker is a
// child of `parent`, not of this panel, so hiding the panel alone would leave it open; hidePopups
// hides both.
DriverGroupPanel::DriverGroupPanel(QWidget *parent, RecordEditor &record, const DbConnection &db)
    : QFrame(parent), record_(record), db_(db) {
  setObjectName(QStringLiteral("pan_DRV_Grp"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  reader_ = new ListReader(QStringLiteral("DriverGroupPicker"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  FlatSpeedButton11 = ui::panelTitle(this, QStringLiteral("기사 그룹 설정"), "FlatSpeedButton11", root);
  auto *g = new QGridLayout;
  for (int tag = 0; tag < 5; ++tag) {
    g->addWidget(new QLabel(QStringLiteral("그룹%1").arg(tag + 1), this), tag, 0);
    cb_Groups[tag] = ui::make<QComboBox>(QStringLiteral("cb_Group%1").arg(tag + 1), this);
    // The boxes only display; a group changes through the buttons beside them.
    cb_Groups[tag]->setEnabled(false);
    cb_Groups[tag]->setMinimumWidth(140);
    g->addWidget(cb_Groups[tag], tag, 1);
    FlatButton24[tag] = ui::button(QStringLiteral("FlatButton24_%1").arg(tag), QStringLiteral("…"), this);
    FlatButton24[tag]->setFixedWidth(30);
    g->addWidget(FlatButton24[tag], tag, 2);
    connect(FlatButton24[tag], &QPushButton::clicked, this, [this, tag] { FlatButton24Click(tag); });
    // FlatButton27[0] stays null, so code that walks the array must skip it.
    if (tag > 0) {
      FlatButton27[tag] = ui::button(QStringLiteral("FlatButton27_%1").arg(tag), QStringLiteral("X"), this);
      FlatButton27[tag]->setFixedWidth(30);
      g->addWidget(FlatButton27[tag], tag, 3);
      connect(FlatButton27[tag], &QPushButton::clicked, this, [this, tag] { FlatButton27Click(tag); });
    }
  }
  root->addLayout(g);
  connect(FlatSpeedButton11, &QPushButton::clicked, this, [this] {
    hidePopups();
    emit groupsChanged();
  });

  // "기사그룹 검색", beside the panel in the same tab.
  QVBoxLayout *body = nullptr;
  pan_GrpPicker = MakePopupPanel("pan_GrpPicker", parent, QStringLiteral("기사그룹 검색"), "FlatSpeedButton10", body,
                                 FlatSpeedButton10);
  FlatEdit26 = ui::make<QLineEdit>("FlatEdit26", pan_GrpPicker);
  FlatEdit26->installEventFilter(this);
  body->addWidget(FlatEdit26);
  model_ = new ListModel(DriverGroupPickerColumns(), this);
  DBAdvGrid12 = new ListGrid(pan_GrpPicker, QStringLiteral("검색된 데이터가 없습니다."), 18, QColor(0xB6, 0xCA, 0xEA));
  DBAdvGrid12->setObjectName(QStringLiteral("DBAdvGrid12"));
  DBAdvGrid12->setListModel(model_);
  DBAdvGrid12->setMinimumSize(330, 200);
  DBAdvGrid12->installEventFilter(this);
  body->addWidget(DBAdvGrid12, 1);
  connect(FlatSpeedButton10, &QPushButton::clicked, pan_GrpPicker, &QWidget::hide);
  connect(DBAdvGrid12, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &i) { DBAdvGrid12DblClickCell(i.row()); });
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    // A failed search keeps the rows of the last good one, and `done` is emitted either way.
    if (ok) model_->setRows(reader_->rows());
    DBAdvGrid12->setEnabled(model_->rowCount() > 0);
    emit done();
  });
  hide();
}

// Rebuilds every list from the code table, with a blank entry at index 0 for no group.
void DriverGroupPanel::showGroups() {
  const CodeTable &codes = App().CodeArrays;
  for (int tag = 0; tag < 5; ++tag) {
    QComboBox *box = cb_Groups[tag];
    box->clear();
    box->addItem(QString(), QString());
    if (codes.size() > kCatDriverGroups)
      for (const TCodeEntry &e : codes[kCatDriverGroups]) box->addItem(e.Name.str().trimmed(), e.Code.str().trimmed());
    const QString code = record_.text(kDriverPart, *DriverGroupColumn(tag)).trimmed();
    int at = box->findData(code);
    // A code the table lacks is added as its own entry instead of showing as blank: with 12
    // entries in the box it becomes index 12 and is selected.
    if (at < 0 && !code.isEmpty()) {
      box->addItem(code, code);
      at = box->count() - 1;
    }
    box->setCurrentIndex(qMax(0, at));
  }
}

void DriverGroupPanel::showOver(QWidget *host) {
  if (!record_.found() && !record_.editing()) return;
  showGroups();
  ShowCentred(this, host);
}

// Stores which group the next double click sets. Only the first opening searches by itself; later
// ones keep the text and rows of the last search.
void DriverGroupPanel::FlatButton24Click(int tag) {
  if (!record_.found() && !record_.editing()) return;
  tag_ = tag;
  // Panel and picker share a parent, so the panel's geometry can be used directly: 4 pixels right
  // of its top edge.
  pan_GrpPicker->move(geometry().topRight() + QPoint(4, 0));
  pan_GrpPicker->raise();
  pan_GrpPicker->show();
  if (!searched_) FlatEdit26Search();
  FlatEdit26->setFocus();
}

// Redraws from the record afterwards, so a clear the record did not take leaves the old group on
// show.
void DriverGroupPanel::FlatButton27Click(int tag) {
  if (tag < 1) return;
  SetDriverGroup(record_, tag, QStringLiteral(""));
  showGroups();
  emit groupsChanged();
}

// A search asked for while one is running is dropped, not queued. `searched_` is set at the start,
// so after a failed first search it takes Enter to try again.
void DriverGroupPanel::FlatEdit26Search() {
  if (reader_->busy()) return;
  searched_ = true;
  reader_->start(db_, DriverGroupPickerStatement(FlatEdit26->text(), db_.dialect()));
}

void DriverGroupPanel::DBAdvGrid12DblClickCell(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  // While the driver is only shown the choice is ignored.
  SetDriverGroup(record_, tag_, model_->rows().text(row, QCommon::f_sub_cd.name).trimmed());
  pan_GrpPicker->hide();
  showGroups();
  emit groupsChanged();
}

void DriverGroupPanel::hidePopups() {
  pan_GrpPicker->hide();
  hide();
}

// Escape in the field or the grid closes the picker only, Enter searches from the field, and a
// double click empties the field. Returning true keeps these events from the widget itself.
bool DriverGroupPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FlatEdit26 || watched == DBAdvGrid12) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Escape) {
        pan_GrpPicker->hide();
        return true;
      }
      if (watched == FlatEdit26 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        FlatEdit26Search();
        return true;
      }
    } else if (watched == FlatEdit26 && event->type() == QEvent::MouseButtonDblClick) {
      FlatEdit26->clear();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
