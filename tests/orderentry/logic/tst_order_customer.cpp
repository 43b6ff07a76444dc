// Taking a customer into the order, the route distance and its bands, and the block copy and swap,
// against the seeded test database (customer 10001 한국전자 of 1001/100, master of group G001,
// with the extra phone 02-555-0102).
#include "core/app_context.h"
#include "core/db/query.h"
#include "core/settings.h"
#include "customer_row.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_distance.h"
#include "support/test_db.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A new order of 1001/100 with empty blocks.
OrderRecord newOrder(const QString &orderType) {
  // Only the columns the tests depend on are set. The two areas are empty, and an empty
  // f_s_pos_drv is what lets a customer be copied into the start block.
  OrderRecord o;
  o.setValue(QStringLiteral("f_icom_no"), QStringLiteral("1001"));
  o.setValue(QStringLiteral("f_order_type"), orderType);
  o.setValue(QStringLiteral("f_car"), QStringLiteral("00"));
  // 0 means "not measured yet"; any other value would be kept as the stored distance.
  o.setValue(QStringLiteral("f_distans"), 0.0);
  o.setValue(QStringLiteral("f_cust_no"), 0);
  for (const char *p : {"f_s_pos_drv", "f_e_pos_drv", "f_s_address", "f_e_address"})
    o.setValue(QLatin1String(p), QString());
  return o;
}

// Orderer and both blocks filled with points, for the distance cases.
OrderRecord routedOrder(const QString &icom, const QString &car, double stored) {
  // Both ends need an address and a point that is not zero, otherwise UpdateDistance stops before
  // it asks a service. The company picks the service, the vehicle the mode, and the stored value
  // decides whether anything is asked.
  OrderRecord o;
  o.setValue(QStringLiteral("f_icom_no"), icom);
  o.setValue(QStringLiteral("f_car"), car);
  o.setValue(QStringLiteral("f_distans"), stored);
  o.setValue(QStringLiteral("f_s_address"), QStringLiteral("서울특별시 강남구 테헤란로 152"));
  o.setValue(QStringLiteral("f_e_address"), QStringLiteral("경기도 성남시 분당구 판교역로 235"));
  // All coordinates here have at most four decimals, so rounding to four decimals in the block
  // swap does not change them. The swap test relies on this for the longitudes.
  o.setValue(QStringLiteral("f_s_lat"), 37.5);
  o.setValue(QStringLiteral("f_s_lon"), 127.0364);
  o.setValue(QStringLiteral("f_e_lat"), 37.4006);
  o.setValue(QStringLiteral("f_e_lon"), 127.1086);
  return o;
}

// Builds an environment whose three route services answer with fixed metres, where 0 stands for
// "no route". Through the optional pointers a test learns how many requests were made and with
// which mode; the variables behind them must live as long as the environment is used.
DistanceEnv envWith(int addrMetres, int pointMetres, int otherMetres, int *calls = nullptr, int *mode = nullptr) {
  DistanceEnv env;
  // In neither company list, so the order's own company decides unless a test overrides this
  // value.
  env.selectedComNo = QStringLiteral("9999");
  env.settings.DistancePricingCompanies = {QStringLiteral("1001")};
  env.settings.RegionalPricingCompanies = {QStringLiteral("3001")};
  // A lambda that makes lambdas: each service gets its own metres, but all of them share one
  // counter and one mode. The counter therefore adds up over the services, and the mode is that of
  // the last request.
  const auto service = [calls, mode](int metres) {
    return [calls, mode, metres](const QString &, const QString &, int m) {
      if (calls) ++*calls;
      if (mode) *mode = m;
      return metres;
    };
  };
  env.services.routeByAddress = service(addrMetres);
  env.services.routeByPoints = service(pointMetres);
  // The second service is used for companies outside both lists. Giving it a value of its own lets
  // a test see which of the services was asked.
  env.services.routeByAddress2 = service(otherMetres);
  return env;
}

}  // namespace

