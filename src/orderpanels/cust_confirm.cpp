/*
 * Shows one company's business data in a small form, lets the operator correct it, stores it and
 * goes on to the next unchecked company until none is left. LoadCompanyInfo fills the fields and
 * keeps the loaded record; shownData lays the field texts over that record; SaveCompanyInfo checks
 * and stores the result. XiButton12Click drives this cycle and closes the window when the search
 * returns -9. The base dong can also be written from outside the form's own code, by the address
 * popup through CustConfirmAddrHost. RegisterCustConfirm makes the window available to the window
 * registry and gives the main window its search for an unchecked company.
 */
#include "orderpanels/cust_confirm.h"

#include "core/openers/order_panels.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm1.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/select_addr_cd.h"
#include "shell/logic/main/main_hooks.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

// A function-local static is built on first use, so the name can be set before any window exists.
// It is read in build(), so a later change does not reach a window that is already open.
QString &greetingName() {
  static QString name;
  return name;
}

// The window's fields as the popup's host (mode 9): the base dong and the address.
class CustConfirmAddrHost : public AddrCodeHost {
 public:
  // The host keeps a plain reference, so it must not be used after the window is gone. The popup
  // owns the host, as adoptHost takes the unique_ptr.
  explicit CustConfirmAddrHost(Tfrm_DRAV2_CustConfirm &w) : w_(w) {}
  int addrHostMode() const override { return 9; }
  bool namesArea() const override { return true; }
  void setPlaceName(const QString &name) override { w_.ed_f_addr_base->setText(name); }
  // The code has no widget of its own; shownData() picks it up from AreaCD when the data is
  // stored.
  void setAreaCode(const QString &code) override { w_.AreaCD = code; }
  void setAddressText(const QString &text) override { w_.ed_f_address->setText(text); }
  void moveFocus() override { w_.ed_f_address->setFocus(); }

 private:
  Tfrm_DRAV2_CustConfirm &w_;
};

using ui::make;

}  // namespace

void SetGreetingCompanyName(const QString &name) { greetingName() = name.trimmed(); }

Tfrm_DRAV2_CustConfirm::Tfrm_DRAV2_CustConfirm(QWidget *owner, DbConnection &db)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint), db_(db) {
  setObjectName(QStringLiteral("frm_DRAV2_CustConfirm"));
  setWindowTitle(QStringLiteral("회원사 정보등록"));
  // close() also schedules the window's deletion, so a pointer to it, such as the one the factory
  // returns, must not be kept past that point.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(475, 407);
  build();
}

Tfrm_DRAV2_CustConfirm::~Tfrm_DRAV2_CustConfirm() = default;

