// The fee area's small controls: the fee proposed by distance ("추천"), the partner platform's
// price, the row's defaults before posting, the surcharge amount panel and the address check that
// can stop a save of a partner-sharing company.
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/geo/geo_formulas.h"
#include "core/pricing/std_fee.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_extra_amounts.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_confirm_dialog.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_extra_panels.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_window.h"
#include "support/fake_geocoding.h"
#include "support/order_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kWaiting = 500001;  // a seeded order of 1001 that is not dispatched
const QString kStart = QStringLiteral("서울 강남구 역삼동 737");
const QString kArrival = QStringLiteral("서울 중구 명동 1");

// An order of 1001 with both addresses and points.
OrderRecord RouteOrder() {
  OrderRecord r;
  r.setValue("f_icom_no", "1001");
  r.setValue("f_icoms_no", "100");
  r.setValue("f_car", "00");
  r.setValue("f_cust_no", 10001);
  r.setValue("f_s_address", kStart);
  r.setValue("f_e_address", kArrival);
  r.setValue("f_s_lat", 37.5);
  r.setValue("f_s_lon", 127.03);
  r.setValue("f_e_lat", 37.56);
  r.setValue("f_e_lon", 126.98);
  r.setValue("f_distans", 0.0);
  r.setValue("f_aply_amt", 9000);
  r.setValue("f_tot_amt", 9500);
  r.setValue("f_cust_tot_amt", 9500);
  return r;
}

QString Values(const OrderRecord &r) {
  QStringList out;
  for (const char *c :
       {"f_distans", "f_s_lat", "f_s_lon", "f_e_lat", "f_e_lon", "f_aply_amt", "f_tot_amt", "f_cust_tot_amt"})
    out << r.str(QLatin1String(c));
  return out.join('|');
}

// Answers the order data check dialog when it shows: clicks the named button, or closes it.
class DialogAnswer {
 public:
  explicit DialogAnswer(const QString &button) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, button] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *d = qobject_cast<TDG_OrderConfirm *>(w);
        if (!d || !d->isVisible()) continue;
        timer_.stop();
        lines = d->Memo1->toPlainText().split('\n');
        if (button.isEmpty())
          d->reject();
        else
          d->findChild<QPushButton *>(button)->click();
        return;
      }
    });
    timer_.start();
  }
  QStringList lines;  // what the dialog listed; empty when it never showed

 private:
  QTimer timer_;
};

}  // namespace

