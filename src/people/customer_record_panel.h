#pragma once
// The customer tab's record panel: one customer's columns in typed edits bound to the record, the
// unit boxes of the rates, the SMS boxes, the password edit (masked, empty, written only when
// typed), the buttons of the look-ups, and the coupon-receiver search.
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "people/logic/customer_record.h"
#include "people/logic/group_manager_copy.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace drav {

class RecordBinding;

class CustomerRecordPanel : public QFrame {
  Q_OBJECT
 public:
  CustomerRecordPanel(RecordEditor &record, QWidget *parent);

  // The captions selected for copying a group manager's data; emptied when another customer shows.
  const CopyCaptions &copyCaptions() const { return copyCaptions_; }
  void clearCopyCaptions() { copyCaptions_.clear(); }
  // Selects or deselects a caption for the copy (a double click on it) and shows the selection.
  void toggleCopyCaption(CopyCaption caption);

  // Shows the record in every edit, the units, SMS boxes, the coupon receiver and the map button.
  void showRecord();
  void paintMapButton(bool known);
  void hidePopups();
  // The typed password emptied (it is written only when typed).
  void clearPassword();
  // "그룹코드" editable (not for a group's manager).
  void setGroupCodeEnabled(bool enabled);
  // "사용자" coloured for a group's manager.
  void paintUser(bool manager);
  void setCampFeeVisible(bool visible);
  void clearCoupon();
  void focusField(CustomerField field);
  void focusPickup();
  QString dongText() const;
  QString addressText() const;
  // What the save takes as shown: the SMS boxes, the typed password and the copy captions.
  void fillSaveInput(CustomerSaveInput &in) const;
  // The coupon-receiver search: opened on its edit, its text, the receivers read (none when the
  // read failed), closed.
  void openCouponSearch();
  QString couponSearchText() const;
  void showCouponReceivers(const ListRows *rows);
  void closeCouponSearch();

 signals:
  void dongEntered();   // Enter in "기준동"
  void couponSearch();  // Enter in the coupon-receiver search
  void couponPicked(int row);
  // The buttons: the group look-up, "변경" beside "쿠폰지급", "지도", "캠프요금" and the extra phones.
  void groupLookupClicked();
  void couponReceiverClicked();
  void mapClicked();
  void campFeeClicked();
  void extraPhonesClicked();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillCodes();
  void showUnits();
  void paintCopyCaptions();
  QList<QPair<QLabel *, CopyCaption>> copyCaptionLabels() const;

  RecordEditor &record_;
  RecordBinding *binding_ = nullptr;
  CopyCaptions copyCaptions_;

