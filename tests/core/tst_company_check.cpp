// Registration-number checksums and the member-company information check.
#include "core/clock.h"
#include "core/company/company_check.h"
#include "core/text/id_numbers.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Sets just the three numbers that identify a company, and the other members keep their defaults.
// fromLatin1 is enough because the codes passed in are digits or a dash.
TCom_Info company(int grp, const char *com, const char *coms) {
  TCom_Info c;
  c.f_grp_no = grp;
  c.f_com_no = QString::fromLatin1(com);
  c.f_coms_no = QString::fromLatin1(coms);
  return c;
}

// A record that CompanyCheckRefusal accepts, so a test can spoil one field and know where the
// message came from. Group 1, company 1001, branch 100 is also a seeded company, which
// findStoreAndFindAgain needs when it stores an edited copy.
CompanyCheckData validData() {
  CompanyCheckData d;
  d.grpNo = 1;
  d.comNo = QStringLiteral("1001");
  d.comsNo = QStringLiteral("100");
  d.vatName = QStringLiteral("번개퀵");
  d.boss = QStringLiteral("이번개");
  d.businessNo = QStringLiteral("220-81-62517");
  d.secondNo = QStringLiteral("110111-1234564");
  d.tel = QStringLiteral("02-555-1001");
  d.areaName = QStringLiteral("서울특별시 역삼동");
  d.areaCode = QStringLiteral("09010001");
  d.address = QStringLiteral("서울특별시 강남구 역삼동 737");
  return d;
}

}  // namespace

