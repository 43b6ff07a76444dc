/*
 * Builds the entry form for a driver's record and keeps its controls in step with the shared
 * RecordEditor. RecordBinding carries the bound fields between control and column, while handlers
 * deal with input that needs formatting or affects other fields. refresh() is the central redraw:
 * showRecord and setEditing lead to it, and it takes colours, locks and derived texts from
 * DriverPanelViewOf. The role, settlement groups and denied flag it uses are stored by showRecord
 * and reused by later redraws. Texts without a binding, such as the birth date and the level, are
 * collected by fillSaveInput.
 */
#include "people/driver_record_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/data/dm1.h"
#include "core/db/list_query.h"
#include "core/db/tables/reference_tables.h"
#include "core/text/text_helpers.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/select_addr_cd.h"
#include "people/caption_grid.h"
#include "registers/record_binding.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace drav {

namespace {

// Category numbers that fillCodes hands to ui::FillCodeBox. A changed number fills the box from a
// different code list.
constexpr int kCatNowStates = 1;
constexpr int kCatGrades = 9;
constexpr int kCatWorkStates = 20;
constexpr int kCatYesNo = 21;
constexpr int kCatDevices = 27;
constexpr int kCatPermits = 47;
constexpr int kCatDuties = 19;
constexpr int kCatDirectOrders = 49;
constexpr int kCatTimeLagGroups = 51;

// Background of the highlighted captions, and of cb_exception while its code is "01".
// markNumberCaption spells out the same RGB values, so change both together.
const QColor kLabel(0xD2, 0xFF, 0xD2);

// The start area's pick writes the driver's start area, its code and the address.
class DriverAreaHost : public AddrCodeHost {
 public:
  // Holds a reference and plain pointers and owns none of them; the record and both edits must
  // exist for as long as the popup may call this host.
  DriverAreaHost(RecordEditor &record, QLineEdit *area, QLineEdit *address)
      : record_(record), area_(area), address_(address) {}
  int addrHostMode() const override { return 5; }
  void setPlaceName(const QString &name) override { record_.setValue(kDriverPart, QUserExt::f_drv_area, name); }
  void setAreaCode(const QString &code) override { record_.setValue(kPersonPart, QUser::f_addr_cd, code); }
  void setAddressText(const QString &text) override { record_.setValue(kPersonPart, QUser::f_address, text); }
  // The setters above change the record alone. This step reads the values back from it, so the
  // edits show what the record really holds.
  void followUp() override {
    area_->setText(record_.text(kDriverPart, QUserExt::f_drv_area));
    address_->setText(record_.text(kPersonPart, QUser::f_address));
  }
  // end(false) puts the cursor after the address without selecting it, so the user can type the
  // rest of the address without overwriting it.
  void moveFocus() override {
    address_->setFocus();
    address_->end(false);
  }

 private:
  RecordEditor &record_;
  QLineEdit *area_, *address_;
};

}  // namespace

