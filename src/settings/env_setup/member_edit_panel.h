#pragma once
// The edit panel on the left of the member-company administration: the selected company's
// q_company row in its edits (RecordBinding over the window's record), the "소속그룹" choice, the
// date pickers, document dispatch, the extra home pages, the district look-up through the
// address-code popup (a host of its own) and the bank list. It holds no database work: the window
// reads and saves the record and hands the panel what it read.
#include "core/db/record_editor.h"
#include "settings/logic/member_companies.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace drav {

class RecordBinding;
class Tframe_SelectAddrCD;
class AddrCodeHost;

class MemberEditPanel : public QWidget {
  Q_OBJECT
 public:
  MemberEditPanel(RecordEditor &record, const EnvSetupView &view, QWidget *parent);

  // The record as it now is, in every edit; the group kind's label beside "소속그룹".
  void showRecord(const QString &groupLabel, bool sharedBalanceShown);
  void setEditing(bool editing);
  void setWorkGroups(const QVector<WorkGroupEntry> &groups);
  void setBanks(const QStringList &banks);
  // The choice of document dispatch as the panel shows it.
  MunseoChoice munseo() const;
  // Focus on the edit of a column (after a refused check).
  void focusColumn(const QString &column);
  // "-- 회원사 신규 입력--" beside "소속그룹" for a new company.
  void showNewLabel();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void build();
  void searchDistrict();
  void pickGroup(int index);

  RecordEditor &record_;
  EnvSetupView view_;
  RecordBinding *binding_ = nullptr;
  bool editing_ = false;
  Tframe_SelectAddrCD *popup_ = nullptr;
  AddrCodeHost *popupHost_ = nullptr;
  QLineEdit *ed_com_no = nullptr, *ed_coms_no = nullptr, *ed_com_nm = nullptr, *ed_coms_nm = nullptr;
  QLineEdit *ed_boss = nullptr, *ed_open_date = nullptr, *ed_ssno = nullptr, *ed_b_ssno = nullptr;
  QLineEdit *ed_hp = nullptr, *ed_tel = nullptr, *ed_area = nullptr, *ed_fax = nullptr, *ed_url = nullptr;
  QLineEdit *ed_bank_acc = nullptr, *ed_bank_owner = nullptr, *ed_bank_nm = nullptr, *ed_main_area = nullptr;
  QLineEdit *ed_ex_bank_acc = nullptr, *ed_ex_bank_owner = nullptr, *ed_ex_bank_nm = nullptr;
  QLineEdit *ed_com_amount = nullptr, *ed_v_account = nullptr, *ed_mail = nullptr, *ed_cnt = nullptr;
  QLineEdit *ed_sGROUP_NO = nullptr, *ed_sGROUP_NM = nullptr, *ed_sWG_code = nullptr, *ed_in_date = nullptr;
  QLineEdit *ed_tel_customer = nullptr, *ed_uptae = nullptr, *ed_upjong = nullptr, *ed_fee_page = nullptr;
  QLineEdit *ed_VAT_com_name = nullptr;
  QPlainTextEdit *mm_address = nullptr, *mm_addr_memo = nullptr, *mm_comment = nullptr;
  QComboBox *cb_jasa = nullptr, *cb_drv_acc_out = nullptr, *cb_multi_open = nullptr, *cb_scale = nullptr;
  QComboBox *cb_Group = nullptr, *cb_MunseoKind = nullptr;
  QCheckBox *chk_Munseo = nullptr;
  QDateEdit *dt_open = nullptr, *dt_in = nullptr;
  QLabel *lb_GroupKind = nullptr, *lb_SmallGroup = nullptr, *lb_VAccount = nullptr;
  QFrame *pan_URL = nullptr;
  QListWidget *lst_Bank = nullptr;
};

}  // namespace drav
