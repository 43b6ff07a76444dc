#pragma once
// The delivery-failure panel FlatPanel86 of the order-entry frame ("배송실패"), opened by "주문취소"
// for the companies of DeliveryFailureCompanies: the four outcomes, "왕복", the failure reason with
// its two phrase buttons, the amount to charge, "확인" and "취소". The dispatch controller runs it.
#include <QFrame>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace drav {

class DeliveryFailurePanel : public QFrame {
  Q_OBJECT
 public:
  explicit DeliveryFailurePanel(QWidget *parent);

  QRadioButton *rbWon9900 = nullptr;    // "고객부재(과금)"
  QRadioButton *rbWon9902 = nullptr;    // "주문자취소(과금)"
  QRadioButton *rbWon9901 = nullptr;    // "배차실패(미과금)"
  QRadioButton *rbWon9903 = nullptr;    // "기타취소(미과금)"
  QCheckBox *cbReturnCancel = nullptr;  // "왕복"
  QPushButton *btnBigoEx1 = nullptr;    // phrase buttons: their caption becomes the reason
  QPushButton *btnBigoEx2 = nullptr;
  QPlainTextEdit *mmWonCancel = nullptr;  // "실패사유"
  QSpinBox *edAmt = nullptr;              // "취소금액", whole won
  QPushButton *XiButton11 = nullptr;      // "확인"
  QPushButton *XiButton12 = nullptr;      // "취소": the panel hidden
};

}  // namespace drav
