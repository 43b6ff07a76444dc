/*
 * Lists the recurring-order definitions of one company and lets the user edit, delete and export
 * them or open the order they are copied from. Opening an edit copies the selected row into edit_
 * and locks the list and the search; the panel's fields and the driver search then change that
 * copy, and saving writes it to the database. Save, cancel and delete all finish through endEdit
 * and a fresh LoadCopyOrders, which selects the same definition again if it is still there.
 * setCompany has to come before LoadCopyOrders, as the query takes its company numbers from
 * company_; the registered factory keeps that order.
 */
#include "ordercommands/recurring/recurring_orders_window.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/openers/order_commands.h"
#include "core/ui/prompt.h"
#include "core/ui/row_list_model.h"
#include "core/ui/window_registry.h"
#include "shell/board/board_interaction.h"
#include "ui/grid_export.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace drav {

namespace {

constexpr int kCatYesNo = 21;  // the copy flags' names: "00" No, "01" Yes
const QString kNo = QStringLiteral("No");

const QString kRecurringSearchHint = QStringLiteral("고객번호/고객명/기사번호/기사명/접수자명으로 검색 가능합니다.");
const QString kRouteChanged = QStringLiteral("출발지/도착지 정보가 변경 되었습니다.\r확인 후 저장버튼을 누르세요");
const QString kDeleteQuestion = QStringLiteral("선택된 정기배송 오더를 목록에서 삭제하시겠습니까?");
const QString kNoExportRight = QStringLiteral("엑셀 전환 권한이 없습니다");
const QString kNoExcel = QStringLiteral("Excel을 열 수 없습니다.\r\rExcel이 설치되어 있는지 확인하세요!");

// The wait modes' colours, also those of the legend above the list ("직권대기" has none).
const QColor kModeColours[3] = {QColor(255, 255, 128), QColor(128, 255, 128), QColor(128, 255, 255)};
const QColor kUseOff(255, 227, 200);
const QColor kUseOn(223, 255, 223);
const QColor kDirectBox(128, 255, 128);

// The position is the column number: headerData indexes this list directly while data() goes by
// the constants of CopyOrderModel, so both have to keep the same order.
const QStringList kRecurringHeaders = {
    QStringLiteral("오더번호"), QStringLiteral("접수번호"),   QStringLiteral("일"),       QStringLiteral("월"),
    QStringLiteral("화"),       QStringLiteral("수"),         QStringLiteral("목"),       QStringLiteral("금"),
    QStringLiteral("토"),       QStringLiteral("적용"),       QStringLiteral("만료일자"), QStringLiteral("복제시간"),
    QStringLiteral("고객번호"), QStringLiteral("고객(사)명"), QStringLiteral("출발지"),   QStringLiteral("도착지"),
    QStringLiteral("부서"),     QStringLiteral("사용자"),     QStringLiteral("전화"),     QStringLiteral("접수사"),
    QStringLiteral("적요"),     QStringLiteral("모드"),       QStringLiteral("직권기사")};

// The position is the mode's number. It indexes kModeColours for the first three and is stored as
// a code by XiButton7Click, so reordering the texts would change the meaning of saved definitions.
const QStringList kModes = {QStringLiteral("미배차"), QStringLiteral("그룹대기"), QStringLiteral("공유대기"),
                            QStringLiteral("직권대기")};

QString flagName(const QString &code) { return GetCodeName(kCatYesNo, code); }

// The flag boxes offer the names of category 21 with their codes.
void fillFlagBox(QComboBox *box) {
  // When the code tables hold no category 21 the boxes stay empty instead of reading past the end.
  const CodeTable &codes = App().CodeArrays;
  if (kCatYesNo < codes.size())
    for (const TCodeEntry &e : codes[kCatYesNo]) box->addItem(e.Name.str().trimmed(), e.Code.str());
}

// Selects without a signal, so colourFlags does not run for each box; N2Click calls it once after
// all eight are set. A code that is not among the items gives -1, which leaves the box with no
// selection.
void selectCode(QComboBox *box, const QString &code) {
  const QSignalBlocker block(box);
  box->setCurrentIndex(box->findData(code));
}

// Red for "No", blue for anything else: the list's weekday texts and the flag boxes.
QColor flagColour(const QString &name) { return name == kNo ? QColor(Qt::red) : QColor(Qt::blue); }

using DriverModel = RowListModel<CopyOrderDriver>;

// The constructor sets the widths of columns 0 to 2 by position, so they follow this order.
QVector<DriverModel::Column> driverColumns() {
  return {
      {QStringLiteral("기사명"), [](const CopyOrderDriver &d) -> QVariant { return d.userNm; }},
      {QStringLiteral("회사"), [](const CopyOrderDriver &d) -> QVariant { return d.companyName; }},
      {QStringLiteral("기사No"), [](const CopyOrderDriver &d) -> QVariant { return d.drvNo; }, true},
      {QStringLiteral("기사번호"), [](const CopyOrderDriver &d) -> QVariant { return d.userId; }},
  };
}

// Makes a panel that lies over the list outside any layout, so its place is set by move(). The
// filled background keeps the list from showing through, and it starts hidden because
// recordEditing takes a panel that is not hidden for a running edit.
QFrame *floatingPanel(QAnyStringView name, QWidget *parent) {
  auto *p = ui::make<QFrame>(name, parent);
  p->setFrameShape(QFrame::Box);
  p->setLineWidth(1);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

// The title row of a floating panel with its close button.
QPushButton *panelTitle(const QString &title, QAnyStringView closeName, QWidget *panel, QGridLayout *grid, int span) {
  // Takes row 0 of the panel's grid; the callers' own content starts at row 1. The returned button
  // does nothing until the caller connects it.
  auto *row = new QHBoxLayout;
  auto *caption = new QLabel(title, panel);
  QFont f = caption->font();
  f.setBold(true);
  caption->setFont(f);
  row->addWidget(caption, 1);
  QPushButton *close = ui::button(closeName, QStringLiteral("X"), panel, row);
  close->setFixedSize(22, 20);
  close->setToolTip(QStringLiteral("닫기"));
  grid->addLayout(row, 0, 0, 1, span);
  return close;
}

}  // namespace

// Serves text, colours and alignment straight from the stored rows. Codes are turned into names at
// each call, so the weekday and use cells show what the code table says at that moment.
QVariant CopyOrderModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const CopyOrderRow &r = rows_[index.row()];
  const int c = index.column();
  // The seven weekday columns are consecutive and map to weekdays[0] to weekdays[6]: column
  // kSunday + 3 is headed "수" and reads weekdays[3].
  const bool weekday = c >= kSunday && c < kSunday + 7;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (weekday) return flagName(r.weekdays[c - kSunday]);
    switch (c) {
      case kOrdNo: return r.ordNo;
      // A number of 0 or below is shown as an empty cell.
      case kTodayNo: return r.todayNo > 0 ? QVariant(r.todayNo) : QVariant();
      case kUse: return flagName(r.use);
      case kDateTo: return r.dateTo;
      case kCopyTime: return r.copyTime;
      case kCustNo: return r.custNo;
      case kCustNm: return r.custNm;
      case kStart: return r.startPos;
      case kArrival: return r.arrivalPos;
      case kPart: return r.custPart;
      case kCustName: return r.custName;
      case kTel: return r.custTel;
      case kIcomNm: return r.icomNm;
      case kMemo: return r.memo;
      case kMode: return r.mode;
      case kPerUser: return r.perUserId;
      default: return {};
    }
  }
  if (role == Qt::BackgroundRole) {
    if (c == kOrdNo) {
      const int mode = r.modeIndex();
      // A blank mode is tested apart from its index, so it stays uncoloured whatever modeIndex()
      // gives for it. "직권대기" has index 3 and falls outside the three colours.
      if (r.mode.trimmed().size() && mode < 3) return kModeColours[mode];
      return {};
    }
    // The comparison is on the name, not the code: a code whose name is anything but "No" gets the
    // colour for on.
    if (c == kUse) return flagName(r.use) == kNo ? kUseOff : kUseOn;
  }
  if (role == Qt::ForegroundRole && weekday) return flagColour(flagName(r.weekdays[c - kSunday]));
  if (role == Qt::TextAlignmentRole && (weekday || c == kUse)) return int(Qt::AlignCenter);
  return {};
}

