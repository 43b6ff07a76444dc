/*
 * Shows row 0 of a company record in a grid of edits and writes the user's changes back to that
 * same record; no database call is made here. Most edits go through the RecordBinding, while the
 * date pickers, the group box, the bank list and the district look-up write the record themselves.
 * The record is borrowed by reference, so it must outlive the panel. The lists of groups and banks
 * are handed in from outside, then showRecord fills the widgets and setEditing opens or locks
 * them. The editing_ flag is shared by the handlers and keeps a mere display of data from being
 * written back as a change.
 */
#include "settings/env_setup/member_edit_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/tables/company_tables.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/select_addr_cd.h"
#include "registers/record_binding.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace drav {

namespace {

using C = QCompany;

// The base district of a member company (mode 8): a district chosen in the popup's list writes
// the company's area, its code and its address, then the focus goes to "FAX".
class CompanyDistrictHost : public AddrCodeHost {
 public:
  // Holds a reference and bare pointers and owns none of them, so the record and the three widgets
  // must stay alive for as long as the host can be called.
  CompanyDistrictHost(RecordEditor &record, QLineEdit *area, QPlainTextEdit *address, QLineEdit *next)
      : record_(record), area_(area), address_(address), next_(next) {}
  int addrHostMode() const override { return 8; }
  // The three setters touch the record alone; the widgets change in followUp.
  void setPlaceName(const QString &name) override { record_.setValue(0, C::f_area, name); }
  void setAreaCode(const QString &code) override { record_.setValue(0, C::f_area_cd, code); }
  void setAddressText(const QString &text) override { record_.setValue(0, C::f_address, text.trimmed()); }
  bool namesArea() const override { return true; }
  // Reads back from the record, so the edits show the stored text, for example the address after
  // trimming. The area code has no edit and lives in the record only.
  void followUp() override {
    area_->setText(record_.text(0, C::f_area));
    address_->setPlainText(record_.text(0, C::f_address));
  }
  void moveFocus() override { next_->setFocus(); }