class TstOrderExtras : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;

  RecommendFeeInput routeInput(FakeGeocoding &geo) {
    RecommendFeeInput in;
    in.selectedComNo = "1001";
    in.callComNo = "1001";
    in.callComsNo = "100";
    in.settings.distance.DistancePricingCompanies = {"1001"};
    in.today = QDate(2026, 12, 14);
    in.geo = &geo;
    return in;
  }
  QStringList shown() {
    QStringList out;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) out << p.text;
    return out;
  }

 private slots:
  void init() { QVERIFY(fx_.setUp()); }
  void cleanup() {
    EntryEnv().services = DistanceServices();
    EntryEnv().partnerOrderPrice = nullptr;
    fx_.tearDown();
  }

  // The route services of the address tools and the frame's address points ask the program's
  // geocoder; the area point comes from the address table.
  void geoServicesFilled() {
    GeocodingGuard geo;
    geo->points[kStart] = {1270364, 375006};
    geo->naverMetres = 1200;
    geo->naverPosMetres = 1300;
    geo->dawulMetres = 1400;
    InstallGeoServices();
    const DistanceServices &s = EntryEnv().services;
    QCOMPARE(s.routeByAddress(kStart, kArrival, 5), 1200);
    QCOMPARE(s.routeByPoints("127,37", "127.1,37.1", 3), 1300);
    QCOMPARE(s.routeByAddress2(kStart, kArrival, 3), 1400);
    double lat = 0;
    double lon = 0;
    QVERIFY(s.areaPoint("09010001", lat, lon));
    QCOMPARE(lat, 37.5006);
    QCOMPARE(lon, 127.0364);
    QVERIFY(!s.areaPoint("09010999", lat, lon));
    QCOMPARE(s.straightKm(37, 127, 38, 127), CalcDistanceKm(37, 127, 38, 127));
    const auto point = FindAddressPoint(kStart);
    QVERIFY(point);
    QCOMPARE(point->first, 37.5006);
    QCOMPARE(point->second, 127.0364);
    QVERIFY(!FindAddressPoint(kArrival));
    // The services are wiring: a reset of the run keeps them.
    App().reset();
    QVERIFY(EntryEnv().services.routeByAddress);
  }

  // A distance-pricing company: the points, the route by address, the bands raised, the fee of
  // the call's company for the vehicle.
  void recommendByRoute_data() {
    QTest::addColumn<int>("metres");
    QTest::addColumn<int>("raise");
    QTest::addColumn<double>("km");
    QTest::newRow("14.5 raised") << 14500 << 1 << 15.5;
    QTest::newRow("14.0 kept") << 14000 << 1 << 14.0;
    QTest::newRow("14.95 rounds to 15.0, kept") << 14950 << 1 << 15.0;
    QTest::newRow("19.9 raised") << 19900 << 1 << 20.9;
    QTest::newRow("20.0 kept") << 20000 << 1 << 20.0;
    QTest::newRow("raise 0") << 14500 << 0 << 14.5;
  }
  void recommendByRoute() {
    QFETCH(int, metres);
    QFETCH(int, raise);
    QFETCH(double, km);
    FakeGeocoding geo;
    geo.points[kStart] = {1270364, 375006};
    geo.points[kArrival] = {1269850, 375636};
    geo.naverMetres = metres;
    RecommendFeeInput in = routeInput(geo);
    in.settings.distance.DistanceBandRaiseKm = raise;
    OrderRecord r = RouteOrder();
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, in), RecommendOutcome::Fee);
    QCOMPARE(r.toDouble("f_distans"), km);
    QCOMPARE(r.toDouble("f_s_lat"), 37.5006);
    QCOMPARE(r.toDouble("f_e_lon"), 126.985);
    const int fee = GetDistanceFee(fx_.dm->DRAVDB_Func, "1001", "100", "00", km, "", {});
    QVERIFY(fee > 0);
    QCOMPARE(r.toInt64("f_aply_amt"), qint64(fee));
    QVERIFY(geo.calls.contains(QStringLiteral("naver|%1|%2|4").arg(kStart, kArrival)));
  }

  // No route by address: the route between the points found, each "longitude,latitude"; an
  // address without a hit is found by its part up to the dong.
  void recommendByPoints() {
    FakeGeocoding geo;
    geo.points[QStringLiteral("서울 강남구 역삼동")] = {1270364, 375006};
    geo.points[kArrival] = {1269850, 375636};
    geo.naverPosMetres = 9000;
    OrderRecord r = RouteOrder();
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, routeInput(geo)), RecommendOutcome::Fee);
    QVERIFY2(geo.calls.contains("naverPos|127.0364,37.5006|126.985,37.5636|4"), qPrintable(geo.calls.join('\n')));
    QCOMPARE(r.toDouble("f_distans"), 9.0);
  }

  // A route of 0 changes nothing: no distance, no fee, no points.
  void recommendWithoutRoute_data() {
    QTest::addColumn<QStringList>("routeCompanies");
    QTest::addColumn<QStringList>("regionalCompanies");
    QTest::newRow("distance pricing") << QStringList{"1001"} << QStringList{};
    QTest::newRow("regional pricing") << QStringList{} << QStringList{"1001"};
    QTest::newRow("neither") << QStringList{} << QStringList{};
  }
  void recommendWithoutRoute() {
    QFETCH(QStringList, routeCompanies);
    QFETCH(QStringList, regionalCompanies);
    FakeGeocoding geo;
    geo.points[kStart] = {1270364, 375006};
    RecommendFeeInput in = routeInput(geo);
    in.settings.distance.DistancePricingCompanies = routeCompanies;
    in.settings.distance.RegionalPricingCompanies = regionalCompanies;
    OrderRecord r = RouteOrder();
    const QString before = Values(r);
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, in), RecommendOutcome::NoRoute);
    QCOMPARE(Values(r), before);
  }

  // A company priced neither way only gets the second service's distance.
  void recommendDistanceOnly() {
    FakeGeocoding geo;
    geo.dawulMetres = 7349;
    RecommendFeeInput in = routeInput(geo);
    in.settings.distance.DistancePricingCompanies.clear();
    OrderRecord r = RouteOrder();
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, in), RecommendOutcome::Distance);
    QCOMPARE(r.toDouble("f_distans"), 7.3);
    QCOMPARE(r.toInt64("f_aply_amt"), qint64(9000));
  }

  // Before the start date, or for an exempt customer, the distance is stored and the fee stays.
  void recommendWithoutFee_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("exempt");
    QTest::newRow("before the start date") << QDate(2026, 12, 15) << 0;
    QTest::newRow("exempt customer") << QDate(2019, 5, 1) << 10001;
  }
  void recommendWithoutFee() {
    QFETCH(QDate, start);
    QFETCH(int, exempt);
    FakeGeocoding geo;
    geo.naverMetres = 12000;
    RecommendFeeInput in = routeInput(geo);
    in.settings.DistancePricingStartDate = start;
    if (exempt) in.settings.DistancePricingExemptCustomers = {exempt};
    OrderRecord r = RouteOrder();
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, in), RecommendOutcome::Distance);
    QCOMPARE(r.toDouble("f_distans"), 12.0);
    QCOMPARE(r.toInt64("f_aply_amt"), qint64(9000));
  }

  // A regional order with a distance asks first; "아니오" changes nothing, "예" measures again and
  // prices the order company's region.
  void recommendRegional() {
    FakeGeocoding geo;
    geo.naverMetres = 0;
    geo.dawulMetres = 8000;
    RecommendFeeInput in = routeInput(geo);
    in.settings.distance.DistancePricingCompanies.clear();
    in.settings.distance.RegionalPricingCompanies = {"1001"};
    int asked = 0;
    bool answer = false;
    in.confirmRemeasure = [&] {
      ++asked;
      return answer;
    };
    OrderRecord r = RouteOrder();
    r.setValue("f_distans", 3.0);
    const QString before = Values(r);
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, in), RecommendOutcome::Declined);
    QCOMPARE(asked, 1);
    QCOMPARE(Values(r), before);
    QVERIFY(geo.calls.isEmpty());
    answer = true;
    QCOMPARE(RecommendFee(fx_.dm->DRAVDB_Func, r, in), RecommendOutcome::Fee);
    QCOMPARE(r.toDouble("f_distans"), 8.0);
    const int fee = GetDistanceFee(fx_.dm->DRAVDB_Func, "1001", "100", "", 8.0, kStart, {"1001"});
    QCOMPARE(r.toInt64("f_aply_amt"), qint64(fee));
    QCOMPARE(r.toInt64("f_cust_tot_amt"), qint64(fee));
  }

  // In the window: the question as the system asks it, and a failed route shows error text 7 and
  // keeps the fee.
  void recommendInTheWindow() {
    GeocodingGuard geo;
    EntryEnv().fee.distance.RegionalPricingCompanies = {"1001"};
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    f->session().order.setValue("f_icom_no", "1001");
    f->session().order.setValue("f_distans", 4.0);
    const qint64 fee = f->session().order.toInt64("f_aply_amt");
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::No);
    Named<QPushButton>(f, "FlatButton70")->click();
    QCOMPARE(shown(), QStringList{kRemeasureQuestion});
    QCOMPARE(fx_.prompts->prompts().shown.last().caption, QStringLiteral("확인"));
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    Named<QPushButton>(f, "FlatButton70")->click();
    QCOMPARE(shown().last(), ErrorMessage(7, false));
    QCOMPARE(f->session().order.toDouble("f_distans"), 4.0);
    QCOMPARE(f->session().order.toInt64("f_aply_amt"), fee);
    EntryEnv().fee.distance.RegionalPricingCompanies.clear();
  }

  // Asked once for an unchanged route, vehicle and express flag; the express price for an
  // express order; "0" and the cache cleared where no price applies; "0" and the cache kept on a
  // failure.
  void partnerPrice() {
    int asked = 0;
    int answer = 1;
    double askedLat = 0;
    const PartnerOrderPrice platform = [&](int &price, int &express, double sLat, double, double, double) {
      ++asked;
      askedLat = sLat;
      price = 12000;
      express = 18000;
      return answer;
    };
    PartnerPriceCache cache;
    OrderRecord r = RouteOrder();
    QCOMPARE(PartnerPriceText(r, 1, cache, platform), QStringLiteral("12,000"));
    QCOMPARE(PartnerPriceText(r, 1, cache, platform), QStringLiteral("12,000"));
    QCOMPARE(asked, 1);
    QCOMPARE(askedLat, 37.5);
    r.setValue("f_rapid_YN", "01");
    QCOMPARE(PartnerPriceText(r, 1, cache, platform), QStringLiteral("18,000"));
    QCOMPARE(asked, 2);
    // A failure shows 0 and keeps the cache of the last success.
    answer = 0;
    r.setValue("f_e_lat", 37.57);
    QCOMPARE(PartnerPriceText(r, 1, cache, platform), QStringLiteral("0"));
    QVERIFY(cache.valid);
    QCOMPARE(cache.eLat, 37.56);
    // Vehicles 02 and 06, no share class, a missing point: 0, nothing asked, the cache cleared.
    for (const char *car : {"02", "06"}) {
      OrderRecord v = RouteOrder();
      v.setValue("f_car", car);
      const int before = asked;
      QCOMPARE(PartnerPriceText(v, 1, cache, platform), QStringLiteral("0"));
      QCOMPARE(asked, before);
      QVERIFY(!cache.valid);
    }
    QCOMPARE(PartnerPriceText(RouteOrder(), 0, cache, platform), QStringLiteral("0"));
    OrderRecord noPoint = RouteOrder();
    noPoint.setValue("f_e_lon", 0.0);
    QCOMPARE(PartnerPriceText(noPoint, 1, cache, platform), QStringLiteral("0"));
    // Without the platform's library: 0.
    QCOMPARE(PartnerPriceText(RouteOrder(), 1, cache, PartnerOrderPrice()), QStringLiteral("0"));
  }

  // The frame asks through the order entry's seam and shows the price in edKmPrice.
  void partnerPriceInTheWindow() {
    int asked = 0;
    EntryEnv().partnerOrderPrice = [&asked](int &price, int &, double, double, double, double) {
      ++asked;
      price = 23000;
      return 1;
    };
    QVERIFY(fx_.tdb->exec("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 2, 1)"));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &r = f->session().order;
    r.setValue("f_car", "00");
    for (const char *c : {"f_s_lat", "f_e_lat"}) r.setValue(c, 37.5);
    for (const char *c : {"f_s_lon", "f_e_lon"}) r.setValue(c, 127.0);
    const int before = asked;
    f->amounts().ShowPartnerPrice();
    f->amounts().ShowPartnerPrice();
    QCOMPARE(asked, before + 1);
    QCOMPARE(Named<QLineEdit>(f, "edKmPrice")->text(), QStringLiteral("23,000"));
  }

  void beforePostDefaults_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<int>("credit");
    QTest::addColumn<QString>("cardApp");
    QTest::newRow("card with an amount") << "04" << 15000 << "01";
    QTest::newRow("card without an amount") << "04" << 0 << "00";
    QTest::newRow("cash with an amount") << "01" << 15000 << "00";
  }
  void beforePostDefaults() {
    QFETCH(QString, payment);
    QFETCH(int, credit);
    QFETCH(QString, cardApp);
    OrderRecord r;
    r.setValue("f_payment", payment);
    r.setValue("f_credit_amt", credit);
    r.setValue("f_card_app", "00");
    ApplyBeforePostDefaults(r, {true, QStringLiteral("야간"), 3});
    QCOMPARE(r.str("f_card_app"), cardApp);
    QCOMPARE(r.str("f_e_cust_sms"), QStringLiteral("01"));
    QCOMPARE(r.str("f_addcost_txt"), QStringLiteral("야간"));
    QCOMPARE(r.toInt("f_box_count"), 3);
  }

  // A card order saved from the window carries the approval mark and the frame's defaults.
  void savedWithTheDefaults() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &r = f->session().order;
    FillReadyOrder(r);
    r.setValue("f_payment", "04");
    r.setValue("f_credit_amt", 15000);
    Named<QCheckBox>(f, "cb_e_cust_Sms")->setChecked(true);
    // The frame's surcharge kinds: all twelve, the last ones included.
    auto *kinds = Named<QComboBox>(f, "FC_101");
    QCOMPARE(kinds->count(), 12);
    QCOMPARE(kinds->itemText(11), QStringLiteral("강설"));
    kinds->setCurrentIndex(AddCostKinds().indexOf("우천"));
    Named<QPushButton>(f, "XiButton_Save")->click();
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QTRY_VERIFY(w.isNull());
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT CONCAT_WS('|', f_card_app, f_e_cust_sms, f_addcost_txt) FROM q_process_h "
                          "WHERE f_no = ?",
                          {kWaiting})
                 .toString(),
             QStringLiteral("01|01|우천"));
  }

  // "적용" takes a typed amount with separators; a text that is no whole number gets the
  // weighted-fee list's message and keeps the amount.
  void surchargeAmountPanel() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    w->show();
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &r = f->session().order;
    r.setValue("f_extra_amt", 3000);
    f->amounts().FlatPanel4Click();
    QVERIFY(f->amounts().pnAmtExtra->isVisible());
    QCOMPARE(f->amounts().pnAmtExtra->edExtraAmt->text(), QStringLiteral("3,000"));
    f->amounts().pnAmtExtra->edExtraAmt->setText("12,000");
    f->amounts().pnAmtExtra->btnExtraAmtOk->click();
    QVERIFY(!f->amounts().pnAmtExtra->isVisible());
    QCOMPARE(r.toInt64("f_extra_amt"), qint64(12000));
    f->amounts().FlatPanel4Click();
    f->amounts().pnAmtExtra->edExtraAmt->setText("만원");
    f->amounts().pnAmtExtra->btnExtraAmtOk->click();
    QCOMPARE(shown(), QStringList{NotAWholeNumberText("만원")});
    QCOMPARE(r.toInt64("f_extra_amt"), qint64(12000));
    f->amounts().FlatPanel4Click();
    f->amounts().pnAmtExtra->btnExtraAmtCancel->click();
    QVERIFY(!f->amounts().pnAmtExtra->isVisible());
  }

  // A kind choice sets the button's caption and tag, which the save stores.
  void expenseKinds() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    w->show();
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    QPushButton *real = Named<QPushButton>(f, "btnRealCost");
    real->click();
    QVERIFY(f->amounts().pnRealCost->isVisible());
    Named<QPushButton>(f, "btnNotCost")->click();
    QVERIFY(!f->amounts().pnRealCost->isVisible());
    QVERIFY(f->amounts().pnNotCost->isVisible());
    Named<QPushButton>(f->amounts().pnNotCost, "pnNotCost3")->click();
    QVERIFY(!f->amounts().pnNotCost->isVisible());
    QCOMPARE(Named<QPushButton>(f, "btnNotCost")->text(), QStringLiteral("과적"));
    Named<QPushButton>(f, "FlatSpeedButton1")->click();  // the small search button opens the same choice
    QVERIFY(f->amounts().pnNotCost->isVisible());
    f->amounts().pnNotCost->closeButton->click();
    QVERIFY(!f->amounts().pnNotCost->isVisible());
    real->click();
    QCOMPARE(f->amounts().pnRealCost->choices[2]->text(), QStringLiteral("물품대금"));
    f->amounts().pnRealCost->choices[2]->click();
    QCOMPARE(real->text(), QStringLiteral("물품료"));
    Named<QPushButton>(f, "XiButton_Save")->click();
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QTRY_VERIFY(w.isNull());
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT CONCAT_WS('|', f_actual_expenses_type, f_extra_fares_type) FROM q_process_h "
                          "WHERE f_no = ?",
                          {kWaiting})
                 .toString(),
             QStringLiteral("3|3"));
  }

  void addressProblems() {
    FakeGeocoding geo;
    OrderRecord r = RouteOrder();
    QVERIFY(OrderDataProblems(r, geo).isEmpty());
    geo.badAddresses = {kStart, kArrival};
    QCOMPARE(OrderDataProblems(r, geo), QStringList({kStartAddressProblem, kArrivalAddressProblem}));
    geo.canCheck = false;  // no library: nothing can be said about the addresses
    QVERIFY(OrderDataProblems(r, geo).isEmpty());
  }

  // The data check of a partner-sharing company: "확인" stops the save, "무시" and closing the
  // dialog let it go on; no agreement or good addresses show no dialog.
  void dataCheckOnSave_data() {
    QTest::addColumn<bool>("agreement");
    QTest::addColumn<bool>("badStart");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("saved");
    QTest::newRow("확인 stops") << true << true << "XiButton9" << true << false;
    QTest::newRow("무시 saves") << true << true << "XiButton10" << true << true;
    QTest::newRow("closed saves") << true << true << "" << true << true;
    QTest::newRow("no agreement") << false << true << "XiButton9" << false << true;
    QTest::newRow("good addresses") << true << false << "XiButton9" << false << true;
  }
  void dataCheckOnSave() {
    QFETCH(bool, agreement);
    QFETCH(bool, badStart);
    QFETCH(QString, button);
    QFETCH(bool, shown);
    QFETCH(bool, saved);
    QVERIFY(fx_.tdb->exec("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 1, ?)",
                          {agreement ? 1 : 0}));
    GeocodingGuard geo;
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &r = f->session().order;
    FillReadyOrder(r);
    r.setValue("f_s_address", kStart);
    r.setValue("f_e_address", kArrival);
    if (badStart) geo->badAddresses = {kStart};
    r.setValue("f_cust_nm", "데이터체크");
    DialogAnswer answer(button);
    Named<QPushButton>(f, "XiButton_Save")->click();
    QCOMPARE(answer.lines, shown ? QStringList{kStartAddressProblem} : QStringList{});
    QVERIFY2(this->shown().isEmpty(), qPrintable(this->shown().join('\n')));
    if (saved) QTRY_VERIFY(w.isNull());
    QCOMPARE(w.isNull(), saved);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h WHERE f_no = ? AND f_cust_nm = '데이터체크'", {kWaiting})
                 .toInt(),
             saved ? 1 : 0);
  }
};

DRAV2_TEST_MAIN(TstOrderExtras)
#include "tst_order_extras.moc"
