/*
 * Builds the entry form of one customer record and moves values between the record and the
 * widgets. Most fields are bound to their columns through binding_; the check boxes and the
 * password are not, so showRecord() sets them by hand and fillSaveInput() hands them to the save.
 * The panel reads no database itself: buttons, the coupon search and Enter in the base dong leave
 * as signals, and the owner answers through calls such as showCouponReceivers(). One event filter
 * serves the double clicks on captions and the Enter key in the fields.
 */
#include "people/customer_record_panel.h"
#include "core/codes/code_tables.h"

#include "core/db/tables/customer_tables.h"
#include "core/text/text_helpers.h"
#include "orderpanels/logic/customer_card.h"
#include "people/caption_grid.h"
#include "people/logic/customer_record.h"
#include "people/logic/driver_record.h"
#include "registers/record_binding.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;

// The normal caption colour, which paintCopyCaptions() also puts back when a caption is
// deselected.
const QColor kCaption(0xD2, 0xFF, 0xD2);

// Code categories of the lookup boxes.
constexpr int kCatLedger = 8;
constexpr int kCatGrades = 15;
constexpr int kCatCouponOrder = 35;
constexpr int kCatCouponPay = 36;
constexpr int kCatStates = 40;
constexpr int kCatFeeTypes = 50;

// A key released on "도착지" while the record is edited or added writes the arrival-SMS flag.
class ArrivalSmsKeys : public QObject {
 public:
  // The box is also the filter's parent, so the filter is deleted with it and box_ cannot dangle.
  // The record is only referenced and must outlive both.
  ArrivalSmsKeys(QCheckBox *box, RecordEditor &record) : QObject(box), box_(box), record_(record) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyRelease && record_.editing())
      record_.setValue(kCustomerPart, C::f_e_cust_sms, box_->isChecked() ? QStringLiteral("01") : QStringLiteral("00"));
    return QObject::eventFilter(watched, event);
  }

 private:
  QCheckBox *box_;
  RecordEditor &record_;
};

// A QLabel does not fill its background by default, hence the auto fill. Captions made here can
// change colour later; the plain labels of the other fields do not take part in the copy
// selection.
QLabel *Caption(const char *name, const QString &text, QWidget *parent) {
  QLabel *l = ui::label(name, text, parent);
  l->setAutoFillBackground(true);
  ui::paintBackground(l, kCaption);
  return l;
}

}  // namespace