 private:
  RecordEditor &record_;
  QLineEdit *area_;
  QPlainTextEdit *address_;
  QLineEdit *next_;
};

// Shows the trimmed name and keeps the trimmed code as item data. The blank first entry stands for
// no choice, and a category outside the table leaves the box with that entry alone.
void fillCodes(QComboBox *box, int category) {
  box->addItem(QString(), QString());
  const CodeTable &codes = App().CodeArrays;
  if (category < 0 || category >= codes.size()) return;
  for (const TCodeEntry &e : codes[category]) box->addItem(e.Name.str().trimmed(), e.Code.str().trimmed());
}

// The same pattern showRecord parses with, so a date written here can be read back into the
// picker.
QString dateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

MemberEditPanel::MemberEditPanel(RecordEditor &record, const EnvSetupView &view, QWidget *parent)
    : QWidget(parent), record_(record), view_(view) {
  setObjectName(QStringLiteral("pan_Edit"));
  // Must exist before build(), whose helpers bind widgets through it.
  binding_ = new RecordBinding(record_, this);
  build();
}

// Lays out four columns, caption and field twice, with row as the running line that the helpers
// share. Widgets are created first and placed afterwards, so the creation order also sets the
// default tab order.
void MemberEditPanel::build() {
  auto *g = new QGridLayout(this);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  int row = 0;
  // Returns the label because a few captions are kept as members and later hidden or watched for
  // events.
  const auto caption = [&](const QString &text, int r, int c) {
    auto *l = new QLabel(text, this);
    g->addWidget(l, r, c);
    return l;
  };
  // Binds the edit to row 0 and routes its events through eventFilter, which gives Enter its
  // meaning. The name must be "ed_" plus the column name without its prefix, since focusColumn
  // finds edits by it.
  const auto edit = [&](const char *name, const ColumnDef &col, bool readOnly = false) {
    auto *e = ui::make<QLineEdit>(name, this);
    binding_->bind(e, 0, col, readOnly);
    e->installEventFilter(this);
    return e;
  };
  // Without a second widget the first one spans the remaining three columns; in both cases the
  // running row moves on by one.
  const auto pair = [&](const QString &c1, QWidget *w1, const QString &c2 = {}, QWidget *w2 = nullptr) {
    caption(c1, row, 0);
    g->addWidget(w1, row, 1, 1, w2 ? 1 : 3);
    if (w2) {
      caption(c2, row, 2);
      g->addWidget(w2, row, 3);
    }
    ++row;
  };
  ed_com_no = edit("ed_com_no", C::f_com_no, true);
  ed_coms_no = edit("ed_coms_no", C::f_coms_no, true);
  pair(QStringLiteral("회원사코드"), ed_com_no, QStringLiteral("지점코드"), ed_coms_no);
  ed_com_nm = edit("ed_com_nm", C::f_com_nm);
  ed_coms_nm = edit("ed_coms_nm", C::f_coms_nm);
  pair(QStringLiteral("회원사명 *"), ed_com_nm, QStringLiteral("지점명 *"), ed_coms_nm);
  ed_boss = edit("ed_boss", C::f_boss);
  ed_open_date = edit("ed_open_date", C::f_open_date);
  // The picker is what the user sees. The edit bound to the same column stays out of the grid and
  // is hidden below.
  dt_open = ui::make<QDateEdit>("dt_open", this);
  dt_open->setCalendarPopup(true);
  dt_open->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  pair(QStringLiteral("대표 *"), ed_boss, QStringLiteral("설립일자"), dt_open);
  ed_open_date->hide();
  ed_ssno = edit("ed_ssno", C::f_ssno);
  ed_b_ssno = edit("ed_b_ssno", C::f_b_ssno);
  pair(QStringLiteral("사업자번호 *"), ed_ssno, QStringLiteral("법인/주민번호 *"), ed_b_ssno);
  ed_hp = edit("ed_hp", C::f_hp);
  ed_tel = edit("ed_tel", C::f_tel);
  pair(QStringLiteral("휴대전화"), ed_hp, QStringLiteral("전화 *"), ed_tel);
  ed_area = edit("ed_area", C::f_area);
  ed_fax = edit("ed_fax", C::f_fax);
  pair(QStringLiteral("기준동 *"), ed_area, QStringLiteral("FAX"), ed_fax);
  mm_address = ui::make<QPlainTextEdit>("mm_address", this);
  mm_address->setFixedHeight(40);
  binding_->bind(mm_address, 0, C::f_address);
  pair(QStringLiteral("주소 *"), mm_address);
  mm_addr_memo = ui::make<QPlainTextEdit>("mm_addr_memo", this);
  mm_addr_memo->setFixedHeight(40);
  binding_->bind(mm_addr_memo, 0, C::f_addr_memo);
  pair(QStringLiteral("회사위치"), mm_addr_memo);
  ed_url = edit("ed_url", C::f_url);
  auto *btn_URL = ui::button("btn_URL", QStringLiteral("추가URL"), this);
  pair(QStringLiteral("홈페이지"), ed_url, QString(), btn_URL);
  ed_bank_acc = edit("ed_bank_acc", C::f_bank_acc);
  ed_bank_owner = edit("ed_bank_owner", C::f_bank_owner);
  pair(QStringLiteral("계좌번호"), ed_bank_acc, QStringLiteral("예금주"), ed_bank_owner);
  ed_bank_nm = edit("ed_bank_nm", C::f_bank_nm);
  ed_main_area = edit("ed_main_area", C::f_main_area);
  pair(QStringLiteral("입금은행"), ed_bank_nm, QStringLiteral("오더지역"), ed_main_area);
  ed_ex_bank_acc = edit("ed_ex_bank_acc", C::f_ex_bank_acc, true);
  ed_ex_bank_owner = edit("ed_ex_bank_owner", C::f_ex_bank_owner);
  pair(QStringLiteral("가상계좌번호"), ed_ex_bank_acc, QStringLiteral("예금주"), ed_ex_bank_owner);
  ed_ex_bank_nm = edit("ed_ex_bank_nm", C::f_ex_bank_nm);
  ed_mail = edit("ed_mail", C::f_mail);
  pair(QStringLiteral("가상계좌은행명"), ed_ex_bank_nm, QStringLiteral("e-mail"), ed_mail);
  ed_com_amount = edit("ed_com_amount", C::f_com_amount, true);
  ed_v_account = edit("ed_v_account", C::f_v_account, true);
  // Placed by hand instead of through pair, because the second caption has to be kept: showRecord
  // shows or hides it together with its edit.
  caption(QStringLiteral("충전금 잔고"), row, 0);
  g->addWidget(ed_com_amount, row, 1);
  lb_VAccount = caption(QStringLiteral("공유계좌 잔고"), row, 2);
  g->addWidget(ed_v_account, row++, 3);
  ed_cnt = edit("ed_cnt", C::f_cnt, true);
  ed_in_date = edit("ed_in_date", C::f_in_date);
  dt_in = ui::make<QDateEdit>("dt_in", this);
  dt_in->setCalendarPopup(true);
  dt_in->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  pair(QStringLiteral("차수"), ed_cnt, QStringLiteral("등록일"), dt_in);
  ed_in_date->hide();
  ed_sGROUP_NO = edit("ed_sGROUP_NO", C::f_sGROUP_NO, true);
  ed_sGROUP_NM = edit("ed_sGROUP_NM", C::f_sGROUP_NM, true);
  ed_sWG_code = edit("ed_sWG_code", C::f_sWG_code);
  ed_sWG_code->setToolTip(QStringLiteral("소그룹 관리코드"));
  lb_SmallGroup = caption(QStringLiteral("小그룹 정보"), row, 0);
  lb_SmallGroup->setToolTip(QStringLiteral("더블클릭 -> 그룹정보 삭제"));
  // A QLabel has no double-click signal, so the click is caught in eventFilter.
  lb_SmallGroup->installEventFilter(this);
  auto *smallRow = new QHBoxLayout;
  smallRow->addWidget(ed_sGROUP_NO, 1);
  smallRow->addWidget(ed_sGROUP_NM, 2);
  smallRow->addWidget(ed_sWG_code, 2);
  // The small-group panel's door stays closed: small groups are not kept from this window.
  auto *btn_SmallGroup = ui::button("btn_SmallGroup", QStringLiteral("..."), this, smallRow);
  btn_SmallGroup->setToolTip(QStringLiteral("소그룹 관리/선택"));
  btn_SmallGroup->setEnabled(false);
  g->addLayout(smallRow, row++, 1, 1, 3);
  ed_tel_customer = edit("ed_tel_customer", C::f_tel_customer);
  ed_VAT_com_name = edit("ed_VAT_com_name", C::f_VAT_com_name);
  pair(QStringLiteral("고객상담전화"), ed_tel_customer, QStringLiteral("계산서 표기 회사명"), ed_VAT_com_name);
  ed_uptae = edit("ed_uptae", C::f_uptae);
  ed_upjong = edit("ed_upjong", C::f_upjong);
  pair(QStringLiteral("업태"), ed_uptae, QStringLiteral("업종(종목)"), ed_upjong);
  ed_fee_page = edit("ed_fee_page", C::f_fee_page);
  ed_fee_page->setToolTip(QStringLiteral("요금정보를 제공하는 웹 페이지의 주소를 드래그하여 붙여넣기 하십시오."));
  pair(QStringLiteral("요금정보 페이지"), ed_fee_page);
  const auto choice = [&](const char *name, const ColumnDef &col, int category) {
    auto *b = ui::make<QComboBox>(name, this);
    fillCodes(b, category);
    binding_->bind(b, 0, col);
    return b;
  };
  cb_jasa = choice("cb_jasa", C::f_jasa_YN, kCatYesNo);
  cb_drv_acc_out = choice("cb_drv_acc_out", C::f_drv_acc_out_YN, kCatYesNo);
  pair(QStringLiteral("자사대기 가능"), cb_jasa, QStringLiteral("기사출금요청 허용"), cb_drv_acc_out);
  cb_multi_open = choice("cb_multi_open", C::f_multi_open_YN, kCatYesNo);
  cb_scale = choice("cb_scale", C::f_scale_cd, kCatCompanySizes);
  pair(QStringLiteral("동일 오더 동시오픈"), cb_multi_open, QStringLiteral("회원사 규모"), cb_scale);
  chk_Munseo = ui::make<QCheckBox>("chk_Munseo", this, QStringLiteral("관리"));
  cb_MunseoKind = ui::make<QComboBox>("cb_MunseoKind", this);
  // Index 0 is the blank entry that showRecord falls back to when the stored kind is not in the
  // list.
  cb_MunseoKind->addItem(QString(), QString());
  for (const auto &k : MunseoKinds()) cb_MunseoKind->addItem(k.second, k.first);
  pair(QStringLiteral("문서수발"), chk_Munseo, QString(), cb_MunseoKind);
  // Not bound: setWorkGroups fills it, showRecord selects in it and pickGroup writes the choice.
  cb_Group = ui::make<QComboBox>("cb_Group", this);
  lb_GroupKind = ui::label("lb_GroupKind", QString(), this);
  lb_GroupKind->setWordWrap(true);
  pair(QStringLiteral("소속그룹"), cb_Group);
  g->addWidget(lb_GroupKind, row++, 0, 1, 4);
  mm_comment = ui::make<QPlainTextEdit>("mm_comment", this);
  mm_comment->setFixedHeight(40);
  binding_->bind(mm_comment, 0, C::f_comment);
  pair(QStringLiteral("회원사 특징"), mm_comment);
  g->setRowStretch(row, 1);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);

