/*
 * Builds a window that lists the blocks recorded for pickers and adds, changes or lifts one
 * picker's block. A phone search or a double click on the list ends in LoadPicker, which fills the
 * grid with that picker's log, reads the block and sets SaveMode to 1 for a new block or 2 for an
 * existing one. Save and Remove act on the SaveMode, BlockSeq and PickerId left by that load, so
 * it has to come first. The queries share the window's own connection, and a successful write
 * closes the window.
 */
#include "drivercontrol/bad_picker_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/openers/driver_control.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "ui/widget_build.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {

// The first entry is taken as the user's own company; with an empty list the name is empty and
// saving still goes on.
QString ownCompanyName() {
  const auto &list = App().ComInfoList;
  return list.isEmpty() ? QString() : list[0].f_com_nm;
}

// Points `lay` at the new row's layout, so the constructor's addWidget calls fill whichever row
// was made last; moving a call past the next row() puts its widget in the wrong row.
QWidget *row(QWidget *parent, const char *name, QVBoxLayout *into, QHBoxLayout *&lay) {
  QWidget *w = ui::make<QWidget>(name, parent);
  lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(4);
  into->addWidget(w);
  return w;
}

// The item has no owner until appendRow hands it to the model, which then deletes it.
QStandardItem *cell(const QString &text) { return new QStandardItem(text); }

}  // namespace

// The rows join the root layout in the order they appear on the window. Closing deletes the window
// and with it db_.
TfrmDRAV2_badDrvReg::TfrmDRAV2_badDrvReg(QWidget *owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmDRAV2_badDrvReg"));
  setWindowTitle(QStringLiteral("불량 픽커기사 설정"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (owner) setWindowIcon(owner->windowIcon());
  db_ = std::make_unique<DbConnection>(QStringLiteral("ADOConnection1"));
  SetDBConnection(0, *db_);
  resize(560, 560);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(4);
  QHBoxLayout *lay = nullptr;
  row(this, "pan_Search", root, lay);
  lay->addWidget(new QLabel(QStringLiteral("전화번호"), this));
  edt_Phone = ui::make<QLineEdit>("edt_Phone", this);
  lay->addWidget(edt_Phone, 1);
  btn_Search = ui::button("btn_Search", QStringLiteral("검색"), this, lay);

  grid = ui::make<QTableView>("grid", this);
  model = new QStandardItemModel(this);
  grid->setModel(model);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->horizontalHeader()->setStretchLastSection(true);
  root->addWidget(grid, 1);

  pan_Name = row(this, "pan_Name", root, lay);
  lay->addWidget(new QLabel(QStringLiteral("기사성명"), pan_Name));
  lbl_Name = ui::make<QLabel>("lbl_Name", pan_Name);
  lay->addWidget(lbl_Name);
  lay->addWidget(new QLabel(QStringLiteral("기사전화번호"), pan_Name));
  lbl_Tel = ui::make<QLabel>("lbl_Tel", pan_Name);
  lay->addWidget(lbl_Tel);
  lay->addWidget(new QLabel(QStringLiteral("/"), pan_Name));
  lbl_Id = ui::make<QLabel>("lbl_Id", pan_Name);
  lay->addWidget(lbl_Id);
  lay->addStretch(1);

  pan_Type = row(this, "pan_Type", root, lay);
  lay->addWidget(new QLabel(QStringLiteral("차단구분"), pan_Type));
  rb_Period = ui::make<QRadioButton>("rb_Period", pan_Type, QStringLiteral("기간설정"));
  rb_Count = ui::make<QRadioButton>("rb_Count", pan_Type, QStringLiteral("횟수설정"));
  rb_Forever = ui::make<QRadioButton>("rb_Forever", pan_Type, QStringLiteral("영구"));
  auto *types = new QButtonGroup(pan_Type);
  for (QRadioButton *b : {rb_Period, rb_Count, rb_Forever}) {
    types->addButton(b);
    lay->addWidget(b);
    // clicked fires for the user's clicks but not for setChecked, so code that checks a button has
    // to update the panels itself.
    connect(b, &QRadioButton::clicked, this, &TfrmDRAV2_badDrvReg::TypeClick);
  }
  lay->addStretch(1);

  pan_Period = row(this, "pan_Period", root, lay);
  // Reads pan_Period when called, so it may run only after that row exists.
  const auto picker = [this](const char *name) {
    auto *d = ui::make<QDateTimeEdit>(name, pan_Period);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    return d;
  };
  dt_Start = picker("dt_Start");
  dt_End = picker("dt_End");
  lay->addWidget(dt_Start);
  lay->addWidget(new QLabel(QStringLiteral("부터"), pan_Period));
  lay->addWidget(dt_End);
  lay->addWidget(new QLabel(QStringLiteral("까지 제한"), pan_Period));
  lay->addStretch(1);

  pan_Count = row(this, "pan_Count", root, lay);
  lay->addWidget(new QLabel(QStringLiteral("배차시도"), pan_Count));
  edt_Count = ui::make<QLineEdit>("edt_Count", pan_Count);
  edt_Count->setFixedWidth(60);
  lay->addWidget(edt_Count);
  lay->addWidget(new QLabel(QStringLiteral("회 차단 후 자동해제"), pan_Count));
  lay->addStretch(1);

  pan_Memo = row(this, "pan_Memo", root, lay);
  lay->addWidget(new QLabel(QStringLiteral("차단사유"), pan_Memo));
  memo_Reason = ui::make<QPlainTextEdit>("memo_Reason", pan_Memo);
  memo_Reason->setFixedHeight(60);
  lay->addWidget(memo_Reason);
  btn_Save = ui::button("btn_Save", QStringLiteral("등록"), pan_Memo, lay);
  btn_Remove = ui::button("btn_Remove", QStringLiteral("해제"), pan_Memo, lay);
  lay->addStretch(1);

  lbl_Status = ui::make<QLabel>("lbl_Status", this);
  lbl_Status->setFrameShape(QFrame::Panel);
  lbl_Status->setFrameShadow(QFrame::Sunken);
  root->addWidget(lbl_Status);

  // Nothing can be edited or saved until LoadPicker has a picker to show.
  for (QWidget *p : {pan_Name, pan_Type, pan_Period, pan_Count, pan_Memo}) p->hide();

  connect(btn_Search, &QPushButton::clicked, this, &TfrmDRAV2_badDrvReg::Search);
  connect(edt_Phone, &QLineEdit::returnPressed, this, &TfrmDRAV2_badDrvReg::Search);
  connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
    // Once the grid shows a log its rows no longer match blocks_, so row 2 of the log must not
    // open blocks_[2].
    if (historyShown || !index.isValid() || index.row() >= blocks_.size()) return;
    LoadPicker(blocks_[index.row()].pickerId);
  });
  connect(btn_Save, &QPushButton::clicked, this, &TfrmDRAV2_badDrvReg::Save);
  connect(btn_Remove, &QPushButton::clicked, this, &TfrmDRAV2_badDrvReg::Remove);
}

