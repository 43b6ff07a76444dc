#pragma once
// TfrmJuso "도로명, 지번 통합 검색": a small modeless window that searches road-name and lot-number
// addresses on the address server (request 1010 of the request/reply protocol) and hands the chosen
// address to the order frame block that opened it. One at a time (registered Single); closing it
// frees it.
//
// The connection is made in the background when the window is made. While it is down a search is
// refused with "서버와 연결이 끊겼습니다." and the window connects again after a pause that grows from
// 100 ms to 5 s; a drop forgets the search that was out, so the next one can go once the server is
// back. While a search is out (the search edit's border grey) further searches are not sent.
#include "core/kw/kw_table.h"
#include "core/kw/tr_connection.h"
#include "core/openers/order_panels.h"
#include "core/ui/window_api.h"
#include "orderpanels/logic/road_address_search.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>

class QTableView;
class QTimer;

namespace drav {

class TkwCheckBox;
class TkwEdit;
class TkwLabel;
class TkwPanel;

// The address server the window connects to, read at start (RegisterOrderPanels).
RoadAddressSettings &RoadAddressEnv();

// The rows of the last reply (vtList): "No" the row number, "주소" the two address lines.
class JusoListModel : public QAbstractTableModel {
 public:
  explicit JusoListModel(const TkwTable &table) : table_(table) {}
  void reset();
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const TkwTable &table_;
};

class TfrmJuso : public QWidget, public WindowApi {
  Q_OBJECT

 public:
  QWidget *asWidget() override { return this; }
  explicit TfrmJuso(QWidget *owner);
  ~TfrmJuso() override;

  // Where a pick goes: the receiver's delivery, queued, and the block letter ('A', 'B', 'C').
  void SetReceiver(const RoadAddressRequest &request);
  // Stands beside the order window's frame: 5 pixels to its right, the top 485 above its bottom.
  void PlaceBeside(const QRect &orderWindow);
  // The focused row handed to the receiver; false when no row is focused.
  bool SelectAddress();
  // Sends request 1010 (see the header's note on what refuses it).
  void Search();
  // The region choice from the boxes: FRegionCodes set, the display text returned.
  QString BuildRegionList();

  // Handlers.
  void lblAddSiClick();
  void lblApplyClick();
  void kwCheckBox0Change();
  void lblOKClick();
  void trConConnect();
  void trConDisconnect();
  void tmSocketTimer();
  void qryAskRead(const TkwTRReply &reply);

  TkwLabel *kwLabel1 = nullptr;   // "지역"
  TkwLabel *lblSiList = nullptr;  // the chosen regions
  TkwLabel *lblAddSi = nullptr;   // "..."
  TkwLabel *kwLabel3 = nullptr;   // "검색어"
  TkwEdit *edtSearch = nullptr;
  TkwLabel *lblSearch = nullptr;  // "검색"
  TkwLabel *lblResult = nullptr;
  TkwCheckBox *cbBuilding = nullptr;  // "빌딩명 검색"
  QTableView *vtList = nullptr;
  TkwLabel *lblOK = nullptr;     // "선  택"
  TkwLabel *kwLabel2 = nullptr;  // version
  TkwPanel *pnlSiList = nullptr;
  std::array<TkwCheckBox *, kJusoRegionCount> FRegionBoxes{};  // kwCheckBox0 .. kwCheckBox17
  TkwLabel *lblApply = nullptr;                                // "확 인"
  TkwTRConnection *trCon = nullptr;
  TkwTRQuery *qryAsk = nullptr;
  QTimer *tmSocket = nullptr;

  TkwTable FTable;
  JusoListModel list{FTable};
  QString FRegionCodes;
  QChar FTarget;
  bool connected() const { return connected_; }
  bool searchOut() const { return searchOut_; }

 signals:
  // A row was chosen: target 1 orderer, 2 start, 3 arrival.
  void addressPicked(int target, const QString &oldName, const QString &lawDongName);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setSearchBorder(bool out);
  void setConnectedLook(bool on);
  bool connected_ = false;
  bool searchOut_ = false;
  int failures_ = 0;
  QMetaObject::Connection delivery_;
};

// Registers the window (TfrmJuso, Single).
void RegisterRoadAddressWindow();

}  // namespace drav