QVariant CopyOrderModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kRecurringHeaders.size())
    return kRecurringHeaders[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

// The reset makes the view drop its current row, and pointers from selectedRow() no longer hold
// afterwards. LoadCopyOrders therefore notes the order number first and selects again.
void CopyOrderModel::setRows(QVector<CopyOrderRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

Tfrm_DRAV2_S01::Tfrm_DRAV2_S01(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("frm_DRAV2_S01"));
  setWindowTitle(QStringLiteral("정기배송 오더 관리"));
  // Closing destroys the window together with its model and panels, so a pointer to it must not be
  // used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // Set up before anything is read, since the window's queries go through DRAVDB.
  SetDBConnection(0, DRAVDB);
  resize(930, 560);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  auto *bar = new QHBoxLayout;
  cb_SearchField = ui::make<QComboBox>("cb_SearchField", this);
  // LoadCopyOrders casts the index of this box to CopyOrderSearchField, so the items must stay in
  // the order of that enumeration.
  cb_SearchField->addItems({QStringLiteral("고객(사)명"), QStringLiteral("출발지"), QStringLiteral("도착지")});
  edt_Search = ui::make<QLineEdit>("edt_Search", this);
  edt_Search->setPlaceholderText(kRecurringSearchHint);
  edt_Search->setToolTip(kRecurringSearchHint);
  XiButton2 = ui::fitToCaption(ui::button("XiButton2", QStringLiteral("검색"), this));
  bar->addWidget(cb_SearchField);
  bar->addWidget(edt_Search, 1);
  bar->addWidget(XiButton2);
  bar->addSpacing(12);
  for (int m = 0; m < 3; ++m) {
    QLabel *legend = ui::label(QStringLiteral("lbl_Mode%1").arg(m), kModes[m], this, bar);
    legend->setAlignment(Qt::AlignCenter);
    legend->setMinimumWidth(64);
    ui::paintBackground(legend, kModeColours[m]);
  }
  bar->addSpacing(12);
  lbl_Count = ui::label("lbl_Count", QStringLiteral("cnt : 0"), this, bar);
  lbl_Count->setMinimumWidth(80);
  XiButton1 = ui::fitToCaption(ui::button("XiButton1", QStringLiteral("엑셀"), this, bar));
  XiButton_Close = ui::fitToCaption(ui::button("XiButton_Close", QStringLiteral("닫기"), this, bar));
  root->addLayout(bar);

  model = new CopyOrderModel(this);
  model->setObjectName(QStringLiteral("model"));
  DBAdvGrid1 = ui::make<QTableView>("DBAdvGrid1", this);
  ui::pickList(DBAdvGrid1, model);
  DBAdvGrid1->horizontalHeader()->setFixedHeight(22);
  // Makes the grid emit customContextMenuRequested, where popupAllowed decides whether the menu
  // appears at all.
  DBAdvGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // One width for each column, in model order. A column added without a width here would get 0 and
  // not be seen.
  const int widths[CopyOrderModel::kColumnCount] = {70, 64,  28,  28,  28, 28, 28,  28,  28,  40, 80, 60,
                                                    64, 140, 120, 120, 70, 70, 100, 110, 160, 40, 70};
  for (int c = 0; c < CopyOrderModel::kColumnCount; ++c) DBAdvGrid1->setColumnWidth(c, widths[c]);
  root->addWidget(DBAdvGrid1, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  N2 = PopupMenu1->addAction(QStringLiteral("수정(Edit)"), this, &Tfrm_DRAV2_S01::N2Click);
  N3 = PopupMenu1->addAction(QStringLiteral("삭제(Delete)"), this, &Tfrm_DRAV2_S01::N3Click);
  PopupMenu1->addSeparator();
  N1 = PopupMenu1->addAction(QStringLiteral("원본 오더 확인"), this, &Tfrm_DRAV2_S01::N1Click);
  N2->setObjectName(QStringLiteral("N2"));
  N3->setObjectName(QStringLiteral("N3"));
  N1->setObjectName(QStringLiteral("N1"));

  // The edit panel, over the middle of the list.
  pan_edit = floatingPanel("pan_edit", this);
  auto *eg = new QGridLayout(pan_edit);
  eg->setContentsMargins(8, 6, 8, 8);
  eg->setHorizontalSpacing(4);
  eg->setVerticalSpacing(5);
  btn_EditClose = panelTitle(QStringLiteral("정기배송 오더 설정 변경"), "btn_EditClose", pan_edit, eg, 8);
  auto *order = new QHBoxLayout;
  order->addWidget(new QLabel(QStringLiteral("오더번호"), pan_edit));
  order->addSpacing(8);
  lbl_EditOrder = ui::label("lbl_EditOrder", QString(), pan_edit, order);
  order->addStretch(1);
  btn_Source = ui::fitToCaption(ui::button("btn_Source", QStringLiteral("원본오더보기"), pan_edit, order));
  eg->addLayout(order, 1, 0, 1, 8);
  const QStringList dayCaptions = {QStringLiteral("일"), QStringLiteral("월"),  QStringLiteral("화"),
                                   QStringLiteral("수"), QStringLiteral("목"),  QStringLiteral("금"),
                                   QStringLiteral("토"), QStringLiteral("적용")};
  auto *days = new QGridLayout;
  days->setHorizontalSpacing(4);
  // Passes 0 to 6 make the weekday boxes and pass 7 makes cb_Use, all filled and connected alike.
  for (int d = 0; d < 8; ++d) {
    auto *caption = new QLabel(dayCaptions[d], pan_edit);
    caption->setAlignment(Qt::AlignCenter);
    days->addWidget(caption, 0, d);
    auto *box = ui::make<QComboBox>(d < 7 ? QStringLiteral("cb_Day%1").arg(d) : QStringLiteral("cb_Use"), pan_edit);
    fillFlagBox(box);
    box->setFixedWidth(62);
    days->addWidget(box, 1, d);
    if (d < 7)
      cb_Day[d] = box;
    else
      cb_Use = box;
    // Connected after the box is filled: the first item added moves the index from -1 to 0 and
    // would already call the slot.
    connect(box, &QComboBox::currentIndexChanged, this, &Tfrm_DRAV2_S01::colourFlags);
  }
  eg->addLayout(days, 2, 0, 1, 8);
  // The rest as label and field pairs.
  auto *fields = new QGridLayout;
  fields->setHorizontalSpacing(6);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(3, 1);
  fields->addWidget(new QLabel(QStringLiteral("만료일자"), pan_edit), 0, 0);
  dt_DateTo = ui::make<QDateEdit>("dt_DateTo", pan_edit);
  dt_DateTo->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  dt_DateTo->setCalendarPopup(true);
  fields->addWidget(dt_DateTo, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("복제시간"), pan_edit), 0, 2);
  dt_CopyTime = ui::make<QTimeEdit>("dt_CopyTime", pan_edit);
  dt_CopyTime->setDisplayFormat(QStringLiteral("HH:mm"));
  fields->addWidget(dt_CopyTime, 0, 3);
  fields->addWidget(new QLabel(QStringLiteral("대기모드"), pan_edit), 1, 0);
  cb_Mode = ui::make<QComboBox>("cb_Mode", pan_edit);
  cb_Mode->addItems(kModes);
  fields->addWidget(cb_Mode, 1, 1);
  fields->addWidget(new QLabel(QStringLiteral("직권기사"), pan_edit), 1, 2);
  auto *driver = new QHBoxLayout;
  edt_DrvId = ui::make<QLineEdit>("edt_DrvId", pan_edit);
  // Read-only, because the driver is set through the search: a press on this box reaches
  // eventFilter, which opens it.
  edt_DrvId->setReadOnly(true);
  edt_DrvId->setFixedWidth(90);
  edt_DrvId->setCursor(Qt::PointingHandCursor);
  edt_DrvId->setToolTip(QStringLiteral("기사 검색"));
  driver->addWidget(edt_DrvId);
  edt_DrvName = ui::make<QLineEdit>("edt_DrvName", pan_edit);
  edt_DrvName->setReadOnly(true);
  driver->addWidget(edt_DrvName, 1);
  fields->addLayout(driver, 1, 3);
  setDirectBoxColour(false);
  fields->addWidget(new QLabel(QStringLiteral("출발지"), pan_edit), 2, 0);
  lbl_Start = ui::label("lbl_Start", QString(), pan_edit);
  fields->addWidget(lbl_Start, 2, 1);
  fields->addWidget(new QLabel(QStringLiteral("도착지"), pan_edit), 2, 2);
  lbl_Arrival = ui::label("lbl_Arrival", QString(), pan_edit);
  fields->addWidget(lbl_Arrival, 2, 3);
  fields->addWidget(new QLabel(QStringLiteral("적요"), pan_edit), 3, 0);
  edt_Memo = ui::make<QLineEdit>("edt_Memo", pan_edit);
  edt_Memo->setMaxLength(255);
  fields->addWidget(edt_Memo, 3, 1, 1, 3);
  eg->addLayout(fields, 3, 0, 1, 8);
  const QStringList notes = {QStringLiteral("** [적요]의 내용은 오더의 [전달사항]으로 복사됩니다."),
                             QStringLiteral("이 때, 공란으로 지정하면 원래의 전달사항이 유지됩니다."),
                             QStringLiteral("** 원본 오더의 합계금액이 500원 미만이면 대기모드에"),
                             QStringLiteral("    관계 없이 '미배차' 상태로 복제됩니다.")};
  // The four notes take grid rows 4 to 7 and the buttons sit in row 8, so a fifth note needs the
  // buttons moved down.
  for (int n = 0; n < notes.size(); ++n) {
    auto *note = new QLabel(notes[n], pan_edit);
    note->setStyleSheet(QStringLiteral("color: #000080;"));
    eg->addWidget(note, 4 + n, 0, 1, 8);
  }
  auto *editButtons = new QHBoxLayout;
  editButtons->addStretch(1);
  XiButton7 = ui::button("XiButton7", QStringLiteral("저장"), pan_edit, editButtons);
  XiButton3 = ui::button("XiButton3", QStringLiteral("취소"), pan_edit, editButtons);
  eg->addLayout(editButtons, 8, 0, 1, 8);
  pan_edit->adjustSize();

  // The driver search of "직권대기", beside the edit panel.
  pan_DrvSearch = floatingPanel("pan_DrvSearch", this);
  auto *sg = new QGridLayout(pan_DrvSearch);
  sg->setContentsMargins(6, 6, 6, 6);
  btn_DrvSearchClose = panelTitle(QStringLiteral("기사 검색"), "btn_DrvSearchClose", pan_DrvSearch, sg, 2);
  sg->addWidget(new QLabel(QStringLiteral("기사번호"), pan_DrvSearch), 1, 0);
  edt_DrvSearch = ui::make<QLineEdit>("edt_DrvSearch", pan_DrvSearch);
  sg->addWidget(edt_DrvSearch, 1, 1);
  grd_Drivers = ui::make<QTableView>("grd_Drivers", pan_DrvSearch);
  // SearchDrivers and PickDriver cast the grid's model back to DriverModel without a check, so
  // this grid must keep this very model, with no proxy in front of it.
  ui::pickList(grd_Drivers, new DriverModel(driverColumns(), grd_Drivers));
  grd_Drivers->setColumnWidth(0, 80);
  grd_Drivers->setColumnWidth(1, 140);
  grd_Drivers->setColumnWidth(2, 56);
  sg->addWidget(grd_Drivers, 2, 0, 1, 2);
  pan_DrvSearch->resize(380, 280);

  connect(XiButton2, &QPushButton::clicked, this, &Tfrm_DRAV2_S01::LoadCopyOrders);
  connect(edt_Search, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_S01::LoadCopyOrders);
  connect(XiButton1, &QPushButton::clicked, this, &Tfrm_DRAV2_S01::XiButton1Click);
  connect(XiButton_Close, &QPushButton::clicked, this, &QWidget::close);
  connect(DBAdvGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
    if (index.isValid()) N2Click();
  });
  connect(DBAdvGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    if (popupAllowed()) PopupMenu1->popup(DBAdvGrid1->viewport()->mapToGlobal(at));
  });
  connect(XiButton7, &QPushButton::clicked, this, &Tfrm_DRAV2_S01::XiButton7Click);
  connect(XiButton3, &QPushButton::clicked, this, &Tfrm_DRAV2_S01::XiButton3Click);
  // The close button cancels exactly as "취소" does. Merely hiding the panel would leave the list
  // and the search locked.
  connect(btn_EditClose, &QPushButton::clicked, this, &Tfrm_DRAV2_S01::XiButton3Click);
  connect(btn_Source, &QPushButton::clicked, this, &Tfrm_DRAV2_S01::N1Click);
  // Connected once the whole panel exists. Filling cb_Mode moves its index to 0, and ModeChanged
  // uses XiButton7, which is created after the box.
  connect(cb_Mode, &QComboBox::currentIndexChanged, this, &Tfrm_DRAV2_S01::ModeChanged);
  connect(edt_DrvSearch, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_S01::SearchDrivers);
  connect(grd_Drivers, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { PickDriver(index.row()); });
  connect(btn_DrvSearchClose, &QPushButton::clicked, pan_DrvSearch, &QWidget::hide);
  edt_DrvId->installEventFilter(this);
  grd_Drivers->installEventFilter(this);
}

