/*
 * Turns ticked areas into fee rows in bulk: ticks in an origin and a destination tree, a direction
 * and 49 template amounts become rows of a work list, which a spreadsheet can fill as well, and
 * registration writes that list to the database. The areas are read after the first show and feed
 * both trees, the look-up boxes and the sheet loader. Generation, sheet loading and registration
 * share one stop flag, which each clears as it starts and consults as it goes. The working panels
 * float over the main area, which stays disabled until they are closed.
 */
#include "settings/std_fee/std_fee_bulk_window.h"

#include "core/db/list_query.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/export/grid_export.h"
#include "core/import/spreadsheet_reader.h"
#include "core/pricing/std_fee.h"
#include "core/system/clock_server.h"
#include "core/ui/prompt.h"
#include "settings/std_fee/fee_work_list.h"
#include "ui/db_wait.h"
#include "ui/grid_export.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

constexpr int kIndexRole = Qt::UserRole + 1;  // "p,d,n" of a node; -1 parts above its level

// The panel is a plain child of the window outside its layout, so it can lie over the other
// controls, and it starts hidden until centre() shows it. `*lay` comes back already holding the
// title, and callers add below it. The title's object name is the panel's name plus "_Title",
// which makeLookUpPanel() relies on to find it again.
QFrame *floatingPanel(const char *name, QWidget *parent, const QString &caption, QVBoxLayout **lay) {
  auto *panel = ui::make<QFrame>(name, parent);
  panel->setFrameShape(QFrame::Box);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  *lay = new QVBoxLayout(panel);
  QLabel *title = ui::label(QStringLiteral("%1_Title").arg(QLatin1String(name)), caption, panel, *lay);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  panel->hide();
  return panel;
}

// adjustSize() has to come first, because the position is worked out from the final size: a 300
// wide panel over a 1000 wide window lands at x = 350. raise() puts it above panels shown earlier.
// The place is computed once per call and does not follow a later resize of the window.
void centre(QWidget *panel) {
  const QWidget *over = panel->parentWidget();
  panel->adjustSize();
  panel->move((over->width() - panel->width()) / 2, (over->height() - panel->height()) / 2);
  panel->raise();
  panel->show();
}

QVector<ListColumn> lookUpColumns() {
  QVector<ListColumn> c = {
      {.field = QStringLiteral("f_add_from_2"), .caption = QStringLiteral("출발지동"), .width = 80},
      {.field = QStringLiteral("f_add_to_2"), .caption = QStringLiteral("도착지동"), .width = 80},
      {.field = QStringLiteral("f_etc"), .caption = QStringLiteral("비고"), .width = 60}};
  // Headers and column names are paired by position, so both lists must keep the same order and
  // there must be a header for each amount column.
  const QStringList headers = FeeAmountHeaders();
  const QStringList &columns = StdFee2AmountColumns();
  for (int i = 0; i < columns.size(); ++i)
    c.append({.field = columns[i], .caption = headers[i], .width = 64, .align = Qt::AlignRight | Qt::AlignVCenter});
  return c;
}

}  // namespace

