// The notices of the registration and the viewer: the entry's checks in their order, where a notice
// is stored by kind and who lists it, two workstations saving at once, the search's typed text,
// and the viewer's 8 days.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/messages/sms_notices.h"
#include "drivercontrol/logic/notices.h"
#include "support/test_db.h"

#include <QThread>
#include "support/test_main.h"

#include <QtTest>

#include <atomic>

using namespace drav;
using namespace drav::test;

namespace {

// init() freezes the clock to this day, and the date texts in the entries below repeat it, so all
// of them change together.
const QDate kToday(2026, 12, 14);

// Fills in title, text and time of registration. The attachment fields and the kind keep the
// struct's defaults, and a test that needs them sets them itself.
NoticeEntry entry(const QString &title, const QString &text = QStringLiteral("내용")) {
  NoticeEntry e;
  e.title = title;
  e.text = text;
  e.upDate = QStringLiteral("2026-12-14");
  e.upTime = QStringLiteral("09:30:05");
  return e;
}

// The work-group master 1001-100 writing, as a notice-administrator company or not.
NoticeScope masterScope(bool admin) {
  NoticeSettings settings;
  // A key is company and branch number in one string. This setting is the only difference between
  // the two master scopes, so a different list in the tests comes from it alone.
  if (admin) settings.adminKeys = {QStringLiteral("1001100")};
  return NoticeScopeOf(QStringLiteral("1001"), QStringLiteral("100"), 1, QStringLiteral("1001100"), settings);
}

}  // namespace

class TstNotices : public QObject {
  Q_OBJECT

 private slots:
  void init() { Clock::freeze(QDateTime(kToday, QTime(9, 30, 5))); }
  void cleanup() { Clock::unfreeze(); }

