#pragma once
// The main window's menu of drivers recently given an order by hand ("직권배차->", M_N_DrctDrv):
// one item per entry of DirectDrivers(), its tag the driver number, drawn again whenever the list
// changes. A click gives the board's focused order to that driver as a direct wait.
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>

namespace drav {

class DbConnection;
class TMsgSender;

class DirectDriverMenu : public QMenu {
  Q_OBJECT
 public:
  explicit DirectDriverMenu(QWidget *parent);
  // The items from the list as it stands ("없음", disabled, while it is empty).
  void Rebuild();
  // A menu that lists the same drivers (the board's PopupMenu3; empty while the list is), drawn
  // again with this one.
  void setTwin(QMenu *twin);

 private:
  QPointer<QMenu> twin_;
};

// What the menu's click did with the order.
struct BoardDirectDispatch {
  bool ok = false;
  QString message;  // to show; empty when done or when the operator declined a question
};

// Gives the order (current orders) to the driver as a direct wait (M_N_DrctDrvClick): the
// direct-dispatch checks with the order company's ban list and the logged-in company's driver
// balance limits, asking first when the order already waits for a driver. No order: nothing.
BoardDirectDispatch DispatchOrderToDirectDriver(DbConnection &db, TMsgSender &sms, int orderNo, int drvNo);

// Installs the menu's hooks: the list's changes redraw `menu`, a click dispatches the order that
// `focusedOrder` names (0: none) once `mayChange` agrees (the radio-dispatch check; none: always)
// and reports a dispatched order to the board.
void InstallDirectDriverMenu(DirectDriverMenu *menu, DbConnection &db, std::function<int()> focusedOrder,
                             std::function<bool()> mayChange = {});

}  // namespace drav