// The order matters here: the databases and the template texts are set up first, the main area
// next, then the floating panels as siblings of main_, and the direction last. The window deletes
// itself on close, so it has to be created with new and callers must not keep a plain pointer past
// the close.
Tfrm_DRAV2_Std_Fee_S1::Tfrm_DRAV2_Std_Fee_S1(QWidget *owner, const FeeCompany &company, const QString &comNm,
                                             const QString &comsNm, bool developerWorkstation)
    : QWidget(owner, Qt::Window), company_(company), comNm_(comNm), comsNm_(comsNm), developer_(developerWorkstation) {
  setObjectName(QStringLiteral("frm_DRAV2_Std_Fee_S1"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("요금생성"));
  PointDBConnection(0, db0_);
  PointDBConnection(1, db1_);
  // One text per grade and vehicle class, 7 x 7 = 49, at index grade * 7 + class. The texts stay
  // in step with the fields of the template panel.
  for (int i = 0; i < 49; ++i) template_ << QStringLiteral("0");

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  main_ = new QWidget(this);
  auto *mainLay = new QVBoxLayout(main_);
  mainLay->setContentsMargins(0, 0, 0, 0);
  root->addWidget(main_);

  auto *top = new QHBoxLayout;
  top->addWidget(makeTreeSide(0, QStringLiteral("출발지")), 1);
  top->addWidget(makeTreeSide(1, QStringLiteral("도착지")), 1);
  auto *controls = new QVBoxLayout;
  const char *dirNames[3] = {"btn_Forward", "btn_Reverse", "btn_Both"};
  const QString dirCaptions[3] = {QStringLiteral("출발지 → 도착지"), QStringLiteral("도착지 → 출발지"),
                                  QStringLiteral("양방향")};
  for (int i = 0; i < 3; ++i) {
    dirButtons_[i] = ui::button(dirNames[i], dirCaptions[i], main_, controls);
    // The button's position is cast straight to FeeDirection, so the enumerators must keep the
    // order of the names and captions above.
    connect(dirButtons_[i], &QPushButton::clicked, this, [this, i] { setDirection(FeeDirection(i)); });
  }
  pairs_ = ui::label("lbl_Pairs", QStringLiteral("0"), main_, controls);
  pairs_->setAlignment(Qt::AlignCenter);
  QPushButton *tpl = ui::button("btn_Template", QStringLiteral("요금 설정"), main_, controls);
  QPushButton *gen = ui::button("btn_Generate", QStringLiteral("요금 생성"), main_, controls);
  QPushButton *load = ui::button("btn_Load", QStringLiteral("Load"), main_, controls);
  QPushButton *look = ui::button("btn_LookUp", QStringLiteral("요금조회"), main_, controls);
  // The two radio buttons exclude each other because they share main_ as parent; moving one to
  // another parent would let both be checked. The choice is read when a registration starts.
  keep_ = ui::make<QRadioButton>("rb_Keep", main_, QStringLiteral("제외(등록 안함)"));
  keep_->setToolTip(QStringLiteral("같은 구간 요금이 이미 있을 경우 기존 요금을 유지"));
  keep_->setChecked(true);
  replace_ = ui::make<QRadioButton>("rb_Replace", main_, QStringLiteral("새로운요금으로 수정"));
  replace_->setToolTip(QStringLiteral("같은 구간 요금이 이미 있을 경우 새로운 요금으로 수정"));
  controls->addWidget(keep_);
  controls->addWidget(replace_);
  QPushButton *reg = ui::button("btn_Register", QStringLiteral("요금 등록"), main_, controls);
  controls->addStretch(1);
  top->addLayout(controls);
  mainLay->addLayout(top, 1);

  list_ = new FeeWorkListModel(this);
  grid_ = ui::make<QTableView>("grd_WorkList", main_);
  grid_->setModel(list_);
  grid_->verticalHeader()->setDefaultSectionSize(20);
  // Hiding and sizing columns has to follow setModel(), since a header without a model has no
  // sections and ignores both.
  grid_->setColumnHidden(FeeWorkListModel::kFromCode, true);
  grid_->setColumnHidden(FeeWorkListModel::kToCode, true);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  for (int c : {FeeWorkListModel::kFromArea, FeeWorkListModel::kToArea}) grid_->setColumnWidth(c, 140);
  for (int c = FeeWorkListModel::kFirstAmount; c < list_->columnCount(); ++c) grid_->setColumnWidth(c, 64);
  mainLay->addWidget(grid_, 1);
  // The command panel under the list; a double-click on it shows the list's first columns, the
  // hidden area codes among them.
  auto *commandPanel = ui::make<QFrame>("pan_Commands", main_);
  auto *commands = new QHBoxLayout(commandPanel);
  commands->setContentsMargins(0, 0, 0, 0);
  QPushButton *excel = ui::button("btn_ExcelExport", QStringLiteral("엑셀전환"), commandPanel, commands);
  QPushButton *clear = ui::button("btn_ClearList", QStringLiteral("임시테이블삭제"), commandPanel, commands);
  commands->addStretch(1);
  listCount_ = ui::label("lbl_ListCount", QStringLiteral("0/0"), commandPanel, commands);
  mainLay->addWidget(commandPanel);
  commandPanel->installEventFilter(this);

  // These panels are children of the window and not of main_, so disabling main_ leaves their own
  // buttons working.
  templatePanel_ = static_cast<QFrame *>(makeTemplatePanel());
  registrationPanel_ = static_cast<QFrame *>(makeRegistrationPanel());
  sheetPanel_ = static_cast<QFrame *>(makeSheetPanel());
  lookUpPanel_ = static_cast<QFrame *>(makeLookUpPanel());
  QVBoxLayout *lay = nullptr;
  busyPanel_ = floatingPanel("pan_Busy", this, QStringLiteral("요금을 생성 중입니다..."), &lay);
  busyText_ = ui::label("lbl_BusyText", QString(), busyPanel_, lay);
  QPushButton *stopBusy = ui::button("btn_StopBusy", QStringLiteral("중  지"), busyPanel_, lay);
  connect(stopBusy, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::stopWork);
  notice_ = floatingPanel("pan_Notice", this, kFeeTimeNoticeCaption, &lay);
  ui::label("lbl_NoticeText", PromptDisplayText(FeeTimeNoticeText()), notice_, lay);
  QPushButton *noticeClose = ui::button("btn_NoticeClose", QStringLiteral("닫기"), notice_, lay);
  connect(noticeClose, &QPushButton::clicked, this, [this] {
    notice_->hide();
    setControlsEnabled(true);
  });

  // The main area is disabled while the template is edited; the panel's close button enables it
  // again. The same pairing holds for the sheet, registration and notice panels, so a new way of
  // hiding one of them must enable the controls too.
  connect(tpl, &QPushButton::clicked, this, [this] {
    setControlsEnabled(false);
    centre(templatePanel_);
    templateFields_.first()->setFocus();
  });
  connect(gen, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::generate);
  connect(load, &QPushButton::clicked, this, [this] {
    setControlsEnabled(false);
    centre(sheetPanel_);
  });
  // The look-up panel leaves the main area enabled, which is why its close button merely hides it.
  connect(look, &QPushButton::clicked, this, [this] { centre(lookUpPanel_); });
  connect(reg, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::registerRows);
  connect(excel, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::exportList);
  connect(clear, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::clearList);
  // No menu while a registration runs: its progress reports address list rows by index, and a
  // removed row would shift the results onto the wrong ones. The action takes the grid's current
  // row, not one worked out from the click position.
  connect(grid_, &QTableView::customContextMenuRequested, this, [this](const QPoint &at) {
    if (list_->rowCount() == 0 || registering_) return;
    QMenu menu(this);
    QAction *del = menu.addAction(QStringLiteral("삭제"));
    if (menu.exec(grid_->viewport()->mapToGlobal(at)) == del) {
      list_->removeRowAt(grid_->currentIndex().row());
      showListCount();
    }
  });
  connect(list_, &QAbstractItemModel::modelReset, this, &Tfrm_DRAV2_Std_Fee_S1::showListCount);
  // The selection model exists once the grid has its model; a later setModel() would bring a new
  // one and leave this connection behind. Removing a single row is covered by neither connection,
  // so the delete action refreshes the count itself.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &Tfrm_DRAV2_Std_Fee_S1::showListCount);
  resize(1000, 700);
  // Comes last because it styles the direction buttons and refreshes the pair count, so the
  // buttons, the label and both trees must exist by then.
  setDirection(FeeDirection::Forward);
}

// A registration job holds its own copy of the flag pointer, so setting the flag here still
// reaches a job that is running when the window goes.
Tfrm_DRAV2_Std_Fee_S1::~Tfrm_DRAV2_Std_Fee_S1() { stop_flag_->store(true); }

// Builds one side, 0 for origins and 1 for destinations. The tick state lives in the side's
// FeeAreaTree; the widget just displays it. A changed check box therefore goes through
// treeClicked() into that tree and is then drawn back from it.
QWidget *Tfrm_DRAV2_Std_Fee_S1::makeTreeSide(int tree, const QString &caption) {
  auto *box = new QWidget(main_);
  auto *lay = new QVBoxLayout(box);
  lay->setContentsMargins(0, 0, 0, 0);
  ui::label(tree == 0 ? "lbl_FromCaption" : "lbl_ToCaption", caption, box, lay);
  Side &side = sides_[tree];
  side.view = ui::make<QTreeWidget>(tree == 0 ? "tv_From" : "tv_To", box);
  side.view->setHeaderHidden(true);
  lay->addWidget(side.view, 1);
  auto *buttons = new QHBoxLayout;
  QPushButton *expand =
      ui::button(tree == 0 ? "btn_FromExpand" : "btn_ToExpand", QStringLiteral("펼치기"), box, buttons);
  QPushButton *collapse =
      ui::button(tree == 0 ? "btn_FromCollapse" : "btn_ToCollapse", QStringLiteral("접기"), box, buttons);
  QPushButton *reset =
      ui::button(tree == 0 ? "btn_FromReset" : "btn_ToReset", QStringLiteral("모든 선택 초기화"), box, buttons);
  lay->addLayout(buttons);
  side.count = ui::label(tree == 0 ? "lbl_FromCount" : "lbl_ToCount", QStringLiteral("0"), box, lay);
  connect(expand, &QPushButton::clicked, side.view, &QTreeWidget::expandAll);
  connect(collapse, &QPushButton::clicked, side.view, &QTreeWidget::collapseAll);
  connect(reset, &QPushButton::clicked, this, [this, tree] { clearTicks(tree); });
  // itemChanged fires for changes made by code as well as by the user. buildTree() and
  // refreshTree() block the view's signals for that reason; without it each redraw would toggle
  // ticks again.
  connect(side.view, &QTreeWidget::itemChanged, this,
          [this, tree](QTreeWidgetItem *item, int) { treeClicked(tree, item); });
  // A plain click changes no tick. It shows the count for the clicked node, whose indices are -1
  // below its own level, such as "2,-1,-1" for the third province.
  connect(side.view, &QTreeWidget::itemClicked, this, [this, tree](QTreeWidgetItem *item, int) {
    const QStringList at = item->data(0, kIndexRole).toString().split(QLatin1Char(','));
    const Side &s = sides_[tree];
    s.count->setText(s.tree.nodeCountText(at.value(0).toInt(), at.value(1).toInt(), at.value(2).toInt()));
  });
  return box;
}

// Lays the template out with grades across and vehicle classes down, while the index runs down
// each grade first. Grade "C" (g = 3) with class "1톤" (v = 4) is index 3 * 7 + 4 = 25 and sits in
// grid row 5, column 4, since row 0 and column 0 hold the captions.
QWidget *Tfrm_DRAV2_Std_Fee_S1::makeTemplatePanel() {
  QVBoxLayout *lay = nullptr;
  QFrame *panel = floatingPanel("pan_Template", this, QStringLiteral("요금 설정"), &lay);
  auto *grid = new QGridLayout;
  const QStringList grades = {QStringLiteral("일반"), "A", "B", "C", "D", "E", "F"};
  const QStringList classes = {QStringLiteral("오토"),   QStringLiteral("다마스"), QStringLiteral("승합밴"),
                               QStringLiteral("라보"),   QStringLiteral("1톤"),    QStringLiteral("지하철"),
                               QStringLiteral("1톤초과")};
  for (int g = 0; g < 7; ++g)
    grid->addWidget(ui::label(QStringLiteral("lbl_TplGrade%1").arg(g), grades[g], panel), 0, g + 1);
  for (int v = 0; v < 7; ++v)
    grid->addWidget(ui::label(QStringLiteral("lbl_TplClass%1").arg(v), classes[v], panel), v + 1, 0);
  templateFields_.resize(49);
  for (int g = 0; g < 7; ++g)
    for (int v = 0; v < 7; ++v) {
      const int index = g * 7 + v;
      auto *e = ui::make<QLineEdit>(QStringLiteral("ed_Tpl_%1").arg(index), panel, QStringLiteral("0"));
      e->setAlignment(Qt::AlignRight);
      e->setFixedWidth(70);
      e->setValidator(new QIntValidator(0, kFeeTemplateMax, e));
      // textEdited reports the user's typing but not setText(), so setTemplateAmount() has to
      // write the text and the field itself. Each keystroke is stored as it stands, and an emptied
      // field is kept as an empty text.
      connect(e, &QLineEdit::textEdited, this, [this, index](const QString &t) { template_[index] = t; });
      // Return moves down the classes of a grade and on to the top of the next: index 6 leads to
      // 7, and 48 wraps to 0. QLineEdit withholds returnPressed while the validator finds the
      // input unacceptable, so the focus then stays.
      connect(e, &QLineEdit::returnPressed, this, [this, index] {
        templateFields_[(index + 1) % 49]->setFocus();
        templateFields_[(index + 1) % 49]->selectAll();
      });
      templateFields_[index] = e;
      grid->addWidget(e, v + 1, g + 1);
    }
  lay->addLayout(grid);
  QPushButton *close = ui::button("btn_TemplateClose", QStringLiteral("닫기"), panel, lay);
  connect(close, &QPushButton::clicked, this, [this, panel] {
    panel->hide();
    setControlsEnabled(true);
  });
  return panel;
}

QWidget *Tfrm_DRAV2_Std_Fee_S1::makeRegistrationPanel() {
  QVBoxLayout *lay = nullptr;
  QFrame *panel = floatingPanel("pan_Registration", this, QStringLiteral("요금 자료 DB 등록 중..."), &lay);
  auto *row = new QGridLayout;
  // The captions are added, updated, kept and failed, in that order; startRegistration() fills
  // counters_ by the same positions.
  const QString names[4] = {QStringLiteral("추가"), QStringLiteral("수정"), QStringLiteral("제외"),
                            QStringLiteral("실패")};
  for (int i = 0; i < 4; ++i) {
    row->addWidget(ui::label(QStringLiteral("lbl_CounterCaption%1").arg(i), names[i], panel), 0, i);
    counters_[i] = ui::label(QStringLiteral("lbl_Counter%1").arg(i), FeeCounterText(0), panel);
    counters_[i]->setMinimumWidth(80);
    row->addWidget(counters_[i], 1, i);
  }
  lay->addLayout(row);
  progress_ = ui::make<QProgressBar>("pb_Registration", panel);
  lay->addWidget(progress_);
  ui::label("lbl_RegistrationNote", PromptDisplayText(FeeRegistrationNote()), panel, lay);
  auto *buttons = new QHBoxLayout;
  stop_ = ui::button("btn_StopRegistration", QStringLiteral("중  지"), panel, buttons);
  closeRegistration_ = ui::button("btn_RegistrationClose", QStringLiteral("닫기"), panel, buttons);
  lay->addLayout(buttons);
  connect(stop_, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::stopWork);
  // Closing enables the main area again, so it is refused while rows are being written; otherwise
  // the list could change under the running job.
  connect(closeRegistration_, &QPushButton::clicked, this, [this, panel] {
    if (registering_) return;
    panel->hide();
    setControlsEnabled(true);
  });
  return panel;
}

// Shows the expected sheet layout as a sample table with one empty row: four area columns and the
// 49 amounts make the 53 columns. The panel also starts the load and reports its counts.
QWidget *Tfrm_DRAV2_Std_Fee_S1::makeSheetPanel() {
  QVBoxLayout *lay = nullptr;
  QFrame *panel = floatingPanel("pan_Sheet", this, QStringLiteral("엑셀형식보기"), &lay);
  auto *sample = ui::make<QTableView>("grd_SheetSample", panel);
  auto *model = new QStandardItemModel(1, 53, sample);
  model->setHorizontalHeaderLabels(QStringList{QStringLiteral("출발지(지역)"), QStringLiteral("출발지(동)"),
                                               QStringLiteral("도착지(지역)"), QStringLiteral("도착지(동)")} +
                                   FeeAmountHeaders());
  sample->setModel(model);
  sample->setFixedSize(700, 60);
  lay->addWidget(sample);
  auto *row = new QHBoxLayout;
  QPushButton *load = ui::button("btn_SheetLoad", QStringLiteral("불러오기"), panel, row);
  sheetCount_ = ui::label("lbl_SheetCount", FeeSheetCountText({}), panel, row);
  sheetErrors_ = ui::label("lbl_SheetErrors", FeeSheetErrorText({}), panel, row);
  QPushButton *stop = ui::button("btn_SheetStop", QStringLiteral("중  지"), panel, row);
  QPushButton *close = ui::button("btn_SheetClose", QStringLiteral("닫기"), panel, row);
  lay->addLayout(row);
  // A load already under way, a declined confirmation and a cancelled file choice each end here
  // without touching the list.
  connect(load, &QPushButton::clicked, this, [this] {
    if (loading_ || !ConfirmExcelExport(this)) return;
    const QString path =
        Prompts().openFileName(QStringLiteral("요금 엑셀"), QString(), QStringLiteral("Excel (*.xls *.xlsx)"), this);
    if (!path.isEmpty()) loadSheet(path);
  });
  connect(stop, &QPushButton::clicked, this, &Tfrm_DRAV2_Std_Fee_S1::stopWork);
  // Refused while loading, so the main area stays disabled until the loaded rows have been added
  // to the list.
  connect(close, &QPushButton::clicked, this, [this, panel] {
    if (loading_) return;
    panel->hide();
    setControlsEnabled(true);
  });
  return panel;
}

QWidget *Tfrm_DRAV2_Std_Fee_S1::makeLookUpPanel() {
  QVBoxLayout *lay = nullptr;
  QFrame *panel = floatingPanel("pan_LookUp", this, QStringLiteral("요금조회"), &lay);
  lookUpTitle_ = panel->findChild<QLabel *>(QStringLiteral("pan_LookUp_Title"));
  auto *row = new QHBoxLayout;
  const char *names[4] = {"cmb_FromProvince", "cmb_FromDistrict", "cmb_ToProvince", "cmb_ToDistrict"};
  for (int i = 0; i < 4; ++i) {
    lookUpCombos_[i] = ui::make<QComboBox>(names[i], panel);
    lookUpCombos_[i]->setMinimumWidth(120);
    row->addWidget(lookUpCombos_[i]);
  }
  QPushButton *search = ui::button("btn_LookUpSearch", QStringLiteral("검색"), panel, row);
  QPushButton *close = ui::button("btn_LookUpClose", QStringLiteral("닫기"), panel, row);
  lay->addLayout(row);
  // Created while the window is being constructed, because busy() and lookUp() use the reader
  // without checking for null.
  lookUpReader_ = new ListReader(QStringLiteral("FeeLookUp"), this);
  lookUpModel_ = new ListModel(lookUpColumns(), this);
  auto *view = ui::make<QTableView>("grd_LookUp", panel);
  ui::pickList(view, lookUpModel_);
  view->setFixedSize(860, 300);
  lay->addWidget(view);
  for (int side = 0; side < 2; ++side) {
    QComboBox *province = lookUpCombos_[side * 2], *district = lookUpCombos_[side * 2 + 1];
    // A new province refills the district box beside it. The first entry, "-전체-", carries the
    // province's own code and the rest carry district codes, so either choice yields an area
    // prefix. With index -1 just that first entry is added, without a code. Both sides read the
    // origin tree, which holds the same areas as the destination tree.
    connect(province, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, province, district](int p) {
      district->clear();
      district->addItem(QStringLiteral("-전체-"), province->itemData(p));
      const auto &provinces = sides_[0].tree.provinces();
      if (p >= 0 && p < provinces.size())
        for (const auto &d : provinces[p].districts) district->addItem(d.name, d.code);
    });
  }
  // The district boxes alone are read, since their "-전체-" entry already stands for the whole
  // province.
  connect(search, &QPushButton::clicked, this,
          [this] { lookUp(lookUpCombos_[1]->currentData().toString(), lookUpCombos_[3]->currentData().toString()); });
  connect(close, &QPushButton::clicked, panel, &QWidget::hide);
  // A failed read empties the table and sets the title to 0건 instead of leaving the previous
  // result in place. lookedUp() is sent in both cases.
  connect(lookUpReader_, &ListReader::finished, this, [this](bool ok, const QString &) {
    lookUpModel_->setRows(ok ? lookUpReader_->rows() : ListRows());
    lookUpTitle_->setText(QStringLiteral("요금조회 %1건").arg(lookUpModel_->rowCount()));
    emit lookedUp();
  });
  return panel;
}

