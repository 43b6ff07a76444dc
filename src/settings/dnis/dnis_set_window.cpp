#include "settings/dnis/dnis_set_window.h"

#include "core/globals.h"
#include "core/ui/prompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace drav {

namespace {
constexpr int kNumberWidth = 15;
}  // namespace

Tfrm_DRAV2_dnisSet::Tfrm_DRAV2_dnisSet(QWidget *owner, int grpNo, const QString &comNo, const QString &comsNo)
    : QWidget(owner, Qt::Window), centre_{grpNo, comNo, comsNo} {
  setObjectName(QStringLiteral("frm_DRAV2_dnisSet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("주선사별 DNIS 설정"));
  resize(560, 420);
  SetDBConnection(0, db_);

  auto *grid = new QGridLayout(this);
  Edit_Dnis = new QLineEdit(this);
  Edit_Dnis->setObjectName(QStringLiteral("Edit_Dnis"));
  Edit_Dnis->setMaxLength(kNumberWidth);
  Edit_ComTel = new QLineEdit(this);
  Edit_ComTel->setObjectName(QStringLiteral("Edit_ComTel"));
  Edit_ComTel->setMaxLength(kNumberWidth);
  ComboBox_Com = new QComboBox(this);
  ComboBox_Com->setObjectName(QStringLiteral("ComboBox_Com"));
  ComboBox_Com->setEditable(true);
  ComboBox_Com->setInsertPolicy(QComboBox::NoInsert);
  btn_add = new QPushButton(QStringLiteral("추가"), this);
  btn_add->setObjectName(QStringLiteral("btn_add"));
  btn_mod = new QPushButton(QStringLiteral("수정"), this);
  btn_mod->setObjectName(QStringLiteral("btn_mod"));
  btn_del = new QPushButton(QStringLiteral("삭제"), this);
  btn_del->setObjectName(QStringLiteral("btn_del"));

  grid->addWidget(new QLabel(QStringLiteral("DNIS번호"), this), 0, 0);
  grid->addWidget(Edit_Dnis, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("대표번호"), this), 0, 2);
  grid->addWidget(Edit_ComTel, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("주선사코드"), this), 1, 0);
  grid->addWidget(ComboBox_Com, 1, 1, 1, 3);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btn_add);
  buttons->addWidget(btn_mod);
  buttons->addWidget(btn_del);
  grid->addLayout(buttons, 2, 0, 1, 4);

  model_ = new QStandardItemModel(0, 5, this);
  model_->setHorizontalHeaderLabels({QStringLiteral("COM"), QStringLiteral("COMS"), QStringLiteral("회사명"),
                                     QStringLiteral("DNIS번호"), QStringLiteral("대표번호")});
  Grid_Dnis = new QTableView(this);
  Grid_Dnis->setObjectName(QStringLiteral("Grid_Dnis"));
  Grid_Dnis->setModel(model_);
  Grid_Dnis->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid_Dnis->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid_Dnis->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid_Dnis->verticalHeader()->hide();
  Grid_Dnis->horizontalHeader()->setStretchLastSection(true);
  grid->addWidget(Grid_Dnis, 3, 0, 1, 4);

  connect(Grid_Dnis, &QTableView::clicked, this, [this](const QModelIndex &index) { Grid_DnisClick(index.row()); });
  connect(btn_add, &QPushButton::clicked, this, &Tfrm_DRAV2_dnisSet::btn_addClick);
  connect(btn_mod, &QPushButton::clicked, this, &Tfrm_DRAV2_dnisSet::btn_modClick);
  connect(btn_del, &QPushButton::clicked, this, &Tfrm_DRAV2_dnisSet::btn_delClick);
}

Tfrm_DRAV2_dnisSet::~Tfrm_DRAV2_dnisSet() {
  db_.close();
}

void Tfrm_DRAV2_dnisSet::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void Tfrm_DRAV2_dnisSet::closeEvent(QCloseEvent *event) {
  db_.close();
  QWidget::closeEvent(event);
}

void Tfrm_DRAV2_dnisSet::FormShow() {
  ComboBox_Com->clear();
  ComboBox_Com->addItems(DnisCompanyChoices(ComInfoList));
  loadList();
}

void Tfrm_DRAV2_dnisSet::loadList() {
  LoadDnisRows(db_, centre_, rows_);
  showRows(0);
}

void Tfrm_DRAV2_dnisSet::showRows(int selectIdx) {
  model_->removeRows(0, model_->rowCount());
  int select = -1;
  for (int i = 0; i < rows_.size(); ++i) {
    const TDnisRow &r = rows_[i];
    QList<QStandardItem *> items;
    for (const QString &v : {r.comNo, r.comsNo, r.comNm, r.dnisNum, r.comTelnum}) items << new QStandardItem(v);
    model_->appendRow(items);
    if (r.idx == selectIdx) select = i;
  }
  if (select >= 0) selectRow(select);
}

int Tfrm_DRAV2_dnisSet::currentRow() const {
  const QModelIndex index = Grid_Dnis->currentIndex();
  return index.isValid() && index.row() < rows_.size() ? index.row() : -1;
}

void Tfrm_DRAV2_dnisSet::selectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  Grid_Dnis->setCurrentIndex(model_->index(row, 0));
  Grid_Dnis->selectRow(row);
}

void Tfrm_DRAV2_dnisSet::Grid_DnisClick(int row) {
  if (row < 0 || row >= rows_.size()) return;
  selectRow(row);
  const TDnisRow &r = rows_[row];
  const QString key = r.comNo + r.comsNo;
  for (int i = 0; i < ComboBox_Com->count(); ++i) {
    if (ComboBox_Com->itemText(i).left(7) == key) {
      ComboBox_Com->setCurrentIndex(i);
      break;
    }
  }
  Edit_Dnis->setText(r.dnisNum.trimmed());
  Edit_ComTel->setText(r.comTelnum.trimmed());
}

void Tfrm_DRAV2_dnisSet::btn_addClick() {
  const TDnisRow row = DnisRowFromEntry(ComboBox_Com->currentText(), Edit_Dnis->text(), Edit_ComTel->text());
  if (!DnisRowSavable(row)) return;
  QString error;
  if (!InsertDnisRow(db_, centre_, row, error)) {
    ShowError(error, QString(), this);
    return;
  }
  LoadDnisRows(db_, centre_, rows_);
  showRows(rows_.isEmpty() ? 0 : rows_.last().idx);
}

void Tfrm_DRAV2_dnisSet::btn_modClick() {
  const int current = currentRow();
  if (current < 0) return;
  TDnisRow row = DnisRowFromEntry(ComboBox_Com->currentText(), Edit_Dnis->text(), Edit_ComTel->text());
  if (!DnisRowSavable(row)) return;
  row.idx = rows_[current].idx;
  QString error;
  if (!UpdateDnisRow(db_, centre_, row, error)) {
    ShowError(error, QString(), this);
    return;
  }
  LoadDnisRows(db_, centre_, rows_);
  showRows(row.idx);
}

void Tfrm_DRAV2_dnisSet::btn_delClick() {
  const int current = currentRow();
  if (current < 0) return;
  if (!AskYesCancel(QStringLiteral("정말 삭제하시겠습니까?"), QString(), this)) return;
  QString error;
  if (!DeleteDnisRow(db_, centre_, rows_[current].idx, error)) {
    ShowError(error, QString(), this);
    return;
  }
  LoadDnisRows(db_, centre_, rows_);
  showRows(current < rows_.size() ? rows_[current].idx : (rows_.isEmpty() ? 0 : rows_.last().idx));
}

}  // namespace drav