// The order of the steps matters: controls are created, code boxes filled, bindings made, handlers
// connected, and the form is locked last. record is held by reference and must outlive the panel.
DriverRecordPanel::DriverRecordPanel(RecordEditor &record, QWidget *parent) : QWidget(parent), record_(record) {
  binding_ = new RecordBinding(record_, this);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  CaptionGrid grid(g, 10, this);
  const auto place = [&](QWidget *label, QWidget *edit, int span = 1) { grid.place(label, edit, span); };
  // edit is a reference to the member pointer, so the new widget lands in the class field that the
  // bindings and handlers further down use.
  const auto text = [&](const char *name, const QString &caption, QLineEdit *&edit, int span = 1) {
    edit = ui::make<QLineEdit>(name, this);
    place(new QLabel(caption, this), edit, span);
  };
  // Boxes made here are still empty; fillCodes and fillSubKinds add their items later.
  const auto choice = [&](const char *name, const QString &caption, QComboBox *&box) {
    box = ui::make<QComboBox>(name, this);
    place(new QLabel(caption, this), box);
  };

  // Placed by hand and not through text() because the caption label is kept as a member, to be
  // coloured later. lbl_Name, lbl_PDA and lbl_Level are built separately for the same reason.
  lbl_DrvNoCaption = ui::label("lbl_DrvNoCaption", QStringLiteral("기사번호 "), this);
  ed_user_ID = ui::make<QLineEdit>("ed_user_ID", this);
  place(lbl_DrvNoCaption, ed_user_ID);
  lbl_DrvNo = ui::label("lbl_DrvNo", QString(), this);
  lbl_Name = ui::label("lbl_Name", QStringLiteral("성명"), this);
  // The number label sits in a caption cell with an empty widget as its partner, which keeps the
  // caption and edit pairs of the grid aligned. refresh() writes the number.
  place(lbl_DrvNo, new QWidget(this));
  ed_user_nm = ui::make<QLineEdit>("ed_user_nm", this);
  place(lbl_Name, ed_user_nm);
  ed_user_PW = ui::make<QLineEdit>("ed_user_PW", this);
  ed_user_PW->setEchoMode(QLineEdit::Password);
  // A fixed filler text. The edit is read-only and has no binding, so it says nothing about the
  // stored password and can't change it.
  ed_user_PW->setText(QStringLiteral("********"));
  ed_user_PW->setReadOnly(true);
  place(new QLabel(QStringLiteral("비밀번호"), this), ed_user_PW);
  text("ed_com_nm", QStringLiteral("소속사"), ed_com_nm, 3);
  ed_com_nm->setReadOnly(true);
  choice("cb_duty", QStringLiteral("업무타입"), cb_duty);
  // Three edits share one cell. They have no binding: refresh() fills them from the view and
  // fillSaveInput reads them back. Until a record is shown they stand at 1900, 01 and 01.
  auto *birth = new QWidget(this);
  auto *bl = new QHBoxLayout(birth);
  bl->setContentsMargins(0, 0, 0, 0);
  ed_birth_y = ui::make<QLineEdit>("ed_birth_y", birth);
  ed_birth_m = ui::make<QLineEdit>("ed_birth_m", birth);
  ed_birth_d = ui::make<QLineEdit>("ed_birth_d", birth);
  ed_birth_y->setMaxLength(4);
  ed_birth_m->setMaxLength(2);
  ed_birth_d->setMaxLength(2);
  ed_birth_y->setText(QStringLiteral("1900"));
  ed_birth_m->setText(QStringLiteral("01"));
  ed_birth_d->setText(QStringLiteral("01"));
  bl->addWidget(ed_birth_y, 2);
  bl->addWidget(ed_birth_m, 1);
  bl->addWidget(ed_birth_d, 1);
  place(new QLabel(QStringLiteral("생년월일"), this), birth);

  text("ed_hp", QStringLiteral("휴대전화"), ed_hp);
  text("ed_tel", QStringLiteral("전화번호"), ed_tel);
  lbl_PDA = ui::label("lbl_PDA", QStringLiteral("  PDA인증"), this);
  ed_PDA = ui::make<QLineEdit>("ed_PDA", this);
  place(lbl_PDA, ed_PDA);
  choice("cb_dev_gubun", QStringLiteral("인증"), cb_dev_gubun);
  choice("cb_car_cd", QStringLiteral("운행구분"), cb_car_cd);
  choice("cb_car_code", QStringLiteral("차종"), cb_car_code);
  text("ed_car_no", QStringLiteral("차량번호"), ed_car_no);
  text("ed_lic_no", QStringLiteral("면허번호"), ed_lic_no);
  choice("cb_grade_cd", QStringLiteral("숙련도"), cb_grade_cd);
  choice("cb_stat_cd", QStringLiteral("현재상태"), cb_stat_cd);
  choice("cb_now_cd", QStringLiteral("근무상황"), cb_now_cd);
  choice("cb_marige_YN", QStringLiteral("결혼여부"), cb_marige_YN);
  text("ed_drv_area", QStringLiteral("출근동"), ed_drv_area);
  text("ed_address", QStringLiteral("주소"), ed_address, 3);
  text("ed_bank", QStringLiteral("입금은행"), ed_bank);
  text("ed_bank_no", QStringLiteral("계좌번호"), ed_bank_no);
  text("ed_bank_name", QStringLiteral("예금주"), ed_bank_name);
  text("ed_sh_card_no", QStringLiteral("신한카드No"), ed_sh_card_no);
  choice("cb_sh_card_autocharge", QStringLiteral("자동충전"), cb_sh_card_autocharge);
  auto *ssno = new QWidget(this);
  auto *sl = new QHBoxLayout(ssno);
  sl->setContentsMargins(0, 0, 0, 0);
  ed_ext_ssno = ui::make<QLineEdit>("ed_ext_ssno", ssno);
  sl->addWidget(ed_ext_ssno, 1);
  btn_SsnCheck = ui::button("btn_SsnCheck", QStringLiteral("검증완료"), ssno, sl);
  // Starts disabled. startNew enables it, setIdentityCheckEnabled sets it either way, and
  // hidePopups disables it again.
  btn_SsnCheck->setEnabled(false);
  place(new QLabel(QStringLiteral("주민번호"), this), ssno, 2);
  choice("cb_permit_cd", QStringLiteral("오더허용"), cb_permit_cd);
  choice("cb_settle_YN", QStringLiteral("자동정산"), cb_settle_YN);
  choice("cb_exception", QStringLiteral("기본비예외"), cb_exception);
  cb_exception->setToolTip(QStringLiteral("출근비 예외처리"));
  choice("cb_DirectOrder", QStringLiteral("직권오더"), cb_DirectOrder);
  choice("cb_gps_YN", QStringLiteral("GPS지원"), cb_gps_YN);
  auto *fee = new QWidget(this);
  auto *fl = new QHBoxLayout(fee);
  fl->setContentsMargins(0, 0, 0, 0);
  cb_2JOB_fee = ui::make<QComboBox>("cb_2JOB_fee", fee);
  fl->addWidget(cb_2JOB_fee, 1);
  ui::label("", QStringLiteral("->추가"), fee, fl);
  ed_man_add_fee = ui::make<QLineEdit>("ed_man_add_fee", fee);
  ed_man_add_fee->setAlignment(Qt::AlignRight);
  fl->addWidget(ed_man_add_fee, 1);
  ui::label("", QStringLiteral("원"), fee, fl);
  place(new QLabel(QStringLiteral("운영비"), this), fee, 2);
  choice("cb_auto_location", QStringLiteral("현위치 자동갱신"), cb_auto_location);
  choice("cb_drv_acc_out_YN", QStringLiteral("출금요청"), cb_drv_acc_out_YN);
  choice("cb_empty_car_YN", QStringLiteral("공차보고"), cb_empty_car_YN);
  choice("cb_JasaOrder_YN", QStringLiteral("자사오더"), cb_JasaOrder_YN);
  choice("cb_card_payment_YN", QStringLiteral("카드결제"), cb_card_payment_YN);
  cb_card_payment_YN->setToolTip(QStringLiteral("카드결제가능기사여부"));
  choice("cb_drv_receipt_YN", QStringLiteral("오더접수"), cb_drv_receipt_YN);
  choice("cb_PDA_control_YN", QStringLiteral("오더관제"), cb_PDA_control_YN);
  choice("cb_time_delay_level", QStringLiteral("등급별 기사 시차 그룹"), cb_time_delay_level);
  // This cell holds two alternatives: the insurance flag with its month, and ed_spc_no_1, which
  // starts hidden. setTerminalNo swaps them and changes the caption.
  auto *ins = new QWidget(this);
  auto *il = new QHBoxLayout(ins);
  il->setContentsMargins(0, 0, 0, 0);
  cb_ins2_YN = ui::make<QComboBox>("cb_ins2_YN", ins);
  il->addWidget(cb_ins2_YN, 2);
  ed_ins2_month = ui::make<QLineEdit>("ed_ins2_month", ins);
  ed_ins2_month->setReadOnly(true);
  il->addWidget(ed_ins2_month, 3);
  dtp_ins2_month = ui::make<QDateEdit>("dtp_ins2_month", ins);
  dtp_ins2_month->setFixedWidth(22);
  dtp_ins2_month->setEnabled(false);
  il->addWidget(dtp_ins2_month);
  ed_spc_no_1 = ui::make<QLineEdit>("ed_spc_no_1", ins);
  ed_spc_no_1->hide();
  il->addWidget(ed_spc_no_1, 5);
  lbl_Ins = new QLabel(QStringLiteral("상해보험"), this);
  place(lbl_Ins, ins, 2);
  choice("cb_drv_group", QStringLiteral("기사그룹"), cb_drv_group);
  lbl_GroupCount = ui::label("lbl_GroupCount", QStringLiteral("0"), this);
  auto *groupNames = new QWidget(this);
  auto *gl = new QHBoxLayout(groupNames);
  gl->setContentsMargins(0, 0, 0, 0);
  lbl_GroupNames = ui::label("lbl_GroupNames", QString(), groupNames, gl);
  BitBtn48 = ui::button("BitBtn48", QStringLiteral("입력"), groupNames, gl);
  BitBtn48->setToolTip(QStringLiteral("기사 그룹 설정"));
  BitBtn48->setFixedWidth(44);
  gl->setStretch(0, 1);
  connect(BitBtn48, &QPushButton::clicked, this, &DriverRecordPanel::BitBtn48Click);
  place(lbl_GroupCount, groupNames, 2);
  choice("cb_AccGrp", QStringLiteral("정산그룹"), cb_AccGrp);
  // Stays disabled until settlement groups have been loaded and the record is being edited; see
  // fillGroupList and setEditing.
  cb_AccGrp->setEnabled(false);
  text("ed_grp_month", QStringLiteral("월비(원)"), ed_grp_month);
  text("ed_grp_cash", QStringLiteral("현금(%)"), ed_grp_cash);
  text("ed_grp_credit", QStringLiteral("신용(%)"), ed_grp_credit);
  text("ed_grp_coupon", QStringLiteral("쿠폰(%)"), ed_grp_coupon);
  text("ed_grp_outdate", QStringLiteral("징수일"), ed_grp_outdate);
  lbl_Level = ui::label("lbl_Level", QStringLiteral("등급"), this);
  ed_drv_level = ui::make<QLineEdit>("ed_drv_level", this);
  place(lbl_Level, ed_drv_level);
  text("ed_drv_account", QStringLiteral("충전금"), ed_drv_account);
  text("ed_vbank_no", QStringLiteral("가상계좌"), ed_vbank_no);
  // Builds a date cell from a read-only text and a picker narrowed to 22 pixels. The separate text
  // is needed because a QDateEdit can't be blank, while a date column can. label and flag are
  // optional outputs: given a flag, the cell also gets a combo box and spans 2 columns, as the two
  // fee rows do; the hire date passes none and spans 1.
  const auto dated = [&](const char *name, const char *pickerName, const QString &caption, QLineEdit *&edit,
                         QDateEdit *&picker, QLabel **label = nullptr, QComboBox **flag = nullptr,
                         const char *flagName = nullptr) {
    // The edit has to remain a direct child of this box, because setCompanyRows hides the fee
    // cells through parentWidget().
    auto *box = new QWidget(this);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    if (flag) {
      *flag = ui::make<QComboBox>(flagName, box);
      h->addWidget(*flag, 2);
    }
    edit = ui::make<QLineEdit>(name, box);
    edit->setReadOnly(true);
    h->addWidget(edit, 3);
    if (pickerName) {
      picker = ui::make<QDateEdit>(pickerName, box);
      picker->setCalendarPopup(true);
      picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
      picker->setFixedWidth(22);
      h->addWidget(picker);
    }
    auto *l = new QLabel(caption, this);
    if (label) *label = l;
    place(l, box, flag ? 2 : 1);
  };
  dated("ed_in_date", "dtp_in_date", QStringLiteral("입사일"), ed_in_date, dtp_in_date);
  dated("ed_out_date", "dtp_out_date", QStringLiteral("퇴사일"), ed_out_date, dtp_out_date);
  text("ed_etc", QStringLiteral("퇴사사유"), ed_etc);
  dated("ed_ex_date", "dtp_ex_date", QStringLiteral("휴직일"), ed_ex_date, dtp_ex_date);
  dated("ed_fee_end_1", "dtp_fee_end_1", QStringLiteral("PDA관리비"), ed_fee_end_1, dtp_fee_end_1, &lbl_PdaFee,
        &cb_managementFee_1, "cb_managementFee_1");
  dated("ed_fee_end_2", "dtp_fee_end_2", QStringLiteral("화물관리비"), ed_fee_end_2, dtp_fee_end_2, &lbl_CargoFee,
        &cb_managementFee_2, "cb_managementFee_2");
  lbl_Commission = ui::label("lbl_Commission", QStringLiteral("수수료기사"), this);
  // Also hidden through the edit's parentWidget() in setCompanyRows, so the percent sign
  // disappears together with the edit.
  auto *commission = new QWidget(this);
  auto *ch = new QHBoxLayout(commission);
  ch->setContentsMargins(0, 0, 0, 0);
  ed_per_commissiondrv = ui::make<QLineEdit>("ed_per_commissiondrv", commission);
  ch->addWidget(ed_per_commissiondrv);
  lbl_Percent = ui::label("lbl_Percent", QStringLiteral("%"), commission, ch);
  place(lbl_Commission, commission);
  chk_NoPda = ui::make<QCheckBox>("chk_NoPda", this);
  chk_NoPda->setText(QStringLiteral("무PDA기사"));
  lbl_Deny = ui::label("lbl_Deny", QStringLiteral("배차 제한"), this);
  lbl_Deny->setStyleSheet(QStringLiteral("color: red"));
  lbl_Deny->hide();
  // The check box stands in the caption cell and the denial label in the edit cell. The label
  // starts hidden and refresh() shows it according to denied_.
  place(chk_NoPda, lbl_Deny);
  lbl_Branch = ui::label("lbl_Branch", QStringLiteral("소속지사"), this);
  lbl_Branch->setEnabled(false);
  lbl_Memo = ui::label("lbl_Memo", QStringLiteral("기사특징"), this);
  ed_drv_memo = ui::make<QPlainTextEdit>("ed_drv_memo", this);
  ed_drv_memo->setFixedHeight(36);
  // The last row is laid out cell by cell, because it has two labels side by side and wider edits
  // that don't fit the caption and edit pattern.
  grid.startRow();
  grid.add(lbl_Branch);
  grid.add(lbl_Memo);
  grid.add(ed_drv_memo, 5);
  ed_mail = ui::make<QLineEdit>("ed_mail", this);
  grid.add(new QLabel(QStringLiteral("Memo"), this));
  grid.add(ed_mail, 2);
  lst_Bank = ui::make<QListWidget>("lst_Bank", this);
  // Kept out of the layout and set at a fixed position, so it can float over the form. eventFilter
  // shows it when ed_bank gets the focus.
  lst_Bank->setGeometry(571, 156, 160, 200);
  lst_Bank->hide();

  for (QLabel *l : {lbl_DrvNoCaption, lbl_Name, lbl_PDA, lbl_Level, lbl_PdaFee, lbl_CargoFee})
    ui::paintBackground(l, kLabel);
  // Must run before a record is shown, since a combo box can select a code only if it already has
  // an item for it.
  fillCodes();

  // The bindings: driver's row first, the person's second.
  binding_->bind(ed_user_ID, kPersonPart, QUser::f_user_ID);
  binding_->bind(ed_user_nm, kPersonPart, QUser::f_user_nm);
  binding_->bind(ed_hp, kPersonPart, QUser::f_hp);
  binding_->bind(ed_tel, kPersonPart, QUser::f_tel);
  binding_->bind(ed_PDA, kDriverPart, QUserExt::f_pda);
  binding_->bind(cb_dev_gubun, kDriverPart, QUserExt::f_dev_gubun);
  binding_->bind(cb_car_cd, kDriverPart, QUserExt::f_car_cd);
  binding_->bind(cb_car_code, kDriverPart, QUserExt::f_car_code);
  binding_->bind(ed_car_no, kDriverPart, QUserExt::f_car_no);
  binding_->bind(cb_grade_cd, kDriverPart, QUserExt::f_grade_cd);
  binding_->bind(cb_stat_cd, kPersonPart, QUser::f_stat_cd);
  binding_->bind(cb_now_cd, kPersonPart, QUser::f_now_cd);
  binding_->bind(ed_drv_area, kDriverPart, QUserExt::f_drv_area);
  binding_->bind(ed_address, kPersonPart, QUser::f_address);
  binding_->bind(ed_bank, kDriverPart, QUserExt::f_bank);
  binding_->bind(ed_bank_no, kDriverPart, QUserExt::f_bank_no);
  binding_->bind(ed_bank_name, kDriverPart, QUserExt::f_bank_name);
  binding_->bind(cb_permit_cd, kDriverPart, QUserExt::f_permit_cd);
  binding_->bind(cb_settle_YN, kDriverPart, QUserExt::f_settle_YN);
  binding_->bind(cb_exception, kDriverPart, QUserExt::f_exception);
  binding_->bind(cb_DirectOrder, kDriverPart, QUserExt::f_DirectOrder_Allow);
  binding_->bind(cb_gps_YN, kDriverPart, QUserExt::f_gps_YN);
  binding_->bind(cb_2JOB_fee, kDriverPart, QUserExt::f_2JOB_fee);
  binding_->bind(cb_drv_group, kDriverPart, QUserExt::f_drv_group);
  // The check box is stored in f_ins1_YN_etc, a column whose name doesn't suggest it; search for
  // that name when tracing the flag.
  binding_->bind(chk_NoPda, kDriverPart, QUserExt::f_ins1_YN_etc);
  binding_->bind(ed_drv_memo, kDriverPart, QUserExt::f_drv_memo);
  binding_->bind(ed_per_commissiondrv, kDriverPart, QUserExt::f_per_commissiondrv);
  binding_->bind(ed_mail, kPersonPart, QUser::f_mail);
  binding_->bind(cb_duty, kDriverPart, QUserExt::f_duty_cd);
  binding_->bind(ed_lic_no, kDriverPart, QUserExt::f_lic_no);
  binding_->bind(cb_marige_YN, kPersonPart, QUser::f_marige_YN);
  binding_->bind(ed_etc, kPersonPart, QUser::f_etc);
  binding_->bind(ed_ext_ssno, kDriverPart, QUserExt::f_ssno);
  binding_->bind(ed_sh_card_no, kPersonPart, QUser::f_sh_card_no);
  binding_->bind(cb_sh_card_autocharge, kDriverPart, QUserExt::f_sh_card_autocharge);
  binding_->bind(cb_ins2_YN, kDriverPart, QUserExt::f_ins2_YN);
  binding_->bind(ed_spc_no_1, kDriverPart, QUserExt::f_spc_no_1);
  binding_->bind(ed_man_add_fee, kDriverPart, QUserExt::f_man_add_fee);
  binding_->bind(cb_managementFee_1, kDriverPart, QUserExt::f_managementFee_1);
  binding_->bind(cb_managementFee_2, kDriverPart, QUserExt::f_managementFee_2);
  binding_->bind(cb_auto_location, kDriverPart, QUserExt::f_auto_location);
  binding_->bind(cb_drv_acc_out_YN, kDriverPart, QUserExt::f_drv_acc_out_YN);
  binding_->bind(cb_empty_car_YN, kDriverPart, QUserExt::f_empty_car_YN);
  binding_->bind(cb_JasaOrder_YN, kDriverPart, QUserExt::f_JasaOrder_YN);
  binding_->bind(cb_card_payment_YN, kDriverPart, QUserExt::f_card_payment_YN);
  binding_->bind(cb_drv_receipt_YN, kDriverPart, QUserExt::f_drv_receipt_YN);
  binding_->bind(cb_PDA_control_YN, kDriverPart, QUserExt::f_PDA_control_YN);
  binding_->bind(cb_time_delay_level, kDriverPart, QUserExt::f_time_delay_level);
  binding_->bind(ed_ins2_month, kDriverPart, QUserExt::f_ins2_month, true);
  // Shown, never written by the panel.
  binding_->bind(ed_grp_month, kDriverPart, QUserExt::f_drv_acc_grp_month, true);
  binding_->bind(ed_grp_cash, kDriverPart, QUserExt::f_drv_acc_grp_cash, true);
  binding_->bind(ed_grp_credit, kDriverPart, QUserExt::f_drv_acc_grp_credit, true);
  binding_->bind(ed_grp_coupon, kDriverPart, QUserExt::f_drv_acc_grp_coupon, true);
  binding_->bind(ed_grp_outdate, kDriverPart, QUserExt::f_drv_acc_grp_outdate, true);
  binding_->bind(ed_vbank_no, kDriverPart, QUserExt::f_vbank_no, true);
  // These five date edits are display-only in the binding, yet their columns can change: the
  // picker handlers below write the column directly and then set the text.
  binding_->bind(ed_in_date, kPersonPart, QUser::f_in_date, true);
  binding_->bind(ed_out_date, kPersonPart, QUser::f_out_date, true);
  binding_->bind(ed_ex_date, kPersonPart, QUser::f_ex_date, true);
  binding_->bind(ed_fee_end_1, kDriverPart, QUserExt::f_manFeeEndDate_1, true);
  binding_->bind(ed_fee_end_2, kDriverPart, QUserExt::f_manFeeEndDate_2, true);
  // Has no binding because refresh() formats the amount with ThousandsText before showing it.
  ed_drv_account->setReadOnly(true);
  ed_drv_account->setAlignment(Qt::AlignRight);

  // The editors.
  connect(ed_user_nm, &QLineEdit::editingFinished, this, [this] {
    if (!record_.editing() || !ed_user_ID->text().trimmed().isEmpty()) return;
    const int drvNo = record_.value(kDriverPart, QUserExt::f_drv_no).toInt();
    if (drvNo <= 0) return;
    record_.setValue(kPersonPart, QUser::f_user_ID, QString::number(drvNo));
    ed_user_ID->setText(QString::number(drvNo));
  });
  // One handler for both phone fields, with the column passed as a pointer. The captures copy edit
  // and column into variables of the lambda's own, because C++17 doesn't let a lambda capture a
  // structured binding directly.
  for (auto [edit, column] : {std::pair{ed_hp, &QUser::f_hp}, std::pair{ed_tel, &QUser::f_tel}}) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit = edit, column = column] {
      // Text that IsPhoneTextToFormat rejects stays as typed. Otherwise it is cut down to its
      // digits and formatted, and record and edit receive the same string.
      if (!record_.editing() || !IsPhoneTextToFormat(edit->text())) return;
      const QString phone = FormatPhoneNo(OnlyDigits(edit->text()));
      record_.setValue(kPersonPart, *column, phone);
      edit->setText(phone);
    });
  }
  // ApplyPdaEntry works on the record and not on the controls, so a full refresh follows to bring
  // its result onto the form.
  connect(ed_PDA, &QLineEdit::editingFinished, this, [this] {
    if (!record_.editing()) return;
    ApplyPdaEntry(record_, ed_PDA->text());
    refresh();
  });
  // The panel has no area lists of its own, so Enter just raises this signal and the lists arrive
  // as arguments of searchStartArea. The edit is left out of the Enter filter below, which would
  // swallow the key before returnPressed could be emitted.
  connect(ed_drv_area, &QLineEdit::returnPressed, this, [this] {
    if (record_.editing()) emit startAreaEntered();
  });
  // Needed for the FocusIn event that opens the bank list. The loop below installs the same filter
  // again, but Qt keeps one entry per filter object, so events still arrive once.
  ed_bank->installEventFilter(this);
  connect(lst_Bank, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    if (!record_.editing()) return;
    record_.setValue(kDriverPart, QUserExt::f_bank, item->text());
    ed_bank->setText(item->text());
    lst_Bank->hide();
    cb_now_cd->setFocus();
  });
  // Uses activated because Qt emits it for a user's choice and not for setCurrentIndex; redrawing
  // the form therefore doesn't set off this handler or the other combo box handlers below.
  connect(cb_car_cd, &QComboBox::activated, this, [this] {
    fillSubKinds(cb_car_cd->currentData().toString());
    // A kind without sub-codes leaves the box empty. The old sub-code is then cleared in the
    // record, or a change from "02" to such a kind would leave a car code that no longer fits.
    if (cb_car_code->count() == 0 && record_.editing()) record_.setValue(kDriverPart, QUserExt::f_car_code, kNoText);
  });
  // ApplyOrderPermit changes the record and may return whether automatic settlement can be edited.
  // An empty result leaves that box as it is. The final show() puts the changed columns on screen.
  connect(cb_permit_cd, &QComboBox::activated, this, [this] {
    const std::optional<bool> enable =
        ApplyOrderPermit(record_, cb_permit_cd->currentData().toString(), ownRole_ == kRoleSystem);
    if (enable) cb_settle_YN->setEnabled(*enable);
    binding_->show();
  });
  // Redraws the form so that the grade label's colour and hint are taken anew from
  // DriverPanelViewOf.
  connect(cb_grade_cd, &QComboBox::activated, this, [this] { refresh(); });
  // Gives an immediate answer to the choice: "01" disables the check box and other codes enable
  // it. The next refresh() decides again from the view's noPda.
  connect(cb_dev_gubun, &QComboBox::activated, this,
          [this] { chk_NoPda->setEnabled(cb_dev_gubun->currentData().toString() != QLatin1String("01")); });
  connect(cb_drv_group, &QComboBox::activated, this, [this] { ShowDriverGroups(); });
  connect(cb_exception, &QComboBox::activated, this, [this] {
    ui::paintBackground(cb_exception,
                        cb_exception->currentData().toString() == QLatin1String("01") ? kLabel : QColor(Qt::white));
  });
  // The index is passed on unchanged: 0 is the "none" entry and k stands for groups_.names[k], the
  // layout fillGroupList sets up.
  connect(cb_AccGrp, &QComboBox::activated, this, [this](int index) {
    if (!record_.editing()) return;
    ApplySettlementGroup(record_, groups_, index);
    binding_->show();
  });
  // The record part travels with the column, because the three employment dates belong to the
  // person's row and the two fee dates to the driver's row.
  for (auto [picker, edit, part, column] :
       {std::tuple{dtp_in_date, ed_in_date, kPersonPart, &QUser::f_in_date},
        std::tuple{dtp_out_date, ed_out_date, kPersonPart, &QUser::f_out_date},
        std::tuple{dtp_ex_date, ed_ex_date, kPersonPart, &QUser::f_ex_date},
        std::tuple{dtp_fee_end_1, ed_fee_end_1, kDriverPart, &QUserExt::f_manFeeEndDate_1},
        std::tuple{dtp_fee_end_2, ed_fee_end_2, kDriverPart, &QUserExt::f_manFeeEndDate_2}}) {
    connect(picker, &QDateEdit::editingFinished, this,
            [this, picker = picker, edit = edit, part = part, column = column] {
              if (!record_.editing()) return;
              // Stored as zero-padded text, so 5 March 2024 becomes "2024-03-05" in both the
              // record and the edit.
              const QString date = picker->date().toString(QStringLiteral("yyyy-MM-dd"));
              record_.setValue(part, *column, date);
              edit->setText(date);
            });
  }
  // Enter moves on to the next control (the start area searches instead).
  for (QWidget *w : findChildren<QWidget *>())
    if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) && w != ed_drv_area) w->installEventFilter(this);
  connect(btn_SsnCheck, &QPushButton::clicked, this, &DriverRecordPanel::identityChecked);
  connect(ed_user_ID, &QLineEdit::editingFinished, this, [this] { emit idEntered(ed_user_ID->text()); });
  // Locks the form at the start. This has to come after the bindings and controls exist, since
  // setEditing uses them.
  setEditing(false);
}