void Tfrm_DRAV2_CustConfirm::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  Panel1 = make<QLabel>("Panel1", this);
  const QString name = greetingName();
  Panel1->setText(
      (name.isEmpty() ? QStringLiteral("안녕하십니까?") : QStringLiteral("안녕하십니까? %1입니다.").arg(name)) +
      QStringLiteral("\n고용보험법 시행령에 따라 2022년 1월 1일부터 \n고용보험료를 신고함에 있어 사업장의 기본정보를"
                     "\n점검하고 있습니다.\n아래 사업장 정보를 확인하신 후 변경된 항목이"
                     "\n있으면 정보변경을 하여주시기 바랍니다."));
  outer->addWidget(Panel1);

  pan_GRP_change = make<QFrame>("pan_GRP_change", this);
  pan_GRP_change->setFrameShape(QFrame::StyledPanel);
  outer->addWidget(pan_GRP_change, 1);
  auto *g = new QGridLayout(pan_GRP_change);
  g->setVerticalSpacing(3);
  auto *heading = new QLabel(QStringLiteral("사업장 정보"), pan_GRP_change);
  heading->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(heading, 0, 0);
  auto *note = new QLabel(QStringLiteral("*정보변경이 완료되면 추후 본화면은 나오지 않습니다."), pan_GRP_change);
  note->setStyleSheet(QStringLiteral("color: red"));
  g->addWidget(note, 0, 1, 1, 2);
  int row = 1;
  // Adds one labelled row and moves the shared row counter on. Rows placed by hand between these
  // calls have to advance the counter themselves, or the next row lands on top of them.
  const auto line = [&](const QString &label, QLineEdit *edit, QWidget *extra = nullptr) {
    g->addWidget(new QLabel(label, pan_GRP_change), row, 0);
    g->addWidget(edit, row, 1);
    if (extra) g->addWidget(extra, row, 2);
    ++row;
  };
  ed_f_com_nm = make<QLineEdit>("ed_f_com_nm", pan_GRP_change);
  // Display only: shownData() does not read this field back, so the name goes to the store as it
  // was loaded.
  ed_f_com_nm->setEnabled(false);
  line(QStringLiteral("회원사명"), ed_f_com_nm);
  ed_f_company_name = make<QLineEdit>("ed_f_company_name", pan_GRP_change);
  line(QStringLiteral("회사명"), ed_f_company_name,
       new QLabel(QStringLiteral("(사업자등록증 회사명)"), pan_GRP_change));
  ed_f_boss = make<QLineEdit>("ed_f_boss", pan_GRP_change);
  line(QStringLiteral("대표자명"), ed_f_boss);
  ed_f_ssno = make<QLineEdit>("ed_f_ssno", pan_GRP_change);
  line(QStringLiteral("사업자등록번호"), ed_f_ssno);
  FlatPanel3 = make<QLabel>("FlatPanel3", pan_GRP_change);
  FlatPanel3->setText(QStringLiteral("대표자 주민번호"));
  ed_f_b_ssno = make<QLineEdit>("ed_f_b_ssno", pan_GRP_change);
  cbJuminNum = make<QCheckBox>("cbJuminNum", pan_GRP_change);
  cbJuminNum->setText(QStringLiteral("법인"));
  // Placed by hand because the caption is a member label, which the check box below rewrites.
  g->addWidget(FlatPanel3, row, 0);
  g->addWidget(ed_f_b_ssno, row, 1);
  g->addWidget(cbJuminNum, row, 2);
  ++row;
  g->addWidget(new QLabel(QStringLiteral("(법인은 법인등록번호 입력)"), pan_GRP_change), row++, 1);
  ed_f_tel = make<QLineEdit>("ed_f_tel", pan_GRP_change);
  line(QStringLiteral("전화번호"), ed_f_tel);
  ed_f_addr_base = make<QLineEdit>("ed_f_addr_base", pan_GRP_change);
  XiButton6 = make<QPushButton>("XiButton6", pan_GRP_change);
  XiButton6->setText(QStringLiteral("주소검색"));
  line(QStringLiteral("기준동"), ed_f_addr_base, XiButton6);
  ed_f_address = make<QLineEdit>("ed_f_address", pan_GRP_change);
  line(QStringLiteral("상세주소"), ed_f_address);
  XiButton12 = make<QPushButton>("XiButton12", pan_GRP_change);
  XiButton12->setText(QStringLiteral("정보변경"));
  g->addWidget(XiButton12, row, 1);

  // The tick changes the caption and nothing else; shownData() does not read it, so it is not part
  // of what is stored.
  connect(cbJuminNum, &QCheckBox::toggled, this, [this](bool on) {
    FlatPanel3->setText(on ? QStringLiteral("법인등록번호") : QStringLiteral("대표자 주민번호"));
  });
  connect(XiButton6, &QPushButton::clicked, this, &Tfrm_DRAV2_CustConfirm::SearchBaseDong);
  connect(ed_f_addr_base, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_CustConfirm::SearchBaseDong);
  connect(XiButton12, &QPushButton::clicked, this, &Tfrm_DRAV2_CustConfirm::XiButton12Click);
}

void Tfrm_DRAV2_CustConfirm::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Puts the window's centre on the owner's. With the owner's centre at 800,500 and this window's
  // own centre at 237,203 (475 by 407), the top left corner goes to 563,297.
  if (QWidget *owner = parentWidget()) move(owner->geometry().center() - rect().center());
  raise();
  activateWindow();
}

// The drav:: prefix is needed: inside the class the bare name finds this member, which hides the
// free function.
int Tfrm_DRAV2_CustConfirm::FindUncheckedCompany() { return drav::FindUncheckedCompany(db_, App().ComInfoList); }

void Tfrm_DRAV2_CustConfirm::LoadCompanyInfo(int index) {
  // Everything is emptied before the checks below, so an index out of range (-9 included) or a
  // failed load leaves a blank form and not the previous company's data. Unticking also brings the
  // caption back to the resident number.
  cbJuminNum->setChecked(false);
  for (QLineEdit *e :
       {ed_f_com_nm, ed_f_company_name, ed_f_boss, ed_f_ssno, ed_f_b_ssno, ed_f_tel, ed_f_addr_base, ed_f_address})
    e->clear();
  AreaCD.clear();
  storedSecondNo_.clear();
  maskedSecondNo_.clear();
  if (index < 0 || index >= App().ComInfoList.size()) return;
  CompanyCheckData d;
  if (!LoadCompanyCheckData(db_, App().ComInfoList[index], d)) return;
  // The whole record is kept because shownData() starts from it; parts without an editable field
  // then return to the store unchanged.
  loaded_ = d;
  ed_f_com_nm->setText(d.comName);
  ed_f_company_name->setText(d.vatName);
  ed_f_boss->setText(d.boss);
  ed_f_ssno->setText(d.businessNo);
  storedSecondNo_ = d.secondNo;
  // shownData() compares the field with exactly this text to tell an untouched number from a
  // retyped one, so the field and the member must receive the same string.
  maskedSecondNo_ = MaskedResidentNo(d.secondNo);
  ed_f_b_ssno->setText(maskedSecondNo_);
  ed_f_tel->setText(d.tel);
  ed_f_addr_base->setText(d.areaName);
  AreaCD = d.areaCode;
  ed_f_address->setText(d.address);
}

