#pragma once
// Opening the windows and frames of the order commands, order history and order passing that the
// layers below them open. That subsystem registers them under these class names
// (src/ordercommands/registration.cpp); everyone else opens them through these functions. Each
// returns the window or frame, or nullptr when none is registered.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/types/records.h"
#include "core/ui/window_api.h"

#include <QString>

#include <array>

class QWidget;

namespace drav {

class PlacedFrame;  // core/ui/window_registry.h

inline const QString kRegularDeliveryClass = QStringLiteral("Tfrm_DRAV2_S01");  // "정기배송 오더 관리"
inline const QString kOrderPassFrameClass = QStringLiteral("Tframe_OrderPass");
inline const QString kCallLogClass = QStringLiteral("Tfrm_DRAV2_TEL");         // "전화 수신내역"
inline const QString kFeeChartClass = QStringLiteral("Tfrm_DRAV2_S100");       // "오더패스 요금표"
inline const QString kOrderHistoryClass = QStringLiteral("Tfrm_DRAV2_S14");    // "오더 이력조회"
inline const QString kOrderAccFrameClass = QStringLiteral("Tframe_OrderAcc");  // "정산이력"

// What the fee chart window shows: up to three picture addresses of the start area's fee charts
// (empty: none) and a title after "오더패스 요금표 - " (empty: none).
struct FeeChartRequest {
  std::array<QString, 3> addresses;
  QString title;
};

// Which order's history the order history window shows, and whether it stays on top (opened from
// the order window's panels).
struct OrderHistoryRequest {
  int orderNo = 0;
  int tableKind = 0;  // 0 current orders, 1 older orders, 2 the archive
  bool onTop = false;
};

// "정기배송 오더 관리", maximised in the main window's work area (one at a time), listing the
// recurring orders of the company; an open one takes the company over and lists again.
WindowApi *OpenRegularDelivery(QWidget *owner, const TCom_Info &company);
// The order-pass frame the main window hosts, made for it.
PlacedFrame *CreateOrderPassFrame(QWidget *owner);
// The received-call log, one at a time, for the company selected in the main window (owner: the
// main window, which reopens the calls).
WindowApi *OpenCallLog(QWidget *owner);
// The fee chart window "오더패스 요금표", one at a time: made and shown with the pictures, or
// brought to the front showing the new ones.
WindowApi *OpenFeeChart(QWidget *owner, const FeeChartRequest &request);

// The settlement history of one order (Tframe_OrderAcc): its facts and the movements it caused in
// the companies' and the drivers' accounts. The host places the panel; each showing reads anew.
class OrderAccountsFrameApi {
 public:
  virtual ~OrderAccountsFrameApi() = default;
  virtual QWidget *panel() = 0;  // FlatPanel_OrdAcc
  // Reads the order of the table kind (0 current, 1 older, 2 the archive) and its movements, and
  // shows the panel in front.
  virtual void ShowOrderAccounts(int orderNo, int tableKind) = 0;
};
// The settlement-history frame, made for its owner (a child of it); nullptr when none is registered.
OrderAccountsFrameApi *CreateOrderAccountsFrame(QWidget *owner);

// "오더 이력조회", one at a time: made, or brought to the front with the order of the request, and
// its list read.
WindowApi *OpenOrderHistory(QWidget *owner, const OrderHistoryRequest &request);

}  // namespace drav
