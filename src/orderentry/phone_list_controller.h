#pragma once
// The orderer's phone list: "전화번호" (FlatButton10) opens pan_new_tel ("새 전화번호 등록") with the
// number edit, the list of the customer's numbers as caller identification knows them and their
// count, "확인" (the number added), "삭제" (the chosen one deleted), "취소" and "닫기".
#include "orderentry/order_frame_controller.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace drav {

class PhoneListController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit PhoneListController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Makes the button (placed by the frame beside the orderer's "고객저장") and the panel.
  void build();

  QPushButton *FlatButton10 = nullptr;  // "전화번호"
  QFrame *pan_new_tel = nullptr;
  QLineEdit *Edit_new_tel = nullptr;
  QListWidget *DBAdvGrid1 = nullptr;
  QLabel *Panel6 = nullptr;  // the count
  QPushButton *XiButton22 = nullptr, *XiButton34 = nullptr, *XiButton2 = nullptr, *FlatSpeedButton3 = nullptr;

  void LoadCustomerPhones();
  void FlatButton10Click();
  void XiButton22Click();
  void XiButton34Click();
  void XiButton2Click();
  void hidePanels() override;
};

}  // namespace drav
