/*
 * Builds one company's settings window and moves its row between the database and the controls.
 * Database work runs as jobs on jobs_: a job fills shared result objects, and its completion
 * copies them into row_ and loaded_ and calls showRow. Editing starts with row_.startEdit; from
 * then on bound fields write through binding_, and most other controls through setColumn, which
 * refreshes the screen. Some controls are gathered only by writeSpecials, just before the save
 * check. A successful save locks the window again, may make missing company rows, and then runs
 * the copy procedure. Controls of groups that a user's tabs lack stay null.
 */
#include "settings/init_set/init_set_window.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/text/text_helpers.h"
#include "core/ui/colour_prompt.h"
#include "core/ui/prompt.h"
#include "registers/record_binding.h"
#include "settings/init_set/init_set_company_choices.h"
#include "settings/init_set/init_set_tab.h"
#include "settings/logic/init_set_choices.h"
#include "settings/logic/init_set_fields.h"
#include "shell/dispatch/alert_player.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "shell/logic/shell_context.h"
#include "ui/widget_build.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

using I = QInitVal;

// Falls back to the current directory when the program's folder is not known. askSound and
// playSound both go through here, so a name stored by one is looked up in the same folder by the
// other.
QString mediaFolder() {
  return QDir(App().ExeDir.isEmpty() ? QStringLiteral(".") : App().ExeDir).filePath(QStringLiteral("media"));
}

// The order matters: gradeShareLeft reads the six values by this array and writes them back by the
// same index.
const ColumnDef *kShares[] = {&I::f_drv_delay_PerCnt1, &I::f_drv_delay_PerCnt2, &I::f_drv_delay_PerCnt3,
                              &I::f_drv_delay_PerCnt4, &I::f_drv_delay_PerCnt5, &I::f_drv_delay_PerCnt6};

}  // namespace

// ownLevel_ is the role of the first company in the session's list, not the role of the company
// being edited, which stays in company_. db_ is declared before jobs_ because jobs_ is built on
// it. stop_ is shared so that a running job can still read it independently of the window's
// lifetime.
Tfrm_DRAV2_InitSet::Tfrm_DRAV2_InitSet(QWidget *owner, const TCom_Info &company, std::unique_ptr<SoundOutput> sound)
    : QWidget(owner, Qt::Window),
      company_(company),
      ownLevel_(App().ComInfoList.isEmpty() ? 0 : App().ComInfoList[0].ComRole),
      duty_(App().CurUser.f_duty_cd.str()),
      db_(QStringLiteral("InitSet")),
      jobs_(QStringLiteral("InitSet"), db_, this, [this] { emit workDone(); }),
      row_(InitSetRecord()),
      sound_(sound ? std::move(sound) : std::make_unique<MediaSoundOutput>()),
      stop_(std::make_shared<std::atomic<bool>>(false)) {
  setObjectName(QStringLiteral("frm_DRAV2_InitSet"));
  // Closing deletes the window, so a pointer kept elsewhere goes stale. Progress calls that arrive
  // late are guarded with a QPointer for this reason.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("기본환경설정 / ") + company_.ComLabel);
  PointDBConnection(0, db_);
  binding_ = new RecordBinding(row_, this);
  // A change made in a bound widget may require other columns to change as well; rowChanged works
  // those out.
  connect(binding_, &RecordBinding::changed, this, [this](int, const QString &column) { rowChanged(column); });

  auto *v = new QVBoxLayout(this);
  pan_Banner = ui::label("pan_Banner", company_.ComLabel, this, v);
  pan_Banner->setAlignment(Qt::AlignCenter);
  QFont f = pan_Banner->font();
  f.setPointSize(f.pointSize() + 3);
  f.setBold(true);
  pan_Banner->setFont(f);
  auto *note = ui::label("lbl_StarNote",
                         QStringLiteral("(*)표시가 있는 항목은 일반 회원사에서 수정 가능합니다.  (대표자 로그인만 허용 "
                                        "/ 개인설정 제외)"),
                         this, v);
  note->setWordWrap(true);
  PageControl1 = ui::make<QTabWidget>("PageControl1", this);
  v->addWidget(PageControl1, 1);
  // The tab index is relied on below: buildSpecials and the company choices look for their groups
  // on a fixed tab, and tabs_[0] is the one marked [1] there.
  for (int t = 0; t < 4; ++t) {
    tabs_[t] = new InitSetTab(t, ownLevel_, *binding_, PageControl1);
    tabs_[t]->setObjectName(QStringLiteral("TabSheet%1").arg(t + 1));
    PageControl1->addTab(tabs_[t], InitSetTabCaptions()[t]);
    connect(tabs_[t], &InitSetTab::colourAsked, this, &Tfrm_DRAV2_InitSet::askColour);
    connect(tabs_[t], &InitSetTab::soundAsked, this, &Tfrm_DRAV2_InitSet::askSound);
    connect(tabs_[t], &InitSetTab::soundPlayed, this, &Tfrm_DRAV2_InitSet::playSound);
    connect(tabs_[t], &InitSetTab::areaAsked, this, &Tfrm_DRAV2_InitSet::askArea);
    // Enter in a field goes on to the next one.
    for (const InitSetTab::Control &c : tabs_[t]->controls())
      if (auto *e = qobject_cast<QLineEdit *>(c.widgets.first()))
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  // Needs the finished tabs, because it finds its groups by caption. It also creates
  // pan_SmsSample, which the tab-change handler below uses without a test.
  buildSpecials();
  choices_ =
      new InitSetCompanyChoices(*this, row_, *binding_, db_, tabs_[1]->grid(QStringLiteral("콜쎈터 수수료 분할 지급")),
                                tabs_[2]->grid(QStringLiteral("오더 공유 제한 회원사")), company_);
  // Connected only after choices_ and pan_SmsSample exist, since the handler dereferences both.
  // The floating panels are placed beside controls of one tab and would otherwise stay over the
  // next one.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    choices_->hidePanels();
    pan_SmsSample->hide();
  });
  // Comes after the tab widget was added to the layout, so the button bar lands beneath it.
  buildButtons();

  // The progress panel of the rows made for every company: over the tabs, the window takes no
  // other input meanwhile.
  pan_Progress = ui::make<QFrame>("pan_Progress", this);
  pan_Progress->setFrameShape(QFrame::Box);
  pan_Progress->setAutoFillBackground(true);
  auto *pv = new QVBoxLayout(pan_Progress);
  ui::label("lbl_Progress", QStringLiteral("환경 설정이 안 된 회원사에 복사중...           "), pan_Progress, pv);
  ProgressBar = ui::make<QProgressBar>("ProgressBar", pan_Progress);
  pv->addWidget(ProgressBar);
  auto *ph = new QHBoxLayout;
  lbl_Counts = ui::label("lbl_Counts", QStringLiteral("0 / 0"), pan_Progress, ph);
  ph->addStretch(1);
  btn_ProgressCancel = ui::button("btn_ProgressCancel", QStringLiteral("취소"), pan_Progress, ph);
  pv->addLayout(ph);
  // The frame is in no layout, so it gets its size here and its position in CreateMissingRows.
  pan_Progress->setFixedSize(460, 110);
  pan_Progress->hide();
  // Only raises the flag. The panel stays until the job returns and its completion hides it.
  connect(btn_ProgressCancel, &QPushButton::clicked, this, [this] { stop_->store(true); });

  resize(1260, 760);
  // Keeps the fields locked until a row has arrived and the user starts an edit. It touches the
  // tabs, choices_ and the buttons, so all of them must be built by now.
  applyEditing(false);
  LoadSettings();
}