// Builds the record to store from the loaded one and the fields. The company name and the boss are
// trimmed; the other texts are taken as typed.
CompanyCheckData Tfrm_DRAV2_CustConfirm::shownData() const {
  CompanyCheckData d = loaded_;
  d.vatName = ed_f_company_name->text().trimmed();
  d.boss = ed_f_boss->text().trimmed();
  d.businessNo = ed_f_ssno->text();
  // The masked number left as it was shown stands for the stored one.
  d.secondNo = ed_f_b_ssno->text() == maskedSecondNo_ ? storedSecondNo_ : ed_f_b_ssno->text();
  d.tel = ed_f_tel->text();
  d.areaName = ed_f_addr_base->text();
  d.areaCode = AreaCD;
  d.address = ed_f_address->text();
  return d;
}

// Returns true only after the data was stored. A refusal or a failed store shows its message and
// returns false, which keeps XiButton12Click on the same company.
bool Tfrm_DRAV2_CustConfirm::SaveCompanyInfo() {
  const CompanyCheckData d = shownData();
  // An empty text means that the data is accepted; otherwise it is the message to show.
  const QString refusal = CompanyCheckRefusal(d);
  if (!refusal.isEmpty()) {
    ShowInfo(refusal, QString(), this);
    return false;
  }
  if (!StoreCompanyCheckData(db_, d)) {
    // The data stays on screen for another try.
    ErrorMessage(7, true);
    return false;
  }
  return true;
}

void Tfrm_DRAV2_CustConfirm::XiButton12Click() {
  if (!SaveCompanyInfo()) return;
  ShowInfo(QStringLiteral("정상등록 되었습니다"), QString(), this);
  // The search runs after the store, so that it sees the state just written.
  const int next = FindUncheckedCompany();
  // -9 is the search's answer for no company left; any other value is an index into ComInfoList.
  if (next == -9) {
    close();
    return;
  }
  LoadCompanyInfo(next);
}

void Tfrm_DRAV2_CustConfirm::SearchBaseDong() {
  // The popup and its host are made on the first search and reused afterwards, so the host is
  // adopted once.
  if (!popup_) {
    popup_ = new Tframe_SelectAddrCD(this, DataModuleAddrConnections());
    popup_->ShowSearchMode(false);
    popupHost_ = popup_->adoptHost(std::make_unique<CustConfirmAddrHost>(*this));
  }
  popup_->Prepare(pan_GRP_change, QPoint(60, 0), popupHost_, true);
  QString code, dongName, addrText, sido, gugun, dong;
  // On false nothing is written here; a pick made in the popup arrives through the host's setters
  // instead.
  if (!popup_->SearchDong(ed_f_addr_base->text().trimmed(), code, dongName, addrText, sido, gugun, dong, true)) return;
  // The two fields get different forms: for 서울, 강남구 and 역삼동 the address becomes "서울 강남구 역삼동" and
  // the base dong "서울 역삼동". An address typed before is replaced.
  ed_f_address->setText(sido + QLatin1Char(' ') + gugun + QLatin1Char(' ') + dong);
  ed_f_addr_base->setText(sido + QLatin1Char(' ') + dong);
  AreaCD = code;
  popup_->hidePopup();
  ed_f_address->setFocus();
}

void RegisterCustConfirm() {
  RegisterWindowFactory({kCustConfirmClass, QStringLiteral("회원사 정보등록"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           const int *index = args.get<int>();
                           TDRAV2_m_DM1 *dm1 = App().DRAV2_m_DM1;
                           // Without an index argument or the data module no window is made, and
                           // the caller gets null.
                           if (!index || !dm1) return nullptr;
                           auto *w = new Tfrm_DRAV2_CustConfirm(owner, dm1->DRAVDB_1);
                           w->LoadCompanyInfo(*index);
                           w->show();
                           return w;
                         }});
  // The data module is looked up at each call, so the hook can be registered before the module
  // exists; until then it answers -9, the same as no company left.
  MainHooks().findUncheckedCompany = [] {
    TDRAV2_m_DM1 *dm1 = App().DRAV2_m_DM1;
    return dm1 ? drav::FindUncheckedCompany(dm1->DRAVDB_1, App().ComInfoList) : -9;
  };
}

}  // namespace drav
