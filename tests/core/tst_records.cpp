// The shared records: fixed-width fields, start values, the globals' reset, and Currency.
#include "core/app_context.h"
#include "core/types/currency.h"
#include "core/types/records.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Checks the shared record types without a database: codes cut on assignment, start values, what
// App().reset() puts back, and the arithmetic of Currency. Qt Test runs the private slots in the
// order they are declared, and a slot with a _data partner once for each row the partner adds.
// App() is one object shared by the whole process, so the test of NoCallData at program start
// relies on nothing earlier in the run having written to it. The tests that do write to App()
// reset it before their final checks.
class TstRecords : public QObject {
  Q_OBJECT

 private slots:
  void companyCodesAreCut_data();
  void companyCodesAreCut();
  void otherFixedWidths();
  void startValues();
  void noCallDataAtStartAndAfterReset();
  void resetClearsLists();
  void currencyWonRoundTrip_data();
  void currencyWonRoundTrip();
  void currencyArithmetic();
};

void TstRecords::companyCodesAreCut_data() {
  QTest::addColumn<QString>("com");
  QTest::addColumn<QString>("coms");
  QTest::addColumn<QString>("storedCom");
  QTest::addColumn<QString>("storedComs");

  // Codes of exactly the stored width must pass through unchanged; a cut one character too early
  // would fail here.
  QTest::newRow("exact widths") << "1234"
                                << "100"
                                << "1234"
                                << "100";
  // One character over: the end is dropped, not the beginning, so "12345" becomes "1234" and
  // "1001" becomes "100".
  QTest::newRow("one too long") << "12345"
                                << "1001"
                                << "1234"
                                << "100";
  QTest::newRow("far too long") << "1234567890"
                                << "100200300"
                                << "1234"
                                << "100";
  // A Hangul syllable is one QChar but two bytes in CP949 and three in UTF-8. Keeping four
  // syllables of five shows that the width counts characters, not bytes.
  QTest::newRow("hangul counts characters") << "회원사코드"
                                            << "지사명칭"
                                            << "회원사코"
                                            << "지사명";
  // The key for this row is "121": nothing fills the company up to four characters, so the key
  // does not show where the company code ends.
  QTest::newRow("short codes are not padded") << "12"
                                              << "1"
                                              << "12"
                                              << "1";
  QTest::newRow("empty") << ""
                         << ""
                         << ""
                         << "";
}

// Every record that holds a company and branch code stores them cut to 4 and 3 characters, and the
// key is the stored company followed by the stored branch.
void TstRecords::companyCodesAreCut() {
  QFETCH(QString, com);
  QFETCH(QString, coms);
  QFETCH(QString, storedCom);
  QFETCH(QString, storedComs);

  // The codes go in by plain assignment, so the cut has to happen in the field itself. The key is
  // built from the fields after that, from codes already cut.
  TAllComInfo all;
  all.f_com_no = com;
  all.f_coms_no = coms;
  all.ComKey = MakeComKey(all.f_com_no, all.f_coms_no);

  TCom_Info info;
  info.f_com_no = com;
  info.f_coms_no = coms;
  info.ComKey = MakeComKey(info.f_com_no, info.f_coms_no);
  // The call codes and their Tmp copies are fields of their own in the same record, so each pair
  // needs its own check.
  info.CallComNo = com;
  info.CallComsNo = coms;
  info.TmpCallComNo = com;
  info.TmpCallComsNo = coms;

  TUser_Info user;
  user.ComNo = com;
  user.ComsNo = coms;
  TDriver_Info driver;
  driver.f_com_no = com;
  driver.f_coms_no = coms;
  TOrder_Info order;
  order.f_iCom_no = com;
  order.f_icoms_no = coms;
  order.f_kcom_no = com;
  order.f_kcoms_no = coms;
  TOrderHistory history;
  history.f_com_no = com;
  history.f_coms_no = coms;
  history.f_xcom_no = com;
  history.f_xcoms_no = coms;
  TCallData call;
  call.ComNo = com;
  call.ComsNo = coms;
  TChatUserList chat;
  chat.ComNo = com;
  chat.ComsNo = coms;

  // Holds what a record gave back as plain QString, so that one loop can compare records of
  // different types; the label tells them apart when a check fails.
  struct Stored {
    const char *where;
    QString com;
    QString coms;
  };
  const Stored stored[] = {
      {"TAllComInfo", all.f_com_no, all.f_coms_no},
      {"TCom_Info", info.f_com_no, info.f_coms_no},
      {"TCom_Info.CallCom", info.CallComNo, info.CallComsNo},
      {"TCom_Info.TmpCallCom", info.TmpCallComNo, info.TmpCallComsNo},
      {"TUser_Info", user.ComNo, user.ComsNo},
      {"TDriver_Info", driver.f_com_no, driver.f_coms_no},
      {"TOrder_Info.i", order.f_iCom_no, order.f_icoms_no},
      {"TOrder_Info.k", order.f_kcom_no, order.f_kcoms_no},
      {"TOrderHistory", history.f_com_no, history.f_coms_no},
      {"TOrderHistory.x", history.f_xcom_no, history.f_xcoms_no},
      {"TCallData", call.ComNo, call.ComsNo},
      {"TChatUserList", chat.ComNo, chat.ComsNo},
  };
  for (const Stored &s : stored) {
    QVERIFY2(s.com == storedCom && s.coms == storedComs,
             qPrintable(QStringLiteral("%1 stored \"%2\"/\"%3\"").arg(s.where, s.com, s.coms)));
  }

  // For the row "one too long" this is "1234100".
  const QString key = storedCom + storedComs;
  QCOMPARE(all.ComKey.str(), key);
  QCOMPARE(info.ComKey.str(), key);
  // Built from the raw codes the key is the same as from the stored ones.
  QCOMPARE(MakeComKey(com, coms), key);
}

