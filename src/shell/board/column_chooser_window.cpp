/*
 * Lets the user move board columns between an available and a shown list and put the shown ones in
 * order. All edits go to lists_, and the two list widgets are only redrawn from it by showLists,
 * so they never hold a state of their own. FormShow loads lists_ from the layout, and
 * btn_SAVEClick writes it back before saving the settings and rebuilding the board. The layout is
 * held by reference and must outlive the window.
 */
#include "shell/board/column_chooser_window.h"

#include "core/app_context.h"
#include "core/company/share_agreement.h"
#include "core/data/dm.h"
#include "shell/logic/ini/ini_settings.h"
#include "ui/widget_build.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using ui::button;

// The partner-order columns are offered when the own company shares partner orders (it has a share
// agreement).
bool partnerColumnsOffered() {
  // Both checks must come before the next line, which uses the data module and the first company
  // entry.
  if (!App().DRAV2_m_DM || App().ComInfoList.isEmpty()) return false;
  return GetCompanyShareKind(App().DRAV2_m_DM->DRAVDB_Func, App().ComInfoList[0].ComKey.str().left(4)) != 0;
}

// A list can have a current row with nothing selected, so the selection is checked first; -1
// stands for no choice.
int selectedRow(const QListWidget *list) { return list->selectedItems().isEmpty() ? -1 : list->currentRow(); }

}  // namespace