// The order matters: the fields are made first, then the event filters are installed on what
// exists, and fillCodes() runs once the boxes are there. The record is kept by reference and must
// outlive the panel.
CustomerRecordPanel::CustomerRecordPanel(RecordEditor &record, QWidget *parent) : QFrame(parent), record_(record) {
  setFrameShape(QFrame::StyledPanel);
  binding_ = new RecordBinding(record_, this);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(2);
  // Six columns make three pairs of label and field. A span counts grid columns of the field
  // alone: 1 is a single field, 3 also covers the next pair, and 5 takes the rest of the line,
  // since 1 label + 5 = 6.
  CaptionGrid grid(g, 6, this);
  const auto place = [&](QWidget *label, QWidget *edit, int span = 1) { grid.place(label, edit, span); };
  const auto newLine = [&] { grid.newLine(); };
  const auto line = [&](const char *name, QLabel *label, QLineEdit *&edit, const ColumnDef &column, int span = 1,
                        bool readOnly = false) {
    // edit is a reference to the member pointer, so the helper sets the member itself before
    // binding and placing it.
    edit = ui::make<QLineEdit>(name, this);
    binding_->bind(edit, kCustomerPart, column, readOnly);
    place(label, edit, span);
  };
  const auto text = [&](const char *name, const QString &caption, QLineEdit *&edit, const ColumnDef &column,
                        int span = 1,
                        bool readOnly = false) { line(name, new QLabel(caption, this), edit, column, span, readOnly); };
  const auto choice = [&](const char *name, const QString &caption, QComboBox *&box, const ColumnDef &column) {
    box = ui::make<QComboBox>(name, this);
    place(new QLabel(caption, this), box);
    // The box is still empty when it is bound; fillCodes() adds the entries before the constructor
    // ends, and so before the first showRecord().
    binding_->bind(box, kCustomerPart, column);
  };
  // A rate with its unit box.
  const auto rate = [&](const char *name, const QString &caption, QLineEdit *&edit, QLabel *&unit,
                        const ColumnDef &column) {
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    edit = ui::make<QLineEdit>(name, w);
    edit->setAlignment(Qt::AlignRight);
    l->addWidget(edit, 1);
    // The percent sign is only a start value; showUnits() replaces it according to the number in
    // the field, when a record is shown and whenever a rate has been edited.
    unit = ui::label("", QStringLiteral("%"), w, l);
    unit->setMinimumWidth(16);
    binding_->bind(edit, kCustomerPart, column);
    connect(edit, &QLineEdit::editingFinished, this, &CustomerRecordPanel::showUnits);
    place(new QLabel(caption, this), w);
  };
  // Phones: leaving one with more than three characters writes its dashed form.
  const auto phone = [&](const char *name, QLabel *label, QLineEdit *&edit, const ColumnDef &column,
                         QPushButton **beside = nullptr) {
    QWidget *box = nullptr;
    if (beside) {
      box = new QWidget(this);
      auto *l = new QHBoxLayout(box);
      l->setContentsMargins(0, 0, 0, 0);
      l->setSpacing(1);
      edit = ui::make<QLineEdit>(name, box);
      l->addWidget(edit, 1);
      *beside = ui::button("btn_ExtraTel", QStringLiteral("+"), box, l);
      (*beside)->setFixedWidth(22);
      (*beside)->setToolTip(QStringLiteral("추가전화번호"));
    } else {
      edit = ui::make<QLineEdit>(name, this);
    }
    QLineEdit *e = edit;
    // Connected before bind(), because slots of one signal run in the order of connection: a
    // handler that bind() adds to editingFinished finds the dashed text already in place.
    // setText() does not emit editingFinished, so this cannot call itself.
    connect(e, &QLineEdit::editingFinished, this, [e] {
      // The digits are taken out first, so a number that already has dashes is formatted afresh:
      // "010 1234 5678" and "010-1234-5678" both go in as 01012345678 and come out the same.
      if (IsPhoneTextToFormat(e->text())) e->setText(FormatPhoneNo(OnlyDigits(e->text())));
    });
    binding_->bind(edit, kCustomerPart, column);
    // A phone takes the width of two fields, so that a whole mobile number shows in the panel's
    // width; its neighbours move on to the next row.
    place(label, box ? box : edit, 3);
  };

  text("DBEdit_CustNo", QStringLiteral("고객번호"), DBEdit_CustNo, C::f_cust_no, 1, true);
  text("DBEdit_InDate", QStringLiteral("등록일"), DBEdit_InDate, C::f_in_date, 1, true);
  lbl_CustNm = Caption("lbl_CustNm", QStringLiteral("회사명*"), this);
  line("DBEdit_CustNm", lbl_CustNm, DBEdit_CustNm, C::f_cust_nm, 3);
  lbl_Part = Caption("lbl_Part", QStringLiteral("부서명"), this);
  line("DBEdit_Part", lbl_Part, DBEdit_Part, C::f_cust_part);
  lbl_CustName = Caption("lbl_CustName", QStringLiteral("사용자"), this);
  line("DBEdit_CustName", lbl_CustName, DBEdit_CustName, C::f_cust_name);
  lbl_Tel = Caption("lbl_Tel", QStringLiteral("전화"), this);
  // Of the three phone fields only this one asks for the "+" button, by passing the address of its
  // pointer.
  phone("DBEdit_Tel", lbl_Tel, DBEdit_Tel, C::f_cust_tel, &btn_ExtraTel);
  text("DBEdit_XTel", QStringLiteral("내선번호"), DBEdit_XTel, C::f_cust_xtel);
  lbl_Hp = Caption("lbl_Hp", QStringLiteral("휴대전화"), this);
  phone("DBEdit_Hp", lbl_Hp, DBEdit_Hp, C::f_cust_hp);
  lbl_Fax = Caption("lbl_Fax", QStringLiteral("FAX"), this);
  phone("DBEdit_Fax", lbl_Fax, DBEdit_Fax, C::f_cust_fax);
  text("DBEdit_Mail", QStringLiteral("e-Mail"), DBEdit_Mail, C::f_cust_mail);
  text("DBEdit_SalesNo", QStringLiteral("영업코드"), DBEdit_SalesNo, C::f_sales_no);
  text("DBEdit_ID", QStringLiteral("ID"), DBEdit_ID, C::f_cust_ID);
  // Left unbound on purpose of the flow: what is typed leaves only through fillSaveInput(), and
  // showRecord() empties the box. The placeholder shows whenever the box is empty and so says
  // nothing about whether a password is stored.
  Edit_PW = ui::make<QLineEdit>("Edit_PW", this);
  Edit_PW->setEchoMode(QLineEdit::Password);
  Edit_PW->setMaxLength(C::f_cust_PW.maxLength);
  Edit_PW->setPlaceholderText(QStringLiteral("********"));
  place(new QLabel(QStringLiteral("PW"), this), Edit_PW);
  {
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    DBEdit_GroupCode = ui::make<QLineEdit>("DBEdit_GroupCode", w);
    // Read-only here; a change starts with the button beside it, which emits groupLookupClicked().
    // The coupon receiver further down is built the same way.
    binding_->bind(DBEdit_GroupCode, kCustomerPart, C::f_group_code, true);
    l->addWidget(DBEdit_GroupCode, 1);
    btn_Group = ui::button("btn_Group", QStringLiteral("…"), w, l);
    btn_Group->setFixedWidth(24);
    place(new QLabel(QStringLiteral("그룹코드"), this), w);
  }
  choice("cb_Status", QStringLiteral("고객구분"), cb_Status, C::f_status);
  lbl_SPoint = Caption("lbl_SPoint", QStringLiteral("기준동*"), this);
  line("DBEdit_SPoint", lbl_SPoint, DBEdit_SPoint, C::f_s_point);
  lbl_PicPos = Caption("lbl_PicPos", QStringLiteral("픽업위치"), this);
  line("DBEdit_PicPos", lbl_PicPos, DBEdit_PicPos, C::f_pic_pos);
  lbl_Address = Caption("lbl_Address", QStringLiteral("주소"), this);
  line("DBEdit_Address", lbl_Address, DBEdit_Address, C::f_address, 5);
  newLine();
  lbl_AddrExt = Caption("lbl_AddrExt", QStringLiteral("고객약도"), this);
  DBMemo_AddrExt = ui::make<QPlainTextEdit>("DBMemo_AddrExt", this);
  DBMemo_AddrExt->setFixedHeight(38);
  binding_->bind(DBMemo_AddrExt, kCustomerPart, C::f_addr_ext);
  place(lbl_AddrExt, DBMemo_AddrExt, 5);
  lbl_Spec = Caption("lbl_Spec", QStringLiteral("업체특징"), this);
  line("DBEdit_Spec", lbl_Spec, DBEdit_Spec, C::f_spec, 5);
  lbl_Etc = Caption("lbl_Etc", QStringLiteral("메모"), this);
  DBMemo_Etc = ui::make<QPlainTextEdit>("DBMemo_Etc", this);
  DBMemo_Etc->setFixedHeight(38);
  binding_->bind(DBMemo_Etc, kCustomerPart, C::f_etc);
  place(lbl_Etc, DBMemo_Etc, 5);
  lbl_OrderEtc = Caption("lbl_OrderEtc", QStringLiteral("전달내용"), this);
  line("DBEdit_OrderEtc", lbl_OrderEtc, DBEdit_OrderEtc, C::f_order_etc, 5);
  choice("cb_Payment", QStringLiteral("결제구분"), cb_Payment, C::F_payment_cd);
  choice("cb_Jangbu", QStringLiteral("거래장부"), cb_Jangbu, C::F_jangbu_cd);
  choice("cb_Grade", QStringLiteral("고객등급"), cb_Grade, C::F_cust_grade);
  choice("cb_IntYN", QStringLiteral("주문형태"), cb_IntYN, C::F_int_YN);
  choice("cb_FeeType", QStringLiteral("요금타입"), cb_FeeType, C::f_cust_fee_type);
  choice("cb_CouponGubun", QStringLiteral("쿠폰오더"), cb_CouponGubun, C::f_coupon_gubun);
  // Bound and filled with codes like the other boxes, but not part of the grid. Without hide() it
  // would lie over the panel's top left corner, as a child without a layout does.
  cb_CouponPay = ui::make<QComboBox>("cb_CouponPay", this);
  binding_->bind(cb_CouponPay, kCustomerPart, C::f_coupon_pay);
  cb_CouponPay->hide();
  rate("DBEdit_DcRate", QStringLiteral("D/C요금"), DBEdit_DcRate, lbl_DcRateUnit, C::F_dc_rate);
  rate("DBEdit_IIwayRate", QStringLiteral("왕복요금"), DBEdit_IIwayRate, lbl_IIwayUnit, C::F_IIway_rate);
  rate("DBEdit_CarRate", QStringLiteral("차량요금"), DBEdit_CarRate, lbl_CarRateUnit, C::F_car_rate);
  rate("DBEdit_DcAmt", QStringLiteral("할인적용"), DBEdit_DcAmt, lbl_DcAmtUnit, C::F_dc_amt);
  text("DBEdit_DcMinAmt", QStringLiteral("할인기준"), DBEdit_DcMinAmt, C::F_dc_min_amt);
  text("DBEdit_CouponMin", QStringLiteral("쿠폰기준"), DBEdit_CouponMin, C::F_coupon_min);
  text("DBEdit_CouponUnit", QStringLiteral("쿠폰적용"), DBEdit_CouponUnit, C::f_coupon_unit);
  text("DBEdit_CouponLimit", QStringLiteral("유효기간"), DBEdit_CouponLimit, C::f_coupon_cnt_limit);
  DBEdit_CouponLimit->setToolTip(QStringLiteral("쿠폰을 지급할 기준 횟수"));
  text("DBEdit_ConstDC", QStringLiteral("기사할인"), DBEdit_ConstDC, C::f_const_DC);
  text("DBEdit_ConstDCLimit", QStringLiteral("원 부터"), DBEdit_ConstDCLimit, C::f_const_DC_limit);
  text("DBEdit_ConstAddRate", QStringLiteral("고객할증"), DBEdit_ConstAddRate, C::f_const_add_rate);
  text("DBEdit_DrvAddRate", QStringLiteral("기사할증"), DBEdit_DrvAddRate, C::f_DRV_add_rate);
  {
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    DBEdit_CouponTo = ui::make<QLineEdit>("DBEdit_CouponTo", w);
    binding_->bind(DBEdit_CouponTo, kCustomerPart, C::f_coupone_to_userno, true);
    l->addWidget(DBEdit_CouponTo, 1);
    btn_CouponTo = ui::button("btn_CouponTo", QStringLiteral("변경"), w, l);
    place(new QLabel(QStringLiteral("쿠폰지급"), this), w);
  }
  lbl_Coupon = ui::label("lbl_Coupon", QString(), this);
  place(new QLabel(QString(), this), lbl_Coupon);
  btn_Deduction = ui::fitToCaption(ui::button("btn_Deduction", QStringLiteral("소득공제"), this));
  place(new QLabel(QStringLiteral("CARD 관련"), this), btn_Deduction);
  lbl_HomePage = Caption("lbl_HomePage", QStringLiteral("홈페이지"), this);
  line("DBEdit_HomePage", lbl_HomePage, DBEdit_HomePage, C::F_home_page, 3);
  text("DBEdit_BankNm", QStringLiteral("입금은행"), DBEdit_BankNm, C::F_bank_nm);
  text("DBEdit_BankName", QStringLiteral("예금주"), DBEdit_BankName, C::F_bank_name);
  text("DBEdit_BankAcnt", QStringLiteral("계좌번호"), DBEdit_BankAcnt, C::F_bank_acnt);
  newLine();
  auto *boxes = new QHBoxLayout;
  ui::label("", QStringLiteral("SMS"), this, boxes);
  chk_SmsFinish = ui::make<QCheckBox>("chk_SmsFinish", this, QStringLiteral("완료"));
  chk_SmsDispatch = ui::make<QCheckBox>("chk_SmsDispatch", this, QStringLiteral("배차"));
  chk_SmsPickup = ui::make<QCheckBox>("chk_SmsPickup", this, QStringLiteral("픽업"));
  chk_SmsArrival = ui::make<QCheckBox>("chk_SmsArrival", this, QStringLiteral("도착지"));
  chk_DocDispatch = ui::make<QCheckBox>("chk_DocDispatch", this, QStringLiteral("문서수발용"));
  for (QCheckBox *b : {chk_SmsFinish, chk_SmsDispatch, chk_SmsPickup, chk_SmsArrival, chk_DocDispatch})
    boxes->addWidget(b);
  boxes->addStretch(1);
  btn_Map = ui::button("btn_Map", QStringLiteral("지도"), this, boxes);
  btn_CampFee = ui::button("btn_CampFee", QStringLiteral("캠프요금"), this, boxes);
  // The check boxes and buttons share one layout across all six columns, so they bypass place()
  // and ask the grid for a fresh row. The empty row below takes the spare height and keeps the
  // fields together at the top; the stretch on columns 1, 3 and 5 gives spare width to the fields,
  // not to the labels.
  const int boxRow = grid.startRow();
  g->addLayout(boxes, boxRow, 0, 1, 6);
  g->setRowStretch(boxRow + 1, 1);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  g->setColumnStretch(5, 1);

  // The SMS boxes write their flags at once while the record is open (the save writes them anyway).
  const auto smsB = [this] {
    // Both flags share one column, pickup first and dispatch second, so a click on either rewrites
    // both: pickup on and dispatch off gives "10". showRecord() reads them back by position, and
    // the two places must agree.
    record_.setValue(kCustomerPart, C::f_SMS_B_YN,
                     QString(chk_SmsPickup->isChecked() ? QLatin1Char('1') : QLatin1Char('0')) +
                         (chk_SmsDispatch->isChecked() ? QLatin1Char('1') : QLatin1Char('0')));
  };
  // clicked is emitted for the user's clicks but not by setChecked(), so showRecord() can set the
  // boxes without writing back into the record. With toggled, merely showing a customer would do
  // so.
  connect(chk_SmsPickup, &QCheckBox::clicked, this, smsB);
  connect(chk_SmsDispatch, &QCheckBox::clicked, this, smsB);
  connect(chk_SmsFinish, &QCheckBox::clicked, this, [this](bool on) {
    record_.setValue(kCustomerPart, C::F_SMS_YN, on ? QStringLiteral("01") : QStringLiteral("00"));
  });

  // The coupon-receiver search.
  pan_CouponTo = ui::make<QFrame>("pan_CouponTo", this);
  pan_CouponTo->setFrameShape(QFrame::Box);
  pan_CouponTo->setAutoFillBackground(true);
  auto *cl = new QVBoxLayout(pan_CouponTo);
  auto *top = new QHBoxLayout;
  ui::label("", QStringLiteral("고객번호/고객명"), pan_CouponTo, top);
  Edit_CouponTo = ui::make<QLineEdit>("Edit_CouponTo", pan_CouponTo);
  top->addWidget(Edit_CouponTo, 1);
  QPushButton *close = ui::button("btn_CouponToClose", QStringLiteral("닫기"), pan_CouponTo, top);
  cl->addLayout(top);
  grid_CouponTo = ui::make<QTableWidget>("grid_CouponTo", pan_CouponTo, 0, 4);
  grid_CouponTo->setHorizontalHeaderLabels(
      {QStringLiteral("No."), QStringLiteral("고객명"), QStringLiteral("회사명"), QStringLiteral("그룹코드")});
  grid_CouponTo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_CouponTo->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_CouponTo->verticalHeader()->hide();
  cl->addWidget(grid_CouponTo, 1);
  // The search floats over the form at a fixed place outside the grid, which is why
  // openCouponSearch() has to raise it.
  pan_CouponTo->setGeometry(16, 221, 360, 200);
  pan_CouponTo->hide();
  connect(close, &QPushButton::clicked, pan_CouponTo, &QWidget::hide);
  connect(grid_CouponTo, &QTableWidget::cellDoubleClicked, this, [this](int r) { emit couponPicked(r); });
  Edit_CouponTo->installEventFilter(this);
  for (const auto &entry : copyCaptionLabels()) entry.first->installEventFilter(this);
  grid_CouponTo->installEventFilter(this);

  // findChildren() searches at every depth, so the edits inside the small boxes of rates and
  // phones are reached too. An edit created after this loop would miss the Enter handling. The two
  // memo fields are not line edits and keep Enter as a line break.
  for (QWidget *w : findChildren<QWidget *>())
    if (qobject_cast<QLineEdit *>(w) && w != Edit_CouponTo) w->installEventFilter(this);
  fillCodes();
  connect(btn_Group, &QPushButton::clicked, this, &CustomerRecordPanel::groupLookupClicked);
  connect(btn_CouponTo, &QPushButton::clicked, this, &CustomerRecordPanel::couponReceiverClicked);
  connect(btn_Map, &QPushButton::clicked, this, &CustomerRecordPanel::mapClicked);
  connect(btn_CampFee, &QPushButton::clicked, this, &CustomerRecordPanel::campFeeClicked);
  connect(btn_ExtraTel, &QPushButton::clicked, this, &CustomerRecordPanel::extraPhonesClicked);
  // No click handler is connected here for this box, unlike the other SMS boxes; its state also
  // reaches the save through fillSaveInput().
  chk_SmsArrival->installEventFilter(new ArrivalSmsKeys(chk_SmsArrival, record_));
}

