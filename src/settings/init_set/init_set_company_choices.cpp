/*
 * Lets the user choose other companies for the edited settings row: the one a fee is split with,
 * and two lists of restricted companies shown in five slots. Panels over the window load their
 * candidates in a job; a pick goes into row_ and binding_.show() redraws it, while saving the row
 * is left to others. slotCodes_ mirrors the slots and picks_ the rows last loaded into a choice
 * grid, so slot and row numbers depend on them. Notices to a restricted company's branches and the
 * SMS choices go to the database directly.
 */
#include "settings/init_set/init_set_company_choices.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/db/tables/company_tables.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "registers/record_binding.h"
#include "settings/logic/init_set_rows.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

using I = QInitVal;

// Rows are selected whole and one at a time, so currentRow() is enough to identify a pick.
QTableWidget *pickGrid(QAnyStringView name, QWidget *parent, const QStringList &headers) {
  auto *g = ui::make<QTableWidget>(name, parent, 0, static_cast<int>(headers.size()));
  g->setHorizontalHeaderLabels(headers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

// The cells must follow the headers given to pickGrid: seven with the branch name, six without.
// The flag has to agree with the grid, or the columns after the company name shift by one. The
// grid owns the items and deletes those it replaces.
void fillGrid(QTableWidget *g, const QVector<CompanyPick> &picks, bool withBranchName) {
  g->setRowCount(static_cast<int>(picks.size()));
  for (int r = 0; r < picks.size(); ++r) {
    const CompanyPick &p = picks[r];
    QStringList cells{QString::number(p.grpNo), p.comNo, p.comsNo, p.comNm};
    if (withBranchName) cells << p.comsNm;
    cells << p.tel << p.boss;
    for (int c = 0; c < cells.size() && c < g->columnCount(); ++c) g->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  g->resizeColumnsToContents();
}

// The frame comes back hidden and outside any layout, to be placed by showPanel. body receives its
// layout, which already holds the title.
QFrame *panel(QAnyStringView name, QWidget *parent, const QString &caption, QVBoxLayout *&body) {
  auto *p = ui::make<QFrame>(name, parent);
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  body = new QVBoxLayout(p);
  QLabel *title = ui::label(QString(name.toString()) + QStringLiteral("_Title"), caption, p, body);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  p->hide();
  return p;
}

}  // namespace

// Either grid may be null. That part is then not built, and the null checks in the later methods
// rely on it; the panels are built in any case.
InitSetCompanyChoices::InitSetCompanyChoices(QWidget &window, RecordEditor &row, RecordBinding &binding,
                                             const DbConnection &db, QGridLayout *feeGrid, QGridLayout *banGrid,
                                             const TCom_Info &edited)
    : QObject(&window),
      window_(window),
      edited_(edited),
      row_(row),
      binding_(binding),
      jobs_(QStringLiteral("InitSetChoices"), db, this, [this] { emit workDone(); }) {
  if (feeGrid) buildFeeSplit(feeGrid);
  if (banGrid) buildBanSlots(banGrid);
  buildPanels();
}

// Both lists share the five slots. Position 1 of the box means f_ban_drv_list; position 0, or no
// box at all, means f_ban_list. Readers and writers ask here at the moment of use, so switching
// the box also switches the column a pick or deletion changes.
const ColumnDef &InitSetCompanyChoices::banColumn() const {
  return cb_BanKind && cb_BanKind->currentIndex() == 1 ? I::f_ban_drv_list : I::f_ban_list;
}

void InitSetCompanyChoices::buildFeeSplit(QGridLayout *grid) {
  QWidget *box = grid->parentWidget();
  // rowCount() is the row after those the window has already filled, so the fee line is appended
  // below them.
  const int r = grid->rowCount();
  grid->addWidget(ui::label("lbl_FeeSplitCaption", QStringLiteral("분할 지급 회원사"), box), r, 0);
  lbl_FeeSplit = ui::label("lbl_FeeSplit", QString(), box);
  lbl_FeeSplit->setFrameShape(QFrame::Panel);
  lbl_FeeSplit->setFrameShadow(QFrame::Sunken);
  grid->addWidget(lbl_FeeSplit, r, 1, 1, 2);
  btn_FeeSplit = ui::button("btn_FeeSplit", QStringLiteral("검색"), box);
  // The search button belongs to the association.
  btn_FeeSplit->setVisible(App().ComInfoList.isEmpty() || App().ComInfoList[0].ComRole == 0);
  grid->addWidget(btn_FeeSplit, r, 3);
  connect(btn_FeeSplit, &QPushButton::clicked, this, &InitSetCompanyChoices::openFeeSplit);
}

void InitSetCompanyChoices::buildBanSlots(QGridLayout *grid) {
  QWidget *box = grid->parentWidget();
  int r = grid->rowCount();
  cb_BanKind = ui::make<QComboBox>("cb_BanKind", box);
  cb_BanKind->addItems({QStringLiteral("자사기사->타사오더 제한"), QStringLiteral("타사기사->자사오더 제한")});
  grid->addWidget(cb_BanKind, r, 0, 1, 3);
  btn_BanAdd = ui::button("btn_BanAdd", QStringLiteral("회원사 추가"), box);
  grid->addWidget(btn_BanAdd, r, 3);
  // Connected after the entries are added: the first one moves the index from -1 to 0 and would
  // otherwise start a read before the slots exist.
  connect(cb_BanKind, &QComboBox::currentIndexChanged, this, [this] { showBanList(); });
  connect(btn_BanAdd, &QPushButton::clicked, this, &InitSetCompanyChoices::openBanSearch);
  for (int i = 0; i < 5; ++i) {
    ++r;
    lbl_Slot[i] = ui::label(QStringLiteral("lbl_BanSlot%1").arg(i + 1), QString(), box);
    lbl_Slot[i]->setFrameShape(QFrame::Panel);
    lbl_Slot[i]->setFrameShadow(QFrame::Sunken);
    grid->addWidget(lbl_Slot[i], r, 0, 1, 2);
    btn_SlotNotice[i] = ui::button(QStringLiteral("btn_BanNotice%1").arg(i + 1), QStringLiteral("메시지"), box);
    btn_SlotDelete[i] = ui::button(QStringLiteral("btn_BanDelete%1").arg(i + 1), QStringLiteral("삭제"), box);
    grid->addWidget(btn_SlotNotice[i], r, 2);
    grid->addWidget(btn_SlotDelete[i], r, 3);
    // i is captured by value, so each button keeps its own slot. Slots count from 0 here, while
    // the widget names count from 1.
    connect(btn_SlotNotice[i], &QPushButton::clicked, this, [this, i] { openNotice(i); });
    connect(btn_SlotDelete[i], &QPushButton::clicked, this, [this, i] { deleteSlot(i); });
  }
}

// v is reused for the three panels: each call of panel() points it at the new frame's layout, and
// the lines up to the next call fill that frame.
void InitSetCompanyChoices::buildPanels() {
  QVBoxLayout *v = nullptr;
  pan_FeeSplit = panel("pan_FeeSplit", &window_, QStringLiteral("수수료 분할지급 회원사 선택"), v);
  grd_FeeSplit = pickGrid("grd_FeeSplit", pan_FeeSplit,
                          {QStringLiteral("G"), QStringLiteral("COM"), QStringLiteral("COMS"), QStringLiteral("회사명"),
                           QStringLiteral("지사"), QStringLiteral("전화"), QStringLiteral("대표")});
  v->addWidget(grd_FeeSplit, 1);
  auto *h = new QHBoxLayout;
  h->addStretch(1);
  QPushButton *ok = ui::button("btn_FeeSplitOk", QStringLiteral("확인"), pan_FeeSplit, h);
  QPushButton *clear = ui::button("btn_FeeSplitClear", QStringLiteral("지움"), pan_FeeSplit, h);
  QPushButton *close = ui::button("btn_FeeSplitClose", QStringLiteral("닫기"), pan_FeeSplit, h);
  v->addLayout(h);
  pan_FeeSplit->setFixedSize(720, 360);
  connect(ok, &QPushButton::clicked, this, &InitSetCompanyChoices::pickFeeSplit);
  connect(grd_FeeSplit, &QTableWidget::cellDoubleClicked, this, &InitSetCompanyChoices::pickFeeSplit);
  connect(clear, &QPushButton::clicked, this, [this] {
    // The panel can outlast the edit, so editing is tested at the click. Both company numbers and
    // the ratio are reset together, which leaves no ratio behind without a company.
    if (!row_.editing()) return;
    row_.setValue(0, I::f_fee_com_no, QString());
    row_.setValue(0, I::f_fee_coms_no, QString());
    row_.setValue(0, I::f_fee_ratio, 0);
    binding_.show();
    if (lbl_FeeSplit) lbl_FeeSplit->clear();
    pan_FeeSplit->hide();
  });
  connect(close, &QPushButton::clicked, pan_FeeSplit, &QWidget::hide);

  pan_BanSearch = panel("pan_BanSearch", &window_, QStringLiteral("회원사 검색"), v);
  auto *sh = new QHBoxLayout;
  ed_BanSearch = ui::make<QLineEdit>("ed_BanSearch", pan_BanSearch);
  sh->addWidget(ed_BanSearch, 1);
  QPushButton *find = ui::button("btn_BanSearch", QStringLiteral("검색"), pan_BanSearch, sh);
  lbl_BanCount = ui::label("lbl_BanCount", QStringLiteral("0"), pan_BanSearch, sh);
  v->addLayout(sh);
  grd_BanSearch = pickGrid("grd_BanSearch", pan_BanSearch,
                           {QStringLiteral("그룹"), QStringLiteral("COM"), QStringLiteral("COMS"),
                            QStringLiteral("회사명"), QStringLiteral("전화"), QStringLiteral("대표")});
  v->addWidget(grd_BanSearch, 1);
  auto *bh = new QHBoxLayout;
  bh->addStretch(1);
  QPushButton *pick = ui::button("btn_BanOk", QStringLiteral("OK"), pan_BanSearch, bh);
  QPushButton *closeSearch = ui::button("btn_BanClose", QStringLiteral("닫기"), pan_BanSearch, bh);
  v->addLayout(bh);
  pan_BanSearch->setFixedSize(680, 380);
  connect(ed_BanSearch, &QLineEdit::returnPressed, this, &InitSetCompanyChoices::searchBan);
  connect(find, &QPushButton::clicked, this, &InitSetCompanyChoices::searchBan);
  connect(pick, &QPushButton::clicked, this, &InitSetCompanyChoices::pickBan);
  connect(grd_BanSearch, &QTableWidget::cellDoubleClicked, this, &InitSetCompanyChoices::pickBan);
  // Closed through showPanel, not a plain hide(), because that gives the other widgets of the
  // window their input back.
  connect(closeSearch, &QPushButton::clicked, this, [this] { showPanel(pan_BanSearch, false); });

  pan_BanNotice = panel("pan_BanNotice", &window_, QStringLiteral("공유 제한 회원사 메시지 전송"), v);
  grd_BanNotice = pickGrid("grd_BanNotice", pan_BanNotice,
                           {QStringLiteral("그룹"), QStringLiteral("COM"), QStringLiteral("COMS"),
                            QStringLiteral("회사명"), QStringLiteral("지사"), QStringLiteral("전화")});
  v->addWidget(grd_BanNotice, 1);
  auto *th = new QHBoxLayout;
  th->addWidget(ui::label("lbl_NoticeTitle", QStringLiteral("제목"), pan_BanNotice));
  ed_NoticeTitle = ui::make<QLineEdit>("ed_NoticeTitle", pan_BanNotice);
  ed_NoticeTitle->setMaxLength(50);
  th->addWidget(ed_NoticeTitle, 1);
  v->addLayout(th);
  ed_NoticeText = ui::make<QPlainTextEdit>("ed_NoticeText", pan_BanNotice);
  v->addWidget(ed_NoticeText, 1);
  auto *nh = new QHBoxLayout;
  nh->addStretch(1);
  btn_NoticeSend = ui::button("btn_NoticeSend", QStringLiteral("전송"), pan_BanNotice, nh);
  QPushButton *closeNotice = ui::button("btn_NoticeClose", QStringLiteral("닫기"), pan_BanNotice, nh);
  v->addLayout(nh);
  pan_BanNotice->setFixedSize(680, 460);
  connect(btn_NoticeSend, &QPushButton::clicked, this, &InitSetCompanyChoices::sendNotice);
  connect(closeNotice, &QPushButton::clicked, pan_BanNotice, &QWidget::hide);
}

// To be called once row_ holds the record to show: the fee label comes from the caller, but the
// restricted companies are read from row_.
void InitSetCompanyChoices::show(const QString &feeSplitLabel) {
  if (lbl_FeeSplit) lbl_FeeSplit->setText(feeSplitLabel);
  showBanList();
}

// Remembers the flag, because showBanList calls this again when its read ends and the number of
// filled slots may have changed.
void InitSetCompanyChoices::setEditable(bool editable, int, const QString &) {
  editable_ = editable;
  const bool feeChoosable = App().ComInfoList.isEmpty() || FeeSplitChoosable(App().ComInfoList[0]);
  if (btn_FeeSplit) btn_FeeSplit->setEnabled(editable && feeChoosable);
  if (btn_BanAdd) btn_BanAdd->setEnabled(editable);
  // Without the slot part the first label is null and the loop is left at once.
  for (int i = 0; i < 5 && lbl_Slot[0]; ++i) {
    const bool taken = i < slotCodes_.size();
    btn_SlotDelete[i]->setEnabled(editable && taken);
    // A notice does not change the row, so it can be sent outside an edit as well; deleting needs
    // both an edit and a filled slot.
    btn_SlotNotice[i]->setEnabled(taken);
  }
}

void InitSetCompanyChoices::hidePanels() {
  pan_FeeSplit->hide();
  pan_BanNotice->hide();
  // Closing the search enables the window's direct children, so this is done just when the search
  // is open and had disabled them.
  if (pan_BanSearch->isVisible()) showPanel(pan_BanSearch, false);
}

void InitSetCompanyChoices::showPanel(QFrame *p, bool on) {
  // The search takes the window's input while it is open.
  if (p == pan_BanSearch)
    for (QWidget *w : window_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (w != pan_BanSearch && !w->isWindow()) w->setEnabled(!on);
  if (on) {
    // Centred by the panel's fixed size: 680 wide in a window of 1000 starts at 160.
    p->move((window_.width() - p->width()) / 2, (window_.height() - p->height()) / 2);
    p->show();
    p->raise();
  } else {
    p->hide();
  }
}

// Starts from the list in row_, so additions and deletions not yet saved show up too. The job
// turns the codes into the texts for the slots.
void InitSetCompanyChoices::showBanList() {
  if (!cb_BanKind) return;
  const QString list = row_.text(0, banColumn());
  auto found = std::make_shared<QVector<BanSlot>>();
  auto ok = std::make_shared<bool>(false);
  jobs_.run([found, ok, list](DbConnection &db) { *found = ShowBanList(db, list, ok.get()); },
            [this, found, ok] {
              slotCodes_.clear();
              for (int i = 0; i < 5; ++i) {
                // A failed read empties every slot.
                const bool taken = *ok && i < found->size();
                lbl_Slot[i]->setText(taken ? (*found)[i].text() : QString());
                // Codes are added from slot 0 without gaps, so comparing a slot with
                // slotCodes_.size() tells whether it is filled: with three companies found, slots
                // 0 to 2 are.
                if (taken) slotCodes_ << (*found)[i].comNo;
              }
              setEditable(editable_, 0, QString());
            });
}

void InitSetCompanyChoices::openFeeSplit() {
  if (!row_.editing()) return;
  auto rows = std::make_shared<QVector<CompanyPick>>();
  // A copy goes into the job, which then does not depend on the member. The rows found replace
  // picks_ together with the grid, so that a grid row can be used as an index.
  const TCom_Info company = edited_;
  jobs_.run([rows, company](DbConnection &db) { *rows = LoadFeeSplitCandidates(db, company); },
            [this, rows] {
              picks_ = *rows;
              fillGrid(grd_FeeSplit, picks_, true);
              showPanel(pan_FeeSplit, true);
            });
}

// Serves the button and the double click. currentRow() is -1 without a selection, and the edit may
// have ended while the panel was open, so both are checked. The ratio in the row is left as it
// was.
void InitSetCompanyChoices::pickFeeSplit() {
  const int r = grd_FeeSplit->currentRow();
  if (!row_.editing() || r < 0 || r >= picks_.size()) return;
  const CompanyPick &p = picks_[r];
  row_.setValue(0, I::f_fee_com_no, p.comNo);
  row_.setValue(0, I::f_fee_coms_no, p.comsNo);
  binding_.show();
  if (lbl_FeeSplit) lbl_FeeSplit->setText(p.comNm + QLatin1Char('-') + p.comsNm);
  pan_FeeSplit->hide();
}

// The refusal is judged by the slots shown, before the search opens; AddBanCode judges again when
// a company is picked.
void InitSetCompanyChoices::openBanSearch() {
  if (!row_.editing()) return;
  const QString refusal = BanAddRefusal(slotCodes_);
  if (!refusal.isEmpty()) {
    ShowInfo(refusal, QString(), &window_);
    return;
  }
  // Removes the results of an earlier search. An empty grid has no current row, so OK does nothing
  // until a search has found something.
  grd_BanSearch->setRowCount(0);
  lbl_BanCount->setText(QStringLiteral("0"));
  showPanel(pan_BanSearch, true);
  ed_BanSearch->setFocus();
}

// A text that is too short is dropped without a message. The user's own company is entry 0 of the
// list, or a default TCom_Info when the list is empty.
void InitSetCompanyChoices::searchBan() {
  BanSearch s;
  s.text = ed_BanSearch->text();
  if (!BanSearchLongEnough(s.text)) return;
  const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0];
  s.ownLevel = own.ComRole;
  s.ownKey = own.ComKey.str();
  // The key is the two numbers joined without a separator: "1001" and "01" give "100101".
  s.editedKey = edited_.f_com_no.str() + edited_.f_coms_no.str();
  s.editedGrpNo = edited_.f_grp_no;
  auto rows = std::make_shared<QVector<CompanyPick>>();
  jobs_.run([rows, s](DbConnection &db) { *rows = SearchBanCandidates(db, s); },
            [this, rows] {
              picks_ = *rows;
              fillGrid(grd_BanSearch, picks_, false);
              lbl_BanCount->setText(ThousandsText(picks_.size()));
            });
}

void InitSetCompanyChoices::pickBan() {
  const int r = grd_BanSearch->currentRow();
  if (!row_.editing() || r < 0 || r >= picks_.size()) return;
  QString list = row_.text(0, banColumn());
  // list goes in as the column's present value and is written back only after Added. For a company
  // already listed or a full list, row_ stays unchanged and the search stays open for another
  // pick.
  switch (AddBanCode(slotCodes_, picks_[r].comNo, list)) {
    case BanAdd::Listed: ShowInfo(kBanListedText, QString(), &window_); return;
    case BanAdd::Full: ShowInfo(kBanFullText, QString(), &window_); return;
    case BanAdd::Added: break;
  }
  row_.setValue(0, banColumn(), list);
  binding_.show();
  showPanel(pan_BanSearch, false);
  // Reloads the slots from the changed row, so slotCodes_ already includes the new company when
  // the next one is added.
  showBanList();
}

// The new list is built from slotCodes_, the codes on screen, without the chosen slot. The reload
// that follows brings labels, codes and buttons back in step.
void InitSetCompanyChoices::deleteSlot(int slot) {
  if (!row_.editing() || slot >= slotCodes_.size()) return;
  row_.setValue(0, banColumn(), BanListWithoutSlot(slotCodes_, slot));
  binding_.show();
  showBanList();
}

// The branches found are kept in branches_, from which sendNotice takes its recipients, so the
// notice goes to those the grid lists.
void InitSetCompanyChoices::openNotice(int slot) {
  if (slot >= slotCodes_.size()) return;
  const QString code = slotCodes_[slot];
  auto rows = std::make_shared<QVector<CompanyPick>>();
  jobs_.run([rows, code](DbConnection &db) { *rows = BanNoticeBranches(db, code); },
            [this, rows] {
              branches_ = *rows;
              grd_BanNotice->setRowCount(static_cast<int>(branches_.size()));
              for (int r = 0; r < branches_.size(); ++r) {
                const CompanyPick &b = branches_[r];
                const QStringList cells{QString::number(b.grpNo), b.comNo, b.comsNo, b.comNm, b.comsNm, b.tel};
                for (int c = 0; c < cells.size(); ++c) grd_BanNotice->setItem(r, c, new QTableWidgetItem(cells[c]));
              }
              grd_BanNotice->resizeColumnsToContents();
              ed_NoticeTitle->clear();
              ed_NoticeText->clear();
              // A successful send leaves the button disabled, so it has to be enabled for each new
              // notice.
              btn_NoticeSend->setEnabled(true);
              showPanel(pan_BanNotice, true);
            });
}

void InitSetCompanyChoices::sendNotice() {
  BanNotice n;
  n.title = ed_NoticeTitle->text();
  n.text = ed_NoticeText->toPlainText();
  const QString refusal = BanNoticeRefusal(n);
  if (!refusal.isEmpty()) {
    ShowInfo(refusal, QString(), &window_);
    return;
  }
  // The sender's key comes from the row being edited, while the user's id and name are those of
  // the current user.
  n.fromKey = row_.text(0, I::f_com_no).trimmed() + row_.text(0, I::f_coms_no).trimmed();
  n.fromLabel = edited_.ComLabel;
  n.userId = App().CurUser.f_user_ID;
  n.userName = App().CurUser.f_user_nm;
  auto ok = std::make_shared<bool>(false);
  // A copy, so opening the notice for another slot does not change the recipients of one being
  // sent.
  const QVector<CompanyPick> branches = branches_;
  // Disabled before the job starts, so a second click cannot post the notice twice. After a
  // failure it is enabled again with title and text still in place.
  btn_NoticeSend->setEnabled(false);
  jobs_.run([ok, n, branches](DbConnection &db) { *ok = PostNotice(db, n, branches); },
            [this, ok] {
              if (!*ok) {
                ShowInfo(kNoticeFailedText, QString(), &window_);
                btn_NoticeSend->setEnabled(true);
                return;
              }
              ShowInfo(kNoticeSentText, QString(), &window_);
              pan_BanNotice->hide();
            });
}

// Asks first, and a refusal leaves things as they are. The two choices are taken from row_,
// including changes not yet saved: "01" means on, and anything else, a blank too, means off.
void InitSetCompanyChoices::applySms() {
  if (!AskYesNo(kSmsApplyQuestion, QString(), &window_)) return;
  const QString comNo = row_.text(0, I::f_com_no).trimmed(), comsNo = row_.text(0, I::f_coms_no).trimmed();
  const bool dispatch = row_.text(0, I::f_baecha_SMS_auto_YN).trimmed() == QLatin1String("01");
  const bool finish = row_.text(0, I::f_finish_SMS_auto_YN).trimmed() == QLatin1String("01");
  auto r = std::make_shared<SmsApplied>();
  jobs_.run([r, comNo, comsNo, dispatch,
             finish](DbConnection &db) { *r = ApplySmsChoices(db, comNo, comsNo, dispatch, finish); },
            [this, r] {
              if (!r->dispatch) ShowInfo(kSmsDispatchFailedText, QString(), &window_);
              if (!r->finish) ShowInfo(kSmsFinishFailedText, QString(), &window_);
              ShowInfo(kSmsAppliedText, QString(), &window_);
            });
}

}  // namespace drav