Tfrm_DRAV2_InitSet::~Tfrm_DRAV2_InitSet() {
  // Asks a row-making job that is still running to end early, as its cancel button does.
  stop_->store(true);
  // The parts that hold the row go before it: no widget going away writes into a row that is gone.
  delete choices_;
  // choices_ was given a reference to this binding, so the binding has to outlive it.
  delete binding_;
}

void Tfrm_DRAV2_InitSet::buildButtons() {
  auto *bar = new QHBoxLayout;
  // The cast holds because the constructor installs a QVBoxLayout on the window before calling
  // this.
  static_cast<QVBoxLayout *>(layout())->addLayout(bar);
  chk_ForceAll = ui::make<QCheckBox>("chk_ForceAll", this, QStringLiteral("회원사에 일괄 강제적용"));
  bar->addWidget(chk_ForceAll);
  // At other levels the box is out of the user's reach, and afterSaved then goes straight to the
  // copy.
  chk_ForceAll->setVisible(ownLevel_ == 0);
  bar->addStretch(1);
  btn_edit = ui::button("btn_edit", QStringLiteral("수정"), this, bar);
  btn_save = ui::button("btn_save", QStringLiteral("저장"), this, bar);
  btn_cancel = ui::button("btn_cancel", QStringLiteral("취소"), this, bar);
  btn_close = ui::button("btn_close", QStringLiteral("닫기"), this, bar);
  for (QPushButton *b : {btn_edit, btn_save, btn_cancel, btn_close}) b->setAutoDefault(true);
  connect(btn_edit, &QPushButton::clicked, this, &Tfrm_DRAV2_InitSet::btn_editClick);
  connect(btn_save, &QPushButton::clicked, this, &Tfrm_DRAV2_InitSet::btn_saveClick);
  connect(btn_cancel, &QPushButton::clicked, this, &Tfrm_DRAV2_InitSet::btn_cancelClick);
  connect(btn_close, &QPushButton::clicked, this, &QWidget::close);
}

