/*
 * Turns a call line into an open order window and then brings the host's company selector and
 * call-list counter into line with it. The window comes first, so a failure returns before the
 * host's selection or counter is touched.
 */
#include "shell/logic/calls/call_order.h"

#include "core/orders/order_window.h"
#include "shell/logic/calls/call_line.h"

namespace drav {

bool ShowCallOrder(CallHost &host, const QString &line, int source) {
  // One copy serves both the parsing and the search below, so both see the same company list.
  const CallCompanies companies = host.callCompanies();
  const std::optional<TCallData> call = CallDataFromLine(line, source, companies);
  if (!call) return false;
  OrderWindowRequest request;
  request.call = *call;
  QObject *window = nullptr;
  try {
    window = ShowOrderWindow(host.callWindowOwner(), request);
  } catch (...) {
    // An exception while opening counts as no window and does not reach the caller.
    window = nullptr;
  }
  if (!window) return false;

  // The called company's head office (branch "100") in the selector; the own company when absent.
  int j = 0;
  const QVector<TCom_Info> &list = companies.scope.companies;
  for (int k = 0; k < list.size(); ++k) {
    if (list[k].f_com_no == call->ComNo.str() && list[k].f_coms_no == QLatin1String("100")) {
      j = k;
      break;
    }
  }
  if (j != host.selectedCompanyIndex()) host.selectCompany(j);

  if (call->AskFirst == 0 || host.autoCallReception()) host.resetCallListTicks();
  return true;
}

}  // namespace drav
