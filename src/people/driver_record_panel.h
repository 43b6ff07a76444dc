#pragma once
// The driver tab's record panel: one driver's columns in typed edits bound to the record, the
// labels and lookups the display rules colour and lock, and the editors that change the record
// while it is edited.
#include "core/db/record_editor.h"
#include "people/logic/driver_record.h"
#include "people/logic/driver_save.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class RecordBinding;
class Tframe_SelectAddrCD;
class AddrCodeHost;

class DriverRecordPanel : public QWidget {
  Q_OBJECT
 public:
  DriverRecordPanel(RecordEditor &record, QWidget *parent);
  ~DriverRecordPanel() override;

  // Shows the record (after a read, a cancel or an editor's change) with the display rules of the
  // own company's role; `groups` are the settlement groups of the driver's company.
  void showRecord(int ownRole, const TDrvSusuryoGrp &groups, bool denied);
  // Enables the writable edits while the record is edited or added.
  void setEditing(bool editing);
  // "업무구분": salespeople lock the vehicle, grade, permission and PDA.
  void setSalespeople(bool salespeople);
  // The start area's search: fewer than 4 characters stay, else the address popup (owner: the
  // window) searches within the driver's company's areas.
  void searchStartArea(const QString &areaSqlList, const QString &areaStarList);
  void hidePopups();
  // The group summary: the number of the five group columns filled and their names.
  void ShowDriverGroups();
  // The terminal-number company: "단말기No." in place of the injury insurance.
  void setTerminalNo(bool terminal);
  Tframe_SelectAddrCD *addrPopup() const { return popup_; }
  // The company's rows: the management fees with their flags and end dates, the commission rate.
  void setCompanyRows(bool fees, bool commission);
  // A new driver of `company` ("company-branch"): the name and the identity check open, the
  // driver number focused.
  void startNew(const QString &company);
  // The driver tab's row choice marks the number's caption.
  void markNumberCaption();
  // The restriction mark is shown ("배차 제한").
  bool deniedShown() const;
  void setIdentityCheckEnabled(bool enabled);
  // The settlement groups of the driver's company in "정산그룹" ("--없음--" first).
  void fillGroupList(const TDrvSusuryoGrp &groups);
  // The edit of a field the save names (none for a field the panel does not show).
  QWidget *field(DriverField field) const;
  // What the save takes as shown: birth date, level and the texts of the code boxes.
  void fillSaveInput(DriverSaveInput &in) const;

 signals:
  void startAreaEntered();  // Enter in "출근동"
  void BitBtn48Click();     // "입력"
  void identityChecked();   // "검증완료"
  // The driver number was left with `id`.
  void idEntered(const QString &id);

 protected:
  // Entering "입금은행" while editing shows the bank picker on the current bank.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillCodes();
  void fillSubKinds(const QString &carCd);
  void refresh();

  RecordEditor &record_;
  RecordBinding *binding_ = nullptr;
  TDrvSusuryoGrp groups_;
  int ownRole_ = 0;
  bool denied_ = false;
  bool salespeople_ = false;
  Tframe_SelectAddrCD *popup_ = nullptr;
  AddrCodeHost *popupHost_ = nullptr;