DriverRecordPanel::~DriverRecordPanel() = default;

// Fills the boxes whose lists don't depend on the record; the yes/no boxes share one category.
// cb_car_code is left to fillSubKinds and cb_AccGrp to fillGroupList. If the reference module
// isn't there, the bank list stays empty.
void DriverRecordPanel::fillCodes() {
  const auto fill = [](QComboBox *box, int category) { ui::FillCodeBox(box, category); };
  fill(cb_dev_gubun, kCatDevices);
  fill(cb_car_cd, kCatVehicleKinds);
  fill(cb_grade_cd, kCatGrades);
  fill(cb_stat_cd, kCatWorkStates);
  fill(cb_now_cd, kCatNowStates);
  fill(cb_permit_cd, kCatPermits);
  for (QComboBox *yesNo : {cb_settle_YN, cb_exception, cb_gps_YN, cb_2JOB_fee, cb_marige_YN, cb_sh_card_autocharge,
                           cb_ins2_YN, cb_managementFee_1, cb_managementFee_2, cb_auto_location, cb_drv_acc_out_YN,
                           cb_empty_car_YN, cb_JasaOrder_YN, cb_card_payment_YN, cb_drv_receipt_YN, cb_PDA_control_YN})
    fill(yesNo, kCatYesNo);
  fill(cb_duty, kCatDuties);
  fill(cb_time_delay_level, kCatTimeLagGroups);
  fill(cb_DirectOrder, kCatDirectOrders);
  fill(cb_drv_group, kCatDriverGroups);
  if (TDRAV2_m_DM1 *dm1 = App().DRAV2_m_DM1)
    for (int i = 0; i < dm1->ClientDataSet_Bank.rowCount(); ++i)
      lst_Bank->addItem(dm1->ClientDataSet_Bank.value(i, QStringLiteral("f_bank_nm")).toString().trimmed());
}