// Reads the company's definitions for the search text and shows them. It serves the search button
// and Enter, and it also runs after save, cancel and delete and at each opening of the window.
void Tfrm_DRAV2_S01::LoadCopyOrders() {
  CopyOrderQuery query;
  query.comNo = company_.f_com_no.str();
  query.comsNo = company_.f_coms_no.str();
  query.text = edt_Search->text().trimmed();
  // A box without a selection has index -1; it is searched as the first field.
  query.field = static_cast<CopyOrderSearchField>(std::max(0, cb_SearchField->currentIndex()));
  std::optional<QVector<CopyOrderRow>> rows = ReadCopyOrders(DRAVDB, query);
  if (!rows) return;  // the previous list stays
  const CopyOrderRow *before = selectedRow();
  // The number is taken before setRows because "before" points into the rows being replaced. It is
  // 0 when nothing was selected.
  const int selectedOrder = before ? before->ordNo : 0;
  model->setRows(std::move(*rows));
  const int count = model->rowCount();
  DBAdvGrid1->setEnabled(count > 0);
  lbl_Count->setText(QStringLiteral("cnt : ") + QLocale(QLocale::English).toString(count));
  // The definition selected before stays selected (after an edit, the one edited).
  int select = 0;
  for (int r = 0; r < count; ++r)
    if (model->rows()[r].ordNo == selectedOrder) select = r;
  if (count > 0) DBAdvGrid1->selectRow(select);
}

