#pragma once
// Opening an order window for an incoming call (ShowCallOrder). The caller-ID link, the telephony
// receiver and the recent-calls list call it; the main window is its host.
#include "shell/logic/calls/call_line.h"

#include <QString>

class QWidget;

namespace drav {

// What ShowCallOrder needs of the main window.
class CallHost {
 public:
  virtual ~CallHost() = default;
  // The owner of the order windows.
  virtual QWidget *callWindowOwner() = 0;
  // The companies a call is taken for, as the session holds them now.
  virtual CallCompanies callCompanies() const = 0;
  // The item selected in the company selector.
  virtual int selectedCompanyIndex() const = 0;
  // Selects the item and runs the company change, as a switch caused by an incoming call.
  virtual void selectCompany(int index) = 0;
  // "자동 전화 접수" (automatic call reception) is ticked.
  virtual bool autoCallReception() const = 0;
  // Resets the recent-calls refresh counter, so that the list reloads at the next refresh.
  virtual void resetCallListTicks() = 0;
};

// Parses the call line, opens a new order window for it (ShowOrderWindow, owner: the host's
// window), then selects the called company in the host when it is not selected already, and resets
// the recent-calls refresh counter (for an "A" line only while automatic reception is ticked).
// A line that is not a call line, or whose window cannot be created, opens nothing and switches
// nothing (false).
bool ShowCallOrder(CallHost &host, const QString &line, int source);

}  // namespace drav