// Rebuilds the list of sub-codes for a vehicle kind. Clearing the box also loses its selection,
// which is why refresh() calls this before binding_->show() and not after.
void DriverRecordPanel::fillSubKinds(const QString &carCd) {
  cb_car_code->clear();
  // The sub-codes of the reference module: cars for "02", trucks for "06".
  const TDRAV2_m_DM1 *dm1 = App().DRAV2_m_DM1;
  // A null table covers both a missing reference module and a kind other than "02" or "06". The
  // box then stays empty and is disabled below, even during an edit.
  const MemTable *codes = !dm1                           ? nullptr
                          : carCd == QLatin1String("02") ? &dm1->ClientDataSet_Car02
                          : carCd == QLatin1String("06") ? &dm1->ClientDataSet_Car06
                                                         : nullptr;
  if (codes)
    for (int i = 0; i < codes->rowCount(); ++i)
      cb_car_code->addItem(codes->value(i, QStringLiteral("F_car_name")).toString().trimmed(),
                           codes->value(i, QCarCodeInfo::f_car_sub_cd.name).toString().trimmed());
  cb_car_code->setEnabled(record_.editing() && cb_car_code->count() > 0);
}

// Reads the five group columns from the record, skips blank ones and shows the count and the
// names. With codes in the first and third columns the count is 2 and two names appear, joined by
// a comma. Without the reference module the raw code stands in for the name.
void DriverRecordPanel::ShowDriverGroups() {
  int filled = 0;
  QStringList names;
  const TDRAV2_m_DM1 *dm1 = App().DRAV2_m_DM1;
  for (const ColumnDef *c : {&QUserExt::f_drv_group, &QUserExt::f_drv_group1, &QUserExt::f_drv_group2,
                             &QUserExt::f_drv_group3, &QUserExt::f_drv_group4}) {
    const QString code = record_.text(kDriverPart, *c).trimmed();
    if (code.isEmpty()) continue;
    ++filled;
    names << (dm1 ? GetDriverGroupName(*dm1, code) : code);
  }
  lbl_GroupCount->setText(QString::number(filled));
  lbl_GroupNames->setText(names.join(QLatin1Char(',')));
}