// The pointer leads into the model's own rows and holds until the next setRows; code that reloads,
// or that waits for the user, should copy what it needs first.
const CopyOrderRow *Tfrm_DRAV2_S01::selectedRow() const {
  const QModelIndex current = DBAdvGrid1->currentIndex();
  if (!current.isValid() || current.row() >= model->rows().size()) return nullptr;
  return &model->rows()[current.row()];
}

bool Tfrm_DRAV2_S01::popupAllowed() const { return model->rowCount() > 0 && selectedRow(); }

// Green marks the driver box as needed for "직권대기"; otherwise it takes the window's background
// colour so that it looks inactive.
void Tfrm_DRAV2_S01::setDirectBoxColour(bool direct) {
  ui::paintBackground(edt_DrvId, direct ? kDirectBox : palette().color(QPalette::Window));
}

// Colours all eight boxes anew whichever one changed, going by the text shown, as the list does
// for its weekday cells.
void Tfrm_DRAV2_S01::colourFlags() {
  for (QComboBox *box : {cb_Day[0], cb_Day[1], cb_Day[2], cb_Day[3], cb_Day[4], cb_Day[5], cb_Day[6], cb_Use}) {
    if (!box) continue;
    box->setStyleSheet(QStringLiteral("QComboBox { color: %1; }").arg(flagColour(box->currentText()).name()));
  }
}