// The other fixed-width fields keep their own widths.
void TstRecords::otherFixedWidths() {
  // 14 Hangul syllables and 16 letters, 30 characters, longer than the widest field it is put
  // into. The first 10 are all Hangul; the first 20 are the 14 syllables and "ABCDEF".
  const QString longText = QStringLiteral("가나다라마바사아자차카타파하ABCDEFGHIJKLMNOP");

  TCom_Info info;
  info.f_sWG_code = longText;
  TCom_Init_Val init;
  // Five characters are kept, so a time that comes with seconds loses them: "08:00:00" is stored
  // as "08:00".
  init.f_TimeZone1 = QStringLiteral("08:00:00");
  init.f_time_zone3_e = QStringLiteral("23:59:59");
  TUser_Info user;
  // The first two characters stay, so "005" becomes "00" and not "05".
  user.f_duty_cd = QStringLiteral("005");
  TCID_Server cid;
  cid.COM = QStringLiteral("10010");
  TChatUserList chat;
  chat.UserNo = longText;
  chat.UserId = longText;
  chat.UserName = longText;

  QCOMPARE(info.f_sWG_code.str(), longText.left(10));
  QCOMPARE(init.f_TimeZone1.str(), QStringLiteral("08:00"));
  QCOMPARE(init.f_time_zone3_e.str(), QStringLiteral("23:59"));
  QCOMPARE(user.f_duty_cd.str(), QStringLiteral("00"));
  QCOMPARE(cid.COM.str(), QStringLiteral("1001"));
  QCOMPARE(chat.UserNo.str(), longText.left(10));
  QCOMPARE(chat.UserId.str(), longText.left(10));
  QCOMPARE(chat.UserName.str(), longText.left(20));
}

void TstRecords::startValues() {
  // A settings entry must be read before use: a fresh one, and every entry of a list sized to
  // the company list, reads unloaded.
  QVERIFY(!TCom_Init_Val{}.Loaded);
  // Growing from one entry to four keeps entry 0 and default-constructs entries 1 to 3, so a mark
  // set on one company does not spread to the new ones.
  QVector<TCom_Init_Val> vals(1);
  vals[0].Loaded = true;
  vals.resize(4);
  QVERIFY(vals[0].Loaded);
  for (int i = 1; i < vals.size(); ++i) QVERIFY(!vals[i].Loaded);

  QCOMPARE(TOrder_Info{}.OrderNo, -1);  // no order read yet
  const TBgndThreadInfo bgnd;
  QVERIFY(bgnd.AccountCheckTime.isNull());  // never checked: the first tick runs every check
  QVERIFY(bgnd.StatusLineTime.isNull());
}

namespace {

// A QCOMPARE that fails here returns from this helper only, not from the test that called it, so a
// caller that goes on afterwards must ask QTest::currentTestFailed() first.
void checkNoCallData() {
  const TCallData &d = App().NoCallData;
  // The empty call data has -10 here, which differs both from 0 and from the -1 of a fresh
  // TOrder_Info.
  QCOMPARE(d.OrderNo, -10);
  const int ints[] = {d.CallNo, d.TableKind, d.GrpNo,    d.PassKind, d.ViewKind, d.DrvNo,
                      d.CustNo, d.AskFirst,  d.ComIndex, d.Mode,     d.Source};
  for (int v : ints) QCOMPARE(v, 0);
  const QString texts[] = {d.ComNo,  d.ComsNo, d.ComLabel, d.CallF2,      d.CallerNo,    d.CallF4,
                           d.CallF3, d.CallF6, d.CallLine, d.AreaSqlList, d.AreaStarList};
  for (const QString &t : texts) QVERIFY2(t.isEmpty(), qPrintable(t));
  const bool flags[] = {d.Foreign, d.IsDriverCall, d.DesignatedOnly, d.CopyMode, d.CopyFlag};
  for (bool f : flags) QVERIFY(!f);
}

}  // namespace