  // "홈페이지 추가 정보(인터넷주문)": URL 1 to 3 over the panel.
  pan_URL = ui::make<QFrame>("pan_URL", this);
  pan_URL->setFrameShape(QFrame::Panel);
  pan_URL->setAutoFillBackground(true);
  auto *u = new QGridLayout(pan_URL);
  u->addWidget(new QLabel(QStringLiteral("홈페이지 추가 정보(인터넷주문)"), pan_URL), 0, 0, 1, 2);
  int r = 1;
  // The captions count one lower than the columns, so "URL 1" edits f_URL2; the first address is
  // the home page edit in the grid. Whether these can be typed in is fixed at build time by the
  // view.
  for (auto [name, col, label] :
       {std::tuple{"ed_URL2", &C::f_URL2, "URL 1"}, std::tuple{"ed_URL3", &C::f_URL3, "URL 2"},
        std::tuple{"ed_URL4", &C::f_URL4, "URL 3"}}) {
    auto *e = ui::make<QLineEdit>(name, pan_URL);
    binding_->bind(e, 0, *col, view_.urlReadOnly);
    u->addWidget(new QLabel(QString::fromLatin1(label), pan_URL), r, 0);
    u->addWidget(e, r++, 1);
  }
  auto *btn_URLClose = ui::button("btn_URLClose", QStringLiteral("닫기"), pan_URL);
  u->addWidget(btn_URLClose, r, 1, Qt::AlignRight);
  // Lies outside the grid at a fixed place, so opening it covers the fields without moving them.
  pan_URL->setGeometry(40, 260, 360, 150);
  pan_URL->hide();
  connect(btn_URL, &QPushButton::clicked, this, [this] {
    pan_URL->show();
    pan_URL->raise();
  });
  connect(btn_URLClose, &QPushButton::clicked, pan_URL, &QWidget::hide);