// Customers are taken in by ApplyCustomer, which changes the order, the call and the rates it is
// given and returns what the window has to show. UpdateDistance and SwapBlocks work on the order
// in the same way. The service stubs keep the route requests off the network.
class TstOrderCustomer : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each test and before each row of a table, so no application state
  // carries over from one case to the next.
  void init() { App().reset(); }

  // The table crosses three decisions: what becomes of the discount mark in the caption, which
  // block receives the customer, and whether the order's note is replaced.
  void applyCustomer_data() {
    QTest::addColumn<QString>("dcRate");
    QTest::addColumn<QString>("orderType");
    QTest::addColumn<QString>("startArea");  // f_s_pos_drv before
    QTest::addColumn<QVariant>("todayNo");
    QTest::addColumn<QString>("captionIn");
    QTest::addColumn<QString>("captionOut");
    QTest::addColumn<QString>("filled");  // "start", "arrival" or "" (no block copied)
    QTest::addColumn<QString>("note");    // f_etc after
    QTest::newRow("5 % discount, one-way: start block") << "5"
                                                        << "01"
                                                        << "" << QVariant() << "[신규접수]"
                                                        << "[신규접수]DC : 5%"
                                                        << "start"
                                                        << "문 앞에 두세요";
    // The mark is taken off the caption of the customer chosen before; with a rate of 0 no new one
    // is added.
    QTest::newRow("rate 0 removes the mark") << "0"
                                             << "01"
                                             << "" << QVariant() << "[신규접수]DC : 5%"
                                             << "[신규접수]"
                                             << "start"
                                             << "문 앞에 두세요";
    // The old mark must go before the new one is added, or the caption would end in "DC : 5%DC :
    // 10%".
    QTest::newRow("second discount replaces the first") << "10"
                                                        << "02"
                                                        << "" << QVariant() << "[신규접수]DC : 5%"
                                                        << "[신규접수]DC : 10%"
                                                        << "start"
                                                        << "문 앞에 두세요";
    // Order type "03" fetches something to the orderer, so the orderer is the arrival and not the
    // start.
    QTest::newRow("fetch order: arrival block, start left alone") << "5"
                                                                  << "03"
                                                                  << "" << QVariant() << "[신규접수]"
                                                                  << "[신규접수]DC : 5%"
                                                                  << "arrival"
                                                                  << "문 앞에 두세요";
    // A start area that is already filled stops the copy altogether: the customer does not move on
    // to the arrival block. The orderer columns and the note are still taken.
    QTest::newRow("start block already entered") << "0"
                                                 << "01"
                                                 << "서초동" << QVariant() << "[신규접수]"
                                                 << "[신규접수]"
                                                 << ""
                                                 << "문 앞에 두세요";
    // A number in f_today_no marks an order that has been saved. Its own note stays, while the
    // start block is filled as for a new one.
    QTest::newRow("saved order keeps its note") << "0"
                                                << "01"
                                                << "" << QVariant(7) << "[접수]"
                                                << "[접수]"
                                                << "start"
                                                << "기존 메모";
  }
  void applyCustomer() {
    QFETCH(QString, dcRate);
    QFETCH(QString, orderType);
    QFETCH(QString, startArea);
    QFETCH(QVariant, todayNo);
    QFETCH(QString, captionIn);
    QFETCH(QString, captionOut);
    QFETCH(QString, filled);
    QFETCH(QString, note);
    TestDatabase tdb;
    // f_pic_pos differs from the customer's area name, so the checks can tell which of the two
    // went into a block. The address is empty to force the fallback to province and district, and
    // two texts carry blanks for the trimming.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET F_dc_rate = ?, F_dc_amt = 3000, F_car_rate = 12, "
                                    "f_pic_pos = '역삼 GFC', f_order_etc = '문 앞에 두세요', f_cust_part = ' 총무팀 ', "
                                    "f_etc = ' 카드 1234 ', f_address = '' WHERE f_cust_no = 10001"),
                     {dcRate.toInt()}));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    const OrderRecord customer = customerRow(c, 10001);
    OrderRecord order = newOrder(orderType);
    order.setValue(QStringLiteral("f_s_pos_drv"), startArea);
    order.setValue(QStringLiteral("f_today_no"), todayNo);
    // A note that is there beforehand, so that both outcomes show: a new order has it replaced by
    // the customer's f_order_etc, a saved one keeps it.
    order.setValue(QStringLiteral("f_etc"), QStringLiteral("기존 메모"));
    TCallData call;
    CustomerRates rates;
    const RequiredEntryGroupList required{{QStringLiteral("1001"), QStringLiteral("1")}};

    // The empty DistanceEnv has no services and no pricing companies. The customer's data can be
    // checked without a measured distance getting in between.
    const CustomerApplyResult r = ApplyCustomer(c, order, customer, captionIn, call, rates, required, DistanceEnv());

    QCOMPARE(r.caption, captionOut);
    // f_ext_amt receives the discount rate in percent, while the fixed amount of 3000 goes to
    // f_discount.
    QCOMPARE(order.toInt(QStringLiteral("f_ext_amt")), dcRate.toInt());
    QCOMPARE(order.toInt(QStringLiteral("f_discount")), 3000);
    QCOMPARE(order.toInt(QStringLiteral("f_cust_no")), 10001);
    QCOMPARE(order.str(QStringLiteral("f_cust_nm")), QStringLiteral("한국전자"));
    QCOMPARE(order.str(QStringLiteral("f_xxxxx_cd")), QStringLiteral("09010001"));
    QCOMPARE(order.str(QStringLiteral("f_etc")), note);
    QCOMPARE(call.CustNo, 10001);
    QCOMPARE(rates.F_car_rate, 12);
    QCOMPARE(rates.F_dc_amt, qint64(3000));
    // The rates keep the note trimmed, but the result hands it on as stored, blanks included. The
    // next line but one depends on that difference.
    QCOMPARE(rates.CustEtc, QStringLiteral("카드 1234"));
    QCOMPARE(r.customerNote, QStringLiteral(" 카드 1234 "));
    QVERIFY(r.groupMaster);    // 10001 is the master of G001
    QVERIFY(r.requiredEntry);  // 1001 with group 1, new order

    // An empty "filled" means that neither block was copied; then both customer numbers below must
    // still be 0.
    QCOMPARE(r.blockCopied, !filled.isEmpty());
    const bool toStart = filled == QLatin1String("start");
    const bool toArrival = filled == QLatin1String("arrival");
    // Both blocks are checked in each row, so a copy into the wrong one, or into both, is caught
    // as well.
    QCOMPARE(order.toInt(QStringLiteral("f_s_no")), toStart ? 10001 : 0);
    QCOMPARE(order.toInt(QStringLiteral("f_e_no")), toArrival ? 10001 : 0);
    if (toStart) {
      QCOMPARE(order.str(QStringLiteral("f_s_pos_drv")), QStringLiteral("역삼 GFC"));
      QCOMPARE(order.str(QStringLiteral("f_s_part")), QStringLiteral("총무팀"));
      // an empty address becomes the area's province and district
      QCOMPARE(order.str(QStringLiteral("f_s_address")), QStringLiteral("서울특별시 강남구"));
      QCOMPARE(r.copy.areaText, QStringLiteral("역삼 GFC"));
      // The buttons are off for the block that holds the orderer itself and on for the other one.
      QVERIFY(!r.distance.startCustomerButtons);
      QVERIFY(r.distance.arrivalCustomerButtons);
    }
    if (toArrival) {
      QVERIFY(r.copy.arrival);
      // The arrival block shows the plain area name. The start block shows f_pic_pos instead, "역삼
      // GFC" for the same customer.
      QCOMPARE(r.copy.areaText, QStringLiteral("역삼동"));  // f_e_pos
      QCOMPARE(order.str(QStringLiteral("f_s_pos_drv")), QString());
      QVERIFY(r.distance.startCustomerButtons);
      QVERIFY(!r.distance.arrivalCustomerButtons);
    }
    // Where nothing was copied the area typed before must survive, here "서초동".
    if (filled.isEmpty()) QCOMPARE(order.str(QStringLiteral("f_s_pos_drv")), startArea);
  }

  void ratesByCustomerNumber() {
    TestDatabase tdb;
    // Each rate gets a value of its own, so two columns read in the wrong order cannot cancel each
    // other out.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_customer SET F_car_rate = 7, F_IIway_rate = 30, F_dc_min_amt = 20000, "
                                "f_DRV_add_rate = 2, f_const_DC = 1000, f_const_DC_limit = 50000, "
                                "f_const_add_rate = 4, F_dc_amt = 500, f_etc = ' 메모 ' WHERE f_cust_no = 10002")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    TCallData call;
    CustomerRates rates;
    // With nullptr in place of a customer row the rates are read from the database by number.
    QVERIFY(LoadCustomerRates(c, nullptr, 10002, rates, call));
    QCOMPARE(QList<qint64>({rates.F_car_rate, rates.F_IIway_rate, rates.F_dc_min_amt, rates.f_DRV_add_rate,
                            rates.f_const_DC, rates.f_const_DC_limit, rates.f_const_add_rate, rates.F_dc_amt}),
             QList<qint64>({7, 30, 20000, 2, 1000, 50000, 4, 500}));
    QCOMPARE(rates.CustEtc, QStringLiteral("메모"));
    QCOMPARE(call.CustNo, 0);  // only a customer row sets it
    // an unknown customer keeps the rates
    QVERIFY(!LoadCustomerRates(c, nullptr, 99999, rates, call));
    QCOMPARE(rates.F_car_rate, 7);
  }

  void settingsFile() {
    // The folder removes itself at the end of the test, so no settings file is left behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The blank after the comma in the first list checks the trimming. "broken" has no colon and
    // so no second part, which makes it an entry to be skipped.
    f.write(
        "[OrderEntry]\nDistancePricingCompanies=1001, 2001\nRegionalPricingCompanies=3001\n"
        "RequiredEntryGroups=1001:3,2001:7,broken\n");
    // The file has to be closed before Settings reads it, as the text may still be in the write
    // buffer until then.
    f.close();
    const Settings settings(path);
    const DistanceSettings d = LoadDistanceSettings(settings);
    QCOMPARE(d.DistancePricingCompanies, QStringList({QStringLiteral("1001"), QStringLiteral("2001")}));
    QCOMPARE(d.RegionalPricingCompanies, QStringList({QStringLiteral("3001")}));
    QCOMPARE(d.DistanceBandRaiseKm, 1);  // shipped value without the key
    const RequiredEntryGroupList groups = LoadRequiredEntryGroups(settings);
    // Two of the three entries remain: the unusable one is left out and does not spoil the rest of
    // the list.
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[1], qMakePair(QStringLiteral("2001"), QStringLiteral("7")));
  }

  // F_SMS_B_YN holds two flags in one text: its first character is for the pickup message, the
  // second for the dispatch message. The rows cover all four combinations.
  void customerFlags_data() {
    QTest::addColumn<QString>("feeType");
    QTest::addColumn<QString>("smsB");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("storedFeeType");
    QTest::addColumn<bool>("pickup");
    QTest::addColumn<bool>("dispatch");
    // Fee type 3 becomes the third letter, C. The number itself is stored unchanged.
    QTest::newRow("fee type 3, pickup SMS only") << "3"
                                                 << "10"
                                                 << "03"
                                                 << "기본요금C"
                                                 << "3" << true << false;
    // Type 0 has no letter and is stored as "00", the same as the empty type in the next row.
    QTest::newRow("fee type 0, dispatch SMS only") << "0"
                                                   << "01"
                                                   << "00"
                                                   << "기본요금"
                                                   << "00" << false << true;
    QTest::newRow("empty fee type") << ""
                                    << "00"
                                    << "01"
                                    << "기본요금"
                                    << "00" << false << false;
    // The label falls back to the plain one, but the order still stores "9": only the display
    // lacks a letter.
    QTest::newRow("fee type above 8 has no letter") << "9"
                                                    << "11"
                                                    << "00"
                                                    << "기본요금"
                                                    << "9" << true << true;
  }
  void customerFlags() {
    QFETCH(QString, feeType);
    QFETCH(QString, smsB);
    QFETCH(QString, payment);
    QFETCH(QString, label);
    QFETCH(QString, storedFeeType);
    QFETCH(bool, pickup);
    QFETCH(bool, dispatch);
    TestDatabase tdb;
    // F_SMS_YN is a separate column for the message at the end, set to '01' here, which is why
    // chkFinish is expected in each row.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET f_cust_fee_type = ?, F_SMS_B_YN = ?, F_payment_cd = ?, "
                                    "F_SMS_YN = '01' WHERE f_cust_no = 10003"),
                     {feeType, smsB, payment}));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    OrderRecord order = newOrder(QStringLiteral("01"));
    TCallData call;
    // The call already carries an order number in this test, unlike the fresh TCallData of the
    // others.
    call.OrderNo = 500001;
    CustomerRates rates;
    const CustomerApplyResult r =
        ApplyCustomer(c, order, customerRow(c, 10003), QString(), call, rates, {}, DistanceEnv());
    QCOMPARE(r.feeLabel, label);
    QCOMPARE(order.str(QStringLiteral("f_cust_fee_type")), storedFeeType);
    QCOMPARE(r.chkPickup, pickup);
    QCOMPARE(r.chkDispatch, dispatch);
    // The check boxes and the columns must agree, since the columns are what the order carries on
    // with.
    QCOMPARE(order.str(QStringLiteral("f_sms_p")), pickup ? QStringLiteral("01") : QStringLiteral("00"));
    QCOMPARE(order.str(QStringLiteral("f_sms_b")), dispatch ? QStringLiteral("01") : QStringLiteral("00"));
    QVERIFY(r.chkFinish);
    QCOMPARE(r.cashConfirmButton, payment == QLatin1String("03"));
    QVERIFY(!r.groupMaster);
    // The list of required groups passed in is empty, so no customer can need the entry.
    QVERIFY(!r.requiredEntry);
  }

  // Name and code of the area are kept as a pair: a missing code is looked up by name, and if that
  // fails the name goes as well. A name that has a code is not looked up again and stays "역삼",
  // without being completed to "역삼동".
  void baseArea_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("pointCd");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("areaCd");
    QTest::newRow("area without code is looked up") << "삼성"
                                                    << ""
                                                    << "삼성동"
                                                    << "09010002";
    QTest::newRow("unknown area is dropped") << "없는동네"
                                             << ""
                                             << ""
                                             << "";
    QTest::newRow("area with a code stays") << "역삼"
                                            << "09010001"
                                            << "역삼"
                                            << "09010001";
  }
  void baseArea() {
    QFETCH(QString, point);
    QFETCH(QString, pointCd);
    QFETCH(QString, area);
    QFETCH(QString, areaCd);
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET f_s_point = ?, f_s_point_cd = ? WHERE f_cust_no = 10003"),
                     {point, pointCd}));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    OrderRecord order = newOrder(QStringLiteral("01"));
    TCallData call;
    CustomerRates rates;
    ApplyCustomer(c, order, customerRow(c, 10003), QString(), call, rates, {}, DistanceEnv());
    QCOMPARE(order.str(QStringLiteral("f_xxxxx")), area);
    QCOMPARE(order.str(QStringLiteral("f_xxxxx_cd")), areaCd);
    // The block is copied after the lookup. In the other order it would get the customer's empty
    // code instead of the one just found.
    QCOMPARE(order.str(QStringLiteral("f_s_dong_cd")), areaCd);  // copied on into the start block
  }

  // The caller's number is offered only if it is a real number the customer does not have yet. It
  // is compared with the mobile, the phone and the extra phones, so each of the three has its own
  // row.
  void callerNumber_data() {
    QTest::addColumn<QString>("callerNo");
    QTest::addColumn<bool>("offered");
    QTest::newRow("unknown number") << "02-777-1234" << true;
    QTest::newRow("the customer's mobile") << "010-3100-0101" << false;
    QTest::newRow("the customer's phone") << "02-555-0101" << false;
    QTest::newRow("already an extra phone") << "02-555-0102" << false;
    // "Empty" is the text that stands for a call without a number. It is not an empty string and
    // needs a test of its own.
    QTest::newRow("call without number") << "Empty" << false;
    QTest::newRow("no caller") << "" << false;
  }
  void callerNumber() {
    QFETCH(QString, callerNo);
    QFETCH(bool, offered);
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    OrderRecord order = newOrder(QStringLiteral("01"));
    TCallData call;
    call.CallerNo = callerNo;
    CustomerRates rates;
    const OrderRecord customer = customerRow(c, 10001);
    const CustomerApplyResult r = ApplyCustomer(c, order, customer, QString(), call, rates, {}, DistanceEnv());
    QCOMPARE(r.offerCallerNumber, offered);
    // Storing makes sense only for an offered number, so the other rows end here. The number in
    // the text below can be fixed because one row alone gets this far.
    if (!offered) return;
    QCOMPARE(r.offerText,
             QStringLiteral("수신 전화번호와 현재 고객의 전화번호가 일치하지 않습니다.\r\r전화번호 [02-777-1234]을 "
                            "현재 고객의 전화번호로 추가하시겠습니까?"));
    // Cancel stores nothing: the window only calls the store on Yes.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM q_tel_h WHERE f_cust_no = 10001 AND f_tel = ?");
    QCOMPARE(tdb.scalar(count, {callerNo}).toInt(), 0);
    // An empty text means that the number was stored; a refusal returns the message to show.
    QCOMPARE(StoreCallerNumber(c, customer, callerNo), QString());
    // Besides the full number the row keeps two short forms for searching: 02-777-1234 gives
    // 7771234 without the area code and 1234 as the last four digits.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_com_no, '/', f_coms_no, '/', f_cust_nm, '/', f_tel_1, '/', "
                                       "f_tel_2) FROM q_tel_h WHERE f_cust_no = 10001 AND f_tel = ?"),
                        {callerNo})
                 .toString(),
             QStringLiteral("1001/100/한국전자/7771234/1234"));
    // now known: no second offer, and a second store is refused
    OrderRecord again = newOrder(QStringLiteral("01"));
    QVERIFY(!ApplyCustomer(c, again, customer, QString(), call, rates, {}, DistanceEnv()).offerCallerNumber);
    QCOMPARE(StoreCallerNumber(c, customer, callerNo), kTelExistsText);
    QCOMPARE(tdb.scalar(count, {callerNo}).toInt(), 1);
  }

  // The three metre columns are the answers of the address, the point and the second service.
  // "calls" and "mode" tell which way was taken, so a right distance from the wrong service still
  // fails.
  void routeDistance_data() {
    QTest::addColumn<QString>("icom");  // 1001 distance pricing, 3001 regional pricing, 2001 neither
    QTest::addColumn<QString>("car");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("addrMetres");
    QTest::addColumn<int>("pointMetres");
    QTest::addColumn<int>("otherMetres");
    QTest::addColumn<int>("raise");
    QTest::addColumn<double>("distans");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("mode");
    // 14300 m are 14.3 km, and the raise of 1 km makes 15.3. Vehicles 00 and 01 are routed with
    // mode 5, the rows with 03 and 05 with mode 3.
    QTest::newRow("14.3 raised") << "1001"
                                 << "00" << 0.0 << 14300 << 0 << 0 << 1 << 15.3 << 1 << 5;
    // Exactly 14.0 is not raised; it takes a distance past that mark, as in the rows around it.
    QTest::newRow("14.0 stays") << "1001"
                                << "01" << 0.0 << 14000 << 0 << 0 << 1 << 14.0 << 1 << 5;
    QTest::newRow("14.9 raised") << "1001"
                                 << "03" << 0.0 << 14900 << 0 << 0 << 1 << 15.9 << 1 << 3;
    // The distance is rounded to one decimal before the raise is decided: 14.95 becomes 15.0 and
    // stays. Deciding on the exact value would treat it like 14.9 and add a kilometre.
    QTest::newRow("14.95 km reads 15.0, stays") << "1001"
                                                << "03" << 0.0 << 14950 << 0 << 0 << 1 << 15.0 << 1 << 3;
    QTest::newRow("19.9 raised") << "1001"
                                 << "00" << 0.0 << 19900 << 0 << 0 << 1 << 20.9 << 1 << 5;
    QTest::newRow("20.0 stays") << "1001"
                                << "00" << 0.0 << 20000 << 0 << 0 << 1 << 20.0 << 1 << 5;
    // The addresses answer 0, so the points are asked next, which makes two requests. 19050 m are
    // 19.05 km, rounded to 19.1 and raised to 20.1.
    QTest::newRow("points when the addresses find no route") << "1001"
                                                             << "00" << 0.0 << 0 << 19050 << 0 << 1 << 20.1 << 2 << 5;
    QTest::newRow("raise set to 0") << "1001"
                                    << "00" << 0.0 << 14300 << 0 << 0 << 0 << 14.3 << 1 << 5;
    // A distance that is already there is neither measured again nor raised. Raising it each time
    // would make it grow with every update.
    QTest::newRow("stored distance kept, no service asked") << "1001"
                                                            << "00" << 12.0 << 14300 << 0 << 0 << 1 << 12.0 << 0 << 0;
    // A company outside both lists goes straight to the second service, and 14.3 stays 14.3
    // although the raise is set to 1.
    QTest::newRow("other company: second service, no raise") << "2001"
                                                             << "05" << 0.0 << 0 << 0 << 14300 << 1 << 14.3 << 1 << 3;
    // The second service would have an answer, but it must not be asked for this company; the
    // distance stays 0.
    QTest::newRow("regional company measures itself") << "3001"
                                                      << "00" << 0.0 << 0 << 0 << 14300 << 1 << 0.0 << 0 << 0;
    // Both services of a distance-pricing company are tried, and the second one is not used as a
    // third way out. 0 is kept without a raise.
    QTest::newRow("nothing found stays 0") << "1001"
                                           << "00" << 0.0 << 0 << 0 << 0 << 1 << 0.0 << 2 << 5;
  }
  void routeDistance() {
    QFETCH(QString, icom);
    QFETCH(QString, car);
    QFETCH(double, stored);
    QFETCH(int, addrMetres);
    QFETCH(int, pointMetres);
    QFETCH(int, otherMetres);
    QFETCH(int, raise);
    QFETCH(double, distans);
    QFETCH(int, calls);
    QFETCH(int, mode);
    int called = 0;
    int usedMode = 0;
    // The two counters are declared before the environment because its services write to them
    // through pointers.
    DistanceEnv env = envWith(addrMetres, pointMetres, otherMetres, &called, &usedMode);
    env.settings.DistanceBandRaiseKm = raise;
    // A fixed straight distance above 1000 shows the thousands separator and the rounding to one
    // decimal. It is independent of the route, so the text is the same in each row.
    env.services.straightKm = [](double, double, double, double) { return 1234.56; };
    OrderRecord order = routedOrder(icom, car, stored);
    const DistanceDisplay d = UpdateDistance(order, env);
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), distans);
    QCOMPARE(d.distanceText, QString::number(distans, 'f', 1));
    QCOMPARE(d.straightText, QStringLiteral("1,234.6"));
    QCOMPARE(called, calls);
    // The mode stays 0 where no service was asked, which backs up the count of 0.
    QCOMPARE(usedMode, mode);
  }

  void listedBySelectedCompany() {
    int called = 0;
    // Only the address service has an answer. If the company were not recognised, the second
    // service would be asked and give 0.
    DistanceEnv env = envWith(14300, 0, 0, &called);
    // The key is the company number 1001 followed by 100, while the settings list has just "1001".
    // The order's own company 2001 is not listed, so the raise to 15.3 comes from the selected
    // company.
    env.selectedComNo = QStringLiteral("1001100");  // the main window's company key
    OrderRecord order = routedOrder(QStringLiteral("2001"), QStringLiteral("00"), 0);
    UpdateDistance(order, env);
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), 15.3);
  }

  void zeroCoordinate() {
    int called = 0;
    DistanceEnv env = envWith(14300, 14300, 14300, &called);
    OrderRecord order = routedOrder(QStringLiteral("1001"), QStringLiteral("00"), 7.5);
    // One coordinate of 0 is enough to make the whole point unusable, even though the latitude is
    // still set.
    order.setValue(QStringLiteral("f_e_lon"), 0.0);
    // Without an area code there is nothing to look a replacement point up by.
    order.setValue(QStringLiteral("f_e_dong_cd"), QString());
    DistanceDisplay d = UpdateDistance(order, env);
    QCOMPARE(d.distanceText, QStringLiteral("-"));
    QCOMPARE(d.straightText, QStringLiteral("-"));
    QVERIFY(!d.arrivalHasPoint);
    // Only the display turns to "-"; the distance stored in the order must not be lost because a
    // point is missing.
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), 7.5);
    // With 0 stored a measurement would be due, but without a point it still must not happen. The
    // count of 0 at the end covers both updates.
    order.setValue(QStringLiteral("f_distans"), 0.0);
    d = UpdateDistance(order, env);
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), 0.0);
    QCOMPARE(called, 0);
  }

  // The start point is missing, unusable or good before the update. "lookups" shows whether the
  // area was asked at all, which the coordinates alone would not tell.
  void areaPoint_data() {
    QTest::addColumn<QVariant>("lat");  // f_s_lat before
    QTest::addColumn<double>("areaLat");
    QTest::addColumn<double>("areaLon");
    QTest::addColumn<double>("latAfter");
    QTest::addColumn<bool>("hasPoint");
    QTest::addColumn<int>("lookups");
    // A null column counts as no point, so the point of the area is used and written into the
    // order.
    QTest::newRow("no point: the area's point") << QVariant() << 37.514 << 127.0565 << 37.514 << true << 1;
    // The area is asked but answers with a latitude of 0.5. Values below 1 are taken as no point,
    // so the order keeps its 0 and the start has none.
    QTest::newRow("area point below 1 is not taken") << QVariant(0.0) << 0.5 << 127.0 << 0.0 << false << 1;
    // Text that cannot be read as a number counts as 0 and is replaced like a missing value.
    QTest::newRow("text that is no number")
        << QVariant(QStringLiteral("x")) << 37.514 << 127.0565 << 37.514 << true << 1;
    // A point the order already has goes before the area's, which is less exact; the area is not
    // even asked.
    QTest::newRow("a usable point is kept") << QVariant(37.6) << 37.514 << 127.0565 << 37.6 << true << 0;
  }
  void areaPoint() {
    QFETCH(QVariant, lat);
    QFETCH(double, areaLat);
    QFETCH(double, areaLon);
    QFETCH(double, latAfter);
    QFETCH(bool, hasPoint);
    QFETCH(int, lookups);
    int asked = 0;
    DistanceEnv env;
    // The stub counts every request and knows a single code. Its return value tells whether the
    // two references were filled.
    env.services.areaPoint = [&](const QString &code, double &la, double &lo) {
      ++asked;
      if (code != QLatin1String("09010002")) return false;
      la = areaLat;
      lo = areaLon;
      return true;
    };
    // The stored distance of 1.0 keeps the route services, which are not set here, out of this
    // test.
    OrderRecord order = routedOrder(QStringLiteral("2001"), QStringLiteral("00"), 1.0);
    order.setValue(QStringLiteral("f_s_lat"), lat);
    order.setValue(QStringLiteral("f_s_dong_cd"), QStringLiteral("09010002"));
    const DistanceDisplay d = UpdateDistance(order, env);
    QCOMPARE(d.startHasPoint, hasPoint);
    QCOMPARE(asked, lookups);
    QCOMPARE(order.toDouble(QStringLiteral("f_s_lat")), latAfter);
    // The arrival has its point from the start and no area code, so it adds nothing to the count.
    // The orderer has no coordinates in this order.
    QVERIFY(d.arrivalHasPoint);
    QVERIFY(!d.ordererHasPoint);
  }

  void swapTwice() {
    OrderRecord order = routedOrder(QStringLiteral("2001"), QStringLiteral("00"), 3.2);
    // The columns that exist once for each block. A column added to the blocks belongs in this
    // list too, or the test would not notice that the swap leaves it out.
    const QStringList suffixes = {"_no",   "_pos_drv", "_cust_nm", "_tel", "_nm",  "_addr",   "_pos",  "_dong_cd",
                                  "_part", "_xtel",    "_address", "_lat", "_lon", "_addr_x", "_spec", "_etc"};
    for (int i = 0; i < suffixes.size(); ++i) {
      // The coordinates have to remain numbers; the texts filled in below would read as 0.
      if (suffixes[i] == QLatin1String("_lat") || suffixes[i] == QLatin1String("_lon")) continue;
      // Each column gets the letter of its block and its own index, so a value that lands in the
      // wrong column can be seen by name: "e15" is the arrival's _etc.
      order.setValue(QStringLiteral("f_s") + suffixes[i], QStringLiteral("s%1").arg(i));
      order.setValue(QStringLiteral("f_e") + suffixes[i], QStringLiteral("e%1").arg(i));
    }
    // Six decimals make the rounding visible; the latitudes from routedOrder would come through it
    // unchanged.
    order.setValue(QStringLiteral("f_s_lat"), 37.123456);
    order.setValue(QStringLiteral("f_e_lat"), 37.987654);
    // OrderRecord is copied here, so the swaps below do not change the values to compare with.
    const OrderRecord before = order;

    // An empty environment is enough because the order holds a distance already.
    const BlockSwapResult once = SwapBlocks(order, DistanceEnv());
    QCOMPARE(once.startAreaText, QStringLiteral("e1"));
    QCOMPARE(once.arrivalAreaText, QStringLiteral("s1"));
    QCOMPARE(order.str(QStringLiteral("f_s_etc")), QStringLiteral("e15"));
    QCOMPARE(order.toDouble(QStringLiteral("f_s_lat")), 37.987654);  // arrival passes unchanged
    QCOMPARE(order.toDouble(QStringLiteral("f_e_lat")), 37.1235);    // start rounded to four decimals

    // The second swap must undo the first, apart from the rounding of the latitudes.
    SwapBlocks(order, DistanceEnv());
    for (const QString &s : suffixes) {
      for (const QString &prefix : {QStringLiteral("f_s"), QStringLiteral("f_e")}) {
        const QString column = prefix + s;
        // Only the latitudes are left out. The longitudes are compared like the rest, since their
        // four decimals lose nothing in the rounding.
        if (column == QLatin1String("f_s_lat") || column == QLatin1String("f_e_lat")) continue;
        QCOMPARE(order.str(column), before.str(column));
      }
    }
    // each latitude has passed through the start block once
    QCOMPARE(order.toDouble(QStringLiteral("f_s_lat")), 37.1235);
    // 37.987654 moved into the start block unchanged and was rounded on its way back, just as
    // 37.123456 was in the first swap.
    QCOMPARE(order.toDouble(QStringLiteral("f_e_lat")), 37.9877);
    // Swapping the ends does not measure the route again; the stored distance simply stays.
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), 3.2);
  }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output is included after it; the include
// has to follow the class because it refers to its members.
DRAV2_TEST_MAIN(TstOrderCustomer)
#include "tst_order_customer.moc"