TfrmDRAV2_badDrvReg::~TfrmDRAV2_badDrvReg() = default;

void TfrmDRAV2_badDrvReg::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore after minimising; reloading
  // then would replace a picker's log with the block list.
  if (event->spontaneous()) return;
  ShowBlockList();
  edt_Phone->setFocus();
}

void TfrmDRAV2_badDrvReg::ShowBlockList() {
  historyShown = false;
  const PickerBlocks read = ReadPickerBlocks(*db_);
  // A failed read empties blocks_ along with the grid, keeping row n of the grid equal to
  // blocks_[n] for the double click.
  blocks_ = read.ok ? read.rows : QList<PickerBlockRow>{};
  model->clear();
  model->setHorizontalHeaderLabels(
      {QStringLiteral("픽커ID"), QStringLiteral("픽커성명"), QStringLiteral("핸드폰번호"), QStringLiteral("차단여부")});
  for (const PickerBlockRow &r : blocks_)
    model->appendRow({cell(r.pickerId), cell(r.pickerName), cell(r.pickerTel), cell(r.blockStatus)});
}

void TfrmDRAV2_badDrvReg::Search() {
  PickerFound found;
  // Any result but 1 leaves the fields and the grid as they were.
  if (OpenOrderLib().PickerSearch(QString(), edt_Phone->text().trimmed(), found) != 1) return;
  // Set before the load because a picker without a block has no stored row to take the name and
  // phone from.
  ShownName = found.name;
  ShownId = found.pickerId;
  ShownTel = found.phone;
  LoadPicker(found.pickerId);
}