// Adds the controls that the row's declaration does not produce. Groups are found by their
// caption, so a changed caption in the declaration must be changed here too. grid() may give null,
// and the members of that group then stay null; showRow, applyEditing and writeSpecials test for
// this.
void Tfrm_DRAV2_InitSet::buildSpecials() {
  // [1] the handling of a driver's cancel request.
  if (QGridLayout *g = tabs_[0]->grid(QStringLiteral("취소요청 오더 처리방법"))) {
    const int r = InitSetTab::NextRow(g);
    sp_CancelMin = ui::make<QSpinBox>("sp_CancelMin", g->parentWidget());
    sp_CancelMin->setRange(0, 60);
    g->addWidget(sp_CancelMin, r, 0);
    g->addWidget(ui::label("lbl_CancelMin", QStringLiteral("초 후 자동"), g->parentWidget()), r, 1);
    cb_CancelGubun = ui::make<QComboBox>("cb_CancelGubun", g->parentWidget());
    // The position of an entry is its stored code: "그룹대기" at index 3 is saved as "03" and read
    // back as 3. Reordering or inserting entries changes the meaning of rows already stored.
    cb_CancelGubun->addItems({QStringLiteral("처리 안 함"), QStringLiteral("미배차"), QStringLiteral("자사대기"),
                              QStringLiteral("그룹대기"), QStringLiteral("공유대기")});
    g->addWidget(cb_CancelGubun, r, 2, 1, 2);
  }
  if (QGridLayout *g = tabs_[0]->grid(QStringLiteral("자동매핑 기본값"))) {
    // Radio buttons with the same parent exclude each other in Qt, so writeSpecials needs to read
    // only rb_Start.
    rb_Request = ui::make<QRadioButton>("rb_Request", g->parentWidget(), QStringLiteral("의뢰지"));
    rb_Start = ui::make<QRadioButton>("rb_Start", g->parentWidget(), QStringLiteral("출발지"));
    g->addWidget(rb_Request, 0, 0);
    g->addWidget(rb_Start, 0, 1);
  }
  if (QGridLayout *g = tabs_[0]->grid(QStringLiteral("날씨할증"))) {
    const int r = InitSetTab::NextRow(g);
    g->addWidget(ui::label("lbl_Weather", QStringLiteral("적용 차량"), g->parentWidget()), r, 0);
    cb_Weather = ui::make<QComboBox>("cb_Weather", g->parentWidget());
    // f_weather_gb holds the index itself, 0 to 6. A new entry belongs at the end, and the clamp
    // in showRow has to grow with it.
    cb_Weather->addItems({QStringLiteral("미적용"), QStringLiteral("전체"), QStringLiteral("오토바이"),
                          QStringLiteral("라보/다마스"), QStringLiteral("차량"), QStringLiteral("오토/라보"),
                          QStringLiteral("오토/다마스")});
    g->addWidget(cb_Weather, r, 1, 1, 3);
  }
  if (QGridLayout *g = tabs_[0]->grid(QStringLiteral("기초 2(*)"))) {
    const int r = InitSetTab::NextRow(g);
    g->addWidget(ui::label("lbl_ResvOrder", QStringLiteral("예약오더 전환시간 조정"), g->parentWidget()), r, 0);
    sp_ResvOrder = ui::make<QSpinBox>("sp_ResvOrder", g->parentWidget());
    sp_ResvOrder->setRange(31, 180);
    g->addWidget(sp_ResvOrder, r, 1);
    // Written as the value changes, so writeSpecials leaves this column out. It sets the row
    // directly instead of using setColumn, which would refresh the bound fields at each step of
    // the box.
    connect(sp_ResvOrder, &QSpinBox::valueChanged, this, [this](int v) {
      if (row_.editing()) row_.setValue(0, I::F_resv_order_auto, v);
    });
    btn_SmsApply = ui::button("btn_SmsApply", QStringLiteral("지금일괄적용"), g->parentWidget());
    g->addWidget(btn_SmsApply, r, 2, 1, 2);
    connect(btn_SmsApply, &QPushButton::clicked, this, [this] { choices_->applySms(); });
    btn_SmsSample = ui::button("btn_SmsSample", QStringLiteral("배차SMS 설정"), g->parentWidget());
    g->addWidget(btn_SmsSample, r + 1, 2, 1, 2);
    connect(btn_SmsSample, &QPushButton::clicked, this, [this] {
      if (!pan_SmsSample->isHidden()) {
        pan_SmsSample->hide();
        return;
      }
      // Panel positions are in window coordinates, and the minimum keeps the panel inside the
      // right and bottom edges. In a window 1260 wide, a 300 wide panel under a button at x 1100
      // moves to 960.
      const QPoint at = btn_SmsSample->mapTo(this, QPoint(0, btn_SmsSample->height()));
      pan_SmsSample->move(std::min(at.x(), width() - pan_SmsSample->width()),
                          std::min(at.y(), height() - pan_SmsSample->height()));
      pan_SmsSample->show();
      // The panel is a sibling of the tab widget and would be covered by it without being raised.
      pan_SmsSample->raise();
    });
  }
  // The sample of the dispatch SMS a customer gets, beside "배차SMS 설정".
  pan_SmsSample = ui::make<QFrame>("pan_SmsSample", this);
  pan_SmsSample->setFrameShape(QFrame::Panel);
  pan_SmsSample->setFrameShadow(QFrame::Raised);
  pan_SmsSample->setAutoFillBackground(true);
  {
    auto *sv = new QVBoxLayout(pan_SmsSample);
    ui::label("lbl_SmsSample", QStringLiteral("배차SMS 메시지 샘플"), pan_SmsSample, sv);
    QLabel *text = ui::label("lbl_SmsSampleText", DispatchSmsSample(company_.ComLabel), pan_SmsSample, sv);
    text->setFrameShape(QFrame::Box);
    text->setMargin(6);
    auto *sh = new QHBoxLayout;
    sh->addStretch(1);
    QPushButton *ok = ui::button("btn_SmsSampleOk", QStringLiteral("확인"), pan_SmsSample, sh);
    sv->addLayout(sh);
    connect(ok, &QPushButton::clicked, pan_SmsSample, &QWidget::hide);
    // No layout of the window sizes this panel, so it takes its own size now; the placement above
    // reads that width and height.
    pan_SmsSample->adjustSize();
    pan_SmsSample->hide();
  }
  // [1] the workstation's driver-grid colours (the association's).
  if (ownLevel_ == 0) {
    QGridLayout *g = tabs_[0]->addGroup(QStringLiteral("기사 그리드 표시색상 설정(*)"), "grp_DrvGridColour");
    const QString captions[3] = {QStringLiteral("퇴근"), QStringLiteral("운행중"), QStringLiteral("출근")};
    for (int i = 0; i < 3; ++i) {
      btn_DrvGridColour[i] = ui::button(QStringLiteral("btn_DrvGridColour%1").arg(i), captions[i], g->parentWidget());
      g->addWidget(btn_DrvGridColour[i], 0, i);
      // The colour goes into the shell's options at once and not into row_, so saving or
      // cancelling the row has no effect on it.
      connect(btn_DrvGridColour[i], &QPushButton::clicked, this, [this, i] {
        if (const std::optional<QColor> c = AskColour(Shell().IniOpts.DrvGridColor[i], this))
          Shell().IniOpts.DrvGridColor[i] = *c;
      });
    }
  }
  // [2] rounding, withholding day, settlement wait, loyalty points.
  {
    QGridLayout *g = tabs_[1]->addGroup(QStringLiteral("1000 이하 반올림 (*)"), "grp_Round");
    // This is a flag of the company and not a column of row_: it is shown from loaded_.roundYN and
    // saved through CompanyFlags. Its group is added here without a condition, so the pointer is
    // used elsewhere without a null test.
    chk_Round = ui::make<QCheckBox>("chk_Round", g->parentWidget(), QStringLiteral("사용 함"));
    g->addWidget(chk_Round, 0, 0);
  }
  if (QGridLayout *g = tabs_[1]->grid(QStringLiteral("원천징수 및 운영비"))) {
    const int r = InitSetTab::NextRow(g);
    g->addWidget(ui::label("lbl_Penalty7Cd", QStringLiteral("징수일"), g->parentWidget()), r, 0);
    cb_Penalty7Cd = ui::make<QComboBox>("cb_Penalty7Cd", g->parentWidget());
    cb_Penalty7Cd->addItem(QStringLiteral("00: 자동징수 안 함"));
    const QString days[7] = {QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수"), QStringLiteral("목"),
                             QStringLiteral("금"), QStringLiteral("토"), QStringLiteral("일")};
    // The index equals the code, and the first two characters are what writeSpecials stores. For i
    // = 2 the entry is "03: 수요일(자동)" at index 3, saved as "03". The "08" entry that follows takes
    // index 8.
    for (int i = 0; i < 7; ++i) cb_Penalty7Cd->addItem(QStringLiteral("0%1: %2요일(자동)").arg(i + 1).arg(days[i]));
    cb_Penalty7Cd->addItem(QStringLiteral("08: 매일(자동)"));
    g->addWidget(cb_Penalty7Cd, r, 1, 1, 3);
  }
  if (QGridLayout *g = tabs_[1]->grid(QStringLiteral("OK캐쉬백"))) {
    chk_OkCashbag =
        ui::make<QCheckBox>("chk_OkCashbag", g->parentWidget(), QStringLiteral("OK캐쉬백적립(제휴업체만선택)"));
    g->addWidget(chk_OkCashbag, InitSetTab::NextRow(g), 0, 1, 4);
    // The column is written on the click, not gathered at save. The guard keeps a change made
    // outside an edit from reaching the row.
    connect(chk_OkCashbag, &QCheckBox::toggled, this, [this](bool on) {
      if (!row_.editing()) return;
      setColumn(I::f_okcashbag, on ? QStringLiteral("1") : QStringLiteral("0"));
      // These two fields can be typed in only while the box is ticked; applyEditing sets the same
      // state when an edit begins.
      for (const QString &c : {QStringLiteral("f_okcashbag_dir_order"), QStringLiteral("f_okcashbag_int_order")})
        if (QLineEdit *e = tabs_[1]->edit(c)) e->setEnabled(on);
    });
  }
  // [3] the hours of the automatic driver groups.
  if (QGridLayout *g = tabs_[2]->grid(QStringLiteral("기사그룹자동분배"))) {
    const int r = InitSetTab::NextRow(g);
    chk_GroupAutoTime = ui::make<QCheckBox>("chk_GroupAutoTime", g->parentWidget(), QStringLiteral("적용"));
    sp_GroupAutoStart = ui::make<QSpinBox>("sp_GroupAutoStart", g->parentWidget());
    sp_GroupAutoEnd = ui::make<QSpinBox>("sp_GroupAutoEnd", g->parentWidget());
    g->addWidget(ui::label("lbl_GroupAutoTime", QStringLiteral("적용시간"), g->parentWidget()), r, 0);
    g->addWidget(chk_GroupAutoTime, r, 1);
    g->addWidget(ui::label("lbl_GroupAutoStart", QStringLiteral("시작(시)"), g->parentWidget()), r + 1, 0);
    g->addWidget(sp_GroupAutoStart, r + 1, 1);
    g->addWidget(ui::label("lbl_GroupAutoEnd", QStringLiteral("끝(시)"), g->parentWidget()), r + 1, 2);
    g->addWidget(sp_GroupAutoEnd, r + 1, 3);
    for (QSpinBox *s : {sp_GroupAutoStart, sp_GroupAutoEnd}) {
      s->setRange(0, 23);
      // Both hours are written whichever of the two boxes was left, so the pair in the row matches
      // the screen.
      connect(s, &QSpinBox::editingFinished, this, [this] {
        if (!row_.editing()) return;
        setColumn(I::f_drv_group_auto_St_Time, sp_GroupAutoStart->value());
        setColumn(I::f_drv_group_auto_End_Time, sp_GroupAutoEnd->value());
        // Equal hours: no time window.
        if (sp_GroupAutoStart->value() == sp_GroupAutoEnd->value()) {
          // Unticking fires the toggled handler below, which clears the hours. With 9 and 9
          // entered, the columns are first set to 9 and 9, then the box goes off and both columns
          // end at 0.
          chk_GroupAutoTime->setChecked(false);
          sp_GroupAutoStart->setEnabled(false);
          sp_GroupAutoEnd->setEnabled(false);
        }
      });
    }
    // The row has no column for the tick itself: showRow derives it from the hours being
    // different. Switching off therefore stores 0 and 0, while switching on only opens the boxes
    // and leaves the hours to be entered. A window past midnight, such as 22 to 6, counts as on
    // because only equality is tested.
    connect(chk_GroupAutoTime, &QCheckBox::toggled, this, [this](bool on) {
      if (!row_.editing()) return;
      sp_GroupAutoStart->setEnabled(on);
      sp_GroupAutoEnd->setEnabled(on);
      if (!on) {
        sp_GroupAutoStart->setValue(0);
        sp_GroupAutoEnd->setValue(0);
        setColumn(I::f_drv_group_auto_St_Time, 0);
        setColumn(I::f_drv_group_auto_End_Time, 0);
      }
    });
  }
  // [4] the union fee collected.
  if (QGridLayout *g = tabs_[3]->grid(QStringLiteral("연합회비 설정"))) {
    chk_GrpFee = ui::make<QCheckBox>("chk_GrpFee", g->parentWidget(), QStringLiteral("징수 함"));
    g->addWidget(chk_GrpFee, InitSetTab::NextRow(g), 0, 1, 4);
  } else {
    // Not shown below the association, kept as read.
    chk_GrpFee = ui::make<QCheckBox>("chk_GrpFee", this, QStringLiteral("징수 함"));
    // The hidden box must exist, because showRow and btn_saveClick use it without a null test.
    // Carrying the loaded value through it makes a save at this level write back the same flag.
    chk_GrpFee->hide();
  }
  // The seventh grade share follows the other six.
  for (const ColumnDef *c : kShares)
    if (QLineEdit *e = tabs_[3]->edit(c->name))
      connect(e, &QLineEdit::editingFinished, this, [this] { gradeShareLeft(); });
  // The internet reception hours.
  for (const auto &[column, text] :
       {std::pair{&I::f_int_s_time, kIntStartTimeText}, std::pair{&I::f_int_e_time, kIntEndTimeText}})
    if (QLineEdit *e = tabs_[0]->edit(column->name))
      connect(e, &QLineEdit::editingFinished, this, [this, e, text] {
        // This only informs the user; the typed text stays in the field and the focus moves on.
        if (row_.editing() && !IsHourMinute(e->text())) ShowInfo(text, QString(), this);
      });

  // The area picker: the regions, and for an empty-vehicle area the region's districts.
  pan_Area = ui::make<QFrame>("pan_Area", this);
  pan_Area->setFrameShape(QFrame::Box);
  pan_Area->setAutoFillBackground(true);
  auto *av = new QVBoxLayout(pan_Area);
  auto *lists = new QHBoxLayout;
  lst_Regions = ui::make<QListWidget>("lst_Regions", pan_Area);
  lst_Districts = ui::make<QListWidget>("lst_Districts", pan_Area);
  lists->addWidget(lst_Regions);
  lists->addWidget(lst_Districts);
  av->addLayout(lists);
  auto *ab = new QHBoxLayout;
  QPushButton *ok = ui::button("btn_AreaOk", QStringLiteral("확인"), pan_Area, ab);
  QPushButton *clear = ui::button("btn_AreaClear", QStringLiteral("지우기"), pan_Area, ab);
  QPushButton *close = ui::button("btn_AreaClose", QStringLiteral("닫기"), pan_Area, ab);
  av->addLayout(ab);
  pan_Area->setFixedSize(420, 320);
  pan_Area->hide();
  // Filling or clearing the region list can also move the current row, so fillDistricts has to
  // cope with having no current item.
  connect(lst_Regions, &QListWidget::currentRowChanged, this, [this] { fillDistricts(); });
  connect(close, &QPushButton::clicked, pan_Area, &QWidget::hide);
  connect(clear, &QPushButton::clicked, this, [this] {
    if (!areaField_) return;
    // A field's code sits in a column with the same name plus "_cd", if there is one. Both are
    // cleared together so that no code is left behind for an empty name.
    setColumn(*areaField_->column, QString());
    if (const InitSetField *code = InitSetFieldOf(areaField_->column->name + QStringLiteral("_cd")))
      setColumn(*code->column, QString());
    pan_Area->hide();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // Without a chosen region the panel stays open and nothing is written.
    if (!areaField_ || !lst_Regions->currentItem()) return;
    const InitSetField *code = InitSetFieldOf(areaField_->column->name + QStringLiteral("_cd"));
    const QString region = lst_Regions->currentItem()->text();
    if (areaField_->kind == InitSetKind::EmptyCarArea) {
      // An empty-vehicle area needs both choices. The text joins region and district with a space,
      // while the code stored is the district's alone.
      const QListWidgetItem *d = lst_Districts->currentItem();
      if (!d) return;
      setColumn(*areaField_->column, region + QLatin1Char(' ') + d->text());
      if (code) setColumn(*code->column, d->data(Qt::UserRole).toString());
    } else {
      // The other kinds of area stop at the region: its name and its own code are stored.
      setColumn(*areaField_->column, region);
      if (code) setColumn(*code->column, lst_Regions->currentItem()->data(Qt::UserRole).toString());
    }
    pan_Area->hide();
  });
}