  // The bank list: opens on entering "입금은행", a double click takes the bank's name.
  lst_Bank = ui::make<QListWidget>("lst_Bank", this);
  lst_Bank->setGeometry(120, 300, 200, 180);
  lst_Bank->hide();
  // Writes record and edit together, since setText does not emit editingFinished. There is no
  // editing_ check here; setEditing(false) hides the list instead.
  connect(lst_Bank, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    record_.setValue(0, C::f_bank_nm, item->text());
    ed_bank_nm->setText(item->text());
    lst_Bank->hide();
  });

  // setDate in showRecord also fires this signal. The check on editing_ stops a date that is only
  // being displayed from landing in the record.
  connect(dt_open, &QDateEdit::dateChanged, this, [this](const QDate &d) {
    if (!editing_) return;
    record_.setValue(0, C::f_open_date, dateText(d));
  });
  connect(dt_in, &QDateEdit::dateChanged, this, [this](const QDate &d) {
    if (!editing_) return;
    record_.setValue(0, C::f_in_date, dateText(d));
  });
  // activated fires on a user's choice and not on setCurrentIndex, so filling the box or showing a
  // record leaves the group number alone.
  connect(cb_Group, &QComboBox::activated, this, &MemberEditPanel::pickGroup);
  cb_Group->setEnabled(false);
  // Has to come last, as it touches pickers, boxes and the bank list made above.
  setEditing(false);
}

