/*
 * Shows and edits the overseas shipment of one order in a modal dialog, stores it and previews its
 * invoice. The registered factory builds the dialog, loads it and shows it; LoadShipment must run
 * before saving or printing, because it sets the order number both rely on. Afterwards the widgets
 * hold the current values: shipment() reads them back, and saving and the invoice header both
 * start from it. The consignee fields and item lines are display only and never reach the save.
 */
#include "orderpanels/overseas_shipment_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/openers/order_panels.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "orderpanels/overseas_invoice_form.h"
#include "ui/widget_build.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

// A pair of exclusive choices that may both be off (a stored 0).
QButtonGroup *pair(QObject *owner, QRadioButton *a, QRadioButton *b) {
  // The ids are the stored values themselves, so the choice passes between the record and the
  // buttons without a mapping. The owner deletes the group.
  auto *g = new QButtonGroup(owner);
  g->addButton(a, 1);
  g->addButton(b, 2);
  return g;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
// buttons are set. An id of 0 matches no button and clears the whole group, which is how a
// shipment without a choice is shown.
void tick(QButtonGroup *group, int id) {
  group->setExclusive(false);
  for (QAbstractButton *b : group->buttons()) b->setChecked(group->id(b) == id);
  group->setExclusive(true);
}

// The group reports -1 when nothing is checked; this turns it into the stored 0.
int ticked(const QButtonGroup *group) { return group->checkedId() < 0 ? 0 : group->checkedId(); }

// The layout has no parent until the form's addRow takes it over, so each result must be handed to
// a form. The trailing stretch keeps the widgets at the left.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets) {
  auto *l = new QHBoxLayout;
  for (QWidget *w : widgets) l->addWidget(w);
  l->addStretch(1);
  return l;
}

}  // namespace