// Opens the edit panel for the selected definition. It locks the list, fills the fields from the
// copy, compares the stored route with the source order's present one and shows the panel last.
void Tfrm_DRAV2_S01::N2Click() {
  const CopyOrderRow *row = selectedRow();
  if (!row) return;
  // A copy, so that nothing typed shows in the list and cancelling simply leaves it behind.
  edit_ = *row;
  // The list and the search stay locked until endEdit, so the user cannot select or load another
  // definition while this one is open.
  cb_SearchField->setEnabled(false);
  edt_Search->setEnabled(false);
  XiButton2->setEnabled(false);
  DBAdvGrid1->setEnabled(false);
  // Values that do not read as a date or a time leave the pickers as they were.
  const QDate dateTo = QDate::fromString(edit_.dateTo, QStringLiteral("yyyy-MM-dd"));
  if (dateTo.isValid()) dt_DateTo->setDate(dateTo);
  const QTime copyTime = QTime::fromString(edit_.copyTime, QStringLiteral("HH:mm"));
  if (copyTime.isValid()) dt_CopyTime->setTime(copyTime);
  edt_DrvId->clear();
  edt_DrvName->clear();
  // A number of 0 or below means no fixed driver. In that case, and when the driver is not found,
  // the boxes stay empty as cleared above.
  if (edit_.perNo > 0)
    if (const std::optional<CopyOrderDriver> d = ReadCopyOrderDriver(DRAVDB, edit_.perNo)) {
      edt_DrvId->setText(d->userId);
      edt_DrvName->setText(d->label());
    }
  for (int d = 0; d < 7; ++d) selectCode(cb_Day[d], edit_.weekdays[d]);
  selectCode(cb_Use, edit_.use);
  colourFlags();
  edt_Memo->setText(edit_.memo);
  lbl_EditOrder->setText(QString::number(edit_.ordNo) + QStringLiteral("  ") + edit_.custNm);

  // The source order's route as it is now: a change is said and taken over, stored with "저장".
  const OrderRoute route = GetOrderRoute(DRAVDB, edit_.ordNo);
  // If the source order is not found, the stored route is kept without a message. Otherwise a
  // difference in either place replaces both.
  if (route.found == 1 && (route.start != edit_.startPos || route.arrival != edit_.arrivalPos)) {
    ShowInfo(kRouteChanged, QString(), this);
    edit_.startPos = route.start;
    edit_.arrivalPos = route.arrival;
  }
  lbl_Start->setText(edit_.startPos);
  lbl_Arrival->setText(edit_.arrivalPos);

  {
    // Without the block, a definition in "직권대기" would run ModeChanged here, which would clear the
    // driver just read and switch off saving.
    const QSignalBlocker block(cb_Mode);
    cb_Mode->setCurrentIndex(edit_.modeIndex());
  }
  // Done by hand because the blocked signal did not reach ModeChanged.
  setDirectBoxColour(cb_Mode->currentIndex() == kCopyModeDirect);
  // The size is worked out again after the labels got their texts, then the panel is centred: in a
  // window 930 wide a panel of 500 goes to x = 215. A panel larger than the window would give a
  // negative value and is held at 0, so its title row stays in view.
  pan_edit->adjustSize();
  pan_edit->move(std::max(0, (width() - pan_edit->width()) / 2), std::max(0, (height() - pan_edit->height()) / 2));
  pan_edit->raise();
  pan_edit->show();
  // An earlier edit may have been cancelled in "직권대기" before a driver was picked, which leaves the
  // button disabled.
  XiButton7->setEnabled(true);
  edt_Memo->setFocus();
}