Tfrm_DRAV2_S1::Tfrm_DRAV2_S1(QWidget *owner, std::function<void()> rebuildBoard, BoardLayout &layout)
    : QDialog(owner), rebuildBoard_(std::move(rebuildBoard)), layout_(layout) {
  setObjectName(QStringLiteral("frm_DRAV2_S1"));
  setWindowTitle(QStringLiteral("그리드 표시항목 설정"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Closing deletes the window, so it has to be created with new and not used after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(404, 388);

  ListBox_A = new QListWidget(this);
  ListBox_A->setObjectName(QStringLiteral("ListBox_A"));
  ListBox_B = new QListWidget(this);
  ListBox_B->setObjectName(QStringLiteral("ListBox_B"));
  // Entries of the shown list are put in order by dragging them within the list.
  ListBox_B->setDragDropMode(QAbstractItemView::InternalMove);
  // Drop events of an item view arrive at its viewport, so a filter on the list itself would not
  // see them.
  ListBox_B->viewport()->installEventFilter(this);
  FlatButton1 = button("FlatButton1", QStringLiteral("▶"), this);
  FlatButton1->setToolTip(QStringLiteral("추가"));
  FlatButton2 = button("FlatButton2", QStringLiteral("◀"), this);
  FlatButton2->setToolTip(QStringLiteral("삭제"));
  btn_SAVE = button("btn_SAVE", QStringLiteral("적용"), this);
  btn_CANCEL = button("btn_CANCEL", QStringLiteral("취소"), this);
  sBitBtn1 = button("sBitBtn1", QStringLiteral("초기화"), this);

  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("전체항목"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("표시항목"), this), 0, 2);
  grid->addWidget(ListBox_A, 1, 0);
  auto *middle = new QVBoxLayout();
  middle->addStretch(1);
  middle->addWidget(FlatButton1);
  middle->addWidget(FlatButton2);
  middle->addStretch(1);
  grid->addLayout(middle, 1, 1);
  grid->addWidget(ListBox_B, 1, 2);
  auto *bottom = new QHBoxLayout();
  bottom->addWidget(sBitBtn1);
  bottom->addStretch(1);
  bottom->addWidget(btn_SAVE);
  bottom->addWidget(btn_CANCEL);
  grid->addLayout(bottom, 2, 0, 1, 3);

  connect(FlatButton1, &QPushButton::clicked, this, &Tfrm_DRAV2_S1::FlatButton1Click);
  connect(FlatButton2, &QPushButton::clicked, this, &Tfrm_DRAV2_S1::FlatButton2Click);
  connect(ListBox_A, &QListWidget::itemDoubleClicked, this, &Tfrm_DRAV2_S1::FlatButton1Click);
  connect(ListBox_B, &QListWidget::itemDoubleClicked, this, &Tfrm_DRAV2_S1::FlatButton2Click);
  connect(btn_SAVE, &QPushButton::clicked, this, &Tfrm_DRAV2_S1::btn_SAVEClick);
  connect(btn_CANCEL, &QPushButton::clicked, this, &Tfrm_DRAV2_S1::btn_CANCELClick);
  connect(sBitBtn1, &QPushButton::clicked, this, &Tfrm_DRAV2_S1::sBitBtn1Click);
}

void Tfrm_DRAV2_S1::showEvent(QShowEvent *event) {
  // The lists are read from the layout at each show, before the window appears, so choices not yet
  // applied are lost when it is hidden and shown again.
  FormShow();
  QDialog::showEvent(event);
}

void Tfrm_DRAV2_S1::FormShow() {
  lists_ = FillChooserLists(layout_.BoardColumns, layout_.BoardColumnWidths, partnerColumnsOffered());
  showLists(-1, -1);
}

// Redraws both widgets and selects the given rows. A row of -1, or one out of range, leaves that
// list without a selection, so the next button click there does nothing until the user picks an
// entry.
void Tfrm_DRAV2_S1::showLists(int rowA, int rowB) {
  ListBox_A->clear();
  ListBox_A->addItems(lists_.available.items);
  ListBox_B->clear();
  ListBox_B->addItems(lists_.shown.items);
  if (rowA >= 0 && rowA < ListBox_A->count()) ListBox_A->setCurrentRow(rowA);
  if (rowB >= 0 && rowB < ListBox_B->count()) ListBox_B->setCurrentRow(rowB);
}

void Tfrm_DRAV2_S1::FlatButton1Click() {
  // The lists are redrawn only if a column really moved. The last entry of the shown list is then
  // selected, so the user sees where it went.
  if (AddChooserColumn(lists_, selectedRow(ListBox_A))) showLists(-1, lists_.shown.size() - 1);
}

void Tfrm_DRAV2_S1::FlatButton2Click() {
  if (RemoveChooserColumn(lists_, selectedRow(ListBox_B))) showLists(lists_.available.size() - 1, -1);
}

void Tfrm_DRAV2_S1::ListBox_BDragDrop(int from, int row) {
  // A drop below the last entry gives a row equal to the count. With 5 entries that is row 5, and
  // the selection is held to 4.
  if (MoveChooserColumn(lists_, from, row)) showLists(-1, std::min(row, lists_.shown.size() - 1));
}

void Tfrm_DRAV2_S1::btn_SAVEClick() {
  // If the choice cannot be applied, the window stays open and nothing is saved. The layout has to
  // be written first, since the rebuild takes the columns from it.
  if (!ApplyChooserColumns(lists_, layout_)) return;
  SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false);
  if (rebuildBoard_) rebuildBoard_();
  close();
}

void Tfrm_DRAV2_S1::btn_CANCELClick() { close(); }

void Tfrm_DRAV2_S1::sBitBtn1Click() {
  // The defaults go straight into the layout, unlike moves between the lists, which wait for
  // btn_SAVE. The board is not rebuilt until then.
  LoadDefaultLayout(App().ExeDir + QStringLiteral("Sample.txt"), layout_);
  FormShow();
}

bool Tfrm_DRAV2_S1::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListBox_B->viewport() && event->type() == QEvent::Drop) {
    auto *drop = static_cast<QDropEvent *>(event);
    // A drop from any other source changes nothing but is still consumed below, so the view never
    // inserts foreign entries that lists_ does not know.
    if (drop->source() == ListBox_B) {
      const QModelIndex target = ListBox_B->indexAt(drop->position().toPoint());
      // During the drag the current row is the dragged entry. A drop on empty space has no valid
      // index and counts as the place after the last entry.
      ListBox_BDragDrop(ListBox_B->currentRow(), target.isValid() ? target.row() : ListBox_B->count());
    }
    // The lists are redrawn from the chooser's lists; the widget does not move anything itself.
    drop->setDropAction(Qt::IgnoreAction);
    drop->accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace drav