// QtTest runs a slot once for each row of the slot with the same name plus _data. The checksum and
// refusal tests work on plain values; only findStoreAndFindAgain opens a database.
class TstCompanyCheck : public QObject {
  Q_OBJECT
 private slots:
  void digitsAndSign_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("dashes") << "220-81-62517"
                            << "2208162517";
    // The minus survives only as the very first character. Here it stays and the letter goes,
    // while in "1-2" and " -5" it is dropped.
    QTest::newRow("leading minus kept") << "-12a3"
                                        << "-123";
    QTest::newRow("later minus dropped") << "1-2"
                                         << "12";
    QTest::newRow("blank first then minus") << " -5"
                                            << "5";
    QTest::newRow("empty") << ""
                           << "";
  }
  void digitsAndSign() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(DigitsAndSign(text), result);
  }

  void checksums_data() {
    QTest::addColumn<int>("kind");  // 0 business, 1 resident, 2 corporate
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("business") << 0 << "220-81-62517" << true;
    // The ninth digit 7 times its weight 5 is 35, and the tens digit 3 is added once more: 132 + 3
    // = 135, so the check digit is 10 - 5 = 5. Without that carry, 132 would ask for 8.
    QTest::newRow("business, carry of the ninth digit") << 0 << "1048145875" << true;
    QTest::newRow("business, wrong check digit") << 0 << "2208162518" << false;
    QTest::newRow("business, nine digits") << 0 << "220816251" << false;
    // The digits alone form the valid number of the first row, so it is the sign that has to make
    // this one fail.
    QTest::newRow("business, negative") << 0 << "-2208162517" << false;
    QTest::newRow("resident") << 1 << "110111-1234564" << true;
    // The weighted sum is 56 and 56 mod 11 is 1. 11 - 1 = 10 has two digits, so only its last
    // digit, 0, is the check digit.
    QTest::newRow("resident, remainder 1 gives 0") << 1 << "800101-1000040" << true;
    QTest::newRow("resident, wrong") << 1 << "110111-1234567" << false;
    // The first twelve digits match the resident row, but the two rules differ. Weights 1 and 2 in
    // turn give 41, so the check digit is 10 - 1 = 9; the resident sum 117 leaves 7 modulo 11 and
    // gives 11 - 7 = 4.
    QTest::newRow("corporate") << 2 << "110111-1234569" << true;
    QTest::newRow("corporate, wrong") << 2 << "110111-1234566" << false;
    QTest::newRow("corporate, twelve digits") << 2 << "110111-123456" << false;
  }
  void checksums() {
    QFETCH(int, kind);
    QFETCH(QString, number);
    QFETCH(bool, valid);
    // Any kind other than 0 or 1 falls through to the corporate check, so a fourth kind needs its
    // own branch here.
    const bool result = kind == 0   ? CheckBusinessNo(number)
                        : kind == 1 ? CheckResidentNo(number)
                                    : CheckCorporateNo(number);
    QCOMPARE(result, valid);
  }

  void refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Lengths count a Hangul syllable as two bytes: "번A" is 2 + 1 = 3 and too short, "번개" is 4 and
    // just long enough. Counted in UTF-8, "번A" would already reach 4.
    QTest::newRow("name of 3 bytes") << "vatName"
                                     << "번A"
                                     << "회사명이 잘못되었습니다";
    QTest::newRow("name of 4 bytes") << "vatName"
                                     << "번개"
                                     << "";
    // The outer blanks must be cut before counting; with them the text would be 5 bytes long.
    QTest::newRow("representative of 3 bytes") << "boss"
                                               << " 이a "
                                               << "대표자명이 잘못되었습니다";
    QTest::newRow("business number with blanks") << "businessNo"
                                                 << "220 81 62517"
                                                 << "";
    QTest::newRow("bad business number") << "businessNo"
                                         << "220-81-62518"
                                         << "사업자등록번호가 잘못되었습니다";
    QTest::newRow("corporate number") << "secondNo"
                                      << "110111 1234569"
                                      << "";
    // The field takes either kind of number. The last digit 0 fits neither the resident check
    // digit 4 nor the corporate 9.
    QTest::newRow("bad second number") << "secondNo"
                                       << "110111-1234560"
                                       << "주민등록번호 또는 법인등록번호가 잘못되었습니다";
    QTest::newRow("phone of 7 digits") << "tel"
                                       << "555-1001"
                                       << "전화번호(지역번호포함)가 잘못되었습니다";
    QTest::newRow("phone of 8 digits") << "tel"
                                       << "0555-1001"
                                       << "";
    QTest::newRow("no area code") << "areaCode"
                                  << " "
                                  << "기준동이 잘못되었습니다";
    QTest::newRow("address of 9 bytes") << "address"
                                        << "역삼동 73"
                                        << "주소가 잘못되었습니다";
  }
  void refusals() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    CompanyCheckData d = validData();
    // The untouched record must pass first, otherwise a message below could come from a field the
    // row did not change.
    QCOMPARE(CompanyCheckRefusal(d), QString());
    // A row's field name has to match one of these tests. With an unknown name the record stays
    // valid, and a row expecting no message would pass without checking anything.
    if (field == QLatin1String("vatName")) d.vatName = value;
    if (field == QLatin1String("boss")) d.boss = value;
    if (field == QLatin1String("businessNo")) d.businessNo = value;
    if (field == QLatin1String("secondNo")) d.secondNo = value;
    if (field == QLatin1String("tel")) d.tel = value;
    if (field == QLatin1String("areaCode")) d.areaCode = value;
    if (field == QLatin1String("address")) d.address = value;
    QCOMPARE(CompanyCheckRefusal(d), message);
  }

  void maskedResidentNo() {
    // The first seven characters stay, whatever they are: with the dash that is six digits and the
    // dash, without it seven digits.
    QCOMPARE(MaskedResidentNo(QStringLiteral("110111-1234564")), QStringLiteral("110111-*******"));
    QCOMPARE(MaskedResidentNo(QStringLiteral("1101111234564")), QStringLiteral("1101111******"));
    // A corporate number is not masked.
    QCOMPARE(MaskedResidentNo(QStringLiteral("110111-1234569")), QStringLiteral("110111-1234569"));
    QCOMPARE(MaskedResidentNo(QString()), QString());
  }

  void findStoreAndFindAgain() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_1"));
    QVERIFY(SetDBConnection(0, db));
    // Results are indexes into this list, or -9 when nothing is open. Entry 0 names no real
    // company and must not be reported.
    const QVector<TCom_Info> list{company(0, "-", ""), company(1, "1001", "100"), company(0, "0000", "000")};
    // The seed confirms every company.
    QCOMPARE(FindUncheckedCompany(db, list), -9);
    // A confirmed date but no registration name still counts as unconfirmed.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_VAT_com_name = '' WHERE f_com_no = '0000'")));
    QCOMPARE(FindUncheckedCompany(db, list), 2);
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_datacheck_date = NULL WHERE f_com_no = '1001'")));
    // Both companies are open now, and the lower index wins.
    QCOMPARE(FindUncheckedCompany(db, list), 1);

    CompanyCheckData d;
    QVERIFY(LoadCompanyCheckData(db, list[1], d));
    QCOMPARE(d.comName, QStringLiteral("번개퀵서비스"));
    CompanyCheckData edited = validData();
    edited.businessNo = QStringLiteral(" 220-81-62517 ");
    // Storing stamps the confirmation date from Clock, so the clock is frozen to make the stored
    // time predictable.
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    QVERIFY(StoreCompanyCheckData(db, edited));
    Clock::unfreeze();
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_ssno FROM q_company WHERE f_com_no = '1001'")).toString(),
             QStringLiteral("220-81-62517"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_datacheck_date FROM q_company WHERE f_com_no = '1001'")).toDateTime(),
             QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    // Storing confirmed 1001 again, which leaves the company without a registration name.
    QCOMPARE(FindUncheckedCompany(db, list), 2);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCompanyCheck)
#include "tst_company_check.moc"