// The job works on its own editor and a copy of the company, so the worker touches no member of
// the window. Members change only in the completion.
void Tfrm_DRAV2_InitSet::LoadSettings() {
  auto result = std::make_shared<RecordEditor>(InitSetRecord());
  auto loaded = std::make_shared<InitSetLoaded>();
  const TCom_Info company = company_;
  // The drav:: prefix is required: inside the class, the bare name finds this method and not the
  // free function.
  jobs_.run([result, loaded, company](DbConnection &db) { *loaded = drav::LoadSettings(db, company, *result); },
            [this, result, loaded] {
              loaded_ = *loaded;
              // After a failed read the previous row_ stays in place, and btn_editClick refuses to
              // edit a row that was not found.
              if (loaded_.read) row_ = *result;
              showRow();
            });
}

// Brings the controls in line with row_ and loaded_ after a load, a save or a cancel. Controls
// whose handlers write to the row are set with their signals blocked, so showing a value does not
// count as a change by the user.
void Tfrm_DRAV2_InitSet::showRow() {
  binding_->show();
  for (InitSetTab *t : tabs_) t->showColours();
  if (sp_CancelMin) sp_CancelMin->setValue(row_.value(0, I::f_drv_cancel_auto_min).toInt());
  if (cb_CancelGubun)
    cb_CancelGubun->setCurrentIndex(std::clamp(row_.text(0, I::f_drv_cancel_auto_gubun).toInt(), 0, 4));
  if (cb_Penalty7Cd) {
    // An empty or unknown code selects "00".
    const int day = row_.text(0, I::f_drv_penalty_amt7_cd).trimmed().toInt();
    // toInt reads base 10 by default, so the leading zero does no harm: "08" gives 8, the last
    // entry. Text that is not a number gives 0.
    cb_Penalty7Cd->setCurrentIndex(day >= 0 && day <= 8 ? day : 0);
  }
  if (rb_Request) {
    // Any value other than "01", an empty one included, selects the request side.
    const bool start = row_.text(0, I::f_distrit_spos_YN).trimmed() == QLatin1String("01");
    rb_Start->setChecked(start);
    rb_Request->setChecked(!start);
  }
  // The clamp keeps an out-of-range number on an existing entry; a stored 9 would show the last
  // one, index 6.
  if (cb_Weather) cb_Weather->setCurrentIndex(std::clamp(row_.value(0, I::f_weather_gb).toInt(), 0, 6));
  if (sp_ResvOrder) {
    const QSignalBlocker b(sp_ResvOrder);
    sp_ResvOrder->setValue(row_.value(0, I::F_resv_order_auto).toInt());
  }
  if (chk_OkCashbag) {
    const QSignalBlocker b(chk_OkCashbag);
    chk_OkCashbag->setChecked(row_.text(0, I::f_okcashbag).trimmed() == QLatin1String("1"));
  }
  if (chk_GroupAutoTime) {
    const int st = row_.value(0, I::f_drv_group_auto_St_Time).toInt(),
              end = row_.value(0, I::f_drv_group_auto_End_Time).toInt();
    // Without the blocker, ticking or unticking here could run the toggled handler, whose off
    // branch resets both hours.
    const QSignalBlocker b(chk_GroupAutoTime);
    chk_GroupAutoTime->setChecked(st != end);
    sp_GroupAutoStart->setValue(st);
    sp_GroupAutoEnd->setValue(end);
  }
  // The two company flags come from loaded_, which is how a cancelled edit gets its former ticks
  // back.
  chk_Round->setChecked(loaded_.roundYN);
  chk_GrpFee->setChecked(loaded_.grpFeePay);
  choices_->show(loaded_.feeSplitLabel);
}

