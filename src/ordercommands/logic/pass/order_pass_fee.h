#pragma once
// The order pass's base fee and fee charts (Tframe_OrderPass, Tfrm_DRAV2_S100): the association's
// standard fee of the route as the pass base fee, who may change it and how a change is stored,
// and how the fee chart window lays out its picture buttons, zooms and drags a picture.
#include "core/pricing/std_fee.h"

#include <QSize>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace drav {

class Settings;

// Where the fee charts are: the base address of the fee-chart web host ("http://.../"; empty: no
// pictures), and one request's time-out and size cap.
struct FeeChartSettings {
  QString baseUrl;
  int timeoutMs = 5000;
  qint64 maxBytes = 4 * 1024 * 1024;
  static FeeChartSettings fromSettings(const Settings &settings);  // [OrderPass] FeeChartUrl, ...
};

// The pass base fee found for a route, as the frame keeps it while the program runs.
struct PassBaseFee {
  int fee = 0;                      // 0 when the route has none
  bool noRow = true;                // the route has no standard-fee row yet (a save inserts one)
  QString column;                   // FeeColumn: the fee's column of q_std_fee_2
  std::array<QString, 3> pictures;  // the start area's fee-chart addresses, empty when absent
};

// The association's standard fee (company "0000", branch "000", grade "00") of the route and
// vehicle on feeDb, with the start area's fee-chart addresses when the images' source has a host.
PassBaseFee ReadPassBaseFee(DbConnection &feeDb, const FeeTableImageSource &images, const QString &fromCode,
                            const QString &toCode, const QString &car, const QString &carCode);

// The association, a work-group master and a "슈퍼관리자" may change the base fee.
bool MayEditPassBaseFee(int ownRole, const QString &roleName);

// A typed base fee as plain digits: blanks and commas removed, "0" when it is not a whole number.
QString PassFeeDigits(const QString &text);

// "요금수정": stores the typed fee for the route on db (bound values; a new row the first time, the
// fee column of the row afterwards) and takes it as the base fee. Nothing happens for a fee of 0 or
// less or one equal to the base fee; false then and on a database error (the base fee stays).
bool SavePassBaseFee(DbConnection &db, PassBaseFee &base, const QString &typed, const QString &fromCode,
                     const QString &toCode, const QString &fromPlace, const QString &toPlace);

// A picture button of the fee chart window: its caption and left edge, and the address it loads.
struct FeeChartButton {
  QString caption;
  int left = 0;
  QString address;
};
// One button per non-empty address, captioned "1", "2", "3" in order, at 2, 58 and 114 pixels.
QVector<FeeChartButton> FeeChartButtons(const std::array<QString, 3> &addresses);
// "오더패스 요금표 - " and the title, or "오더패스 요금표" without one.
QString FeeChartCaption(const QString &title);
// Whether an address is one of the fee-chart host's (the window loads nothing else).
bool IsFeeChartAddress(const QString &address, const QString &baseUrl);

// The zoom of a picture: fit (stretched over the scroll area, no dragging), 100%, 70%, 50%.
enum class FeeChartZoom { Fit, Full, Seventy, Half };
struct FeeChartView {
  QSize image;        // the image's size
  bool drag = false;  // the picture may be dragged
  QSize limits;       // the drag limits: the scroll area's size less the image's (negative when larger)
};
FeeChartView ApplyZoom(FeeChartZoom zoom, const QSize &picture, const QSize &area);
// A drag of the image by the mouse: the new edge (left or top) when it lies strictly between the
// limit and 0, else nothing (the image stays).
std::optional<int> DraggedEdge(int edge, int mouse, int pressed, int limit);

}  // namespace drav