// Stores what the record itself doesn't hold, then redraws. Later refresh() calls from handlers
// and setEditing rely on these stored values, so call this again when one of them changes.
void DriverRecordPanel::showRecord(int ownRole, const TDrvSusuryoGrp &groups, bool denied) {
  ownRole_ = ownRole;
  groups_ = groups;
  denied_ = denied;
  refresh();
}

// Redraws the whole form from the record. The sub-code list is rebuilt first so that
// binding_->show() finds an item for the record's code.
void DriverRecordPanel::refresh() {
  fillSubKinds(record_.text(kDriverPart, QUserExt::f_car_cd).trimmed());
  binding_->show();
  const int drvNo = record_.value(kDriverPart, QUserExt::f_drv_no).toInt();
  lbl_DrvNo->setText(drvNo > 0 ? QString::number(drvNo) : QString());
  // Blank when there is no record and no edit under way, so an empty form doesn't show a balance
  // of zero.
  ed_drv_account->setText(record_.found() || record_.editing()
                              ? ThousandsText(record_.value(kDriverPart, QUserExt::f_drv_account).toLongLong())
                              : QString());
  lbl_Deny->setVisible(denied_);
  lbl_PDA->setEnabled(record_.found());
  // With no record found and none being inserted there is nothing to derive a view from. The
  // company name is cleared here because it has no binding that would empty it.
  if (!record_.found() && record_.state() != RecordState::Insert) {
    ed_com_nm->clear();
    return;
  }
  // The rules behind the colours, hints and locks sit in DriverPanelViewOf; this method just
  // applies them. Change a rule there so that the form keeps one source for it.
  const DriverPanelView v = DriverPanelViewOf(record_, ownRole_, Clock::today());
  ui::paintBackground(lbl_PdaFee, v.pdaFeeLabel);
  ui::paintBackground(lbl_CargoFee, v.cargoFeeLabel);
  ui::paintBackground(lbl_Name, v.nameLabel);
  ui::paintBackground(cb_exception, v.exceptionLookup);
  ui::paintBackground(lbl_Level, v.gradeLabel);
  lbl_Level->setToolTip(v.gradeHint);
  ui::paintBackground(ed_sh_card_no, v.cardColour);
  ed_sh_card_no->setToolTip(v.cardHint);
  ed_birth_y->setText(v.birthYear);
  ed_birth_m->setText(v.birthMonth);
  ed_birth_d->setText(v.birthDay);
  ed_drv_level->setText(v.levelText);
  lbl_Branch->setEnabled(v.branchLabel);
  // Signals are blocked so that selecting the stored group isn't announced as a change of index.
  cb_AccGrp->blockSignals(true);
  // An index beyond the filled list selects nothing: with "none" and two groups the box has 3
  // items, so index 2 is shown and index 3 becomes -1.
  cb_AccGrp->setCurrentIndex(v.settlementIndex < cb_AccGrp->count() ? v.settlementIndex : -1);
  cb_AccGrp->blockSignals(false);
  QString company;
  const QString comNo = record_.text(kDriverPart, QUserExt::f_com_no).trimmed();
  const QString comsNo = record_.text(kDriverPart, QUserExt::f_coms_no).trimmed();
  GetCompanyName(App().AllCompanies, comNo, comsNo, company);
  ed_com_nm->setText(company);
  ShowDriverGroups();
  // What may change while the record is edited.
  const bool editing = record_.editing();
  // From here on the general edit state is narrowed by the view's locks. setEditing opens the
  // bound controls before it calls refresh(), so these lines have the later word.
  ed_user_nm->setEnabled(editing && !v.nameLocked);
  dtp_out_date->setEnabled(editing && !v.outDateLocked);
  cb_settle_YN->setEnabled(editing && v.autoSettle);
  ed_drv_level->setReadOnly(!v.levelEditable);
  chk_NoPda->setEnabled(editing && v.noPda);
  const bool system = ownRole_ == kRoleSystem;
  // These four controls open only while editing and only for kRoleSystem.
  cb_exception->setEnabled(editing && system);
  cb_DirectOrder->setEnabled(editing && system);
  dtp_fee_end_1->setEnabled(editing && system);
  dtp_fee_end_2->setEnabled(editing && system);
  // Comes last so that the salespeople restrictions are put back after the redraw.
  if (salespeople_) setSalespeople(true);
}