// Needs the boxes to exist already. The hidden cb_CouponPay is filled as well, since it is bound
// like the others.
void CustomerRecordPanel::fillCodes() {
  ui::FillCodeBox(cb_Payment, kCatCustomerPayments);
  ui::FillCodeBox(cb_Jangbu, kCatLedger);
  ui::FillCodeBox(cb_Grade, kCatGrades);
  ui::FillCodeBox(cb_IntYN, kCatOrderMethods);
  ui::FillCodeBox(cb_CouponGubun, kCatCouponOrder);
  ui::FillCodeBox(cb_CouponPay, kCatCouponPay);
  ui::FillCodeBox(cb_Status, kCatStates);
  ui::FillCodeBox(cb_FeeType, kCatFeeTypes);
}

// Works from the text in the fields, not from the record, so the unit follows what has just been
// typed. Empty text, or text that is not a whole number, counts as 0 when the unit is chosen. All
// four units are refreshed together, whichever field was left.
void CustomerRecordPanel::showUnits() {
  const auto unit = [](QLabel *l, QLineEdit *e) { l->setText(RateUnit(e->text().trimmed().toLongLong())); };
  unit(lbl_DcRateUnit, DBEdit_DcRate);
  unit(lbl_IIwayUnit, DBEdit_IIwayRate);
  unit(lbl_CarRateUnit, DBEdit_CarRate);
  unit(lbl_DcAmtUnit, DBEdit_DcAmt);
}