  QLabel *lbl_DrvNoCaption = nullptr;  // "기사번호 "
  QLineEdit *ed_user_ID = nullptr;
  QLabel *lbl_DrvNo = nullptr;  // f_drv_no
  QLabel *lbl_Name = nullptr;   // "성명"
  QLineEdit *ed_user_nm = nullptr;
  QLineEdit *ed_user_PW = nullptr;  // a fixed mask
  QLineEdit *ed_com_nm = nullptr;   // company and branch, read-only
  QLineEdit *ed_birth_y = nullptr, *ed_birth_m = nullptr, *ed_birth_d = nullptr;
  QLineEdit *ed_hp = nullptr;   // "휴대전화"
  QLineEdit *ed_tel = nullptr;  // "전화번호"
  QLineEdit *ed_PDA = nullptr;  // "PDA인증"
  QLabel *lbl_PDA = nullptr;    // "  PDA인증"
  QComboBox *cb_dev_gubun = nullptr;
  QComboBox *cb_car_cd = nullptr;       // "운행구분"
  QComboBox *cb_car_code = nullptr;     // "차종"
  QLineEdit *ed_car_no = nullptr;       // "차량번호"
  QComboBox *cb_grade_cd = nullptr;     // "숙련도"
  QComboBox *cb_stat_cd = nullptr;      // "현재상태"
  QComboBox *cb_now_cd = nullptr;       // "근무상황"
  QLineEdit *ed_drv_area = nullptr;     // "출근동"
  QLineEdit *ed_address = nullptr;      // "주소"
  QLineEdit *ed_bank = nullptr;         // "입금은행"
  QListWidget *lst_Bank = nullptr;      // the bank picker
  QLineEdit *ed_bank_no = nullptr;      // "계좌번호"
  QLineEdit *ed_bank_name = nullptr;    // "예금주"
  QComboBox *cb_permit_cd = nullptr;    // "오더허용"
  QComboBox *cb_settle_YN = nullptr;    // "자동정산"
  QComboBox *cb_exception = nullptr;    // "기본비예외"
  QComboBox *cb_DirectOrder = nullptr;  // "직권오더"
  QComboBox *cb_gps_YN = nullptr;       // "GPS지원"
  QComboBox *cb_2JOB_fee = nullptr;     // "운영비"
  QComboBox *cb_drv_group = nullptr;    // "기사그룹"
  QLabel *lbl_GroupCount = nullptr;
  QLabel *lbl_GroupNames = nullptr;
  QPushButton *BitBtn48 = nullptr;  // "입력": the driver group panel
  QComboBox *cb_AccGrp = nullptr;   // "정산그룹"
  QLineEdit *ed_grp_month = nullptr, *ed_grp_cash = nullptr, *ed_grp_credit = nullptr, *ed_grp_coupon = nullptr,
            *ed_grp_outdate = nullptr;
  QLabel *lbl_Level = nullptr;  // "등급"
  QLineEdit *ed_drv_level = nullptr;
  QLineEdit *ed_drv_account = nullptr;  // "충전금"
  QLineEdit *ed_vbank_no = nullptr;     // "가상계좌"
  QLineEdit *ed_in_date = nullptr, *ed_out_date = nullptr, *ed_ex_date = nullptr;
  QDateEdit *dtp_in_date = nullptr, *dtp_out_date = nullptr, *dtp_ex_date = nullptr;
  QLabel *lbl_PdaFee = nullptr, *lbl_CargoFee = nullptr;  // "PDA관리비", "화물관리비"
  QLineEdit *ed_fee_end_1 = nullptr, *ed_fee_end_2 = nullptr;
  QLineEdit *ed_per_commissiondrv = nullptr;  // "수수료기사" with its "%"
  QLabel *lbl_Commission = nullptr, *lbl_Percent = nullptr;
  QCheckBox *chk_NoPda = nullptr;         // "무PDA기사"
  QLabel *lbl_Deny = nullptr;             // "배차 제한"
  QLabel *lbl_Branch = nullptr;           // "소속지사"
  QPlainTextEdit *ed_drv_memo = nullptr;  // "기사특징"
  QLabel *lbl_Memo = nullptr;
  QLineEdit *ed_mail = nullptr;                // "Memo"
  QComboBox *cb_duty = nullptr;                // "업무타입", shown only
  QLineEdit *ed_lic_no = nullptr;              // "면허번호"
  QComboBox *cb_marige_YN = nullptr;           // "결혼여부"
  QLineEdit *ed_etc = nullptr;                 // "퇴사사유"
  QLineEdit *ed_ext_ssno = nullptr;            // "주민번호"
  QPushButton *btn_SsnCheck = nullptr;         // "검증완료"
  QLineEdit *ed_sh_card_no = nullptr;          // "신한카드No"
  QComboBox *cb_sh_card_autocharge = nullptr;  // "자동충전"
  // "상해보험" with its date (the picker stays disabled); the terminal-number company shows
  // "단말기No." and the terminal number in their place.
  QLabel *lbl_Ins = nullptr;
  QComboBox *cb_ins2_YN = nullptr;
  QLineEdit *ed_ins2_month = nullptr;
  QDateEdit *dtp_ins2_month = nullptr;
  QLineEdit *ed_spc_no_1 = nullptr;
  QLineEdit *ed_man_add_fee = nullptr;                                     // "->추가 … 원" beside "운영비"
  QComboBox *cb_managementFee_1 = nullptr, *cb_managementFee_2 = nullptr;  // PDA and cargo fees charged
  QDateEdit *dtp_fee_end_1 = nullptr, *dtp_fee_end_2 = nullptr;
  QComboBox *cb_auto_location = nullptr;     // "현위치 자동갱신"
  QComboBox *cb_drv_acc_out_YN = nullptr;    // "출금요청"
  QComboBox *cb_empty_car_YN = nullptr;      // "공차보고"
  QComboBox *cb_JasaOrder_YN = nullptr;      // "자사오더"
  QComboBox *cb_card_payment_YN = nullptr;   // "카드결제"
  QComboBox *cb_drv_receipt_YN = nullptr;    // "오더접수"
  QComboBox *cb_PDA_control_YN = nullptr;    // "오더관제", shown only
  QComboBox *cb_time_delay_level = nullptr;  // "등급별 기사 시차 그룹"
};

}  // namespace drav