// Switches the form between showing and editing. The binding sets the bound controls first and the
// lines below then make the exceptions, so the order must stay.
void DriverRecordPanel::setEditing(bool editing) {
  binding_->setEditable(editing);
  for (QWidget *w :
       {static_cast<QWidget *>(dtp_in_date), static_cast<QWidget *>(dtp_ex_date), static_cast<QWidget *>(cb_AccGrp),
        static_cast<QWidget *>(ed_birth_y), static_cast<QWidget *>(ed_birth_m), static_cast<QWidget *>(ed_birth_d)})
    w->setEnabled(editing);
  // Overrides the loop above: without settlement groups there is nothing to choose, even during an
  // edit.
  cb_AccGrp->setEnabled(editing && groups_.count > 0);
  // Shown only: the duty and the order control.
  cb_duty->setEnabled(false);
  cb_PDA_control_YN->setEnabled(false);
  lbl_GroupNames->setVisible(!editing);
  // With a record present or being inserted, refresh() applies the locks that depend on it.
  // Otherwise refresh() would return before reaching the name and the leaving date, so they are
  // set here directly.
  if (record_.found() || record_.state() == RecordState::Insert)
    refresh();
  else
    for (QWidget *w : {static_cast<QWidget *>(ed_user_nm), static_cast<QWidget *>(dtp_out_date)})
      w->setEnabled(editing);
}

