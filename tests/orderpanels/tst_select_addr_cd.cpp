// The address-code popup: its searches as the operator sees them, the building-number entry, the
// confirmation without building number, the mode buttons, and what each host mode writes.
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/registration.h"
#include "orderpanels/select_addr_cd.h"
#include "support/fake_geocoding.h"
#include "support/order_window_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Records what the popup writes.
class RecordingHost : public AddrCodeHost {
 public:
  // The starting values are ones the popup does not write in these tests: -1 for the point and the
  // paint flag, empty for the texts. A test can so tell "never written" from "written as zero",
  // which the entry without building number relies on when it expects 0.0, 0.0 and paint 0.
  QString place, code, address;
  double lon = -1, lat = -1;
  int painted = -1;  // 1 focus colour, 0 normal
  int distanceResets = 0, followUps = 0;
  // Mode 0 stands apart from the order blocks, whose hosts answer 1 to 3 (block index plus one,
  // see orderBlockModes).
  int addrHostMode() const override { return 0; }
  void setPlaceName(const QString &n) override { place = n; }
  void setAreaCode(const QString &c) override { code = c; }
  void setAddressText(const QString &t) override { address = t; }
  void setCoordinates(double x, double y) override { lon = x, lat = y; }
  void paintCoordinateButton(bool known) override { painted = known ? 1 : 0; }
  void resetDistance() override { ++distanceResets; }
  void followUp() override { ++followUps; }
};

// Two more rows on the road of the demo building 152. Number 1520 begins with 152, so a search for
// "테헤란로 152" finds two rows instead of one; the row with an empty building number is found only by
// the bare road name and is the one that makes the popup ask for a number.
const char *kSecondBuilding =
    "INSERT INTO q_AddrCd_NewB (f_road_code, f_bldg_no, f_sido, f_gugun, f_upmyun, f_dong, f_addr_no, f_road_name,"
    " f_bldg, f_add_code, f_add_code_2, f_addr_code, f_add3, f_lon, f_lat, f_bldg_mno) VALUES"
    " ('116803122010', '1520', '서울특별시', '강남구', '', '역삼동', '740', '테헤란로', '', '09010001', '09',"
    " '09010001', '역삼동', 127.03, 37.5, 'x'),"
    " ('116803122099', '', '서울특별시', '강남구', '', '역삼동', '', '테헤란로', '', '09010001', '09',"
    " '09010001', '역삼동', 0, 0, '')";

}  // namespace

