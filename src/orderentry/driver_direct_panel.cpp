/*
 * Shows a searchable list of drivers in a grid and hands the chosen one to whoever listens to the
 * panel's signal. The caller first supplies a connection and a base query through setContext. Each
 * search then copies that query, fills in the text and the company flag, and replaces the model's
 * rows. The grid paints from those rows, and the current row is what a double-click or Enter
 * offers. The panel itself writes nothing to an order.
 */
#include "orderentry/driver_direct_panel.h"

#include "core/ui/prompt.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

// The reset makes the attached view drop its selection and current cell, so loadDrivers has to
// select a row again afterwards.
void FrameDriverModel::setRows(QVector<FrameDriverRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int FrameDriverModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int FrameDriverModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant FrameDriverModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const FrameDriverRow &r = rows_[index.row()];
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
      case Id: return r.userId;
      case Name: return r.name;
      case Kind: return r.carKind;
      case CarName: return r.carName;
      // Blank for each driver; the constructor hides this column.
      case Place: return QString();
      case Phone: return r.hp;
      case Score: return r.level;
      case Company: return r.company;
      case Account: return DriverCountText(r.account);
      case Now: return r.nowCd;
      case DrvNo: return r.drvNo;
      default: return {};
    }
  }
  if (role == Qt::BackgroundRole) {
    // A kind without a colour gives an invalid variant, which leaves the cell to the view's normal
    // background instead of painting it.
    const QString colour = DriverRowColour(r.carKind);
    return colour.isEmpty() ? QVariant() : QVariant(QBrush(QColor(colour)));
  }
  if (role == Qt::ForegroundRole && index.column() == Score) return QBrush(QColor(DriverScoreColour(r.level)));
  if (role == Qt::TextAlignmentRole && (index.column() == Score || index.column() == Account))
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant FrameDriverModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The captions are matched to the Column enum by position, so a column added or moved there
  // needs the same change here. A section past the end gets an empty caption.
  static const QStringList headers = {QStringLiteral("번호"), QStringLiteral("성명"),     QStringLiteral("구분"),
                                      QStringLiteral("차종"), QStringLiteral("대기장소"), QStringLiteral("휴대전화"),
                                      QStringLiteral("점수"), QStringLiteral("소속사"),   QStringLiteral("충전금"),
                                      QStringLiteral("상태"), QStringLiteral("Drv.No")};
  return headers.value(section);
}

DriverDirectPanel::DriverDirectPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pan_DRV_Direct"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  FlatEdit_drv = new QLineEdit(this);
  FlatEdit_drv->setObjectName(QStringLiteral("FlatEdit_drv"));
  FlatButton23 = new QPushButton(QStringLiteral("찾기"), this);
  FlatButton23->setObjectName(QStringLiteral("FlatButton23"));
  CheckBox14 = new QCheckBox(QStringLiteral("타사기사"), this);
  CheckBox14->setObjectName(QStringLiteral("CheckBox14"));
  pan_drv_cnt = new QLabel(QStringLiteral("0"), this);
  pan_drv_cnt->setObjectName(QStringLiteral("pan_drv_cnt"));
  bar->addWidget(FlatEdit_drv, 1);
  bar->addWidget(FlatButton23);
  bar->addWidget(CheckBox14);
  bar->addWidget(pan_drv_cnt);
  layout->addLayout(bar);
  cxGrid2 = new QTableView(this);
  cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
  cxGrid2->setModel(&model_);
  cxGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid2->verticalHeader()->hide();
  // Columns can be hidden only once the model is set, because before that the header has no
  // sections.
  cxGrid2->setColumnHidden(FrameDriverModel::Place, true);
  cxGrid2->setColumnHidden(FrameDriverModel::Now, true);
  // A selected cell: light blue with black text.
  cxGrid2->setStyleSheet(QStringLiteral("QTableView::item:selected { background: #b6caea; color: black; }"));
  cxGrid2->installEventFilter(this);
  layout->addWidget(cxGrid2, 1);

  connect(FlatButton23, &QPushButton::clicked, this, &DriverDirectPanel::search);
  connect(FlatEdit_drv, &QLineEdit::returnPressed, this, &DriverDirectPanel::search);
  // The clicked index is ignored: the click has already made its row current, and chooseCurrent
  // reads that, so mouse and keyboard share one path.
  connect(cxGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &) { chooseCurrent(); });
}

// The connection is kept as a plain pointer and not owned, so it must outlive the panel's
// searches. Until one is set, a search yields an empty list.
void DriverDirectPanel::setContext(DbConnection *db, const FrameDriverQuery &base) {
  db_ = db;
  base_ = base;
}

void DriverDirectPanel::loadDrivers(const QString &search, bool ownCompanies) {
  // Working on a copy keeps one search's text and flag out of the stored context.
  FrameDriverQuery q = base_;
  q.search = search;
  q.ownCompanies = ownCompanies;
  model_.setRows(db_ ? LoadFrameDrivers(*db_, q) : QVector<FrameDriverRow>());
  // The count is written only while the panel is visible; a load on a hidden panel changes the
  // rows but leaves the old number. This is why openFor calls show() before loading.
  if (isVisible()) pan_drv_cnt->setText(DriverCountText(model_.rowCount()));
  // Selecting the row also makes it current, so Enter can choose the first driver without any
  // arrow key.
  if (model_.rowCount() > 0) cxGrid2->selectRow(0);
}

// Unlike search(), this leaves the focus in the edit even when drivers were found, so the operator
// can type another term at once.
void DriverDirectPanel::openFor(const QString &driverId) {
  show();
  raise();
  FlatEdit_drv->setText(driverId.trimmed());
  loadDrivers(FlatEdit_drv->text(), !CheckBox14->isChecked());
  FlatEdit_drv->setFocus();
}

void DriverDirectPanel::search() {
  const QString text = FlatEdit_drv->text().trimmed();
  // With the box ticked the search goes beyond the own companies and needs a term; unticked, an
  // empty text is passed on as it is.
  if (CheckBox14->isChecked() && text.isEmpty()) {
    ShowInfo(QStringLiteral("검색할 기사 번호 또는 성명을 입력하십시오"), QString(), this);
    return;
  }
  loadDrivers(text, !CheckBox14->isChecked());
  if (model_.rowCount() > 0)
    cxGrid2->setFocus();
  else
    FlatEdit_drv->setFocus();
}

void DriverDirectPanel::chooseCurrent() {
  const int row = cxGrid2->currentIndex().row();
  // An empty grid has no current index and reports row -1, so nothing is emitted.
  if (row < 0 || row >= model_.rowCount()) return;
  emit driverChosen(model_.rows()[row]);
}

bool DriverDirectPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cxGrid2 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      chooseCurrent();
      // Returning true consumes the key so that the grid does not handle it as well; other keys go
      // on to it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