// Remembers the mode so that refresh() can apply it again. For salespeople the vehicle kind,
// grade, order permit and PDA controls stay disabled even during an edit.
void DriverRecordPanel::setSalespeople(bool salespeople) {
  salespeople_ = salespeople;
  lbl_Memo->setText(salespeople ? QStringLiteral("영업특징") : QStringLiteral("기사특징"));
  const bool editing = record_.editing();
  for (QWidget *w : {static_cast<QWidget *>(cb_car_cd), static_cast<QWidget *>(cb_grade_cd),
                     static_cast<QWidget *>(cb_permit_cd), static_cast<QWidget *>(ed_PDA)})
    w->setEnabled(editing && !salespeople);
}

// Looks up the typed start area. Text that IsStartAreaSearchable rejects just puts the focus back
// into the edit. The two list arguments are passed on to the popup's search.
void DriverRecordPanel::searchStartArea(const QString &areaSqlList, const QString &areaStarList) {
  const QString text = ed_drv_area->text().trimmed();
  if (!IsStartAreaSearchable(text)) {
    ed_drv_area->setFocus();
    return;
  }
  // The popup is built at the first search and reused afterwards. It takes ownership of the host,
  // and popupHost_ keeps what adoptHost returned for the later Prepare calls.
  if (!popup_) {
    popup_ = new Tframe_SelectAddrCD(window(), DataModuleAddrConnections());
    popup_->ShowSearchMode(false);
    popupHost_ = popup_->adoptHost(std::make_unique<DriverAreaHost>(record_, ed_drv_area, ed_address));
  }
  popup_->Prepare(this, QPoint(60, 200), popupHost_, true);
  // The popup's own search controls are hidden because the search text comes from ed_drv_area.
  popup_->Label1->hide();
  popup_->Edit1->hide();
  popup_->Edit_Search->hide();
  popup_->FlatButton_Search->hide();
  QString code, dong, address;
  // On true the three output strings are used directly below. On false nothing is written here,
  // and a pick in the popup reaches the record through DriverAreaHost.
  if (!popup_->SearchAddr(text, areaSqlList, areaStarList, code, dong, address, true)) return;
  // Writes the same three columns as DriverAreaHost, so a column added to one route has to be
  // added to the other.
  record_.setValue(kDriverPart, QUserExt::f_drv_area, dong);
  record_.setValue(kPersonPart, QUser::f_addr_cd, code);
  record_.setValue(kPersonPart, QUser::f_address, address);
  ed_drv_area->setText(dong);
  ed_address->setText(address);
  popup_->hidePopup();
  ed_address->setFocus();
  ed_address->end(false);
}