void Tfrm_DRAV2_InitSet::applyEditing(bool editing) {
  // Two gates apply. The tabs open only during an edit that the level and duty allow, and then
  // each declared field is checked again by itself, so an open tab can still hold disabled fields.
  const bool unlock = editing && InitSetTabsUnlock(ownLevel_, duty_);
  for (InitSetTab *t : tabs_) {
    t->setLocked(!unlock);
    for (const InitSetTab::Control &c : t->controls()) {
      const bool can = unlock && InitSetFieldEditable(*c.field, ownLevel_, duty_);
      for (QWidget *w : c.widgets) w->setEnabled(can);
    }
  }
  // Entries are null where buildSpecials found no group for them.
  for (QWidget *w :
       std::initializer_list<QWidget *>{sp_CancelMin, cb_CancelGubun, cb_Penalty7Cd, rb_Request, rb_Start, cb_Weather,
                                        sp_ResvOrder, chk_OkCashbag, chk_GroupAutoTime, chk_Round})
    if (w) w->setEnabled(unlock);
  // The fee flag belongs to level 0 alone, even when the rest of the tabs is open.
  chk_GrpFee->setEnabled(unlock && ownLevel_ == 0);
  if (chk_GroupAutoTime) {
    // The hours can be changed only while the time window is ticked.
    sp_GroupAutoStart->setEnabled(unlock && chk_GroupAutoTime->isChecked());
    sp_GroupAutoEnd->setEnabled(unlock && chk_GroupAutoTime->isChecked());
  }
  // Must follow the loop over the tabs, which enables these two fields by permission alone; the
  // tick then has the last word.
  if (chk_OkCashbag && unlock)
    for (const QString &c : {QStringLiteral("f_okcashbag_dir_order"), QStringLiteral("f_okcashbag_int_order")})
      if (QLineEdit *e = tabs_[1]->edit(c)) e->setEnabled(chk_OkCashbag->isChecked());
  choices_->setEditable(unlock, ownLevel_, duty_);
  // Edit and close are offered while browsing, save and cancel while editing. The user leaves an
  // edit through one of the latter two.
  btn_edit->setVisible(!editing);
  btn_close->setVisible(!editing);
  btn_save->setVisible(editing);
  btn_cancel->setVisible(editing);
  (editing ? btn_save : btn_edit)->setDefault(true);
}