  QLineEdit *DBEdit_CustNo = nullptr;  // "고객번호", read-only
  QLabel *lbl_CustNm = nullptr, *lbl_CustName = nullptr, *lbl_Tel = nullptr, *lbl_Hp = nullptr, *lbl_Part = nullptr,
         *lbl_Fax = nullptr, *lbl_SPoint = nullptr, *lbl_PicPos = nullptr, *lbl_Address = nullptr,
         *lbl_AddrExt = nullptr, *lbl_Spec = nullptr, *lbl_Etc = nullptr, *lbl_OrderEtc = nullptr,
         *lbl_HomePage = nullptr;            // the copy captions: a double click selects one
  QLineEdit *DBEdit_CustNm = nullptr;        // "회사명"
  QLineEdit *DBEdit_Part = nullptr;          // "부서명"
  QLineEdit *DBEdit_CustName = nullptr;      // "사용자"
  QLineEdit *DBEdit_Tel = nullptr;           // "전화"
  QPushButton *btn_ExtraTel = nullptr;       // beside "전화": the extra phone numbers
  QLineEdit *DBEdit_XTel = nullptr;          // "내선번호"
  QLineEdit *DBEdit_Hp = nullptr;            // "휴대전화"
  QLineEdit *DBEdit_Fax = nullptr;           // "FAX"
  QLineEdit *DBEdit_Mail = nullptr;          // "e-Mail"
  QLineEdit *DBEdit_InDate = nullptr;        // "등록일", read-only
  QLineEdit *DBEdit_SalesNo = nullptr;       // "영업코드"
  QLineEdit *DBEdit_ID = nullptr;            // "ID"
  QLineEdit *Edit_PW = nullptr;              // "PW": masked, starts empty
  QLineEdit *DBEdit_GroupCode = nullptr;     // "그룹코드", read-only
  QPushButton *btn_Group = nullptr;          // the group look-up
  QLineEdit *DBEdit_SPoint = nullptr;        // "기준동": Enter looks the dong up
  QLineEdit *DBEdit_PicPos = nullptr;        // "픽업위치"
  QLineEdit *DBEdit_Address = nullptr;       // "주소"
  QPlainTextEdit *DBMemo_AddrExt = nullptr;  // "고객약도"
  QLineEdit *DBEdit_Spec = nullptr;          // "업체특징"
  QPlainTextEdit *DBMemo_Etc = nullptr;      // "메모"
  QLineEdit *DBEdit_OrderEtc = nullptr;      // "전달내용"
  QLineEdit *DBEdit_HomePage = nullptr;      // "홈페이지"
  QLineEdit *DBEdit_BankAcnt = nullptr, *DBEdit_BankNm = nullptr, *DBEdit_BankName = nullptr;
  QComboBox *cb_Payment = nullptr;      // "결제구분"
  QComboBox *cb_Jangbu = nullptr;       // "거래장부"
  QComboBox *cb_Grade = nullptr;        // "고객등급"
  QComboBox *cb_IntYN = nullptr;        // "주문형태"
  QComboBox *cb_CouponGubun = nullptr;  // "쿠폰오더"
  QComboBox *cb_CouponPay = nullptr;    // hidden
  QComboBox *cb_Status = nullptr;       // "고객구분"
  QComboBox *cb_FeeType = nullptr;      // "요금타입"
  QLineEdit *DBEdit_DcRate = nullptr, *DBEdit_IIwayRate = nullptr, *DBEdit_CarRate = nullptr, *DBEdit_DcAmt = nullptr;
  QLabel *lbl_DcRateUnit = nullptr, *lbl_IIwayUnit = nullptr, *lbl_CarRateUnit = nullptr, *lbl_DcAmtUnit = nullptr;
  QLineEdit *DBEdit_DcMinAmt = nullptr;                                 // "할인기준"
  QLineEdit *DBEdit_CouponMin = nullptr;                                // "쿠폰기준"
  QLineEdit *DBEdit_CouponUnit = nullptr;                               // "쿠폰적용"
  QLineEdit *DBEdit_CouponLimit = nullptr;                              // "유효기간"
  QLineEdit *DBEdit_ConstDC = nullptr, *DBEdit_ConstDCLimit = nullptr;  // "기사할인"
  QLineEdit *DBEdit_ConstAddRate = nullptr;                             // "고객할증"
  QLineEdit *DBEdit_DrvAddRate = nullptr;                               // "기사할증"
  QLineEdit *DBEdit_CouponTo = nullptr;                                 // "쿠폰지급", read-only
  QPushButton *btn_CouponTo = nullptr;                                  // "변경"
  QLabel *lbl_Coupon = nullptr;                                         // the coupon label
  QCheckBox *chk_SmsFinish = nullptr;                                   // "완료"
  QCheckBox *chk_SmsDispatch = nullptr;                                 // "배차"
  QCheckBox *chk_SmsPickup = nullptr;                                   // "픽업"
  QCheckBox *chk_SmsArrival = nullptr;                                  // "도착지"
  QCheckBox *chk_DocDispatch = nullptr;                                 // "문서수발용"
  QPushButton *btn_Map = nullptr;                                       // "지도"
  QPushButton *btn_CampFee = nullptr;                                   // "캠프요금"
  QPushButton *btn_Deduction = nullptr;  // "소득공제" (row "CARD 관련"): blue when registered
  // The coupon-receiver search.
  QFrame *pan_CouponTo = nullptr;
  QLineEdit *Edit_CouponTo = nullptr;     // "고객번호/고객명"
  QTableWidget *grid_CouponTo = nullptr;  // "No.", "고객명", "회사명", "그룹코드"
};

}  // namespace drav