// Show events come again, for instance after a minimised window is restored, so the areas are read
// on the first one alone. The zero timer lets the show finish before the read starts.
void Tfrm_DRAV2_Std_Fee_S1::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  QTimer::singleShot(0, this, &Tfrm_DRAV2_Std_Fee_S1::loadAreas);
}

void Tfrm_DRAV2_Std_Fee_S1::closeEvent(QCloseEvent *event) {
  // A registration under way is stopped between rows; the window closes when it has stopped.
  if (registering_ || loading_) {
    stop_flag_->store(true);
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// The double-click is observed and not consumed; it still reaches the panel through the base class
// result.
bool Tfrm_DRAV2_Std_Fee_S1::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched->objectName() == QLatin1String("pan_Commands"))
    for (int c = 0; c < FeeWorkListModel::kShownByCommandPanel; ++c) grid_->setColumnHidden(c, false);
  return QWidget::eventFilter(watched, event);
}

bool Tfrm_DRAV2_Std_Fee_S1::busy() const {
  return readingAreas_ || registering_ || loading_ || generating_ || lookUpReader_->busy();
}

// Reads the areas and the company's names through db0_, then rebuilds everything derived from
// them. The read works on its own Read object and a copy of company_; the window's members change
// in the finishing callback. A second call during a read is ignored.
void Tfrm_DRAV2_Std_Fee_S1::loadAreas() {
  if (readingAreas_) return;
  readingAreas_ = true;
  struct Read {
    QVector<FeeDong> dongs;
    QString comNm, comsNm;
  };
  auto read = std::make_shared<Read>();
  const FeeCompany company = company_;
  QPointer<Tfrm_DRAV2_Std_Fee_S1> self(this);
  reads_.run(
      {DbTarget::of(db0_)},
      [read, company](const QList<DbConnection *> &c) {
        bool ok = false;
        read->dongs = ReadFeeDongs(*c[0], ok);
        DbQuery q(*c[0], QStringLiteral("요금생성 회사명"));
        if (q.exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 = ?")
                       .arg(QCompany::f_com_nm.name, QCompany::f_coms_nm.name, QCompany::def().table,
                            QCompany::f_com_no.name, QCompany::f_coms_no.name),
                   {company.comNo, company.comsNo}) &&
            q.next()) {
          read->comNm = q.str(QCompany::f_com_nm.name).trimmed();
          read->comsNm = q.str(QCompany::f_coms_nm.name).trimmed();
        }
      },
      this,
      [this, read] {
        readingAreas_ = false;
        dongs_ = read->dongs;
        // Without a stored company name, both names given to the constructor stay, the second one
        // included, so the title and the registration question still have text.
        if (!read->comNm.isEmpty()) {
          comNm_ = read->comNm;
          comsNm_ = read->comsNm;
        }
        setWindowTitle(comNm_ + QLatin1Char('-') + comsNm_);
        // Both sides start from the same areas but own separate trees, so ticks on one side leave
        // the other alone. Rebuilding drops earlier ticks, which is why the pair count is
        // refreshed below.
        for (Side &side : sides_) {
          side.tree = FeeAreaTree(dongs_);
          buildTree(side);
        }
        for (int s = 0; s < 2; ++s) {
          QComboBox *province = lookUpCombos_[s * 2];
          {
            // Adding the first item to an empty box selects it and would fire the district refill
            // in the middle of the filling. With signals blocked and the index put back to -1, the
            // later switch to 0 is a real change and triggers the refill once, with the provinces
            // complete.
            const QSignalBlocker quiet(province);
            province->clear();
            for (const auto &p : sides_[0].tree.provinces()) province->addItem(p.name, p.code);
            province->setCurrentIndex(-1);
          }
          province->setCurrentIndex(0);  // its districts, "-전체-" first
        }
        showPairs();
        emit areasRead();
      });
}