void Tfrm_DRAV2_InitSet::btn_editClick() {
  // startEdit stands last because it changes the state of the row; it must not run while a job is
  // busy or when there is no row.
  if (busy() || !row_.found() || !row_.startEdit()) return;
  for (InitSetTab *t : tabs_) t->closeSubTables(true);
  applyEditing(true);
}

// Collects the controls that have no handler writing to the row. Controls left out here, such as
// sp_ResvOrder and the group hours, have already written their values when they changed.
void Tfrm_DRAV2_InitSet::writeSpecials() {
  if (sp_CancelMin) setColumn(I::f_drv_cancel_auto_min, sp_CancelMin->value());
  if (cb_CancelGubun) setColumn(I::f_drv_cancel_auto_gubun, QStringLiteral("0%1").arg(cb_CancelGubun->currentIndex()));
  if (cb_Penalty7Cd) setColumn(I::f_drv_penalty_amt7_cd, cb_Penalty7Cd->currentText().left(2));
  if (rb_Start) setColumn(I::f_distrit_spos_YN, rb_Start->isChecked() ? QStringLiteral("01") : QStringLiteral("00"));
  if (cb_Weather) setColumn(I::f_weather_gb, cb_Weather->currentIndex());
}

void Tfrm_DRAV2_InitSet::btn_saveClick() {
  if (busy() || !row_.editing()) return;
  // Has to precede the refusal check, which looks at the row and not at the controls.
  writeSpecials();
  // The checks before the worker: a refused save keeps the edit as it is.
  const QString refusal = InitSetSaveRefusal(row_);
  if (!refusal.isEmpty()) {
    ShowInfo(refusal, QString(), this);
    return;
  }
  hidePanels();
  // The worker saves a copy, so the window can go on reading row_ meanwhile. The flags are read
  // here because widgets may be used only on the GUI thread.
  auto editing = std::make_shared<RecordEditor>(row_);
  auto saved = std::make_shared<InitSetSaved>();
  const TCom_Info company = company_;
  const CompanyFlags flags{chk_Round->isChecked(), chk_GrpFee->isChecked()};
  jobs_.run(
      [editing, saved, company, flags](DbConnection &db) { *saved = SaveSettingsRow(db, *editing, company, flags); },
      [this, editing, saved] {
        // Taken over whether or not the save worked, so row_ carries the state in which
        // SaveSettingsRow left the editor.
        row_ = *editing;
        afterSaved(*saved);
      });
}

