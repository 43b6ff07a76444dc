#pragma once
// "오더 이력조회" (Tfrm_DRAV2_S14): every change of one order, from the main and the second
// database, in the order they happened. From a row that names a driver the operator shows the
// driver's position, puts the order on direct standby for him, notes a dispatch restriction or
// evaluates him; the list exports to Excel. One at a time: an opener brings it to the front with
// another order.
#include "core/db/connection.h"
#include "core/ui/row_list_model.h"
#include "core/ui/window_api.h"
#include "ordercommands/logic/history/order_history_view.h"

#include <QPoint>
#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace drav {

class DriverPointFrameApi;

class Tfrm_DRAV2_S14 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_S14(QWidget *owner);

  int OrderNo = 0;
  int TableKind = 0;  // 0 current orders, 1 older orders, 2 the archive

  // (Re)loads the list for OrderNo.
  void ShowOrderHistory();

  QTableView *GridMxTableView1 = nullptr;
  QLabel *lblEmpty = nullptr;    // "검색된 데이터가 없습니다."
  QLabel *FlatPanel1 = nullptr;  // "Rec count / n"
  QMenu *PopupMenu1 = nullptr;
  QAction *N3 = nullptr;            // "기사위치보기"
  QAction *N8 = nullptr;            // "직권배차"
  QAction *N5 = nullptr;            // "기사배차제한 등록"
  QAction *N7 = nullptr;            // "기사평가 입력"
  QAction *N1 = nullptr;            // "오더이력을 엑셀로"
  QFrame *pan_deny_memo = nullptr;  // "배차제한 사유 등록"
  QToolButton *FlatSpeedButton9 = nullptr;
  QPlainTextEdit *FlatMemo3 = nullptr;
  QPushButton *FlatButton25 = nullptr;            // "확인"
  DriverPointFrameApi *Panel_DrvPoint = nullptr;  // the evaluation frame, made on its first use

  // The menu's items as they stand for the focused row (also what a right click shows).
  void PopupMenu1Popup(const QPoint &at);
  void N3Click();
  void N8Click();
  void N5Click();
  void N7Click();
  void N1Click();
  // Stores the restriction of the focused row's driver with the memo's text and hides the panel.
  void SaveDenyMemo();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  const OrderHistoryLine *focusedLine() const;
  void ShowDenyMemoPanel();

  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  DbConnection DRAVDB2{QStringLiteral("DRAVDB2")};
  RowListModel<OrderHistoryLine> *model_ = nullptr;
  QPoint popupPoint_;  // where the menu last opened, in window coordinates
  int denyDrvNo_ = 0;  // the driver the restriction panel is for
};

void RegisterOrderHistoryWindow();

}  // namespace drav