void CustomerRecordPanel::paintMapButton(bool known) {
  ui::paintBackground(btn_Map, known ? QColor(0xFF, 0xFF, 0xA4) : QColor(0xEF, 0xEF, 0xEF));
}

// To be called whenever the record holds another customer or other values, since the unbound
// widgets and the colours change only here or by the user's own action.
void CustomerRecordPanel::showRecord() {
  binding_->show();
  // Text typed for the customer shown before must not go into the save of this one.
  Edit_PW->clear();
  // Reads the rate fields, so it has to come after binding_->show() has filled them.
  showUnits();
  const QString smsB = record_.text(kCustomerPart, C::f_SMS_B_YN);
  // Only "01" after trimming ticks the box; an empty column, "00" or any other text leaves it
  // clear.
  chk_SmsFinish->setChecked(record_.text(kCustomerPart, C::F_SMS_YN).trimmed() == QLatin1String("01"));
  // The second character is dispatch, the first pickup. Short text is harmless: "1" ticks only
  // pickup, and an empty flag ticks neither, because mid() and left() then return an empty string.
  chk_SmsDispatch->setChecked(smsB.mid(1, 1) == QLatin1String("1"));
  chk_SmsPickup->setChecked(smsB.left(1) == QLatin1String("1"));
  chk_SmsArrival->setChecked(record_.text(kCustomerPart, C::f_e_cust_sms).trimmed() == QLatin1String("01"));
  chk_DocDispatch->setChecked(record_.text(kCustomerPart, C::f_MunseoSubal).trimmed() == QLatin1String("01"));
  // Black when the coupons go to the customer's own number, red when they go to another one. Two
  // empty values both read as 0 and so count as the customer's own.
  const bool own = record_.value(kCustomerPart, C::f_coupone_to_userno).toInt() ==
                   record_.value(kCustomerPart, C::f_cust_no).toInt();
  QPalette p = DBEdit_CouponTo->palette();
  p.setColor(QPalette::Text, own ? QColor(Qt::black) : QColor(Qt::red));
  DBEdit_CouponTo->setPalette(p);
  QPalette deduction = btn_Deduction->palette();
  deduction.setColor(QPalette::ButtonText,
                     DeductionCaptionColor(record_.value(kCustomerPart, C::f_deduction_cd).toInt()));
  btn_Deduction->setPalette(deduction);
  // Both coordinates must be at least 1 for the position to count as known: 37.5 and 127.0 colour
  // the button yellow, while an empty value reads as 0 and leaves it grey.
  paintMapButton(record_.value(kCustomerPart, C::f_lat).toDouble() >= 1 &&
                 record_.value(kCustomerPart, C::f_lon).toDouble() >= 1);
  paintCopyCaptions();
}

