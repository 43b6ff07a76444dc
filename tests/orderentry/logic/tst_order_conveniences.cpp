// The rules behind the order frame's option buttons and block buttons: the layout switch, the
// commission cycle, the limit check, the score limit, the automatic driver group, "주요등록", the
// memo prefix, the dialled numbers, the stored notes' keys and a customer copied into a block,
// against the seeded test database where they read it.
#include "core/db/query.h"
#include "customer_row.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_notes.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// The slots ending in _data feed the tests of the same name, one run for each row. The first three
// rule tests work on an OrderRecord in memory; the others open a TestDatabase of their own and
// insert or update what they rely on before the call.
class TstOrderConveniences : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the vehicle before the switch and the direction, then the columns the record
  // must hold afterwards. Car "06" is the freight vehicle, and "00" in f_car_code is the code
  // after a reset.
  void layoutSwitch_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<bool>("toFreight");
    QTest::addColumn<QString>("newCar");
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("permit");
    QTest::addColumn<QString>("gubun");
    QTest::addColumn<bool>("goodsVisible");
    // The old code "01" belongs to the motorcycle and means nothing for freight, so it goes back
    // to "00" along with the change of f_car to "06".
    QTest::newRow("motorcycle to freight") << "00"
                                           << "01" << true << "06"
                                           << "00"
                                           << "06"
                                           << "01" << false;
    // A vehicle that is freight already keeps its code "32"; resetting it would lose the tonnage
    // the user had chosen.
    QTest::newRow("freight keeps its tonnage") << "06"
                                               << "32" << true << "06"
                                               << "32"
                                               << "06"
                                               << "01" << false;
    // Going back clears the permit and sets f_order_gubun to "00", but the vehicle stays "06": the
    // switch does not restore the one from before.
    QTest::newRow("freight back to quick") << "06"
                                           << "00" << false << "06"
                                           << "00"
                                           << ""
                                           << "00" << false;
    // The goods show again only in the quick layout and, as the row above tells, not while the
    // vehicle is still "06".
    QTest::newRow("car back to quick shows goods") << "02"
                                                   << "01" << false << "02"
                                                   << "01"
                                                   << ""
                                                   << "00" << true;
  }
  void layoutSwitch() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(bool, toFreight);
    OrderRecord r;
    r.setValue("f_car", car);
    r.setValue("f_car_code", carCode);
    // The record is changed in place, while the returned outcome carries only what the window has
    // to show.
    const LayoutSwitchOutcome o = SwitchOrderLayout(r, toFreight);
    QTEST(r.str("f_car"), "newCar");
    QTEST(r.str("f_car_code"), "newCode");
    QTEST(r.str("f_pda_order_permit"), "permit");
    QTEST(r.str("f_order_gubun"), "gubun");
    QTEST(o.goodsVisible, "goodsVisible");
    // Computed here and not listed in the table: the vehicle is reset only on the way to freight
    // and only if it was not "06" before.
    QCOMPARE(o.vehicleReset, toFreight && car != QLatin1String("06"));
  }

  // The cycle runs 00, 01, 02 and back to 00. A "무/" stands before the start area only while the
  // value is "01".
  void commissionCycle_data() {
    QTest::addColumn<QString>("calc");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("newCalc");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("newStart");
    QTest::newRow("normal to no commission") << "00"
                                             << "역삼동"
                                             << "01"
                                             << "수수료무" << true << "무/역삼동";
    // The text carries the mark twice, at the front and at the end. Both must go, so it is not
    // enough to cut the first two characters.
    QTest::newRow("no commission to no settlement") << "01"
                                                    << "무/역삼동무/"
                                                    << "02"
                                                    << "정산무" << true << "역삼동";
    // The last step also strips a mark left in the text, and shows the first caption again, this
    // time unmarked.
    QTest::newRow("no settlement to normal") << "02"
                                             << "무/역삼동"
                                             << "00"
                                             << "수수료무" << false << "역삼동";
    QTest::newRow("other value counts as normal") << "07"
                                                  << "역삼동"
                                                  << "01"
                                                  << "수수료무" << true << "무/역삼동";
    // With an empty start area the mark stands alone as "무/".
    QTest::newRow("empty counts as normal") << ""
                                            << ""
                                            << "01"
                                            << "수수료무" << true << "무/";
  }
  void commissionCycle() {
    QFETCH(QString, calc);
    QFETCH(QString, start);
    OrderRecord r;
    r.setValue("f_calc_type", calc);
    r.setValue("f_s_pos_drv", start);
    // The step is returned for the button and written to the record as well; the checks on both
    // sides make sure that the two cannot drift apart.
    const CommissionStep step = CycleCommission(r);
    QTEST(step.calcType, "newCalc");
    QTEST(r.str("f_calc_type"), "newCalc");
    QTEST(step.caption, "caption");
    QTEST(step.marked, "marked");
    QTEST(r.str("f_s_pos_drv"), "newStart");
  }

  void smallRules() {
    OrderRecord r;
    r.setValue("f_amt_limit_check", "01");
    // The return value is the state after the toggle, so turning "01" off gives false.
    QVERIFY(!ToggleAmountLimitCheck(r));
    QCOMPARE(r.str("f_amt_limit_check"), QString("00"));
    QVERIFY(ToggleAmountLimitCheck(r));
    QCOMPARE(r.str("f_amt_limit_check"), QString("01"));
    // An empty column counts as off, so the first click turns the check on.
    r.setValue("f_amt_limit_check", "");
    QVERIFY(ToggleAmountLimitCheck(r));

    // Only a whole number is taken, after trimming: " 12 " gives 12 and -5 stays, while "3.5",
    // "abc" and an empty text fall back to -100. The first element is spelled as std::pair because
    // the bare braces after it take their type from it.
    for (const auto &[typed, level] :
         {std::pair{"", "-100"}, {" 12 ", "12"}, {"abc", "-100"}, {"-5", "-5"}, {"3.5", "-100"}})
      QCOMPARE(DriverLevelText(QString::fromUtf8(typed)), QString::fromUtf8(level));

    r.setValue("f_icom_no", "1001");
    r.setValue("f_order_memo", "급송");
    QVERIFY(!AddOrderMemoPrefix(r, {}));  // no company by default
    // The order's company 1001 is found in second place in the list. The next call returns false
    // because the memo already has its prefix, which keeps a repeated call from making "M / M /
    // 급송".
    QVERIFY(AddOrderMemoPrefix(r, {"2002", "1001"}));
    QVERIFY(!AddOrderMemoPrefix(r, {"1001"}));
    QCOMPARE(r.str("f_order_memo"), QString("M / 급송"));

    QCOMPARE(DialledNumber("010-1234-5678"), QString("01012345678"));
    QCOMPARE(DialledNumber("02-555-0101"), QString("025550101"));
    // The label before the number is dropped together with the dashes, so a driver line can be
    // dialled as it is shown.
    QCOMPARE(DialledDriverNumber("픽커기사 : 010-9999-8888"), QString("01099998888"));
  }

  // The hours give the time window and the moment of the call; vehicle and arrival code decide
  // whether the rule applies at all. The start code is the same in every row.
  void autoDriverGroup_data() {
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("endHour");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("arrivalCode");
    QTest::addColumn<QString>("group");  // "xx": unchanged
    // A start hour above the end hour means that the window runs over midnight, so 23 lies inside
    // it although it is greater than 6.
    QTest::newRow("over midnight, late") << 22 << 6 << 23 << "00"
                                         << ""
                                         << "11650102"
                                         << "03";
    QTest::newRow("over midnight, early") << 22 << 6 << 5 << "00"
                                          << ""
                                          << "11650102"
                                          << "03";
    // The end hour is outside: at 5 the group is still set, at 6 no longer.
    QTest::newRow("over midnight, at its end") << 22 << 6 << 6 << "00"
                                               << ""
                                               << "11650102"
                                               << "xx";
    // Equal hours mean the whole day and not an empty window. The rows below use 9 and 9 to take
    // the time out of the question.
    QTest::newRow("equal hours always") << 9 << 9 << 14 << "00"
                                        << ""
                                        << "11650102"
                                        << "03";
    // Car "02" is not enough to decide: with code "06" no flag is set in the test and the order is
    // left alone, while code "00" in the next row is allowed.
    QTest::newRow("vehicle flag off") << 9 << 9 << 14 << "02"
                                      << "06"
                                      << "11650102"
                                      << "xx";
    QTest::newRow("vehicle flag on") << 9 << 9 << 14 << "02"
                                     << "00"
                                     << "11650102"
                                     << "03";
    QTest::newRow("no arrival code") << 9 << 9 << 14 << "00"
                                     << ""
                                     << ""
                                     << "xx";
    // An arrival area without an entry in the map still writes "00". That is a change, unlike the
    // missing arrival code above, which leaves the old group in place.
    QTest::newRow("pair without group") << 9 << 9 << 14 << "00"
                                        << ""
                                        << "11680999"
                                        << "00";
  }
  void autoDriverGroup() {
    QFETCH(int, startHour);
    QFETCH(int, endHour);
    QFETCH(int, hour);
    QFETCH(QString, group);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The map stores each code in two parts: 11680101 is looked up as 11680 and 101, and 11650102
    // as 11650 and 102. Group 03 belongs to that pair in this direction.
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_drvgroupaddr_map VALUES ('11680', '101', '11650', '102', '03')")));
    TCom_Init_Val company;
    company.f_drv_group_auto_St_Time = startHour;
    company.f_drv_group_auto_End_Time = endHour;
    company.DrvGroupAutoSel = true;       // motorcycles
    company.DrvGroupAutoSelDamas = true;  // small cars; vans stay off
    OrderRecord r;
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, arrivalCode);
    r.setValue("f_car", car);
    r.setValue("f_car_code", carCode);
    r.setValue("f_s_dong_cd", "11680101");
    r.setValue("f_e_dong_cd", arrivalCode);
    // A value no group has, so "left alone" can be told from "set to 00".
    r.setValue("f_drv_group", "xx");
    // The return value tells whether the column was written, not whether a group was found: it is
    // also true for the pair that ends up with "00".
    QCOMPARE(ApplyAutoDriverGroup(tdb.db(), r, company, hour), group != QLatin1String("xx"));
    QCOMPARE(r.str("f_drv_group"), group);
  }

  void registerMainContact() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Reads the stored main contact from the database, with NULL taken as 0, so each check sees
    // what was really saved.
    const auto mainOf = [&](int cust) {
      return tdb.scalar("SELECT COALESCE(f_c_cust_no, 0) FROM q_customer WHERE f_cust_no = ?", {cust}).toInt();
    };
    // Both customers start without a main contact, so a number found later can only come from the
    // calls below.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_cust_no IN (10002, 10003)")));
    OrderRecord order;
    // The last argument picks the block: 1 is the start with 10003, 2 the arrival with 10002.
    order.setValue("f_s_no", 10003);
    order.setValue("f_e_no", 10002);
    QVERIFY(!RegisterMainContact(tdb.db(), order, 1));  // no orderer: nothing
    QCOMPARE(mainOf(10003), 0);
    order.setValue("f_cust_no", 10001);
    // The orderer becomes the main contact of the block's customer. Only 10003 may change here;
    // 10002 has to wait for the call with 2.
    QVERIFY(RegisterMainContact(tdb.db(), order, 1));
    QCOMPARE(mainOf(10003), 10001);
    QCOMPARE(mainOf(10002), 0);
    QVERIFY(RegisterMainContact(tdb.db(), order, 2));
    QCOMPARE(mainOf(10002), 10001);
    order.setValue("f_s_no", 0);
    QVERIFY(!RegisterMainContact(tdb.db(), order, 1));  // a block without customer
  }

  void storedNoteKeys() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    OrderRecord order;
    order.setValue("f_cust_no", 10001);
    order.setValue("f_icom_no", "1001");
    order.setValue("f_icoms_no", "100");
    // One note is kept for the customer and one for the whole company; the order supplies both
    // keys.
    QVERIFY(StoreCustomerNote(tdb.db(), order, "경비실에 맡김"));
    QVERIFY(StoreCompanyNote(tdb.db(), order, "전 지점 공지"));
    QVector<StoredNote> notes;
    // The customer's note comes first and has no company, while the company's note carries 1001. A
    // caller can tell the two kinds apart by that field.
    QVERIFY(LoadStoredNoteRows(tdb.db(), order, true, notes));
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes[0].text, QString("경비실에 맡김"));
    QCOMPARE(notes[0].company, QString());
    QCOMPARE(notes[1].company, QString("1001"));
    // Deleting goes by the row's own number, so the company's note must still be there afterwards.
    QVERIFY(DeleteStoredNote(tdb.db(), notes[0].no));
    QStringList texts;
    QVERIFY(LoadStoredNotes(tdb.db(), order, true, texts));
    QCOMPARE(texts, QStringList{"전 지점 공지"});
  }

  // A customer into the start block: every column, the area code looked up when the customer has
  // none (a name the address tables do not know is dropped), the distance reset only when the
  // geocoder moves the point.
  void customerIntoBlock_data() {
    // The first two columns are what the customer has on file, the next two what the block must
    // show. The geocoder's answer is chosen separately, so the area lookup and the point are
    // tested side by side.
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("pointCd");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QString>("posCd");
    QTest::addColumn<int>("geocoded");  // 0 nothing found, 1 the customer's own point, 2 another one
    QTest::addColumn<bool>("distanceReset");
    QTest::newRow("code kept, same point") << "역삼"
                                           << "09010001"
                                           << "역삼"
                                           << "09010001" << 1 << false;
    // The short name "삼성" is replaced by the full "삼성동" when its code is found, so the name itself
    // can change too.
    QTest::newRow("code looked up, other point") << "삼성"
                                                 << ""
                                                 << "삼성동"
                                                 << "09010002" << 2 << true;
    // Keeping an unknown name without a code would leave the block half filled, so both come out
    // empty. The distance stays, because no point was found that could have moved.
    QTest::newRow("unknown place cleared, no point") << "없는동네"
                                                     << ""
                                                     << ""
                                                     << "" << 0 << false;
  }
  void customerIntoBlock() {
    QFETCH(QString, point);
    QFETCH(QString, pointCd);
    QFETCH(int, geocoded);
    QFETCH(bool, distanceReset);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Several texts are padded with blanks on purpose; the checks below expect them trimmed. The
    // stored point 37.5 / 127.03 is the one the geocoder repeats in the first row.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET f_s_point = ?, f_s_point_cd = ?, f_pic_pos = '역삼/강남', "
                                    "f_cust_part = ' 총무 ', f_cust_xtel = '12', f_address = '서울 강남구 테헤란로 1', "
                                    "f_addr_ext = ' 2층 ', f_spec = ' 정문 ', f_etc = '비고', f_lat = 37.5, "
                                    "f_lon = 127.03 WHERE f_cust_no = 10003"),
                     {point, pointCd}));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    const OrderRecord customer = customerRow(c, 10003);
    OrderRecord order;
    order.setValue("f_distans", 12.5);
    // Stands in for the geocoder and ignores the address it is given. An empty optional means
    // nothing was found, which is not the same as a point at 0 / 0.
    const GeocodeAddress geocode = [geocoded](const QString &) -> std::optional<std::pair<double, double>> {
      if (geocoded == 0) return std::nullopt;
      return geocoded == 1 ? std::make_pair(37.5, 127.03) : std::make_pair(37.51, 127.04);
    };
    // 1 selects the start block, which is why copy.arrival must be false and the checks read the
    // f_s_ columns.
    const CustomerBlockCopy copy = CopyCustomerToBlock(c, order, customer, 1, geocode);
    QVERIFY(!copy.arrival);
    QCOMPARE(copy.areaText, QString("역삼/강남"));
    QCOMPARE(order.toInt("f_s_no"), 10003);
    QCOMPARE(order.str("f_s_pos_drv"), QString("역삼/강남"));
    QTEST(order.str("f_s_pos"), "pos");
    QTEST(order.str("f_s_dong_cd"), "posCd");
    QCOMPARE(order.str("f_s_cust_nm"), customer.str("f_cust_nm"));
    QCOMPARE(order.str("f_s_nm"), customer.str("f_cust_name"));
    QCOMPARE(order.str("f_s_tel"), customer.str("f_cust_tel"));
    // f_s_addr takes f_cust_hp and not an address; the address goes to f_s_address below. The two
    // are easy to mix up by their names.
    QCOMPARE(order.str("f_s_addr"), customer.str("f_cust_hp"));
    QCOMPARE(order.str("f_s_part"), QString("총무"));
    QCOMPARE(order.str("f_s_xtel"), QString("12"));
    QCOMPARE(order.str("f_s_address"), QString("서울 강남구 테헤란로 1"));
    QCOMPARE(order.str("f_s_addr_x"), QString("2층"));
    QCOMPARE(order.str("f_s_spec"), QString("정문"));
    QCOMPARE(order.str("f_s_etc"), QString("비고"));
    // The geocoder's point wins if there is one; with no answer the customer's stored 37.5 /
    // 127.03 stays.
    QCOMPARE(order.toDouble("f_s_lat"), geocoded == 2 ? 37.51 : 37.5);
    QCOMPARE(order.toDouble("f_s_lon"), geocoded == 2 ? 127.04 : 127.03);
    QCOMPARE(copy.distanceReset, distanceReset);
    // Setting the distance to 0 makes a later update measure it again. An unmoved point keeps
    // 12.5, which spares the route service a needless request.
    QCOMPARE(order.toDouble("f_distans"), distanceReset ? 0.0 : 12.5);
    QVERIFY(!order.has("f_e_no"));  // the arrival block stays as it is
  }
};

// Runs the tests without a GUI application; the rules here need no window. The moc output below
// belongs to the Q_OBJECT class of this .cpp.
DRAV2_TEST_GUILESS_MAIN(TstOrderConveniences)
#include "tst_order_conveniences.moc"