void MemberEditPanel::showRecord(const QString &groupLabel, bool sharedBalanceShown) {
  // Editing is switched off while the widgets are filled, so that their change handlers write
  // nothing, and put back at the end. An early return in between would leave the panel locked for
  // those handlers.
  const bool was = editing_;
  editing_ = false;
  binding_->show();
  for (auto [picker, col] : {std::pair{dt_open, &C::f_open_date}, std::pair{dt_in, &C::f_in_date}}) {
    const QDate d = QDate::fromString(record_.text(0, *col).trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) picker->setDate(d);
  }
  const int grp = record_.value(0, C::f_grp_no).toInt();
  const int at = cb_Group->findData(grp);
  if (at >= 0) cb_Group->setCurrentIndex(at);
  // Dispatch counts as managed only when the stored value is exactly "01" after trimming; anything
  // else, blank included, clears the box.
  chk_Munseo->setChecked(record_.text(0, C::f_MunseoSubal).trimmed() == QLatin1String("01"));
  const int kind = cb_MunseoKind->findData(record_.text(0, C::f_MunseoSubal_cd).trimmed());
  cb_MunseoKind->setCurrentIndex(kind < 0 ? 0 : kind);
  lb_GroupKind->setText(groupLabel);
  lb_VAccount->setVisible(sharedBalanceShown);
  ed_v_account->setVisible(sharedBalanceShown);
  editing_ = was;
}

// showRecord sets the same label, so for a new company this has to be called after it.
void MemberEditPanel::showNewLabel() { lb_GroupKind->setText(QStringLiteral("-- 회원사 신규 입력--")); }

// Besides the mode, two fields depend on the view: the group box needs groupChoice, and the
// small-group code is closed to a small-group leader.
void MemberEditPanel::setEditing(bool editing) {
  editing_ = editing;
  binding_->setEditable(editing);
  for (QWidget *w : std::initializer_list<QWidget *>{dt_open, dt_in, chk_Munseo, cb_MunseoKind}) w->setEnabled(editing);
  cb_Group->setEnabled(editing && view_.groupChoice);
  ed_sWG_code->setEnabled(editing && !view_.smallGroupLeader);
  // The bank list and the district popup write the record without asking for the mode, so neither
  // may stay open once editing ends.
  if (!editing) {
    lst_Bank->hide();
    if (popup_) popup_->hidePopup();
  }
}

// Clearing drops the current selection, so a record already on show needs showRecord again to
// select its group. The number kept as item data is what showRecord searches for.
void MemberEditPanel::setWorkGroups(const QVector<WorkGroupEntry> &groups) {
  cb_Group->clear();
  for (const WorkGroupEntry &e : groups) cb_Group->addItem(e.text, e.grpNo);
}

void MemberEditPanel::setBanks(const QStringList &banks) {
  lst_Bank->clear();
  lst_Bank->addItems(banks);
}

// The check box and the kind are not bound and no handler stores them, so the caller has to fetch
// them here before saving.
MunseoChoice MemberEditPanel::munseo() const {
  return {chk_Munseo->isChecked(), cb_MunseoKind->currentData().toString()};
}