// Runs when the user or OpenDriverSearch changes the mode, but not while N2Click fills the panel.
void Tfrm_DRAV2_S01::ModeChanged(int index) {
  const bool direct = index == kCopyModeDirect;
  setDirectBoxColour(direct);
  if (direct) {
    // A fixed driver must be chosen again before the definition can be saved.
    edit_.perNo = 0;
    edt_DrvId->clear();
    edt_DrvName->clear();
  }
  // In "직권대기" saving stays off until PickDriver turns it on again; the other modes need no driver.
  XiButton7->setEnabled(!direct);
}

void Tfrm_DRAV2_S01::OpenDriverSearch() {
  if (!pan_edit->isVisible()) return;
  // Picking a driver implies "직권대기". If the mode is already set no signal comes, so the present
  // driver and the save button stay as they are; otherwise ModeChanged clears the driver first.
  cb_Mode->setCurrentIndex(kCopyModeDirect);
  const QPoint at = pan_edit->geometry().topRight() + QPoint(4, 0);
  // Placed to the right of the edit panel but pulled back to stay inside the window: at a width of
  // 930 the 380 wide panel starts at 550 at the latest, even if it then covers part of the edit
  // panel.
  pan_DrvSearch->move(std::min(at.x(), width() - pan_DrvSearch->width()), at.y());
  pan_DrvSearch->raise();
  pan_DrvSearch->show();
  edt_DrvSearch->setFocus();
  edt_DrvSearch->selectAll();
}