// The one table behind three things: the constructor installs the event filter from it,
// paintCopyCaptions() colours from it and eventFilter() finds the double-clicked caption in it. A
// new copy caption needs only an entry here, but its label must exist before the constructor's
// loop runs, because the list holds the pointers as they are at the call.
QList<QPair<QLabel *, CopyCaption>> CustomerRecordPanel::copyCaptionLabels() const {
  return {{lbl_CustNm, CopyCaption::CustNm},
          {lbl_Part, CopyCaption::Part},
          {lbl_CustName, CopyCaption::CustName},
          {lbl_Tel, CopyCaption::Tel},
          {lbl_Hp, CopyCaption::Hp},
          {lbl_Fax, CopyCaption::Fax},
          {lbl_PicPos, CopyCaption::PicPos},
          {lbl_SPoint, CopyCaption::SPoint},
          {lbl_Address, CopyCaption::Address},
          {lbl_AddrExt, CopyCaption::AddrExt},
          {lbl_Spec, CopyCaption::Spec},
          {lbl_HomePage, CopyCaption::HomePage},
          {lbl_Etc, CopyCaption::Etc},
          {lbl_OrderEtc, CopyCaption::OrderEtc}};
}

void CustomerRecordPanel::paintCopyCaptions() {
  // A caption selected for the copy from the group manager shows lime.
  for (const auto &[label, caption] : copyCaptionLabels())
    ui::paintBackground(label, copyCaptions_.contains(caption) ? QColor(Qt::green) : kCaption);
}