TfmDRAV2_Global_Form::TfmDRAV2_Global_Form(QWidget *owner, DbConnection &db) : QDialog(owner), db_(db) {
  setObjectName(QStringLiteral("fmDRAV2_Global_Form"));
  setWindowTitle(QStringLiteral("해외발송"));
  // Closing deletes the dialog, and accept and reject count as closing, so a caller must not use
  // the pointer after the user has finished.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  auto *root = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;

  auto *sent = new QGroupBox(QStringLiteral("발송내역"), this);
  auto *f = new QFormLayout(sent);
  f->setVerticalSpacing(3);
  // The object name is given alongside the member it is stored in; keep the two the same when
  // adding a field.
  const auto edit = [this](const char *name, bool readOnly = false) {
    auto *e = ui::make<QLineEdit>(name, this);
    e->setReadOnly(readOnly);
    return e;
  };
  f->addRow(QStringLiteral("회사명"), ed_f_e_cust_nm = edit("ed_f_e_cust_nm", true));
  f->addRow(QStringLiteral("담당자"), ed_f_e_nm = edit("ed_f_e_nm", true));
  f->addRow(QStringLiteral("전  화"), ed_f_e_tel = edit("ed_f_e_tel", true));
  f->addRow(QStringLiteral("FAX"), ed_f_e_xtel = edit("ed_f_e_xtel", true));
  f->addRow(QStringLiteral("주  소"), ed_f_e_address = edit("ed_f_e_address", true));
  f->addRow(QStringLiteral("국가/지역"), ed_f_country = edit("ed_f_country"));
  f->addRow(QStringLiteral("VAT/세관ID/EIN번호"), ed_f_cust_num = edit("ed_f_cust_num"));
  rb_f_goods_type01 = ui::make<QRadioButton>("rb_f_goods_type01", this, QStringLiteral("서류"));
  rb_f_goods_type02 = ui::make<QRadioButton>("rb_f_goods_type02", this, QStringLiteral("견본품"));
  f->addRow(QStringLiteral("발송물 내용"), row({rb_f_goods_type01, rb_f_goods_type02}));
  ed_f_remark = ui::make<QPlainTextEdit>("ed_f_remark", this);
  ed_f_remark->setFixedHeight(54);
  f->addRow(QStringLiteral("발송물 설명"), ed_f_remark);
  cb_f_pkg_type = ui::make<QComboBox>("cb_f_pkg_type", this);
  // The entries come from the shared shipment lists, and the selected text, not its index, is what
  // gets stored. Reordering a list therefore leaves stored shipments intact.
  cb_f_pkg_type->addItems(kShipmentPackages);
  sp_f_pkg_qty = ui::make<QSpinBox>("sp_f_pkg_qty", this);
  sp_f_pkg_qty->setRange(0, 9999);
  f->addRow(QStringLiteral("포장재"), row({cb_f_pkg_type, new QLabel(QStringLiteral("패키지"), this), sp_f_pkg_qty}));
  ed_f_net_wet = edit("ed_f_net_wet");
  ed_f_gross_wet = edit("ed_f_gross_wet");
  ed_f_LBS = edit("ed_f_LBS");
  for (QLineEdit *e : {ed_f_net_wet, ed_f_gross_wet, ed_f_LBS}) e->setFixedWidth(70);
  f->addRow(QStringLiteral("순중량"), row({ed_f_net_wet, new QLabel(QStringLiteral("kg  총중량"), this), ed_f_gross_wet,
                                           new QLabel(QStringLiteral("kg  부피중량"), this), ed_f_LBS}));
  sp_f_TotAmount = ui::make<QDoubleSpinBox>("sp_f_TotAmount", this);
  sp_f_TotAmount->setDecimals(2);
  sp_f_TotAmount->setSingleStep(0.1);
  sp_f_TotAmount->setRange(0, 99999999);
  cb_f_currency = ui::make<QComboBox>("cb_f_currency", this);
  cb_f_currency->addItems(kShipmentCurrencies);
  f->addRow(QStringLiteral("송장금액"), row({sp_f_TotAmount, cb_f_currency}));
  dt_f_invoice_date = ui::make<QDateEdit>("dt_f_invoice_date", this);
  dt_f_invoice_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  dt_f_invoice_date->setCalendarPopup(true);
  // Today stands until LoadShipment finds a valid stored date.
  dt_f_invoice_date->setDate(Clock::today());
  f->addRow(QStringLiteral("발송날짜"), dt_f_invoice_date);
  auto *carriers = new QHBoxLayout;
  carrierGroup = new QButtonGroup(this);
  // Ids run from 1 to 5, leaving 0 for no carrier. The position in kShipmentCarriers decides the
  // stored number, so reordering that list would change the meaning of saved shipments.
  for (int i = 0; i < 5; ++i) {
    rb_f_delivery_type[i] =
        ui::make<QRadioButton>(QStringLiteral("rb_f_delivery_type0%1").arg(i + 1), this, kShipmentCarriers[i]);
    carrierGroup->addButton(rb_f_delivery_type[i], i + 1);
    carriers->addWidget(rb_f_delivery_type[i]);
  }
  carriers->addStretch(1);
  f->addRow(QStringLiteral("배송업체"), carriers);
  f->addRow(QStringLiteral("B/L 번호"), ed_f_BLCODE = edit("ed_f_BLCODE"));
  top->addWidget(sent, 3);

  auto *bill = new QGroupBox(QStringLiteral("청구서 세부정보"), this);
  auto *bf = new QFormLayout(bill);
  rb_f_fee_type01 = ui::make<QRadioButton>("rb_f_fee_type01", bill, QStringLiteral("선불"));
  rb_f_fee_type02 = ui::make<QRadioButton>("rb_f_fee_type02", bill, QStringLiteral("착불"));
  rb_f_vat_type01 = ui::make<QRadioButton>("rb_f_vat_type01", bill, QStringLiteral("선불"));
  rb_f_vat_type02 = ui::make<QRadioButton>("rb_f_vat_type02", bill, QStringLiteral("착불"));
  // Radio buttons under one parent exclude each other by default. The fee and tax pairs share the
  // billing box, so without separate groups choosing one would clear the other.
  feeGroup = pair(this, rb_f_fee_type01, rb_f_fee_type02);
  taxGroup = pair(this, rb_f_vat_type01, rb_f_vat_type02);
  goodsGroup = pair(this, rb_f_goods_type01, rb_f_goods_type02);
  bf->addRow(QStringLiteral("발송요금청구대상"), row({rb_f_fee_type01, rb_f_fee_type02}));
  bf->addRow(QStringLiteral("관세/세금 청구대상"), row({rb_f_vat_type01, rb_f_vat_type02}));
  top->addWidget(bill, 2, Qt::AlignTop);
  root->addLayout(top);

  auto *items = new QGroupBox(QStringLiteral("품  목"), this);
  auto *il = new QVBoxLayout(items);
  cxGrid1 = ui::make<QTableWidget>("cxGrid1", items);
  cxGrid1->setColumnCount(6);
  cxGrid1->setHorizontalHeaderLabels({QStringLiteral("Marks and numbers of PKGS"),
                                      QStringLiteral("Description of goods"), QStringLiteral("Qty"),
                                      QStringLiteral("Units"), QStringLiteral("Unit-price"), QStringLiteral("Amount")});
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);  // the lines are kept outside the client
  cxGrid1->verticalHeader()->hide();
  cxGrid1->verticalHeader()->setDefaultSectionSize(20);
  cxGrid1->horizontalHeader()->setStretchLastSection(true);
  cxGrid1->setColumnWidth(0, 170);
  cxGrid1->setColumnWidth(1, 220);
  il->addWidget(cxGrid1);
  root->addWidget(items, 1);

  auto *buttons = new QHBoxLayout;
  XiButton1 = ui::button("XiButton1", QStringLiteral("인보이스 출력"), this, buttons);
  buttons->addStretch(1);
  XiButton9 = ui::button("XiButton9", QStringLiteral("OK"), this, buttons);
  XiButton10 = ui::button("XiButton10", QStringLiteral("Cancel"), this, buttons);
  root->addLayout(buttons);
  connect(XiButton1, &QPushButton::clicked, this, &TfmDRAV2_Global_Form::XiButton1Click);
  connect(XiButton9, &QPushButton::clicked, this, &TfmDRAV2_Global_Form::XiButton9Click);
  // Cancel leaves without saving; edits are simply dropped.
  connect(XiButton10, &QPushButton::clicked, this, &QDialog::reject);
  resize(900, 680);
}