// A search that succeeds without a hit empties the list and leaves the focus in the search box for
// another try.
void Tfrm_DRAV2_S01::SearchDrivers() {
  auto *m = static_cast<DriverModel *>(grd_Drivers->model());
  std::optional<QVector<CopyOrderDriver>> found = SearchCopyOrderDrivers(DRAVDB, edt_DrvSearch->text());
  if (!found) return;  // the previous list stays
  m->setRows(std::move(*found));
  if (m->rowCount() > 0) {
    grd_Drivers->selectRow(0);
    // With the focus in the list, a second Enter takes the first hit through eventFilter.
    grd_Drivers->setFocus();
  }
}

// Takes the driver of the row into edit_ and turns saving on again. A row of -1, as from a list
// without a current row, is ignored.
void Tfrm_DRAV2_S01::PickDriver(int row) {
  auto *m = static_cast<DriverModel *>(grd_Drivers->model());
  if (row < 0 || row >= m->rows().size()) return;
  const CopyOrderDriver &d = m->rows()[row];
  edit_.perNo = d.drvNo;
  edt_DrvId->setText(d.userId);
  edt_DrvName->setText(d.label());
  XiButton7->setEnabled(true);
  pan_DrvSearch->hide();
}

// Collects the fields into edit_ and stores it. Driver number and route are not read here:
// PickDriver, ModeChanged and N2Click have already put them into the copy.
void Tfrm_DRAV2_S01::XiButton7Click() {
  if (!pan_edit->isVisible()) return;
  for (int d = 0; d < 7; ++d) edit_.weekdays[d] = cb_Day[d]->currentData().toString();
  edit_.use = cb_Use->currentData().toString();
  edit_.dateTo = dt_DateTo->date().toString(QStringLiteral("yyyy-MM-dd"));
  edit_.copyTime = dt_CopyTime->time().toString(QStringLiteral("HH:mm"));
  // The code is "0" followed by the position in kModes, so "공유대기" at index 2 is stored as "02".
  edit_.mode = QStringLiteral("0") + QString::number(cb_Mode->currentIndex());
  edit_.memo = edt_Memo->text();
  if (!SaveCopyOrder(DRAVDB, edit_)) {
    // Nothing was stored: the panel stays with what was typed.
    ShowError(DRAVDB.lastError(), QString(), this);
    return;
  }
  // endEdit comes before the reload because it enables the list unconditionally; LoadCopyOrders
  // then disables it again if no rows are left.
  endEdit();
  LoadCopyOrders();
}