// Creates the items in the order of the tree's provinces, districts and dongs, and refreshTree()
// depends on those equal positions. Provinces get no check state and so show no box. Signals are
// blocked because setData() and setCheckState() would otherwise reach treeClicked() as if the user
// had ticked.
void Tfrm_DRAV2_Std_Fee_S1::buildTree(Side &side) {
  const QSignalBlocker quiet(side.view);
  side.view->clear();
  const auto &provinces = side.tree.provinces();
  for (int p = 0; p < provinces.size(); ++p) {
    auto *pi = new QTreeWidgetItem(side.view, {provinces[p].name});
    pi->setData(0, kIndexRole, QStringLiteral("%1,-1,-1").arg(p));
    for (int d = 0; d < provinces[p].districts.size(); ++d) {
      const auto &district = provinces[p].districts[d];
      auto *di = new QTreeWidgetItem(pi, {district.name});
      di->setData(0, kIndexRole, QStringLiteral("%1,%2,-1").arg(p).arg(d));
      di->setFlags(di->flags() | Qt::ItemIsUserCheckable);
      di->setCheckState(0, Qt::Unchecked);
      for (int n = 0; n < district.dongs.size(); ++n) {
        auto *ni = new QTreeWidgetItem(di, {district.dongs[n].dong});
        ni->setData(0, kIndexRole, QStringLiteral("%1,%2,%3").arg(p).arg(d).arg(n));
        ni->setFlags(ni->flags() | Qt::ItemIsUserCheckable);
        ni->setCheckState(0, Qt::Unchecked);
      }
    }
  }
  side.count->setText(QStringLiteral("0"));
}