void Tfrm_DRAV2_InitSet::afterSaved(const InitSetSaved &saved) {
  // On failure the method ends before applyEditing(false), so the controls stay open with the
  // user's input. The general message serves when the outcome brings none.
  if (!saved.outcome.ok()) {
    if (!saved.outcome.message.isEmpty())
      ShowInfo(saved.outcome.message, QString(), this);
    else
      ErrorMessage(7, true);
    return;
  }
  // Must come before showRow, which sets both boxes from loaded_ and would otherwise bring back
  // the old ticks.
  loaded_.roundYN = chk_Round->isChecked();
  loaded_.grpFeePay = chk_GrpFee->isChecked();
  applyEditing(false);
  showRow();
  // The row stands; what follows it failing is told, never hidden.
  if (!saved.flagsWritten) ErrorMessage(7, true);
  // The copy is passed on as a follow-up so that it starts after the row-making job has returned,
  // also when that job was cancelled. Companies of any other role go straight to the copy.
  if (chk_ForceAll->isChecked() && (company_.ComRole == 0 || company_.ComRole == 1))
    CreateMissingRows([this] { runCopy(); });
  else
    runCopy();
}

// The completion captures only the shared result and no window member. A failure is reported, but
// the row saved earlier stays saved.
void Tfrm_DRAV2_InitSet::runCopy() {
  auto ok = std::make_shared<bool>(true);
  const TCom_Info company = company_;
  jobs_.run([ok, company](DbConnection &db) { *ok = RunCopyProcedure(db, company); },
            [ok] {
              if (!*ok) ErrorMessage(7, true);
            });
}

void Tfrm_DRAV2_InitSet::btn_cancelClick() {
  // A running save works on its own copy and replaces row_ at the end, so cancelling meanwhile
  // would be overwritten.
  if (busy()) return;
  hidePanels();
  // The row drops its changes first; showRow then repaints the controls from it.
  row_.cancel();
  applyEditing(false);
  showRow();
}

void Tfrm_DRAV2_InitSet::hidePanels() {
  for (InitSetTab *t : tabs_) t->closeSubTables();
  choices_->hidePanels();
  pan_Area->hide();
  pan_SmsSample->hide();
}

// Runs the job behind the progress panel and calls `then` when it has returned, stopped or not. A
// second call while one is running does nothing, and its `then` is not called.
void Tfrm_DRAV2_InitSet::CreateMissingRows(std::function<void()> then) {
  if (missingRunning_) return;
  missingRunning_ = true;
  // An earlier cancel leaves the flag set, which would stop the new job at once.
  stop_->store(false);
  // A range of 0 to 0 would make Qt show a busy animation, so the empty bar uses 0 to 1.
  ProgressBar->setRange(0, 1);
  ProgressBar->setValue(0);
  lbl_Counts->setText(QStringLiteral("0 / 0"));
  // The window's input is held back meanwhile (cheaper than disabling and repainting hundreds of
  // controls); only the panel takes clicks and keys.
  qApp->installEventFilter(this);
  // Centres the panel: at the opening size of 1260 by 760, the 460 by 110 panel goes to x 400, y
  // 325.
  pan_Progress->move((width() - pan_Progress->width()) / 2, (height() - pan_Progress->height()) / 2);
  pan_Progress->show();
  pan_Progress->raise();
  // Moves the keyboard to a widget that the event filter lets through.
  btn_ProgressCancel->setFocus();
  for (QPushButton *b : {btn_edit, btn_save, btn_cancel, btn_close}) b->setEnabled(false);
  auto done = std::make_shared<MissingRowsDone>();
  const TCom_Info company = company_;
  // The job holds its own share of the flag, so the flag stays valid even if the window goes
  // first.
  auto stop = stop_;
  QPointer<Tfrm_DRAV2_InitSet> self(this);
  jobs_.run(
      [done, company, stop, self](DbConnection &db) {
        *done = drav::CreateMissingRows(db, company, *stop, [self](const MissingRowsDone &d) {
          // The progress callback runs on the worker, while widgets may be touched only on the GUI
          // thread, so the counts are copied and queued there.
          QMetaObject::invokeMethod(
              self.data(),
              [self, d] {
                // The window may have been deleted between queuing and delivery.
                if (!self) return;
                self->ProgressBar->setRange(0, std::max(1, d.total));
                self->ProgressBar->setValue(d.done);
                // The label pairs the companies handled with the rows created, while the bar runs
                // against the total. With 12 of 40 handled and 5 created, the bar stands at 12 of
                // 40 and the label reads "12 / 5".
                self->lbl_Counts->setText(QStringLiteral("%1 / %2").arg(d.done).arg(d.created));
              },
              Qt::QueuedConnection);
        });
      },
      [this, done, then] {
        // Sets the closing counts from the job's own result, so they do not depend on the last
        // progress message.
        lbl_Counts->setText(QStringLiteral("%1 / %2").arg(done->done).arg(done->created));
        qApp->removeEventFilter(this);
        pan_Progress->hide();
        for (QPushButton *b : {btn_edit, btn_save, btn_cancel, btn_close}) b->setEnabled(true);
        // Cleared before `then` runs, so the follow-up does not find the window marked as making
        // rows, and the filter's condition no longer holds.
        missingRunning_ = false;
        if (then) then();
      });
}

