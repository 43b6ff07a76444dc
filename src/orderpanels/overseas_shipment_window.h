#pragma once
// "해외발송" (TfmDRAV2_Global_Form): the overseas shipment of one order, its consignee from the
// order (shown, never written), the shipment's fields, its billing and its item lines (read-only);
// "OK" stores the shipment, "인보이스 출력" prints the commercial invoice. Modal over the order
// window, which opens it for its saved order.
#include "core/db/connection.h"
#include "core/ui/window_api.h"
#include "orderpanels/logic/overseas_shipment.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace drav {

class TfmDRAV2_Global_InvForm;

class TfmDRAV2_Global_Form : public QDialog, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  TfmDRAV2_Global_Form(QWidget *owner, DbConnection &db);

  // Reads the order's shipment and fills the window.
  void LoadShipment(int orderNo);
  // Stores the window's shipment; false on a failure (nothing stored).
  bool SaveShipment();
  // The shipment as the window holds it.
  Shipment shipment() const;
  // The invoice the window prints now.
  TfmDRAV2_Global_InvForm invoice() const;

  QLineEdit *ed_f_e_cust_nm = nullptr, *ed_f_e_nm = nullptr, *ed_f_e_tel = nullptr, *ed_f_e_xtel = nullptr,
            *ed_f_e_address = nullptr;
  QLineEdit *ed_f_country = nullptr, *ed_f_cust_num = nullptr;
  QRadioButton *rb_f_goods_type01 = nullptr, *rb_f_goods_type02 = nullptr;  // 서류, 견본품
  QPlainTextEdit *ed_f_remark = nullptr;
  QComboBox *cb_f_pkg_type = nullptr;
  QSpinBox *sp_f_pkg_qty = nullptr;
  QLineEdit *ed_f_net_wet = nullptr, *ed_f_gross_wet = nullptr, *ed_f_LBS = nullptr;
  QDoubleSpinBox *sp_f_TotAmount = nullptr;
  QComboBox *cb_f_currency = nullptr;
  QDateEdit *dt_f_invoice_date = nullptr;
  std::array<QRadioButton *, 5> rb_f_delivery_type{};  // ADC, Fedex, DHL, EMS, UPS
  QLineEdit *ed_f_BLCODE = nullptr;
  QRadioButton *rb_f_fee_type01 = nullptr, *rb_f_fee_type02 = nullptr;  // 선불, 착불
  QRadioButton *rb_f_vat_type01 = nullptr, *rb_f_vat_type02 = nullptr;
  // The exclusive choices, each of which may be off (a stored 0): ids 1 and 2, carriers 1 to 5.
  QButtonGroup *goodsGroup = nullptr, *feeGroup = nullptr, *taxGroup = nullptr, *carrierGroup = nullptr;
  QTableWidget *cxGrid1 = nullptr;
  QPushButton *XiButton1 = nullptr;   // "인보이스 출력"
  QPushButton *XiButton9 = nullptr;   // "OK"
  QPushButton *XiButton10 = nullptr;  // "Cancel"

  void XiButton1Click();
  void XiButton9Click();

 private:
  DbConnection &db_;
  int orderNo_ = 0;
  ShipmentData data_;
};

void RegisterOverseasShipmentWindow();

}  // namespace drav