bool DriverRecordPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Returning true keeps Enter from reaching the line edit, which then wouldn't emit
      // editingFinished for it, so the signal is emitted by hand. Moving the focus can emit it a
      // second time; handlers on it must bear being run twice with the same text.
      if (auto *edit = qobject_cast<QLineEdit *>(watched)) emit edit->editingFinished();
      focusNextChild();
      return true;
    }
  }
  // Queued because the filter runs before the edit handles the focus event itself; a selection
  // made right here could be undone by that handling.
  if (watched == ed_user_ID && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(ed_user_ID, &QLineEdit::selectAll, Qt::QueuedConnection);
  // Opens the bank list only during an edit. A bank whose name matches the typed text exactly is
  // preselected, and raise() puts the list above the controls it overlaps.
  if (watched == ed_bank && event->type() == QEvent::FocusIn && record_.editing()) {
    const QList<QListWidgetItem *> current = lst_Bank->findItems(ed_bank->text().trimmed(), Qt::MatchExactly);
    if (!current.isEmpty()) lst_Bank->setCurrentItem(current.first());
    lst_Bank->raise();
    lst_Bank->show();
  }
  return QWidget::eventFilter(watched, event);
}

// Closes what may float over the form and disables the identity check. popup_ is still null if no
// start area has been searched.
void DriverRecordPanel::hidePopups() {
  btn_SsnCheck->setEnabled(false);
  lst_Bank->hide();
  if (popup_) popup_->hidePopup();
}

// Switches the shared cell between its two uses. Visibility alone changes, so the bound values of
// the hidden controls stay in place.
void DriverRecordPanel::setTerminalNo(bool terminal) {
  lbl_Ins->setText(terminal ? QStringLiteral("단말기No.") : QStringLiteral("상해보험"));
  for (QWidget *w : {static_cast<QWidget *>(cb_ins2_YN), static_cast<QWidget *>(ed_ins2_month),
                     static_cast<QWidget *>(dtp_ins2_month)})
    w->setVisible(!terminal);
  ed_spc_no_1->setVisible(terminal);
}

// Hides the boxes around the fee and commission edits and not just the edits, so that the pickers,
// flags and percent sign inside go with them.
void DriverRecordPanel::setCompanyRows(bool fees, bool commission) {
  for (QWidget *w : {static_cast<QWidget *>(lbl_PdaFee), static_cast<QWidget *>(lbl_CargoFee),
                     ed_fee_end_1->parentWidget(), ed_fee_end_2->parentWidget(), static_cast<QWidget *>(chk_NoPda)})
    w->setVisible(fees);
  lbl_Commission->setVisible(commission);
  ed_per_commissiondrv->parentWidget()->setVisible(commission);
}

// Prepares the form for a new driver. The next refresh() during an insert works out the company
// text and the name's lock again from the record and the view.
void DriverRecordPanel::startNew(const QString &company) {
  ed_com_nm->setText(company);
  ed_user_nm->setEnabled(true);
  btn_SsnCheck->setEnabled(true);
}

void DriverRecordPanel::markNumberCaption() {
  QPalette p = lbl_DrvNoCaption->palette();
  p.setColor(lbl_DrvNoCaption->backgroundRole(), QColor(0xD2, 0xFF, 0xD2));
  lbl_DrvNoCaption->setPalette(p);
}

// isVisible() also depends on the parents in Qt, so this is false while the panel itself is
// hidden, even if denied_ is set.
bool DriverRecordPanel::deniedShown() const { return lbl_Deny->isVisible(); }

void DriverRecordPanel::setIdentityCheckEnabled(bool enabled) { btn_SsnCheck->setEnabled(enabled); }

// Puts "none" at index 0 and the groups after it, so that the box index equals the group number;
// names is therefore read from 1 to count. Two groups give 3 items with index 0 selected. With no
// groups the "none" entry is still added, but nothing is selected and the box is disabled.
void DriverRecordPanel::fillGroupList(const TDrvSusuryoGrp &groups) {
  cb_AccGrp->clear();
  cb_AccGrp->addItem(QStringLiteral("--없음--"));
  for (int k = 1; k <= groups.count; ++k) cb_AccGrp->addItem(groups.names[k]);
  const bool any = groups.count > 0;
  cb_AccGrp->setEnabled(any && record_.editing());
  cb_AccGrp->setCurrentIndex(any ? 0 : -1);
  groups_ = groups;
}

// Maps a field named by other code to its control. Password, Lease and None have no control here
// and give nullptr, so callers must check the result before using it.
QWidget *DriverRecordPanel::field(DriverField field) const {
  switch (field) {
    case DriverField::Name: return ed_user_nm;
    case DriverField::Pda: return ed_PDA;
    case DriverField::StartArea: return ed_drv_area;
    case DriverField::Id: return ed_user_ID;
    case DriverField::State: return cb_stat_cd;
    case DriverField::OutDate: return dtp_out_date;
    case DriverField::CardNo: return ed_sh_card_no;
    case DriverField::Password:
    case DriverField::Lease:
    case DriverField::None: break;
  }
  return nullptr;
}

// Copies the texts a save needs beyond the record's columns. The combo boxes contribute their
// visible captions and not their codes. The birth date and level are passed as typed, with no
// trimming or checking here.
void DriverRecordPanel::fillSaveInput(DriverSaveInput &in) const {
  in.birthYear = ed_birth_y->text();
  in.birthMonth = ed_birth_m->text();
  in.birthDay = ed_birth_d->text();
  in.levelText = ed_drv_level->text();
  in.permitText = cb_permit_cd->currentText();
  in.settleText = cb_settle_YN->currentText();
  in.stateText = cb_stat_cd->currentText();
  in.carKindText = cb_car_cd->currentText();
  in.carSubText = cb_car_code->currentText();
}

}  // namespace drav