// Installed on the application, so it sees the events of every widget; returning true swallows
// one. Only widgets of this window outside the panel are affected: a click in a tab's field is
// dropped, while one on btn_ProgressCancel passes. The panel is compared separately because
// isAncestorOf is false for the widget itself.
bool Tfrm_DRAV2_InitSet::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut: {
      auto *w = qobject_cast<QWidget *>(watched);
      if (missingRunning_ && w && w->window() == this && w != pan_Progress && !pan_Progress->isAncestorOf(w))
        return true;
      break;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// The common way for code to write a column. It does nothing outside an edit, and afterwards
// refreshes the bound widgets and the colour displays, so callers need not update the screen
// themselves.
void Tfrm_DRAV2_InitSet::setColumn(const ColumnDef &column, const QVariant &value) {
  if (!row_.editing()) return;
  row_.setValue(0, column, value);
  binding_->show();
  for (InitSetTab *t : tabs_) t->showColours();
}

void Tfrm_DRAV2_InitSet::rowChanged(const QString &column) {
  if (!row_.editing()) return;
  // The list of follow-ups is worked out once, from the row as it stands after the user's change,
  // before the first of them is written.
  for (const auto &[c, value] : InitSetFollowUps(row_, column)) setColumn(*c, value);
}

void Tfrm_DRAV2_InitSet::gradeShareLeft() {
  if (!row_.editing()) return;
  QVector<int> six;
  // An empty or non-numeric share counts as 0.
  for (const ColumnDef *c : kShares) six << row_.value(0, *c).toInt();
  const int seventh = GradeShareRest(six);
  // The six go back into the row in the order they were read, after the seventh has been worked
  // out. The seventh is written last through setColumn, whose refresh then shows all of them
  // together.
  for (int i = 0; i < 6; ++i) row_.setValue(0, *kShares[i], six[i]);
  setColumn(I::f_drv_delay_PerCnt7, seventh);
}

void Tfrm_DRAV2_InitSet::askColour(const InitSetField *field) {
  if (!row_.editing()) return;
  // The dialog opens on the stored colour, or on white when the text is not a valid one. Closing
  // it without a choice leaves the column alone.
  const QColor start = HexToColor(row_.text(0, *field->column).trimmed()).value_or(QColor(Qt::white));
  if (const std::optional<QColor> c = AskColour(start, this)) setColumn(*field->column, ColourHex(*c));
}

void Tfrm_DRAV2_InitSet::askSound(const InitSetField *field) {
  if (!row_.editing()) return;
  const QString path =
      Prompts().openFileName(QStringLiteral("소리 파일"), mediaFolder(), QStringLiteral("WAV (*.wav *.WAV)"), this);
  if (path.isEmpty()) return;
  // The row stores the file name without its folder. A file media/bell.wav is kept as "bell.wav",
  // while media/sub/bell.wav is refused because its folder is not the media folder itself.
  const QString name = QFileInfo(path).fileName();
  // Only a file of the media folder can be played by name later.
  if (!IsBareSoundName(name) || QFileInfo(path).absolutePath() != QFileInfo(mediaFolder()).absoluteFilePath()) {
    ShowInfo(QStringLiteral("media 폴더의 WAV 파일만 선택할 수 있습니다."), QString(), this);
    return;
  }
  setColumn(*field->column, name);
  // Plays the new choice at once, so the user hears what was picked.
  sound_->playFile(QDir(mediaFolder()).filePath(name));
}

// Needs no edit, so sounds can be tried while browsing. A missing file or a failed playback gives
// a beep, whereas a name that is not a bare file name gives no sound at all.
void Tfrm_DRAV2_InitSet::playSound(const InitSetField *field) {
  const QString name = row_.text(0, *field->column).trimmed();
  if (!IsBareSoundName(name)) return;
  const QFileInfo file(QDir(mediaFolder()).filePath(name));
  if (!file.isFile() || !sound_->playFile(file.absoluteFilePath())) sound_->beep();
}

void Tfrm_DRAV2_InitSet::askArea(const InitSetField *field, QWidget *near) {
  if (!row_.editing()) return;
  // Set before the lists are touched, because clearing the regions can fire currentRowChanged, and
  // fillDistricts then reads this field.
  areaField_ = field;
  lst_Regions->clear();
  const QVector<QVector<TCodeEntry>> &codes = App().CodeArrays;
  // The regions are read from entry 18 of the session's code tables, which may not be filled that
  // far; the picker then opens with an empty list.
  if (codes.size() > 18)
    for (const TCodeEntry &e : codes[18]) {
      auto *item = new QListWidgetItem(e.Name.str().trimmed(), lst_Regions);
      // The code travels with the item, both for the "_cd" column and for the district query.
      item->setData(Qt::UserRole, e.Code.str().trimmed());
    }
  lst_Districts->clear();
  // Other kinds of area take a region alone, so the second list is hidden for them.
  lst_Districts->setVisible(field->kind == InitSetKind::EmptyCarArea);
  const QPoint at = near->mapTo(this, QPoint(0, near->height()));
  pan_Area->move(std::min(at.x(), width() - pan_Area->width()), std::min(at.y(), height() - pan_Area->height()));
  pan_Area->show();
  pan_Area->raise();
}

void Tfrm_DRAV2_InitSet::fillDistricts() {
  lst_Districts->clear();
  // Without a current region, or for a kind that has no districts, the list simply stays empty and
  // no query is run.
  if (!areaField_ || areaField_->kind != InitSetKind::EmptyCarArea || !lst_Regions->currentItem()) return;
  const QString region = lst_Regions->currentItem()->data(Qt::UserRole).toString();
  auto rows = std::make_shared<QVector<QPair<QString, QString>>>();
  jobs_.run([rows, region](DbConnection &db) { *rows = LoadDistricts(db, region); },
            [this, rows] {
              for (const auto &[code, name] : *rows) {
                auto *item = new QListWidgetItem(name, lst_Districts);
                // This is the code that the confirm button stores for an empty-vehicle area.
                item->setData(Qt::UserRole, code);
              }
            });
}

}  // namespace drav