// copyCaptions_ is the only place the selection is kept; the colours are derived from it.
// showRecord() repaints the captions but does not clear the set, so a selection stays when another
// record is shown. fillSaveInput() passes it on.
void CustomerRecordPanel::toggleCopyCaption(CopyCaption caption) {
  if (copyCaptions_.contains(caption))
    copyCaptions_.remove(caption);
  else
    copyCaptions_.insert(caption);
  paintCopyCaptions();
}

void CustomerRecordPanel::hidePopups() { pan_CouponTo->hide(); }

void CustomerRecordPanel::clearPassword() { Edit_PW->clear(); }

void CustomerRecordPanel::setGroupCodeEnabled(bool enabled) { DBEdit_GroupCode->setEnabled(enabled); }

void CustomerRecordPanel::paintUser(bool manager) {
  ui::paintBackground(DBEdit_CustName, manager ? QColor(0x80, 0xFF, 0xFF) : QColor(Qt::white));
}

void CustomerRecordPanel::setCampFeeVisible(bool visible) { btn_CampFee->setVisible(visible); }

void CustomerRecordPanel::clearCoupon() { lbl_Coupon->clear(); }

// None leaves the focus where it is. Qt ignores setFocus() on a disabled widget, so GroupCode has
// no effect after setGroupCodeEnabled(false).
void CustomerRecordPanel::focusField(CustomerField field) {
  switch (field) {
    case CustomerField::Id: DBEdit_ID->setFocus(); break;
    case CustomerField::GroupCode: DBEdit_GroupCode->setFocus(); break;
    case CustomerField::Name: DBEdit_CustNm->setFocus(); break;
    case CustomerField::BaseDong: DBEdit_SPoint->setFocus(); break;
    case CustomerField::None: break;
  }
}

