#pragma once
// Opening the windows and frames of the order-entry panels and address tools that the layers
// below them open. The panels subsystem registers them under these class names
// (src/orderpanels/registration.cpp); everyone else opens them through these functions. Each
// returns the window or frame, or nullptr when none is registered.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/ui/window_api.h"

#include <QChar>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QDateTimeEdit;
class QObject;
class QWidget;

namespace drav {

inline const QString kCustConfirmClass = QStringLiteral("Tfrm_DRAV2_CustConfirm");  // "회원사 정보등록"
inline const QString kDatePresetFrameClass = QStringLiteral("Tframe_Date_Opt");
inline const QString kRoadAddressClass = QStringLiteral("TfrmJuso");  // "도로명, 지번 통합 검색"
inline const QString kOverseasShipmentClass = QStringLiteral("TfmDRAV2_Global_Form");  // "해외발송"

// What the road-address window is opened with: where a pick goes and where the window stands.
struct RoadAddressRequest {
  // The pick is delivered to `deliver` queued, in the thread of `receiver`, and dropped when the
  // receiver is gone: target 1 orderer, 2 start, 3 arrival, with the lot-number address and the
  // legal dong of the chosen row.
  QPointer<QObject> receiver;
  std::function<void(int target, const QString &oldName, const QString &lawDongName)> deliver;
  QChar target;  // 'A' orderer, 'B' start, 'C' arrival
  // The order window's frame on the screen: the search window stands 5 pixels right of it, its top
  // 485 pixels above the order window's bottom.
  QRect beside;
};

// The date-preset column (Tframe_Date_Opt): twenty buttons, each writing a common period into the
// pair of date pickers it was last shown for. One instance serves up to eleven picker pairs of its
// host, one per row; the row is the opening button's "tag" property (0 to 10).
class DatePresetFrameApi {
 public:
  virtual ~DatePresetFrameApi() = default;
  // The column pan_DATE_opt.
  virtual QWidget *panel() = 0;
  // Binds the opener's row to the two pickers and shows the column in front: mode 0 over the
  // opening button, mode 1 at left 243, top 53 of the host, mode 2 where the caller put it (neither
  // parent nor place changes). A preset goes to the pickers of the row shown last.
  virtual void ShowPanel(QWidget *host, QWidget *opener, QDateTimeEdit *start, QDateTimeEdit *end, int mode) = 0;
};

// "해외발송" of a saved order, modal over its owner.
WindowApi *OpenOverseasShipment(QWidget *owner, int orderNo);
// The member-company check for the company at `companyIndex` of the company list.
WindowApi *OpenCustConfirm(QWidget *owner, int companyIndex);
// The date-preset frame, made for its owner (a child of it); nullptr when none is registered.
DatePresetFrameApi *CreateDatePresetFrame(QWidget *owner);
// The road-address search window: one at a time; an open one is moved and re-targeted, keeping its
// regions and results.
WindowApi *OpenRoadAddressSearch(QWidget *owner, const RoadAddressRequest &request);

}  // namespace drav