// Copies the tick state from the area tree to the items, matching them by position. A district's
// mark comes from districtCheck(), with Some shown as a partial mark. Call it after each change to
// a side's ticks, because it also updates the tick count and the pair count.
void Tfrm_DRAV2_Std_Fee_S1::refreshTree(Side &side) {
  const QSignalBlocker quiet(side.view);
  for (int p = 0; p < side.view->topLevelItemCount(); ++p) {
    QTreeWidgetItem *pi = side.view->topLevelItem(p);
    const auto &prov = side.tree.provinces()[p];
    for (int d = 0; d < pi->childCount(); ++d) {
      QTreeWidgetItem *di = pi->child(d);
      const auto check = side.tree.districtCheck(p, d);
      di->setCheckState(0, check == FeeAreaTree::Check::All    ? Qt::Checked
                           : check == FeeAreaTree::Check::Some ? Qt::PartiallyChecked
                                                               : Qt::Unchecked);
      for (int n = 0; n < di->childCount(); ++n)
        di->child(n)->setCheckState(0, prov.districts[d].ticked[n] ? Qt::Checked : Qt::Unchecked);
    }
  }
  side.count->setText(QString::number(side.tree.tickedCount()));
  showPairs();
}

// Sorts the change by the node's indices: "3,1,-1" toggles a whole district, "3,1,4" a single
// dong, and "3,-1,-1" is a province and ignored. The box has already flipped on screen by now; the
// redraw that follows sets it to what the area tree says.
void Tfrm_DRAV2_Std_Fee_S1::treeClicked(int tree, QTreeWidgetItem *item) {
  const QStringList at = item->data(0, kIndexRole).toString().split(QLatin1Char(','));
  const int p = at.value(0).toInt(), d = at.value(1).toInt(), n = at.value(2).toInt();
  if (d < 0) return;
  if (n < 0)
    tickDistrict(tree, p, d);
  else
    tickDong(tree, p, d, n);
}