// Drops the edit and reads the list again, so changes stored by others in the meantime show up as
// well.
void Tfrm_DRAV2_S01::XiButton3Click() {
  endEdit();
  LoadCopyOrders();
}

// Asks isHidden() rather than isVisible(): the panel counts as being edited even while the window
// around it is not shown, when isVisible() would be false.
bool Tfrm_DRAV2_S01::recordEditing() const { return pan_edit && !pan_edit->isHidden(); }

// Undoes the locking of N2Click and closes the driver search with the edit panel. edit_ keeps its
// old values until the next edit overwrites it.
void Tfrm_DRAV2_S01::endEdit() {
  pan_DrvSearch->hide();
  pan_edit->hide();
  cb_SearchField->setEnabled(true);
  edt_Search->setEnabled(true);
  XiButton2->setEnabled(true);
  DBAdvGrid1->setEnabled(true);
}

void Tfrm_DRAV2_S01::N3Click() {
  const CopyOrderRow *row = selectedRow();
  if (!row) return;
  // Copied before the question is asked: the row pointer would no longer hold if the list were
  // reloaded while the user decides.
  const int ordNo = row->ordNo;
  if (!AskYesCancel(kDeleteQuestion, QString(), this)) return;
  if (!DeleteCopyOrder(DRAVDB, ordNo)) {
    ShowError(DRAVDB.lastError(), QString(), this);
    return;
  }
  endEdit();
  LoadCopyOrders();
}

// Serves both the context menu and the button in the edit panel. While the panel is open it uses
// edit_, whose order number is that of the definition being edited.
void Tfrm_DRAV2_S01::N1Click() {
  // From the edit panel its definition, else the selected one.
  const CopyOrderRow *row = pan_edit->isVisible() ? &edit_ : selectedRow();
  if (!row) return;
  const int tableKind = CopyOrderSourceTable(DRAVDB, row->ordNo);
  // A negative table kind means there is no table to open the order from, and the click ends
  // without a message.
  if (tableKind < 0) return;
  const int comIndex = IndexOfCompany(row->comNo, row->comsNo);
  // A company that is not in the user's list has a negative index and is replaced by the first
  // entry, 0.
  OpenBoardOrder(DRAVDB, row->ordNo, tableKind, comIndex < 0 ? 0 : comIndex, window());
}

// The right is worked out here from the company and the user's rights; checking it and reporting a
// refusal or a failed opening is left to ExportGridXls, which gets the texts along with it.
bool Tfrm_DRAV2_S01::XiButton1Click() {
  GridExportRules rules;
  rules.mayExport = CopyOrderExportAllowed(company_, App().userRights());
  rules.noRightText = kNoExportRight;
  rules.openFailedText = kNoExcel;
  rules.openFailedCaption = QStringLiteral("정보");
  return ExportGridXls(DBAdvGrid1, QStringLiteral("정기배송오더목록"), rules);
}

bool Tfrm_DRAV2_S01::eventFilter(QObject *watched, QEvent *event) {
  if (watched == edt_DrvId && event->type() == QEvent::MouseButtonPress) {
    OpenDriverSearch();
    // The press is consumed, so the read-only box does not start a text selection under the search
    // panel that has just opened.
    return true;
  }
  // Enter in the driver list takes the driver, as a double click does.
  if (watched == grd_Drivers && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      PickDriver(grd_Drivers->currentIndex().row());
      // Consumed as well, so the list does not handle the same key a second time after the panel
      // has closed.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RegisterRecurringOrdersWindow() {
  // Maximised in the main window's work area; an open one takes the company of the new opening
  // over and lists again.
  const auto apply = [](QObject *window, const WindowArgs &args) {
    auto *w = qobject_cast<Tfrm_DRAV2_S01 *>(window);
    if (!w) return;
    // An opening without a company keeps the one the window already has and just lists again.
    if (const TCom_Info *company = args.get<TCom_Info>()) w->setCompany(*company);
    w->LoadCopyOrders();
  };
  RegisterWindowFactory({kRegularDeliveryClass, QStringLiteral("정기배송 오더 관리"), WindowUse::Workspace,
                         [apply](QWidget *owner, const WindowArgs &args) -> QObject * {
                           auto *w = new Tfrm_DRAV2_S01(owner);
                           // A new window is filled by the same function that serves one already
                           // open, so the company is set before the first list is read in both
                           // cases.
                           apply(w, args);
                           return w;
                         },
                         apply});
}

}  // namespace drav
