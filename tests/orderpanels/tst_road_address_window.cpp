// The road-address search window (TfrmJuso) opened from the order frame's "▼" buttons, against the
// road-address server double: the regions sent, the result line, a search out refusing the next,
// an error reply, a dropped server and the reconnect, and the pick that fills the block and runs
// its area search. Runs on the demo session (역삼동 is the area 09010001).
#include "core/kw/tr_protocol_settings.h"
#include "core/text/cp949.h"
#include "core/ui/window_registry.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/road_address_window.h"
#include "support/order_window_fixture.h"
#include "support/road_address_server.h"
#include "ui/kw/kw_ext_ctrls.h"
#include "ui/kw/kw_std_ctrls.h"

#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

#include <memory>

using namespace drav;
using namespace drav::test;

namespace {

const QList<RoadAddressServer::Address> kAddresses = {
    {"서울특별시 강남구 테헤란로 152", "서울특별시 강남구 역삼동 737", "역삼동", "11"},
    {"경기도 성남시 분당구 판교역로 166", "경기도 성남시 분당구 백현동 532", "백현동", "41"},
    {"부산광역시 해운대구 센텀중앙로 79", "부산광역시 해운대구 우동 1500", "우동", "26"}};

}  // namespace

class TstRoadAddressWindow : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  std::unique_ptr<RoadAddressServer> server_;
  OrderFramePanels *savedPanels_ = nullptr;

  void startServer(quint16 port = 0) {
    server_ = std::make_unique<RoadAddressServer>(TestTRProtocol().values, port);
    server_->setAddresses(kAddresses);
  }
  static TfrmJuso *jusoWindow() { return qobject_cast<TfrmJuso *>(LastOpenedWindow(kRoadAddressClass)); }
  // The first part of the last search request the double received.
  QStringList lastRequest() const {
    const QList<RoadAddressServer::Received> frames = server_->frames();
    for (qsizetype i = frames.size() - 1; i >= 0; --i)
      if (frames[i].trCode == 1010) return FromCp949(frames[i].part(1)).split(QChar(2));
    return {};
  }
  int searchesReceived() const {
    int n = 0;
    for (const auto &f : server_->frames()) n += f.trCode == 1010;
    return n;
  }
  static void typeAndEnter(TfrmJuso *j, const QString &text) {
    j->edtSearch->setText(text);
    QTest::keyClick(j->edtSearch, Qt::Key_Return);
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    TRProtocolInstallation() = TestTRProtocol();
    startServer();
    RoadAddressEnv() = {QStringLiteral("127.0.0.1"), server_->port()};
    RegisterRoadAddressWindow();
    savedPanels_ = FramePanels();
    InstallOrderFramePanels();
    owner_.show();
  }
  void cleanup() {
    for (QObject *o : WindowInstances(kRoadAddressClass)) delete o;
    UnregisterWindow(kRoadAddressClass);
    SetFramePanels(savedPanels_);
    server_.reset();
    TRProtocolInstallation() = TRProtocolSettings{};
    fx_.tearDown();
  }

  // "전체" sends no region; 서울특별시 and 경기도 send '11','41' and show so; the result line counts
  // the rows, none too.
  void searchesByRegion() {
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(0));
    QVERIFY(w);
    Named<QPushButton>(w->orderFrame()->contacts().blockPanel(0, 1), "btnStartJuso")->click();
    TfrmJuso *j = jusoWindow();
    QVERIFY(j && j->isVisible());
    const QRect order = w->frameGeometry();
    QCOMPARE(j->pos(), QPoint(order.x() + order.width() + 5, order.y() + order.height() - 485));
    QCOMPARE(j->lblSiList->Caption(), QStringLiteral("전체"));
    QTRY_VERIFY(j->connected());
    typeAndEnter(j, " 로 ");
    QTRY_COMPARE(j->lblResult->Caption(), QStringLiteral("검색 결과 : (3) 건"));
    QCOMPARE(lastRequest(), QStringList({"0", "", "로", ""}));
    QCOMPARE(j->list.rowCount(), 3);

    j->lblAddSiClick();
    QVERIFY(j->pnlSiList->isVisible());
    j->FRegionBoxes[0]->SetChecked(false);
    j->kwCheckBox0Change();
    j->FRegionBoxes[1]->SetChecked(true);
    j->FRegionBoxes[9]->SetChecked(true);
    j->lblApplyClick();
    QVERIFY(!j->pnlSiList->isVisible());
    QCOMPARE(j->lblSiList->Caption(), QStringLiteral("서울특별시,경기도"));
    j->cbBuilding->SetChecked(true);
    typeAndEnter(j, "로");
    QTRY_COMPARE(j->lblResult->Caption(), QStringLiteral("검색 결과 : (2) 건"));
    QCOMPARE(lastRequest(), QStringList({"1", "'11','41'", "로", ""}));

    typeAndEnter(j, "없는길");
    QTRY_COMPARE(j->lblResult->Caption(), QStringLiteral("검색 결과 : (0) 건"));
    QCOMPARE(j->list.rowCount(), 0);
    w->close();
  }

  // While a search is out, Enter sends nothing; an error reply says so and frees the search; a
  // dropped server refuses searches with its message, and once it is back the window connects
  // again and searches.
  void searchOutErrorAndDrop() {
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(0));
    QVERIFY(w);
    Named<QPushButton>(w->orderFrame()->contacts().blockPanel(0, 0), "btnOrderJuso")->click();
    TfrmJuso *j = jusoWindow();
    QTRY_VERIFY(j->connected());
    server_->setBatch(2);  // replies are held until a second request comes
    typeAndEnter(j, "테헤란");
    QTRY_COMPARE(searchesReceived(), 1);
    QVERIFY(j->searchOut());
    QCOMPARE(j->edtSearch->ColorBorder(), QColor(0x64, 0x64, 0x64));
    typeAndEnter(j, "판교");
    QTest::qWait(200);
    QCOMPARE(searchesReceived(), 1);
    QCOMPARE(j->lblResult->Caption(), QStringLiteral("검색 중 입니다."));

    RoadAddressServer::Outgoing error;
    error.trCode = 1010;
    error.replyCode = 77;
    error.slot = server_->frames().last().slot;
    error.parts = {ToCp949(QStringLiteral("잘못된 요청"))};
    server_->send(error);
    QTRY_VERIFY(!j->searchOut());
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QStringLiteral("[77] 잘못된 요청"));
    QVERIFY(j->lblResult->Caption().isEmpty());

    // The server goes while a search is out: the search is forgotten.
    typeAndEnter(j, "판교");
    QTRY_COMPARE(searchesReceived(), 2);
    const quint16 port = server_->port();
    server_.reset();
    QTRY_VERIFY(!j->connected());
    QVERIFY(!j->searchOut());
    const qsizetype shown = fx_.prompts->prompts().shown.size();
    typeAndEnter(j, "판교");
    QCOMPARE(fx_.prompts->prompts().shown.size(), shown + 1);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QStringLiteral("서버와 연결이 끊겼습니다."));
    startServer(port);
    QTRY_VERIFY_WITH_TIMEOUT(j->connected(), 15000);
    typeAndEnter(j, "판교");
    QTRY_COMPARE(j->lblResult->Caption(), QStringLiteral("검색 결과 : (1) 건"));
    w->close();
  }

  // A click on a row closes the window; the start block gets the lot-number address in its map
  // notes and its area from the legal dong, searched at once. An open window is re-targeted.
  void rowClickFillsTheBlock() {
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 &f = *w->orderFrame();
    Named<QPushButton>(f.contacts().blockPanel(0, 0), "btnOrderJuso")->click();
    QPointer<TfrmJuso> j = jusoWindow();
    QCOMPARE(j->FTarget, QChar('A'));
    Named<QPushButton>(f.contacts().blockPanel(0, 1), "btnStartJuso")->click();
    QCOMPARE(jusoWindow(), j.data());
    QCOMPARE(j->FTarget, QChar('B'));
    QTRY_VERIFY(j->connected());
    typeAndEnter(j, "테헤란");
    QTRY_COMPARE(j->list.rowCount(), 1);
    QTest::mouseClick(j->vtList->viewport(), Qt::LeftButton, {}, j->vtList->visualRect(j->list.index(0, 1)).center());
    QTRY_VERIFY(j.isNull());
    OrderRecord &o = f.session().order;
    QTRY_COMPARE(o.str("f_s_addr_x"), QStringLiteral("서울특별시 강남구 역삼동 737"));
    QCOMPARE(o.str("f_s_pos_drv").trimmed(), QStringLiteral("역삼동"));
    QCOMPARE(o.str("f_s_dong_cd"), QStringLiteral("09010001"));
    QCOMPARE(f.contacts().blockEdit(0, 1, 6)->text().trimmed(), QStringLiteral("역삼동"));
    w->close();
  }
};

DRAV2_TEST_MAIN(TstRoadAddressWindow)
#include "tst_road_address_window.moc"