void Tfrm_DRAV2_Std_Fee_S1::tickDong(int tree, int province, int district, int dong) {
  sides_[tree].tree.toggleDong(province, district, dong);
  refreshTree(sides_[tree]);
}

void Tfrm_DRAV2_Std_Fee_S1::tickDistrict(int tree, int province, int district) {
  sides_[tree].tree.toggleDistrict(province, district);
  refreshTree(sides_[tree]);
}

void Tfrm_DRAV2_Std_Fee_S1::clearTicks(int tree) {
  sides_[tree].tree.clear();
  refreshTree(sides_[tree]);
}

// Computed from both tick counts and the direction on each call, so nothing cached can go stale.
// generate() tests this same number before it builds any rows.
qint64 Tfrm_DRAV2_Std_Fee_S1::pairCount() const {
  return FeePairCount(sides_[0].tree.tickedCount(), sides_[1].tree.tickedCount(), direction_);
}

void Tfrm_DRAV2_Std_Fee_S1::showPairs() { pairs_->setText(ThousandsText(pairCount())); }

// Shows the current row counted from 1 and the total, such as "3/120", with 0 in front when no row
// is current.
void Tfrm_DRAV2_Std_Fee_S1::showListCount() {
  const int current = grid_->currentIndex().isValid() ? grid_->currentIndex().row() + 1 : 0;
  listCount_->setText(QStringLiteral("%1/%2").arg(current).arg(list_->rowCount()));
}