void TfrmDRAV2_badDrvReg::LoadPicker(const QString &pickerId) {
  PickerId = pickerId;
  const PickerLog log = ReadPickerLog(*db_, pickerId);
  // A failed log read keeps the grid and historyShown together as they were, so a block list still
  // on show can still be double-clicked.
  if (log.ok) {
    historyShown = true;
    model->clear();
    model->setHorizontalHeaderLabels({QStringLiteral("LOG 일시"), QStringLiteral("차단기록")});
    for (const PickerLogLine &l : log.lines)
      model->appendRow({cell(l.logDate.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))), cell(l.memo)});
  }
  // Tells a failed query from a picker without a block: only with `read` true does an empty result
  // mean a new block.
  bool read = false;
  const std::optional<PickerBlockRow> block = ReadPickerBlock(*db_, pickerId, &read);
  if (!read) return;  // the panels stay as they were
  const QDateTime now = Clock::now();
  pan_Name->show();
  pan_Type->show();
  pan_Memo->show();
  if (!block) {
    SaveMode = 1;
    BlockSeq = 0;
    pan_Period->show();
    pan_Count->hide();
    rb_Period->setChecked(true);
    dt_Start->setDateTime(now);
    dt_End->setDateTime(now.addDays(7));
    edt_Count->setText(QStringLiteral("10"));
    memo_Reason->clear();
    memo_Reason->setFixedWidth(400);
    btn_Remove->hide();
    btn_Save->setText(QStringLiteral("등록"));
    lbl_Status->setText(ownCompanyName() + QStringLiteral(" / ") + App().CurUser.f_user_nm);
  } else {
    SaveMode = 2;
    BlockSeq = block->seq;
    // Narrower than the 400 of a new block, which leaves room for the button shown beside it.
    memo_Reason->setFixedWidth(370);
    btn_Remove->show();
    btn_Save->setText(QStringLiteral("수정"));
    ShownName = block->pickerName;
    ShownId = block->pickerId;
    ShownTel = block->pickerTel;
    // The defaults go in first and the block's own type overwrites its fields. A count block with
    // a limit of 3 shows 3, yet offers today plus seven days if the user switches to a period.
    dt_Start->setDateTime(now);
    dt_End->setDateTime(now.addDays(7));
    edt_Count->setText(QStringLiteral("10"));
    if (block->blockType == kBlockPeriod) {
      rb_Period->setChecked(true);
      dt_Start->setDateTime(block->startDate);
      dt_End->setDateTime(block->endDate);
    } else if (block->blockType == kBlockCount) {
      rb_Count->setChecked(true);
      edt_Count->setText(QString::number(block->blockLimit));
    } else {
      rb_Forever->setChecked(true);
    }
    memo_Reason->setPlainText(block->memo);
    lbl_Status->setText(block->comName + QStringLiteral(" / ") + block->userName + QStringLiteral(" / ") +
                        block->blockDate.toString(QStringLiteral("yyyy-MM-dd")));
    // Needed because setChecked above did not emit clicked; without it the panels of the picker
    // shown before would remain.
    TypeClick();
  }
  // Save takes the name and phone from these labels, so they must be filled on both paths.
  lbl_Name->setText(ShownName);
  lbl_Id->setText(ShownId);
  lbl_Tel->setText(ShownTel);
}

void TfrmDRAV2_badDrvReg::TypeClick() {
  pan_Period->setVisible(rb_Period->isChecked());
  pan_Count->setVisible(rb_Count->isChecked());
}

void TfrmDRAV2_badDrvReg::Save() {
  if (SaveMode != 1 && SaveMode != 2) return;
  PickerBlockSave s;
  s.isNew = SaveMode == 1;
  s.seq = BlockSeq;
  s.pickerId = PickerId;
  s.pickerName = lbl_Name->text();
  s.pickerTel = lbl_Tel->text();
  s.blockType = rb_Period->isChecked() ? kBlockPeriod : rb_Count->isChecked() ? kBlockCount : kBlockForever;
  // Dates and limit are read whatever the type, hidden panels included, so a count block also
  // carries dates.
  s.start = dt_Start->dateTime();
  s.end = dt_End->dateTime();
  s.limit = BlockLimitOf(edt_Count->text());
  s.memo = memo_Reason->toPlainText();
  const TUser_Info &user = App().CurUser;
  s.grpNo = user.GrpNo;
  s.comNo = user.ComNo.str();
  s.comsNo = user.ComsNo.str();
  s.userId = user.f_user_ID;
  s.userName = user.f_user_nm;
  s.comName = ownCompanyName();
  s.now = Clock::now();
  // Only a change to a count block asks. Answering No still saves, with resetCount false.
  if (!s.isNew && s.blockType == kBlockCount)
    s.resetCount = AskYesNo(QStringLiteral("배차 차단된 횟수를 초기화 하시겠습니까?"), QString(), this);
  if (!SavePickerBlock(*db_, s).applied()) {
    ShowInfo(QStringLiteral("저장오류"), QString(), this);
    return;
  }
  close();
}

void TfrmDRAV2_badDrvReg::Remove() {
  // BlockSeq is 0 in mode 1, so there is no stored block to delete.
  if (SaveMode != 2) return;
  if (!AskYesNo(QStringLiteral("배차차단을 삭제 하시겠습니까?"), QString(), this)) return;
  if (!RemovePickerBlock(*db_, BlockSeq, PickerId, ownCompanyName(), App().CurUser.f_user_nm, Clock::now()).applied()) {
    ShowInfo(QStringLiteral("삭제실패"), QString(), this);
    return;
  }
  close();
}

void RegisterBadPickerRegister() {
  // The registry does not show PerUse windows, so the factory has to. The title given here is used
  // only for a window without one, and the constructor has already set its own.
  RegisterWindowFactory({kBadDriverRegisterClass, QStringLiteral("불량 픽커기사 설정"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new TfrmDRAV2_badDrvReg(owner);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