// Tests the popup in two settings. The earlier tests drive popup_ directly and read what it wrote
// from host_; those that open an order window go through SearchArea or OrderBlockAddrHost and read
// the order record or the focus. The fixture is set up and torn down around each test, so rows
// inserted by one test are inserted again where another needs them.
class TstSelectAddrCD : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  // Owns the popup as its parent widget, so nothing else deletes popup_; the QPointer turns null
  // once the owner is gone.
  std::unique_ptr<QWidget> owner_;
  QPointer<Tframe_SelectAddrCD> popup_;
  // A member rather than a local, because the popup keeps the pointer given to Prepare for the
  // whole test.
  RecordingHost host_;

  Tframe_SelectAddrCD &popup() { return *popup_; }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    owner_ = std::make_unique<QWidget>();
    owner_->resize(600, 400);
    popup_ = new Tframe_SelectAddrCD(owner_.get(), DataModuleAddrConnections());
    popup_->ShowSearchMode(false);
    popup_->Prepare(owner_.get(), QPoint(10, 10), &host_);
    // Clears whatever was recorded during preparation. Assigning into the same object keeps the
    // address the popup already holds.
    host_ = RecordingHost{};
    // A child widget counts as visible only while its parents are shown, so without this the
    // isVisible() checks on the panels would fail.
    owner_->show();
  }
  void cleanup() {
    // The popup goes before the fixture, while the database connections it was built with are
    // still there.
    owner_.reset();
    fx_.tearDown();
  }

  // One road row is taken although the last argument is false; a single dong in the same case is
  // shown for a pick instead (see modeButtonRepeatWritesASingleRoadRow). The returned text ends in
  // a space, which the comparison includes.
  void singleRoadHitIsTakenWithItsAddressText() {
    QString code, dong, text;
    QVERIFY(popup().SearchAddr("테헤란로 152", "('09')", "09*", code, dong, text, false));
    QCOMPARE(code, QString("09010001"));
    QCOMPARE(dong, QString("역삼동"));
    QCOMPARE(text, QString("서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) "));
    QVERIFY(!popup().pan_ADD->isVisible());
  }

  // With 152 and 1520 both matching, the search returns false and leaves the choice to the
  // operator, with 152 already filled in from the first row.
  void severalRoadRowsShowTheEntryWithTheFirstBuildingNumber() {
    QVERIFY(fx_.tdb->exec(kSecondBuilding));
    QString code, dong, text;
    QVERIFY(!popup().SearchAddr("테헤란로 152", "", "", code, dong, text, true));
    QVERIFY(popup().pan_ADD->isVisible());
    QCOMPARE(popup().model->rowCount(), 2);
    QVERIFY(popup().Edit1->isVisible());
    QCOMPARE(popup().Edit1->text(), QString("152"));
    QCOMPARE(popup().Label1->text(), QString("서울특별시 강남구 테헤란로 152 강남파이낸스센터"));
    QCOMPARE(popup().FlatPanel94->height(), 130);
  }

  void buildingNumberEntry() {
    GeocodingGuard geo;
    // The fake geocoder is keyed by the exact address, here without the trailing space SearchAddr
    // returns. Its points are degrees times 10,000: 1270364 becomes the longitude 127.0364 and
    // 375000 the latitude 37.5 checked below.
    geo->points.insert("서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터)", {1270364, 375000});
    QVERIFY(fx_.tdb->exec(kSecondBuilding));
    QString code, dong, text;
    QVERIFY(!popup().SearchAddr("테헤란로", "", "", code, dong, text, true));
    // Unknown number: the entry turns red and nothing is written.
    popup().Edit1->setText("999");
    popup().Edit1Enter();
    QVERIFY(popup().Edit1->styleSheet().contains("red"));
    QVERIFY(host_.code.isEmpty());
    // A known one is written with the point of its address; the distance stays.
    popup().Edit1->setText("152");
    popup().Edit1Enter();
    QCOMPARE(host_.place, QString("역삼동"));
    QCOMPARE(host_.code, QString("09010001"));
    QCOMPARE(host_.address, QString("서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터)"));
    QCOMPARE(host_.lon, 127.0364);
    QCOMPARE(host_.lat, 37.5);
    QCOMPARE(host_.painted, 1);
    QCOMPARE(host_.distanceResets, 0);
    // The wrong number tried before must not have triggered a follow-up, so the count is one and
    // not two.
    QCOMPARE(host_.followUps, 1);
    QVERIFY(!popup().pan_ADD->isVisible());
  }

  void withoutBuildingNumber() {
    QVERIFY(fx_.tdb->exec(kSecondBuilding));
    QString code, dong, text;
    QVERIFY(!popup().SearchAddr("테헤란로", "", "", code, dong, text, true));
    // The road row without building number asks for one.
    popup().pickRow(2);
    QVERIFY(popup().Edit1->isVisible());
    QVERIFY(popup().Edit1->text().isEmpty());
    // Enter on an empty number writes nothing yet; it opens the confirmation panel.
    popup().Edit1Enter();
    QVERIFY(popup().FlatPanel1->isVisible());
    QCOMPARE(popup().FlatPanel1->findChild<QLabel *>("Label2")->text(), QString("건물번호 없이 입력 하시겠습니까?"));
    // Esc returns to the entry; Yes writes the typed text.
    popup().Button1Escape();
    QVERIFY(!popup().FlatPanel1->isVisible());
    popup().Edit1Enter();
    popup().Button1Click();
    QCOMPARE(host_.place, QString("테헤란로"));
    QCOMPARE(host_.address, QString("테헤란로"));
    // Compared with the constant and with its literal value, so that changing the constant does
    // not pass unnoticed: the code ends up in stored orders.
    QCOMPARE(host_.code, kNoBuildingAreaCode);
    QCOMPARE(host_.code, QString("02001021"));
    // Zero, not the recorder's initial -1: the popup does write the coordinates, as unknown, and
    // paints the button in its normal colour to match.
    QCOMPARE(host_.lon, 0.0);
    QCOMPARE(host_.lat, 0.0);
    QCOMPARE(host_.painted, 0);
    QVERIFY(!popup().pan_ADD->isVisible());
  }

  // A dong row brings its own coordinates, so the guard is installed only to prove that no
  // geocoding call is made. Unlike the building-number entry, this pick resets the distance.
  void dongGridPickTakesTheRowsPoint() {
    GeocodingGuard geo;
    QString code, dong, text;
    QVERIFY(!popup().SearchAddr("장지", "", "", code, dong, text, true));
    QCOMPARE(popup().resultKind(), 0);
    QVERIFY(popup().AdvStringGrid1->isEnabled());
    popup().pickRow(0);
    QVERIFY(host_.code.size() == 8);
    QVERIFY(host_.lon > 120 && host_.lat > 30);
    QCOMPARE(host_.painted, 1);
    QCOMPARE(host_.distanceResets, 1);
    QVERIFY(geo->calls.isEmpty());  // a dong is not geocoded
  }

  // The click passes no text: the popup repeats its last search, "역삼", in the new mode. The result
  // has no caller waiting for it as SearchAddr has, so a single hit must go straight to the host.
  void modeButtonRepeatWritesASingleRoadRow() {
    QString code, dong, text;
    // 역삼 finds one dong, shown for a pick without autopick.
    QVERIFY(!popup().SearchAddr("역삼", "", "", code, dong, text, false));
    QVERIFY(popup().pan_ADD->isVisible());
    // New-address mode finds one road row (역삼로 180): it is written, not lost.
    popup().modeButtonClick(popup().FlatButton28);
    QVERIFY(popup().newAddressMode());
    QCOMPARE(host_.address, QString("서울특별시 강남구 736-1(역삼로 180)"));
    QCOMPARE(host_.code, QString("09010001"));
    QVERIFY(!popup().pan_ADD->isVisible());
    // The lit button does nothing.
    host_.code.clear();
    popup().modeButtonClick(popup().FlatButton28);
    QVERIFY(host_.code.isEmpty());
  }

  // SearchDong returns false both for no hit and for a choice left open; the disabled grid marks
  // the first. The second search shows that the short "서울" matches 서울특별시 and that one hit is
  // returned with a trailing space.
  void searchDongWithoutResultShowsAnEmptyDisabledGrid() {
    QString code, dongName, text, sido, gugun, dong;
    QVERIFY(!popup().SearchDong("없는동", code, dongName, text, sido, gugun, dong, true));
    QVERIFY(popup().pan_ADD->isVisible());
    QVERIFY(!popup().AdvStringGrid1->isEnabled());
    QVERIFY(popup().SearchDong("서울 역삼", code, dongName, text, sido, gugun, dong, true));
    QCOMPARE(text, QString("서울특별시 강남구 역삼동 "));
  }

  // One row per order block, with the columns a pick must fill. Two differences are intended: the
  // start and arrival addresses end in a space while the orderer's does not, and only start and
  // arrival reset the distance.
  void orderBlockModes_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QString>("codeCol");
    QTest::addColumn<QString>("addressCol");
    QTest::addColumn<QString>("lonCol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("distanceReset");
    QTest::newRow("mode 1 orderer") << 0 << QStringList{"f_xxxxx", "f_pic_pos"} << "f_xxxxx_cd"
                                    << "f_address"
                                    << "f_lon"
                                    << "서울특별시 송파구 장지동" << false;
    QTest::newRow("mode 2 start") << 1 << QStringList{"f_s_pos", "f_s_pos_drv"} << "f_s_dong_cd"
                                  << "f_s_address"
                                  << "f_s_lon"
                                  << "서울특별시 송파구 장지동 " << true;
    QTest::newRow("mode 3 arrival") << 2 << QStringList{"f_e_pos", "f_e_pos_drv"} << "f_e_dong_cd"
                                    << "f_e_address"
                                    << "f_e_lon"
                                    << "서울특별시 송파구 장지동 " << true;
  }
  void orderBlockModes() {
    QFETCH(int, block);
    QFETCH(QStringList, places);
    QFETCH(QString, codeCol);
    QFETCH(QString, addressCol);
    QFETCH(QString, lonCol);
    QFETCH(QString, address);
    QFETCH(bool, distanceReset);
    InstallOrderFramePanels();
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    // A distance other than zero, so that a reset can be told from a value left alone.
    f.session().order.setValue("f_distans", 12.5);
    f.contacts().blockEdit(0, block, 6)->setText("장지");
    f.contacts().SearchArea(block);
    auto *popup = qobject_cast<Tframe_SelectAddrCD *>(w->SelectAddrCD);
    QVERIFY(popup);
    QCOMPARE(popup->host()->addrHostMode(), block + 1);
    QVERIFY(popup->pan_ADD->isVisible());
    // The row is looked up by its area code because "장지" finds several places and their order in
    // the grid is not part of the test; -1 means the expected one is missing.
    int seoul = -1;
    for (int r = 0; r < popup->model->rowCount(); ++r)
      if (popup->model->row(r).code == QLatin1String("09040001")) seoul = r;
    QVERIFY(seoul >= 0);
    popup->pickRow(seoul);
    const OrderRecord &o = f.session().order;
    for (const QString &c : places) QCOMPARE(o.str(c), QString("장지동"));
    QCOMPARE(o.str(codeCol), QString("09040001"));
    QCOMPARE(o.str(addressCol), address);
    QVERIFY(o.toDouble(lonCol) > 127);
    QCOMPARE(o.toDouble("f_distans") == 0, distanceReset);
    // The coordinate button of the block, indexed like the data rows, must carry the colour for a
    // known point.
    QVERIFY(f.findChild<QPushButton *>(QStringList{"FlatButton36", "FlatButton40", "FlatButton38"}[block])
                ->styleSheet()
                .contains("255, 255, 164"));
    w->close();
    // The window is deleted some time after close(), so the test waits for it before the local
    // owner and the fixture go away.
    QTRY_VERIFY(w.isNull());
  }

  // Nothing found: the popup stays closed and the typed text becomes a free area of the block.
  void nothingFoundTakesTheTextAsAFreeArea() {
    InstallOrderFramePanels();
    QWidget owner;
    owner.show();
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    TDBEdit *edit = f.contacts().blockEdit(0, 1, 6);
    edit->setFocus();
    edit->setText("없는곳");
    f.contacts().SearchArea(1);
    auto *popup = qobject_cast<Tframe_SelectAddrCD *>(w->SelectAddrCD);
    QVERIFY(popup && !popup->pan_ADD->isVisible());
    // The same area code as for an entry without building number, although here no popup was shown
    // or confirmed.
    QCOMPARE(f.session().order.str("f_s_dong_cd"), QString("02001021"));
    QCOMPARE(f.session().order.str("f_s_address"), QString("없는곳"));
    // Focus moves on from the area edit to the memo of the same block, as after a successful
    // search, and the window must be usable again.
    QCOMPARE(w->focusWidget(), Named(f.contacts().blockPanel(0, 1), "DBMemo_B1"));
    QVERIFY(w->isEnabled());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The host path without a pick: SearchArea writes the hit itself, and the typed road text in the
  // edit gives way to the dong name. The address keeps the trailing space from SearchAddr.
  void singleHitIsWrittenIntoTheBlock() {
    InstallOrderFramePanels();
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.contacts().blockEdit(0, 0, 6)->setText("테헤란로 152");
    f.contacts().SearchArea(0);
    const OrderRecord &o = f.session().order;
    QCOMPARE(o.str("f_xxxxx"), QString("역삼동"));
    QCOMPARE(o.str("f_pic_pos"), QString("역삼동"));
    QCOMPARE(o.str("f_xxxxx_cd"), QString("09010001"));
    QCOMPARE(o.str("f_address"), QString("서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) "));
    QCOMPARE(f.contacts().blockEdit(0, 0, 6)->text(), QString("역삼동"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Calls the arrival host directly, without a search. With an amount of 500 the focus goes to
  // DBEdit56, with 1000 to the save button; the exact limit between the two is not pinned here.
  void arrivalFocusFollowsTheFee() {
    InstallOrderFramePanels();
    QWidget owner;
    owner.show();
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderBlockAddrHost host(f, 2);
    f.session().order.setValue("f_aply_amt", 500);
    host.moveFocus();
    QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), QString("DBEdit56"));
    f.session().order.setValue("f_aply_amt", 1000);
    host.moveFocus();
    QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), QString("XiButton_Save"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }
};

DRAV2_TEST_MAIN(TstSelectAddrCD)
#include "tst_select_addr_cd.moc"