// Drops the first two characters of the column name and compares without regard to case: "f_tel"
// looks for "ed_tel". The search is recursive and so also reaches the edits in the URL panel.
void MemberEditPanel::focusColumn(const QString &column) {
  for (QLineEdit *e : findChildren<QLineEdit *>())
    if (e->objectName().compare(QStringLiteral("ed_") + column.mid(2), Qt::CaseInsensitive) == 0) {
      e->setFocus();
      return;
    }
  if (column == C::f_in_date.name) dt_in->setFocus();
}

void MemberEditPanel::pickGroup(int index) {
  if (!editing_ || index < 0) return;
  record_.setValue(0, C::f_grp_no, cb_Group->itemData(index).toInt());
}

// Looks up the text typed in the area edit. One match is written here directly; otherwise the
// popup stays in charge and its host writes the district the user picks.
void MemberEditPanel::searchDistrict() {
  const QString text = ed_area->text().trimmed();
  if (text.isEmpty()) return;
  // Popup and host are created at the first look-up and reused. The host is handed over to the
  // popup, and popupHost_ is only a pointer to it.
  if (!popup_) {
    popup_ = new Tframe_SelectAddrCD(window(), DataModuleAddrConnections());
    popup_->ShowSearchMode(false);
    popupHost_ = popup_->adoptHost(std::make_unique<CompanyDistrictHost>(record_, ed_area, mm_address, ed_fax));
  }
  popup_->Prepare(this, QPoint(60, 200), popupHost_, true);
  // The search text comes from the area edit, so the popup's own search fields are hidden.
  popup_->Label1->hide();
  popup_->Edit1->hide();
  popup_->Edit_Search->hide();
  popup_->FlatButton_Search->hide();
  QString code, dongName, address, sido, gugun, dong;
  if (!popup_->SearchDong(text, code, dongName, address, sido, gugun, dong, true)) return;
  // One district: written at once, the list closed.
  record_.setValue(0, C::f_address, (sido + QLatin1Char(' ') + gugun + QLatin1Char(' ') + dong).trimmed());
  // The area leaves out the middle part: "서울", "강남구", "역삼동" give the address "서울 강남구 역삼동" and the
  // area "서울 역삼동".
  record_.setValue(0, C::f_area, (sido + QLatin1Char(' ') + dong).trimmed());
  record_.setValue(0, C::f_area_cd, code);
  ed_area->setText(record_.text(0, C::f_area));
  mm_address->setPlainText(record_.text(0, C::f_address));
  popup_->hidePopup();
  ed_fax->setFocus();
}

bool MemberEditPanel::eventFilter(QObject *watched, QEvent *event) {
  // Detaches the company from its small group: number 0 and an empty name, in the record and in
  // both edits. As with other edits, it takes effect in the database only when the record is
  // saved.
  if (watched == lb_SmallGroup && event->type() == QEvent::MouseButtonDblClick && editing_) {
    record_.setValue(0, C::f_sGROUP_NO, 0);
    record_.setValue(0, C::f_sGROUP_NM, QStringLiteral(""));
    ed_sGROUP_NO->setText(QStringLiteral("0"));
    ed_sGROUP_NM->clear();
    return true;
  }
  // Opens the list with the bank already typed preselected on an exact match. The event is not
  // consumed, so the edit still receives its focus normally.
  if (watched == ed_bank_nm && event->type() == QEvent::FocusIn && editing_ && lst_Bank->count() > 0) {
    const QList<QListWidgetItem *> at = lst_Bank->findItems(ed_bank_nm->text().trimmed(), Qt::MatchExactly);
    if (!at.isEmpty()) lst_Bank->setCurrentItem(at.first());
    lst_Bank->show();
    lst_Bank->raise();
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Returning true keeps the key from the line edit, which would otherwise emit this signal
      // itself. It goes out before the look-up, so listeners see the typed text before a district
      // replaces it.
      if (auto *e = qobject_cast<QLineEdit *>(watched)) emit e->editingFinished();
      // In the area edit Enter starts the look-up and leaves the focus to it; elsewhere, or when
      // not editing, Enter moves on to the next field.
      if (watched == ed_area && editing_) {
        searchDistrict();
        return true;
      }
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
