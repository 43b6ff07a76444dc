#pragma once
// The three driver counters beside the driver list (pan_DISP_Drv): "전체", "출근" and "퇴근" with the
// numbers the dispatch server's driver service gives for the company in view. The request runs on
// a short-lived thread, as the driver list's does: the endpoint is chosen on the main thread, the
// thread only talks to it. A request that fails moves the service to its other host and leaves the
// counters as they were.
#include "shell/logic/board/board_counters.h"
#include "shell/logic/dispatch/line_client.h"

#include <QFrame>

class QLabel;
class QThread;

namespace drav {

// What a count request is made from.
struct DriverCountsInput {
  BoardScope scope;              // the company in view (allComSelected, ownRole, groupNo, comNo, comsNo, allComKeys)
  int ownGroupNo = 0;            // the own company's work group
  bool scaleCompany = false;     // the own company's key is DriverCountScaleKey
  bool statusFilterAll = false;  // the driver-status filter is on its first item, 전체
};

// The input for the company selected in the main window (CurComIndex), from the company list;
// statusFilterAll and the scale key as given.
DriverCountsInput CurrentDriverCountsInput(const QString &scaleKey, bool statusFilterAll);

class DriverCountsPanel : public QFrame {
  Q_OBJECT
 public:
  explicit DriverCountsPanel(QWidget *parent = nullptr);
  ~DriverCountsPanel() override;

  QLabel *FlatPanel_DrvAllCnt = nullptr;  // under "전체"
  QLabel *FlatPanel_DrvNowCnt = nullptr;  // under "출근"
  QLabel *FlatPanel_DrvOutCnt = nullptr;  // under "퇴근"

  // The time-outs of the request (the read one shorter in tests).
  int connectTimeoutMs = 500;
  int readTimeoutMs = LineTimeouts::Read;

  // Asks the driver service for the counts ("@4;"); the counters change when the answer arrives
  // (countsLoaded). A request still under way makes this one a no-op.
  void LoadDriverCounts(const DriverCountsInput &input);
  bool loading() const { return thread_ != nullptr; }

 signals:
  void countsLoaded(bool answered);

 private:
  QThread *thread_ = nullptr;
};

}  // namespace drav