void CustomerRecordPanel::focusPickup() { DBEdit_PicPos->setFocus(); }

// Returns what stands in the field now, which may differ from the stored value; the same goes for
// addressText().
QString CustomerRecordPanel::dongText() const { return DBEdit_SPoint->text(); }

QString CustomerRecordPanel::addressText() const { return DBEdit_Address->text(); }

// Fills only the values the binding does not carry and leaves the other members of `in` untouched,
// so the caller can set those before or after. typedPassword is empty when nothing was typed since
// the record was shown.
void CustomerRecordPanel::fillSaveInput(CustomerSaveInput &in) const {
  in.smsPickup = chk_SmsPickup->isChecked();
  in.smsDispatch = chk_SmsDispatch->isChecked();
  in.smsFinish = chk_SmsFinish->isChecked();
  in.smsArrival = chk_SmsArrival->isChecked();
  in.docDispatch = chk_DocDispatch->isChecked();
  in.typedPassword = Edit_PW->text();
  in.copyCaptions = copyCaptions_;
}

// The text and rows of the last search are still there, as closing only hides the frame.
void CustomerRecordPanel::openCouponSearch() {
  pan_CouponTo->show();
  pan_CouponTo->raise();
  Edit_CouponTo->setFocus();
}

QString CustomerRecordPanel::couponSearchText() const { return Edit_CouponTo->text(); }