// The enumerator's value doubles as the button index. The pair count depends on the direction, so
// it is refreshed here as well.
void Tfrm_DRAV2_Std_Fee_S1::setDirection(FeeDirection direction) {
  direction_ = direction;
  for (int i = 0; i < 3; ++i)
    dirButtons_[i]->setStyleSheet(i == int(direction) ? QStringLiteral("color: red; font-weight: bold;") : QString());
  showPairs();
}

// An index outside 0 to 48 is ignored and the amount is clamped, so -5 becomes "0". The text and
// the field are both written, because setText() does not come back through the field's textEdited
// handler.
void Tfrm_DRAV2_Std_Fee_S1::setTemplateAmount(int index, int won) {
  if (index < 0 || index >= 49) return;
  template_[index] = QString::number(std::clamp(won, 0, kFeeTemplateMax));
  templateFields_[index]->setText(template_[index]);
}

void Tfrm_DRAV2_Std_Fee_S1::setReplaceExisting(bool replace) { (replace ? replace_ : keep_)->setChecked(true); }

void Tfrm_DRAV2_Std_Fee_S1::setControlsEnabled(bool on) { main_->setEnabled(on); }

// Builds the rows on the window's own thread and keeps the stop button alive by processing events
// between origins. generating_ is set and the main area disabled before that begins, since those
// events could otherwise start a second run.
void Tfrm_DRAV2_Std_Fee_S1::generate() {
  if (generating_ || registering_ || loading_) return;
  const QString refusal = FeeGenerationRefusal(pairCount(), list_->rowCount());
  if (!refusal.isEmpty()) {
    ShowInfo(refusal, {}, this);
    return;
  }
  QVector<FeeWorkRow> rows = list_->rows();
  // A yes starts from an empty list. With any other answer the existing rows are kept and
  // generation goes on with them.
  if (!rows.isEmpty() && AskYesCancel(kFeeClearListQuestion, {}, this)) rows.clear();
  const QVector<FeeDong> origins = sides_[0].tree.tickedDongs(), destinations = sides_[1].tree.tickedDongs();
  generating_ = true;
  stop_flag_->store(false);
  setControlsEnabled(false);
  busyText_->clear();
  centre(busyPanel_);
  auto stop = stop_flag_;
  // The callback's result tells the generator whether to stop. The list is replaced once, after
  // the generator returns, so the grid shows no intermediate state; after a stop it receives what
  // `rows` holds by then.
  GenerateFeeRows(origins, destinations, direction_, template_, rows, [stop] {
    // Once per origin: the stop button is served.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return stop->load();
  });
  list_->setRows(std::move(rows));
  busyPanel_->hide();
  setControlsEnabled(true);
  generating_ = false;
}

// Just raises the flag; the work ends at its own next check. Generation looks once per origin, a
// sheet load before each block, and a registration is handed the flag itself.
void Tfrm_DRAV2_Std_Fee_S1::stopWork() { stop_flag_->store(true); }

// Resets the counts and leftovers of an earlier load, then opens the file. If that fails, the
// reader is dropped and sheetLoaded() is still sent, so a listener sees an end either way.
// Otherwise the reading itself happens in continueLoad().
void Tfrm_DRAV2_Std_Fee_S1::loadSheet(const QString &path) {
  if (loading_) return;
  sheet_ = std::make_unique<SpreadsheetReader>();
  sheetCounts_ = {};
  headerSkipped_ = false;
  loaded_.clear();
  sheetCount_->setText(FeeSheetCountText(sheetCounts_));
  sheetErrors_->setText(FeeSheetErrorText(sheetCounts_));
  if (!sheet_->open(path)) {
    ShowWarning(FeeSheetUnreadableText(sheet_->error()), {}, this);
    sheet_.reset();
    emit sheetLoaded();
    return;
  }
  loading_ = true;
  stop_flag_->store(false);
  continueLoad();
}

// Reads one block per turn of the event loop, so the window stays responsive and a stop click is
// noticed between blocks. The flag is tested first, so after a stop no further block is read. Rows
// gather in loaded_ and join the list in one go at the end: 10 rows present and 25 loaded give 35.
void Tfrm_DRAV2_Std_Fee_S1::continueLoad() {
  const bool more = !stop_flag_->load() && LoadFeeSheetBlock(*sheet_, dongs_, loaded_, sheetCounts_, headerSkipped_);
  sheetCount_->setText(FeeSheetCountText(sheetCounts_));
  sheetErrors_->setText(FeeSheetErrorText(sheetCounts_));
  if (more) {
    QTimer::singleShot(0, this, &Tfrm_DRAV2_Std_Fee_S1::continueLoad);
    return;
  }
  // The rows read so far stay, also when the sheet turned out damaged or the load was stopped.
  const QString error = sheet_->error();
  QVector<FeeWorkRow> rows = list_->rows();
  rows += loaded_;
  loaded_.clear();
  list_->setRows(std::move(rows));
  sheet_.reset();
  loading_ = false;
  if (!error.isEmpty()) ShowWarning(FeeSheetUnreadableText(error), {}, this);
  emit sheetLoaded();
}