  // Most failing rows break a later check as well, so the expected message also fixes the order:
  // title, its length, attachment, kind, text. The blank title comes with a blank text, for
  // example, and must still be reported as the title. A row that passes expects an empty message.
  void entryChecksInOrder_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileYN");
    QTest::addColumn<QString>("fileLoc");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The count is in bytes of a Korean encoding with two per syllable, not in UTF-8, where the
    // same word takes 6.
    const QString ok = QStringLiteral("안내");  // two syllables, 4 bytes
    QTest::newRow("blank title") << QStringLiteral("   ") << "00"
                                 << ""
                                 << "01"
                                 << ""
                                 << "제목이 입력되지 않았습니다.";
    // Trimmed, this title has 2 bytes. Counted with its two blanks it would have 4 and pass, so
    // the length must be taken after trimming.
    QTest::newRow("one syllable") << QStringLiteral(" 안 ") << "00"
                                  << ""
                                  << "01"
                                  << "내용"
                                  << "제목은 한글 2자(4Bytes) 이상 입력되어야 합니다.";
    QTest::newRow("three letters") << QStringLiteral("abc") << "00"
                                   << ""
                                   << "01"
                                   << "내용"
                                   << "제목은 한글 2자(4Bytes) 이상 입력되어야 합니다.";
    // A path of blanks counts as no path once the attachment flag is 01.
    QTest::newRow("attachment without path") << ok << "01"
                                             << " "
                                             << "01"
                                             << ""
                                             << "첨부파일명을 입력하십시오.";
    // An empty flag is a missing choice, not a "no": "00" is the value for no attachment.
    QTest::newRow("no attachment flag") << ok << ""
                                        << ""
                                        << "01"
                                        << ""
                                        << "첨부파일 여부를 선택하십시오.";
    QTest::newRow("no kind") << ok << "00"
                             << ""
                             << ""
                             << ""
                             << "고지 구분을 선택하십시오.";
    // Blanks and line breaks alone do not make a text, even where everything before it is filled
    // in.
    QTest::newRow("blank text") << ok << "01"
                                << "/srv/a.pdf"
                                << "03"
                                << " \n"
                                << "내용이 입력되지 않았습니다.";
    QTest::newRow("two syllables pass") << ok << "00"
                                        << ""
                                        << "01"
                                        << "내용"
                                        << "";
    // The lower limit for a title without Korean: 4 letters are 4 bytes, one more than the "abc"
    // refused above. The text has no such minimum, so a single letter is enough.
    QTest::newRow("four letters pass") << QStringLiteral("abcd") << "01"
                                       << "/srv/a.pdf"
                                       << "05"
                                       << "x"
                                       << "";
  }
  void entryChecksInOrder() {
    QFETCH(QString, title);
    QFETCH(QString, fileYN);
    QFETCH(QString, fileLoc);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);
    NoticeEntry e = entry(title, text);
    e.fileYN = fileYN;
    e.fileLoc = fileLoc;
    e.kind = kind;
    QCOMPARE(CheckNoticeEntry(e), message);
  }

  // Stored under its kind's keys; each scope lists what it should.
  void storedByKindAndListed() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The lists show a kind by its name, which is looked up in the code table loaded here from the
    // database.
    CodeTable codes;
    QVERIFY(LoadCodeArrays(tdb.db(), codes));
    const NoticeScope master = masterScope(false);

    // NewNoticeEntry starts an entry from the scope, the branch and the writer's name; the test
    // then sets the fields it relies on itself. SaveNotice returns the new number through its last
    // argument, and the later checks and the deletion use it.
    NoticeEntry pda = NewNoticeEntry(master, QStringLiteral("100"), QStringLiteral("이번개"));
    pda.upDate = QStringLiteral("2026-12-14");
    pda.upTime = QStringLiteral("09:30:05");
    pda.title = QStringLiteral("전체 공지");
    pda.text = QStringLiteral("오늘 오후 점검");
    pda.kind = kNoticeAllHandsets;
    int pdaNo = 0;
    QVERIFY(SaveNotice(tdb.db(), pda, master, &pdaNo).applied());
    QVERIFY(pdaNo > 0);

    // A member company's internal notice stays its own, kind "04".
    const NoticeScope member =
        NoticeScopeOf(QStringLiteral("3001"), QStringLiteral("100"), 4, QStringLiteral("3001100"), {});
    // This scope may not choose a kind, so the entry sets internalOnly and no kind; the "04"
    // checked below is put in by the saving.
    QVERIFY(!member.choosesKind());
    NoticeEntry internal = NewNoticeEntry(member, QStringLiteral("100"), QStringLiteral("최다온"));
    internal.upDate = QStringLiteral("2026-12-14");
    internal.title = QStringLiteral("사내 안내");
    internal.text = QStringLiteral("회의");
    internal.internalOnly = true;
    QVERIFY(SaveNotice(tdb.db(), internal, member).applied());

    // A notice for all handsets belongs to no single company, so it is stored under 0000/000 and
    // group 0 and not under the company 1001 that wrote it.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_up_cd, '/', f_com_no, '/', f_coms_no, '/', f_GRP_NO)"
                                       " FROM q_vacant_h WHERE f_no = ?"),
                        {pdaNo})
                 .toString(),
             QStringLiteral("03/0000/000/0"));
    // The group of an internal notice is NULL, and COALESCE turns that into -1 so the comparison
    // can see it.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_up_cd, '/', f_com_no, '/', f_coms_no, '/',"
                                       " COALESCE(f_GRP_NO, -1)) FROM q_vacant_h WHERE f_title = '사내 안내'"))
                 .toString(),
             QStringLiteral("04/3001/100/-1"));

    // The notice-administrator company lists the system notice with its kind's name; the master
    // without the setting does not, nor does any scope another company's notice.
    const auto titles = [&](const NoticeScope &scope) {
      // The same day and code table are used for every scope, so the lists differ only by who is
      // asking.
      const NoticeRows read = ReadNotices(tdb.db(), QStringLiteral("test"), NoticeListStatement(scope, kToday), codes);
      QStringList out;
      for (const NoticeRow &r : read.rows) out << r.title + QLatin1Char('|') + r.kindName;
      return out;
    };
    QCOMPARE(titles(masterScope(true)), QStringList{QStringLiteral("전체 공지|전체PDA")});
    QCOMPARE(titles(master), QStringList{});
    QCOMPARE(titles(member), QStringList{QStringLiteral("사내 안내|사내공지")});
    QCOMPARE(
        ReadNotices(tdb.db(), QStringLiteral("test"), NoticeListStatement(masterScope(true), kToday.addDays(-1)), codes)
            .rows.size(),
        0);

    // Corrected: the kind list moves a customer notice to everyone; an internal one keeps its place.
    NoticeRow stored =
        ReadNotices(tdb.db(), QStringLiteral("test"), NoticeListStatement(member, kToday), codes).rows[0];
    // EntryOfRow takes the stored notice's number along, and that makes SaveNotice correct the
    // existing row instead of adding one. The check below reads that same number and finds the new
    // text with the old kind and keys.
    NoticeEntry fix = EntryOfRow(stored);
    fix.text = QStringLiteral("회의 취소");
    QVERIFY(SaveNotice(tdb.db(), fix, member).applied());
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_up_cd, '/', f_com_no, f_coms_no, '/', f_txt) FROM q_vacant_h"
                                       " WHERE f_no = ?"),
                        {stored.no})
                 .toString(),
             QStringLiteral("04/3001100/회의 취소"));

    // Deleted once; the second time it is gone already.
    QVERIFY(DeleteNotice(tdb.db(), pdaNo).applied());
    // Deleting a notice that is gone is NotApplied, an outcome of its own, so a caller can tell it
    // apart from a deletion that took effect.
    QCOMPARE(DeleteNotice(tdb.db(), pdaNo).outcome, WriteOutcome::NotApplied);
  }

  // Two workstations saving notices at the same time, and a driver notice between them: every
  // notice gets a number of its own.
  void concurrentSavesGetDistinctNumbers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    constexpr int perWriter = 12;
    // Both threads count here, hence atomic. The writers only count their failures, and the test's
    // own thread judges the sum after both have ended.
    std::atomic<int> failures{0};
    const NoticeScope scope = masterScope(true);
    auto writer = [&](int n) {
      // Each writer opens its own connection, under its own name and inside its own thread, to the
      // database of this test. Sharing tdb's connection would not give the two independent
      // workstations the test is about.
      DbConnection conn(QStringLiteral("NoticeSaver%1").arg(n));
      conn.configure(0, tdb.target());
      for (int i = 0; i < perWriter; ++i) {
        NoticeEntry e = entry(QStringLiteral("공지 %1-%2").arg(n).arg(i));
        if (!SaveNotice(conn, e, scope).applied()) ++failures;
      }
    };
    // QThread::create returns a thread that has not started and that the caller owns, so start,
    // wait and delete all have to be done here.
    QThread *a = QThread::create(writer, 1);
    QThread *b = QThread::create(writer, 2);
    a->start();
    b->start();
    // Saved on the test's own thread and connection while the writers may still be running, so a
    // third source of numbers competes with them.
    DriverNotice d{
        1,    QStringLiteral("1001"), QStringLiteral("100"),  QStringLiteral("100"), QStringLiteral("이번개"),
        7001, QStringLiteral("공지"), QStringLiteral("내용"), kNoticeOneDriver};
    QVERIFY(AddDriverNotice(tdb.db(), d));
    // Waiting comes before the deletes, because a QThread must not be destroyed while it runs.
    // Each wait gives up after 30 seconds, so writers that block each other fail the test instead
    // of hanging it.
    QVERIFY(a->wait(30000) && b->wait(30000));
    delete a;
    delete b;
    QCOMPARE(failures.load(), 0);
    // 2 * 12 + 1 = 25. Counting distinct numbers makes a number given out twice lower the result.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(DISTINCT f_no) FROM q_vacant_h")).toInt(), 2 * perWriter + 1);
  }

  // Typed search text is matched literally as a prefix, never read as SQL or as a pattern.
  void searchMatchesTypedTextLiterally() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The rows are chosen in pairs: "50%" read as a pattern would also match "500원", and row 4 has
    // the same title as row 1 but belongs to another company. Row 2 sits in another branch of
    // company 1001, and row 3 has a quote in its title.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_vacant_h (f_no, f_com_no, f_coms_no, f_up_date, f_up_Time, f_user_nm, f_up_cd, f_title, f_txt,"
        " f_etc) VALUES"
        " (1, '1001', '100', '2026-12-01', '10:00:00', '이번개', '01', '50% 할인 안내', '본문', ''),"
        " (2, '1001', '200', '2026-12-02', '10:00:00', '이번개', '01', '500원 인상', '본문', ''),"
        " (3, '1001', '100', '2026-12-03', '10:00:00', '김관리', '01', 'it''s 공지', '본문', ''),"
        " (4, '3001', '100', '2026-12-04', '10:00:00', '이번개', '01', '50% 할인 안내', '본문', '')")));
    // The search is taken by value, so the company set here does not reach the caller's copy.
    const auto found = [&](NoticeSearch s) {
      s.comNo = QStringLiteral("1001");
      QList<int> nos;
      for (const NoticeRow &r :
           ReadNotices(tdb.db(), QStringLiteral("test"), NoticeSearchStatement(s, tdb.db().dialect()), CodeTable{})
               .rows)
        nos << r.no;
      return nos;
    };
    NoticeSearch s;
    QCOMPARE(found(s), (QList<int>{1, 2, 3}));  // every branch of the company, oldest first
    s.title = QStringLiteral("50%");
    QCOMPARE(found(s), QList<int>{1});
    // Cleared between searches, since the criteria add up and one left over would narrow the next.
    s = {};
    s.title = QStringLiteral("it's");
    QCOMPARE(found(s), QList<int>{3});
    s = {};
    s.userName = QStringLiteral("이번개");
    // The start of a date is enough: this one covers the first nine days of the month. Together
    // with the name it would find rows 1 and 2, so the empty result is due to the title, whose
    // quotes are matched as characters.
    s.upDate = QStringLiteral("2026-12-0");
    s.title = QStringLiteral("' OR ''='");
    QCOMPARE(found(s), QList<int>{});
  }

  // The viewer: kinds 04, 05 and 06 of the system company and the three keys, for the last 8
  // days with today.
  void viewerListsTheLastEightDays() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Days counted back from kToday: 7 gives December 7, 8 gives December 6.
    const auto day = [](int back) { return kToday.addDays(-back).toString(QStringLiteral("yyyy-MM-dd")); };
    // Each row tests one limit. Rows 1 and 2 stand on either side of the oldest day, with today as
    // the first of the eight. Row 6 has a key that is asked for but the customers' kind 01, and
    // row 7 has a fitting kind but a key that is not asked for.
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_vacant_h (f_no, f_com_no, f_coms_no, f_up_date, f_up_Time, f_up_cd,"
                                    " f_title) VALUES"
                                    " (1, '0000', '000', ?, '10:00:00', '05', 'seven days'),"
                                    " (2, '0000', '000', ?, '10:00:00', '05', 'eight days'),"
                                    " (3, '3001', '100', ?, '08:00:00', '04', 'selected'),"
                                    " (4, '1001', '100', ?, '09:00:00', '06', 'master'),"
                                    " (5, '2001', '100', ?, '09:00:00', '04', 'own'),"
                                    " (6, '1001', '100', ?, '09:00:00', '01', 'customers'),"
                                    " (7, '3002', '100', ?, '09:00:00', '04', 'another')"),
                     {day(7), day(8), day(0), day(0), day(1), day(0), day(0)}));
    NoticeViewerKeys keys{QStringLiteral("3001100"), QStringLiteral("1001100"), QStringLiteral("2001100")};
    QStringList titles;
    for (const NoticeRow &r :
         ReadNotices(tdb.db(), QStringLiteral("test"), NoticeViewerStatement(keys, kToday), CodeTable{}).rows)
      titles << r.title;
    // Newest first, by date and then by time: master at 09:00 comes before selected at 08:00 on
    // the same day, then yesterday's own and the one from seven days ago.
    QCOMPARE(titles, (QStringList{QStringLiteral("master"), QStringLiteral("selected"), QStringLiteral("own"),
                                  QStringLiteral("seven days")}));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstNotices)
#include "tst_notices.moc"