// A null `rows` empties the table, just as a result without rows does. The cells follow the order
// of rows->fields(), so the list has to deliver four fields in the order of the header: number,
// customer name, company, group code.
void CustomerRecordPanel::showCouponReceivers(const ListRows *rows) {
  grid_CouponTo->setRowCount(rows ? rows->size() : 0);
  for (int i = 0; rows && i < rows->size(); ++i) {
    int c = 0;
    for (const QString &f : rows->fields())
      grid_CouponTo->setItem(i, c++, new QTableWidgetItem(rows->text(i, f).trimmed()));
  }
  // With a current row and the focus in the grid, the next Enter picks the first hit through
  // eventFilter(). Without hits the focus stays where it is, so the user can go on typing.
  if (grid_CouponTo->rowCount() > 0) {
    grid_CouponTo->setCurrentCell(0, 0);
    grid_CouponTo->setFocus();
  }
}

void CustomerRecordPanel::closeCouponSearch() { pan_CouponTo->hide(); }

// Returning true consumes the event, false lets the watched widget handle it as well. Double
// clicks are dealt with first; whatever is neither a double click nor a key press then goes to the
// base class.
bool CustomerRecordPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (const auto &[label, caption] : copyCaptionLabels()) {
      if (watched == label) {
        toggleCopyCaption(caption);
        return true;
      }
    }
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == Edit_CouponTo) {
    Edit_CouponTo->clear();
    // The search text is cleared, but the edit still gets the double click for its own handling.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  // Qt reports the main Enter key and the one on the keypad as different keys; both are accepted.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QFrame::eventFilter(watched, event);
  if (watched == Edit_CouponTo) {
    emit couponSearch();
    return true;
  }
  if (watched == grid_CouponTo) {
    // currentRow() is -1 when the grid has no current row, so the receiver of couponPicked() has
    // to accept that value.
    emit couponPicked(grid_CouponTo->currentRow());
    return true;
  }
  if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
    // The key is consumed here and never reaches the edit, which therefore would not emit this
    // itself. The phone formatting and the rate units depend on it. Losing the focus below can
    // emit it once more, so handlers of editingFinished must bear running twice.
    emit edit->editingFinished();
    // Enter in the base dong does not move the focus. dongEntered() goes out after the editing
    // handlers have run, and the owner can then move on, for example with focusPickup().
    if (edit == DBEdit_SPoint) {
      emit dongEntered();
      return true;
    }
    focusNextChild();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