// Keeps the order number for later saves and invoices, and the loaded data for the invoice's
// shipper.
void TfmDRAV2_Global_Form::LoadShipment(int orderNo) {
  orderNo_ = orderNo;
  // The qualifier is needed: the member function of the same name hides the free function that
  // reads the database.
  data_ = drav::LoadShipment(db_, orderNo);
  const ShipmentParty &e = data_.arrival;
  ed_f_e_cust_nm->setText(e.company);
  ed_f_e_nm->setText(e.contact);
  ed_f_e_tel->setText(e.tel);
  ed_f_e_xtel->setText(e.fax);
  ed_f_e_address->setText(e.address);
  const Shipment &s = data_.shipment;
  ed_f_country->setText(s.country);
  ed_f_cust_num->setText(s.custNum);
  ed_f_remark->setPlainText(s.remark);
  ed_f_net_wet->setText(s.netWeight);
  ed_f_gross_wet->setText(s.grossWeight);
  ed_f_LBS->setText(s.volumeWeight);
  ed_f_BLCODE->setText(s.blCode);
  // An empty stored text, as with a shipment not filled in yet, leaves the combo on its present
  // entry instead of searching for a blank one.
  if (!s.pkgType.isEmpty()) cb_f_pkg_type->setCurrentText(s.pkgType);
  if (!s.currency.isEmpty()) cb_f_currency->setCurrentText(s.currency);
  // The spin boxes clamp to their ranges, so a stored count of 12000 would show as 9999.
  sp_f_pkg_qty->setValue(s.pkgQty);
  sp_f_TotAmount->setValue(s.totAmount);
  const QDate date = QDate::fromString(s.invoiceDate, QStringLiteral("yyyy-MM-dd"));
  // A missing or malformed date keeps the one already shown.
  if (date.isValid()) dt_f_invoice_date->setDate(date);
  tick(goodsGroup, s.goodsType);
  tick(feeGroup, s.feeType);
  tick(taxGroup, s.vatType);
  tick(carrierGroup, s.carrier);
  // Sets the exact row count first, because setItem ignores cells outside the table. The table
  // owns the items and deletes those it replaces, so loading again is possible.
  cxGrid1->setRowCount(int(data_.items.size()));
  for (int r = 0; r < data_.items.size(); ++r) {
    const ShipmentItem &it = data_.items[r];
    const QStringList cells = {it.pkNum,
                               it.desc,
                               QString::number(it.qty),
                               it.unit,
                               QString::number(it.unitPrice, 'f', 2),
                               QString::number(it.amount, 'f', 2)};
    for (int c = 0; c < cells.size(); ++c) cxGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
}

// Reads only the widgets, not the loaded data, so unsaved edits are included. Each field filled
// here needs its counterpart in LoadShipment, or saving would overwrite the stored value with the
// widget's default.
Shipment TfmDRAV2_Global_Form::shipment() const {
  Shipment s;
  s.country = ed_f_country->text();
  s.custNum = ed_f_cust_num->text();
  s.remark = ed_f_remark->toPlainText();
  s.netWeight = ed_f_net_wet->text();
  s.grossWeight = ed_f_gross_wet->text();
  s.volumeWeight = ed_f_LBS->text();
  s.goodsType = ticked(goodsGroup);
  s.pkgType = cb_f_pkg_type->currentText();
  s.currency = cb_f_currency->currentText();
  s.pkgQty = sp_f_pkg_qty->value();
  s.totAmount = sp_f_TotAmount->value();
  s.invoiceDate = dt_f_invoice_date->date().toString(QStringLiteral("yyyy-MM-dd"));
  s.blCode = ed_f_BLCODE->text();
  s.carrier = ticked(carrierGroup);
  s.feeType = ticked(feeGroup);
  s.vatType = ticked(taxGroup);
  return s;
}

// Writes under the number from the last LoadShipment; before any load that number is 0.
bool TfmDRAV2_Global_Form::SaveShipment() { return drav::SaveShipment(db_, orderNo_, shipment()); }

// A failed save keeps the dialog open with the user's input, so OK can be pressed again. Only a
// successful one reaches accept, which also deletes the window.
void TfmDRAV2_Global_Form::XiButton9Click() {
  if (!SaveShipment()) {
    ShowError(QStringLiteral("저장 중 문제발생"), QString(), this);
    return;
  }
  accept();
}

// Combines three sources: the header comes from the widgets, the shipper from the data read at
// loading, and the items from a fresh database read. It can thus print edits that have not been
// saved.
TfmDRAV2_Global_InvForm TfmDRAV2_Global_Form::invoice() const {
  const Shipment s = shipment();
  InvoiceHeader h;
  // The shipper is the order's start party; the consignee its arrival.
  h.shipper = data_.start.lines();
  // One line per field in a fixed order; an empty field leaves a blank line. The fax number is not
  // printed.
  h.consignee = QStringList{ed_f_e_cust_nm->text(), ed_f_e_nm->text(), ed_f_e_tel->text(), ed_f_e_address->text()}.join(
      QLatin1Char('\n'));
  h.port = QStringLiteral("Korea");
  h.finalDestination = s.country;
  // The window has a single date, which serves as invoice date, sailing date and the date after
  // the B/L number.
  h.invoiceDate = s.invoiceDate;
  h.sailing = s.invoiceDate;
  h.lc = s.blCode + QStringLiteral("   ") + s.invoiceDate;
  h.carrier = ShipmentCarrierName(s.carrier);
  h.remarks = s.remark;
  // The item lines as stored now.
  return TfmDRAV2_Global_InvForm(h, drav::LoadShipment(db_, orderNo_).items);
}

// Each click builds a new invoice, so a preview opened after further edits shows them. Nothing is
// stored by printing.
void TfmDRAV2_Global_Form::XiButton1Click() { PreviewForm(invoice(), this); }

void RegisterOverseasShipmentWindow() {
  RegisterWindowFactory({kOverseasShipmentClass, QStringLiteral("해외발송"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           // The order number arrives as an int argument. Without it, or without
                           // the data module that supplies the connection, no window is created.
                           const int *orderNo = args.get<int>();
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           if (!orderNo || !dm) return nullptr;
                           // The dialog keeps a reference to this connection, so the data module
                           // must outlive it.
                           auto *w = new TfmDRAV2_Global_Form(owner, dm->DRAVDB_Func);
                           w->LoadShipment(*orderNo);
                           // Centres the dialog over the owner's top-level window: with that
                           // centre at (960, 540) and a size of 900 by 680, the corner lands at
                           // (511, 201).
                           if (owner) w->move(owner->window()->geometry().center() - w->rect().center());
                           // Returns at once instead of waiting for the user; the modality set in
                           // the constructor is what blocks the other windows.
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