void Tfrm_DRAV2_Std_Fee_S1::exportList() { ExportGridXls(grid_, QStringLiteral("요금목록")); }

// Ignored during a registration, whose progress reports write results into list rows by index.
void Tfrm_DRAV2_Std_Fee_S1::clearList() {
  if (registering_) return;
  list_->clear();
}

// Runs the checks before anything is written: a filled list, no other work under way, the server's
// time and the user's consent. If the wait yields no result, it ends quietly.
void Tfrm_DRAV2_Std_Fee_S1::registerRows() {
  if (list_->rowCount() == 0 || registering_ || generating_ || loading_) return;
  const auto at = WaitForDbResult<QDateTime>(this, reads_, db0_, [](DbConnection &c) { return ReadServerDateTime(c); });
  if (!at) return;
  // When the server's clock cannot be read, the last time read stands.
  if (at->isValid()) lastServerHhmm_ = at->time().hour() * 100 + at->time().minute();
  // The time is held as hours * 100 + minutes, so 14:05 is compared as 1405. On a refusal the
  // notice's close button enables the controls again. registrationDone() is sent here too, so it
  // marks the end of an attempt and does not prove that rows were written.
  if (!FeeRegistrationAllowed(lastServerHhmm_, developer_)) {
    setControlsEnabled(false);
    centre(notice_);
    emit registrationDone();
    return;
  }
  if (Prompts().ask(PromptKind::YesCancel, FeeRegistrationQuestion(comNm_, comsNm_), QString(), this) !=
      PromptAnswer::Yes)
    return;
  startRegistration();
}

// Expects registerRows() to have made its checks. registering_ is raised first, since it is what
// blocks deleting, clearing, generating and loading while the job addresses rows by index.
void Tfrm_DRAV2_Std_Fee_S1::startRegistration() {
  registering_ = true;
  stop_flag_->store(false);
  counts_ = {};
  for (QLabel *c : counters_) c->setText(FeeCounterText(0));
  const int total = list_->rowCount();
  progress_->setRange(0, total);
  progress_->setValue(0);
  stop_->setEnabled(true);
  closeRegistration_->setEnabled(false);
  setControlsEnabled(false);
  centre(registrationPanel_);

  // The job works on its own copy of the rows. Its indices match the list because the list is kept
  // unchanged until the job is done.
  auto rows = std::make_shared<QVector<FeeWorkRow>>(list_->rows());
  auto stop = stop_flag_;
  const FeeCompany company = company_;
  // Widgets belong to the window's thread, so the choice is read here and handed to the job as a
  // plain value.
  const bool replace = replace_->isChecked();
  // Spaces the progress bar's updates: 1000 rows give a step of 50 and 20 updates. Fewer than 20
  // rows would divide to 0, so the step is held at 1 or more, which also keeps the modulo below
  // valid.
  const int step = std::max(1, total / 20);
  QPointer<Tfrm_DRAV2_Std_Fee_S1> self(this);
  registration_.run(
      {DbTarget::of(db1_)},
      [rows, stop, company, replace, step, self](const QList<DbConnection *> &c) {
        RunFeeRegistration(*c[0], company, *rows, replace, *stop,
                           [rows, step, self](int i, const FeeRegistrationCounts &counts) {
                             // The result is copied before the call is queued, so the queued part
                             // does not read the job's rows.
                             const QString result = rows->at(i).result;
                             // Queued to the application object because that outlives the window.
                             // The guarded pointer is then tested on the window's own thread, and
                             // a report arriving after the window has gone is dropped.
                             QMetaObject::invokeMethod(
                                 qApp,
                                 [self, i, result, counts, step] {
                                   if (!self) return;
                                   self->list_->setResult(i, result);
                                   self->counts_ = counts;
                                   const int values[4] = {counts.added, counts.updated, counts.kept, counts.failed};
                                   for (int n = 0; n < 4; ++n) self->counters_[n]->setText(FeeCounterText(values[n]));
                                   // The bar moves once per full step, while the counters and the
                                   // row's result change with each report.
                                   if ((i + 1) % step == 0) self->progress_->setValue(i + 1);
                                 },
                                 Qt::QueuedConnection);
                           });
      },
      this,
      [this] {
        registering_ = false;
        // Rows after the last full step do not move the bar, for example the final 7 of 1007 with
        // a step of 50, so it is filled here. The main area stays disabled until the user closes
        // the panel, which leaves the counters on view.
        progress_->setValue(progress_->maximum());
        stop_->setEnabled(false);
        closeRegistration_->setEnabled(true);
        emit registrationDone();
      });
}

// Starts a search by the two area prefixes and returns at once; the reader's finished handler in
// makeLookUpPanel() shows the rows. A call during a running search is dropped, not queued. It
// reads from db1_, the database the registration writes to.
void Tfrm_DRAV2_Std_Fee_S1::lookUp(const QString &fromPrefix, const QString &toPrefix) {
  if (lookUpReader_->busy()) return;
  lookUpReader_->start(db1_, FeeLookupStatement(company_, fromPrefix, toPrefix, db1_.dialect()));
}

}  // namespace drav
