/*
 * Lays out the company list with its filters and totals, and leaves reading to its owner. The
 * button or Enter emits searchRequested; request() then gives the filters as they stand, and
 * showRows takes the result, refreshes the grid and totals and forgets the selection. Row clicks
 * go through selectRow first, so selectedRow() is already right when rowSelected or rightClicked
 * is emitted.
 */
#include "settings/env_setup/member_list_panel.h"

#include "core/app_context.h"
#include "registers/list_grid.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace drav {

namespace {
// The selected cell's colour ($00EACAB6).
const QColor kSelection(0xB6, 0xCA, 0xEA);
}  // namespace

MemberListPanel::MemberListPanel(const EnvSetupUser &user, const EnvSetupView &view,
                                 const MemberCompanySettings &settings, QWidget *parent)
    : QWidget(parent), user_(user), settings_(settings) {
  setObjectName(QStringLiteral("pan_List"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  auto *bar = new QHBoxLayout;
  btn_ShowLeft = ui::button("btn_ShowLeft", QStringLiteral("기사목록 보이기"), this, bar);
  btn_ShowLeft->hide();
  Edit_Search = ui::make<QLineEdit>("Edit_Search", this);
  Edit_Search->setPlaceholderText(QStringLiteral("코드/회사명/대표/전화/휴대폰/대표 주민번호/사업자번호"));
  Edit_Search->setMinimumWidth(200);
  Edit_Search->installEventFilter(this);
  bar->addWidget(Edit_Search, 1);
  cb_State = ui::make<QComboBox>("cb_State", this);
  cb_State->addItems({QStringLiteral("전체"), QStringLiteral("정상운영"), QStringLiteral("운영중지")});
  bar->addWidget(cb_State);
  cb_WorkGroup = ui::make<QComboBox>("cb_WorkGroup", this);
  cb_WorkGroup->setMinimumWidth(150);
  cb_WorkGroup->setVisible(view.workGroupFilter);
  bar->addWidget(cb_WorkGroup);
  cb_Union = ui::make<QComboBox>("cb_Union", this);
  // "전체" takes position 0, so the request's unionChoice counts the groups from 1: with groups 3
  // and 7, choosing 7 gives 2.
  cb_Union->addItem(QStringLiteral("전체"));
  for (int g : settings.unionGroups) cb_Union->addItem(QString::number(g));
  cb_Union->setVisible(view.unionFilter);
  bar->addWidget(cb_Union);
  v->addLayout(bar);
  // The count and "검색", "엑셀" on the line below: the window fits the work area at 1024 pixels.
  auto *counts = new QHBoxLayout;
  lb_Count = ui::countLabel("lb_Count", MemberCountText(0), this, counts, 90);
  lb_Balance = ui::label("lb_Balance", QString(), this, counts);
  lb_Balance->setVisible(view.balanceLine);
  counts->addStretch(1);
  btn_Search = ui::button("btn_Search", QStringLiteral("검색"), this, counts);
  btn_Excel = ui::button("btn_Excel", QStringLiteral("엑셀"), this, counts);
  btn_Excel->setVisible(view.excel);
  v->addLayout(counts);
  model_ = new ListModel(MemberListColumns(App().CodeArrays), this);
  grid_ = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 20, kSelection);
  grid_->setObjectName(QStringLiteral("grid_Companies"));
  grid_->setListModel(model_);
  // Mouse events of a scrolling view arrive at its viewport, so a filter on the grid itself would
  // miss the right click.
  grid_->viewport()->installEventFilter(this);
  v->addWidget(grid_, 1);
  auto *foot = new QHBoxLayout;
  foot->addStretch(1);
  foot->addWidget(new QLabel(QStringLiteral("충전금 합계"), this));
  lb_Sum = ui::countLabel("lb_Sum", QStringLiteral("0"), this, foot, 120);
  v->addLayout(foot);

  connect(btn_Search, &QPushButton::clicked, this, &MemberListPanel::searchRequested);
  connect(btn_Excel, &QPushButton::clicked, this, &MemberListPanel::exportRequested);
  connect(btn_ShowLeft, &QPushButton::clicked, this, [this] {
    btn_ShowLeft->hide();
    emit showLeftRequested();
  });
  connect(grid_, &ListGrid::rowClicked, this, [this](int row) {
    selectRow(row);
    emit rowSelected(row);
  });
}

MemberListRequest MemberListPanel::request() const {
  MemberListRequest r;
  r.user = user_;
  r.text = Edit_Search->text();
  // Sent as the position in the box: 0 "전체", 1 "정상운영", 2 "운영중지". The order of the entries is
  // therefore part of the request.
  r.state = cb_State->currentIndex();
  r.workGroup = filterGroup();
  r.unionChoice = cb_Union->currentIndex();
  return r;
}

void MemberListPanel::offerShowLeft() { btn_ShowLeft->show(); }

// isVisibleTo asks whether the box itself was hidden, so the answer holds even before the panel is
// on screen. The group is the number before the slash: "12/name" gives 12. The first entry, an
// empty box or a text without such a number gives -1.
int MemberListPanel::filterGroup() const {
  if (!cb_WorkGroup->isVisibleTo(const_cast<MemberListPanel *>(this)) || cb_WorkGroup->currentIndex() <= 0) return -1;
  bool ok = false;
  const int g = cb_WorkGroup->currentText().section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
  return ok ? g : -1;
}

void MemberListPanel::setWorkGroupFilter(const QStringList &items) {
  cb_WorkGroup->clear();
  cb_WorkGroup->addItems(items);
}

void MemberListPanel::showRows(const ListRows &rows) {
  model_->setRows(rows);
  lb_Count->setText(MemberCountText(rows.size()));
  lb_Balance->setText(MemberBalanceText(rows, user_.level));
  lb_Sum->setText(MemberAccountSum(rows));
  // The old row number means nothing among the new rows; a caller that wants a selection has to
  // call selectRow afterwards.
  selected_ = -1;
}

// A row outside the list becomes -1, which clears the selection: with 10 rows, 0 to 9 are
// accepted. The model gets the same value for its colouring, and the grid is moved just for a real
// row.
void MemberListPanel::selectRow(int row) {
  selected_ = row >= 0 && row < model_->rowCount() ? row : -1;
  model_->setSelection(selected_, selected_, kSelection);
  if (selected_ >= 0) grid_->focusRow(selected_);
}

void MemberListPanel::setSearching(bool searching) { btn_Search->setEnabled(!searching); }

bool MemberListPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Edit_Search && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      emit searchRequested();
      return true;
    }
  }
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto *m = static_cast<QMouseEvent *>(event);
    if (m->button() == Qt::RightButton) {
      const int row = grid_->rowAt(m->position().toPoint().y());
      if (row >= 0) {
        // Selected before the signals go out, so whatever opens on rightClicked applies to the row
        // under the pointer.
        selectRow(row);
        emit rowSelected(row);
        emit rightClicked(row);
      }
      // A right press is consumed below the last row too, so the grid does not handle it itself.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
