#pragma once
// The two bottom bars of the order-entry frame, one shown at a time: FlatPanel30 for an order
// without a driver (the save buttons of each waiting kind, "신규전환" and "닫기") and FlatPanel6
// for a driver's call or an order with a driver (the driver shown, "기사번호 지움", "주문취소",
// "확인", "신규전환" and "닫기"). The frame runs their buttons.
#include <QWidget>

class QLabel;
class QPushButton;

namespace drav {

class OrderActionBar : public QWidget {
  Q_OBJECT
 public:
  explicit OrderActionBar(QWidget *parent);

  QWidget *Panel1 = nullptr;
  QPushButton *XiButton_Save = nullptr;      // "접수"
  QPushButton *XiButton_WJasa = nullptr;     // "자사대기"
  QPushButton *XiButton_WGrp = nullptr;      // "그룹대기": kept for the save, neither shown nor usable
  QPushButton *XiButton_WAll = nullptr;      // "공유대기"
  QPushButton *XiButton_WSGrp = nullptr;     // "자동업차징"
  QPushButton *XiButton_WAllNone = nullptr;  // "픽커공유"
  QPushButton *XiButton_OPass = nullptr;     // "오더패스"
  QPushButton *XiButton_OTrans = nullptr;    // "연계"
  QPushButton *XiButton_New = nullptr;       // "신규전환"
  // Beside the panel: the share's release and the immediate cancel (each shown when it applies).
  QPushButton *btnInsungSync = nullptr;    // "인성해제"
  QPushButton *XiButton_Cancel = nullptr;  // "취소"
  QPushButton *XiButton_Close = nullptr;   // "닫기"
};

class DriverActionBar : public QWidget {
  Q_OBJECT
 public:
  explicit DriverActionBar(QWidget *parent);

  QWidget *Panel2 = nullptr;
  QPushButton *XiButton_NewD = nullptr;     // "신규전환"
  QPushButton *XiButton_OCancel = nullptr;  // "주문취소"
  QPushButton *XiButton_SaveD = nullptr;    // "확인"
  QPushButton *FlatButton24 = nullptr;      // "기사번호 지움"
  QWidget *pan_DRV_name_disp = nullptr;
  QLabel *lbDrv_Tel = nullptr;
  QPushButton *btnCall_DrvTel = nullptr;
  // Beside the panel: the share's release, and "취소" stacked over "닫기" at the right end.
  QPushButton *btnInsungSync2 = nullptr;    // "해제"
  QPushButton *XiButton_CancelD = nullptr;  // "취소"
  QPushButton *XiButton_CloseD = nullptr;   // "닫기"
};

}  // namespace drav