void TstRecords::noCallDataAtStartAndAfterReset() {
  checkNoCallData();  // as the program starts
  // Without this return the test would go on to write and reset after a failed start check, and
  // the second check would blur which state was wrong.
  if (QTest::currentTestFailed()) return;

  // An order window writes into the call data it was given; a stray write must not survive a reset.
  App().NoCallData.OrderNo = 4711;
  // Numbers, texts and a flag get values other than their start values, so the reset has something
  // to undo in each kind of field.
  App().NoCallData.CallNo = 3;
  App().NoCallData.ComNo = QStringLiteral("1234");
  App().NoCallData.CallLine = QStringLiteral("C;1;0212345678;");
  App().NoCallData.CopyMode = true;
  App().NoCallData.Source = 1;
  App().reset();
  checkNoCallData();
}

// Gives the members values other than their start values first, so a member that reset() passes
// over shows up in its own check below.
void TstRecords::resetClearsLists() {
  App().ComInfoList.resize(3);
  App().ComInitVals.resize(3);
  App().ComInitVals[0].Loaded = true;
  App().CurUser.f_user_ID = QStringLiteral("kim");
  App().CurUser.f_x8 = true;
  App().ShownKeys = {QStringLiteral("1234100")};
  // The index points into the three entries made above; once the list is emptied it must be back
  // at 0.
  App().CurComIndex = 1;
  App().BgndThreadInfo.AccountCheckTime = QDateTime::currentDateTime();

  App().reset();

  QVERIFY(App().ComInfoList.isEmpty());
  QVERIFY(App().ComInitVals.isEmpty());
  QVERIFY(App().CurUser.f_user_ID.isEmpty());
  QVERIFY(!App().CurUser.f_x8);
  QVERIFY(App().ShownKeys.isEmpty());
  QCOMPARE(App().CurComIndex, 0);
  QVERIFY(App().BgndThreadInfo.AccountCheckTime.isNull());
}

void TstRecords::currencyWonRoundTrip_data() {
  QTest::addColumn<qint64>("won");
  QTest::newRow("zero") << qint64(0);
  QTest::newRow("one") << qint64(1);
  QTest::newRow("minus one") << qint64(-1);
  QTest::newRow("fee") << qint64(15000);
  // The won amount itself is above the largest 32-bit integer, 2,147,483,647, and its raw value is
  // 10,000 times larger again.
  QTest::newRow("beyond 32 bits") << qint64(3'000'000'000);
  // Dividing by the scale gives the largest whole won amount whose raw value still fits in 64
  // bits; one won more would overflow in fromWon().
  QTest::newRow("largest") << std::numeric_limits<qint64>::max() / Currency::Scale;
  QTest::newRow("smallest") << std::numeric_limits<qint64>::min() / Currency::Scale;
}

void TstRecords::currencyWonRoundTrip() {
  QFETCH(qint64, won);
  const Currency c = Currency::fromWon(won);
  // The factor is written out instead of taken from Currency::Scale, so a changed scale fails
  // here.
  QCOMPARE(c.raw(), won * 10000);
  QCOMPARE(c.toWon(), won);
  QCOMPARE(Currency::fromRaw(c.raw()), c);
}

void TstRecords::currencyArithmetic() {
  QCOMPARE(Currency{}.toWon(), qint64(0));

  // A fraction of a won is dropped toward zero.
  QCOMPARE(Currency::fromRaw(15'999).toWon(), qint64(1));
  // Rounding down would give -2; dropping the fraction gives -1.
  QCOMPARE(Currency::fromRaw(-15'999).toWon(), qint64(-1));
  QCOMPARE(Currency::fromRaw(9'999).toWon(), qint64(0));

  // 1000 won is 10,000,000 raw, plus half a won of 5,000. Taking off 2000 won leaves -9,995,000,
  // which is -999.5 won and reads as -999.
  Currency sum = Currency::fromWon(1000) + Currency::fromRaw(5'000);
  QCOMPARE(sum.raw(), qint64(10'005'000));
  sum += Currency::fromWon(-2000);
  QCOMPARE(sum.raw(), qint64(-9'995'000));
  QCOMPARE(sum.toWon(), qint64(-999));

  QVERIFY(Currency::fromWon(-1) < Currency{});
  QVERIFY(Currency::fromRaw(1) > Currency{});
  QVERIFY(Currency::fromWon(2) >= Currency::fromWon(2));
  // Comparison works on the raw value: 20,001 raw also reads as 2 won but is not equal to it.
  QVERIFY(Currency::fromWon(2) != Currency::fromRaw(20'001));
}

DRAV2_TEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
