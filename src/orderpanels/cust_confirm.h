#pragma once
// Tfrm_DRAV2_CustConfirm "회원사 정보등록": after login, the business data of each of the
// operator's companies that has not been confirmed yet is shown for correction and confirmation,
// one company after the other, until none is left. The base dong is chosen with the address-code
// popup (host mode 9).
#include "core/company/company_check.h"
#include "core/db/connection.h"
#include "core/ui/window_api.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class Tframe_SelectAddrCD;

// The operating company's name in the greeting (empty: a greeting without name).
inline const QString kKeyGreetingCompanyName = QStringLiteral("OrderPanels/GreetingCompanyName");
void SetGreetingCompanyName(const QString &name);

class Tfrm_DRAV2_CustConfirm : public QWidget, public WindowApi {
  Q_OBJECT

 public:
  QWidget *asWidget() override { return this; }
  // db: the reference data module's connection (DRAVDB_1).
  Tfrm_DRAV2_CustConfirm(QWidget *owner, DbConnection &db);
  ~Tfrm_DRAV2_CustConfirm() override;

  QLabel *Panel1 = nullptr;
  QFrame *pan_GRP_change = nullptr;
  QLineEdit *ed_f_com_nm = nullptr;
  QLineEdit *ed_f_company_name = nullptr;
  QLineEdit *ed_f_boss = nullptr;
  QLineEdit *ed_f_ssno = nullptr;
  QLabel *FlatPanel3 = nullptr;
  QLineEdit *ed_f_b_ssno = nullptr;
  QCheckBox *cbJuminNum = nullptr;
  QLineEdit *ed_f_tel = nullptr;
  QLineEdit *ed_f_addr_base = nullptr;
  QPushButton *XiButton6 = nullptr;
  QLineEdit *ed_f_address = nullptr;
  QPushButton *XiButton12 = nullptr;
  // The base dong's code of the shown data.
  QString AreaCD;

  int FindUncheckedCompany();
  void LoadCompanyInfo(int index);
  bool SaveCompanyInfo();
  // "정보변경"
  void XiButton12Click();
  // "주소검색" and Enter in "기준동".
  void SearchBaseDong();
  Tframe_SelectAddrCD *addressPopup() const { return popup_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void build();
  CompanyCheckData shownData() const;

  DbConnection &db_;
  CompanyCheckData loaded_;
  // The second number as stored; shown masked until the operator retypes it.
  QString storedSecondNo_;
  QString maskedSecondNo_;
  Tframe_SelectAddrCD *popup_ = nullptr;
  class AddrCodeHost *popupHost_ = nullptr;
};

// Registers the window and the main window's check after login.
void RegisterCustConfirm();

}  // namespace drav
