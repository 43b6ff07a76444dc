// The received-call log window: its range rules and presets, the search over today's log and the
// archive's (bound values, the number and text rules), the reopened call, the telephone reformat of
// the listed row's table and the CSV export.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/query.h"
#include "core/openers/order_commands.h"
#include "core/orders/order_window.h"
#include "core/text/cp949.h"
#include "ordercommands/calls/call_log_window.h"
#include "ordercommands/logic/calls/call_log.h"
#include "ordercommands/registration.h"
#include "shell/logic/calls/call_order.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "ui/grid_export.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QDate kToday(2026, 12, 14);

// The main window's part of reopening a call.
class FakeCallHost : public QWidget, public CallHost {
 public:
  QWidget *callWindowOwner() override { return this; }
  // The main window's side: the session's companies.
  CallCompanies callCompanies() const override { return {App().companyScope(), App().ComInitVals}; }
  int selectedCompanyIndex() const override { return 0; }
  void selectCompany(int) override {}
  bool autoCallReception() const override { return true; }
  void resetCallListTicks() override {}
};

// A call of company 1001/100 on a day, into today's log or the archive's.
bool addCall(TestDatabase &tdb, bool archive, int no, const QDate &day, const QString &time, const QString &tel,
             int custNo, const QString &custName, int drvNo = 0, const QString &drvName = QString(),
             const QString &com = QStringLiteral("1001")) {
  return tdb.exec(QStringLiteral("INSERT INTO %1 (f_no, f_in_date, f_in_time, f_tel_no, f_grp_no, f_com_no, f_coms_no,"
                                 " f_cust_no, f_cust_nm, f_drv_no, f_drv_nm, f_drv_ID, f_user_nm)"
                                 " VALUES (?, ?, ?, ?, 1, ?, '100', ?, ?, ?, ?, ?, '송접수')")
                      .arg(archive ? QStringLiteral("mv002.q_in_tel_hT") : QStringLiteral("q_in_tel_hT")),
                  {no, day.toString(QStringLiteral("yyyy-MM-dd")), time, tel, com, custNo, custName, drvNo, drvName,
                   drvNo ? QStringLiteral("d%1").arg(drvNo) : QString()});
}

CallLogRequest oneCompany(const QDate &from, const QString &search = QString()) {
  CallLogRequest r;
  r.from = from;
  r.to = kToday;
  r.today = kToday;
  r.search = search;
  r.comNo = QStringLiteral("1001");
  r.comsNo = QStringLiteral("100");
  return r;
}

QList<int> numbers(const std::optional<QVector<CallLogRow>> &rows) {
  QList<int> out;
  if (rows)
    for (const CallLogRow &r : *rows) out << r.f_no;
  return out;
}

}  // namespace

class TstCallLog : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(kToday, QTime(9, 30, 5)));
  }
  void cleanup() { Clock::unfreeze(); }

  void rangesAndPresets() {
    const QString span =
        QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작-끝 날짜 구간의 최대값은 92(일)입니다.");
    QCOMPARE(CheckCallLogRange(kToday.addDays(-93), kToday), span);
    QVERIFY(CheckCallLogRange(kToday.addDays(-92), kToday).isEmpty());
    QVERIFY(CheckCallLogRange(kToday, kToday.addDays(-1))
                .contains(QStringLiteral("시작 날짜는 끝 날짜보다 클 수 없습니다")));
    QVERIFY(CallLogReadsArchive(kToday.addDays(-32), kToday));
    QVERIFY(!CallLogReadsArchive(kToday.addDays(-31), kToday));
    using Range = std::pair<QDate, QDate>;
    QCOMPARE(CallLogPreset(0, kToday), Range(kToday, kToday));
    QCOMPARE(CallLogPreset(1, kToday), Range(QDate(2026, 12, 13), QDate(2026, 12, 13)));
    QCOMPARE(CallLogPreset(2, kToday), Range(QDate(2026, 12, 7), QDate(2026, 12, 13)));
    QCOMPARE(CallLogPreset(3, kToday), Range(QDate(2026, 11, 1), QDate(2026, 11, 30)));
    QCOMPARE(CallLogPreset(3, QDate(2027, 1, 5)), Range(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    QCOMPARE(CallLogPreset(4, kToday), Range(QDate(2026, 12, 1), kToday));
  }

  // The search against the database: the archive's rows only for a start more than 31 days back;
  // a number matches customer, driver and telephone; text begins the names or is in the number,
  // taken literally (quotes and wildcards too); the company scope.
  void searchesTodayAndArchive() {
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_in_tel_hT")));  // the demo calls
    QVERIFY(addCall(tdb, false, 1, kToday, "09:00:00", "010-5555-0000", 123, "한국전자"));
    QVERIFY(addCall(tdb, false, 2, kToday, "09:10:00", "010-1234-5678", 7, "O'Brien"));
    QVERIFY(addCall(tdb, false, 3, kToday.addDays(-1), "10:00:00", "02-777-0000", 8, "김철수", 123, "한기사"));
    QVERIFY(addCall(tdb, false, 4, kToday.addDays(-2), "11:00:00", "02-777-1111", 9, "a%b"));
    QVERIFY(addCall(tdb, false, 5, kToday.addDays(-2), "12:00:00", "02-777-2222", 10, "axb"));
    QVERIFY(addCall(tdb, false, 6, kToday, "08:00:00", "02-123-0000", 11, "다른회사", 0, QString(), "3001"));
    QVERIFY(addCall(tdb, true, 7, kToday.addDays(-32), "13:00:00", "02-888-1234", 12, "보관고객"));
    DbConnection db(QStringLiteral("log"));
    QVERIFY(SetDBConnection(0, db));

    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-31)))), (QList<int>{2, 1, 3, 5, 4}));
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-32)))), (QList<int>{2, 1, 3, 5, 4, 7}));
    const auto withArchive = ReadCallLog(db, oneCompany(kToday.addDays(-32)));
    QVERIFY(withArchive->last().archived && !withArchive->first().archived);
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-40), QStringLiteral(" 123 ")))),
             (QList<int>{2, 1, 3, 7}));
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-3), QStringLiteral("O'B")))), QList<int>{2});
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-3), QStringLiteral("a%")))), QList<int>{4});
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-3), QStringLiteral("김")))), QList<int>{3});
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-3), QStringLiteral("한")))), (QList<int>{1, 3}));
    QCOMPARE(numbers(ReadCallLog(db, oneCompany(kToday.addDays(-3), QStringLiteral("'; DROP TABLE x; --")))),
             QList<int>{});

    CallLogRequest all = oneCompany(kToday);
    all.allCompanies = true;
    all.keys = {QStringLiteral("3001100")};
    all.companyNames.insert(QStringLiteral("3001100"), QStringLiteral("다온퀵-본사"));
    const auto members = ReadCallLog(db, all);
    QCOMPARE(numbers(members), QList<int>{6});
    QCOMPARE(members->first().f_com_nm, QStringLiteral("다온퀵-본사"));
    all.systemCompany = true;
    QCOMPARE(numbers(ReadCallLog(db, all)), (QList<int>{2, 1, 6}));
    QCOMPARE(ReadCallLog(db, oneCompany(kToday))->first().f_com_nm, QStringLiteral("*"));

    // The right click's reformat writes the table the row was listed from.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE mv002.q_in_tel_hT SET f_tel_no = '0288801234' WHERE f_no = 7")));
    const auto archived = ReadCallLog(db, oneCompany(kToday.addDays(-32)));
    QVERIFY(ReformatCallPhone(db, archived->last()));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_tel_no FROM mv002.q_in_tel_hT WHERE f_no = 7")).toString(),
             QStringLiteral("02-8880-1234"));
    QVERIFY(!ReformatCallPhone(db, archived->first()));  // has its dashes
  }

  // A call reopened: the "C" line of the row, as the recent calls make it (customer 0 for a call
  // without customer; a driver's call names the driver).
  void reopenLines() {
    CallLogRow r;
    r.f_no = 55;
    r.f_com_no = QStringLiteral("1001");
    r.f_tel_no = QStringLiteral(" 010-1234-0000 ");
    QCOMPARE(CallLogReopenLine(r), QStringLiteral("C55;1001;010-1234-0000;;;010-1234-0000;0;0;0"));
    r.f_cust_no = 10001;
    QCOMPARE(CallLogReopenLine(r), QStringLiteral("C55;1001;010-1234-0000;;;010-1234-0000;0;0;10001"));
    r.f_drv_no = 1103;
    QCOMPARE(CallLogReopenLine(r), QStringLiteral("C55;1001;010-1234-0000;;;010-1234-0000;0;1103;0"));
  }

  // The CSV lines: the header, the numbers as they are, every text as ="…" with its quotes doubled,
  // and a field with a comma quoted whole, so that no value becomes a formula or a second column.
  void csvLines() {
    QCOMPARE(
        kCallLogCsvHeader,
        QStringLiteral(
            "S/N,접수일자,수신시각,전화번호,회사코드,콜센타명,고객No,고객명,기사번호,기사명,내선,사번,수신자,Ch."));
    CallLogRow r;
    r.f_no = 7;
    r.f_in_date = QStringLiteral("2026-12-14");
    r.f_in_time = QStringLiteral("09:00:00");
    r.f_tel_no = QStringLiteral("010-1");
    r.f_com_no = QStringLiteral("1001");
    r.f_coms_no = QStringLiteral("100");
    r.f_com_nm = QStringLiteral("번개-본사");
    r.f_cust_no = 12;
    r.f_cust_nm = QStringLiteral(" a\"=1+1 ");
    r.f_drv_ID = QStringLiteral("d5");
    r.f_drv_no = 5;
    r.f_drv_nm = QStringLiteral("A, B");
    QCOMPARE(CallLogCsvLine(r), QStringLiteral("7,2026-12-14,09:00:00,=\"010-1\",=\"1001-100\",=\"번개-본사\",=\"12\","
                                               "=\"a\"\"=1+1\",=\"d5 5\",\"=\"\"A, B\"\"\",=\"\",=\"\",=\"\",=\"\""));
    QCOMPARE(CallLogCsvName(QTime(9, 5, 7)), QStringLiteral("전화수신목록_090507"));
  }

  // The window: opened once through its opener for the company in view, the search of the range
  // on show, the 93-day refusal, a double click reopening the call, the export's right and file.
  void windowSearchesReopensAndExports() {
    PromptGuard prompts;
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_in_tel_hT")));  // the demo calls
    QVERIFY(addCall(tdb, false, 1, kToday, "09:00:00", "010-5555-0000", 0, "*"));
    QVERIFY(addCall(tdb, false, 2, kToday, "09:10:00", "01012345678", 7, "O'Brien"));
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = QStringLiteral("1001");
    own.f_coms_no = QStringLiteral("100");
    own.ComKey = QStringLiteral("1001100");
    own.ComLabel = QStringLiteral("번개퀵서비스-본사");
    App().ComInfoList = {own};
    App().ComInitVals.resize(1);
    App().ExportDir = dir_.path() + QLatin1Char('/');
    RegisterOrderCommandWindows();
    QList<TCallData> opened;
    RegisterOrderWindow([&opened, this](QWidget *, const OrderWindowRequest &request) -> QObject * {
      opened << request.call;
      return new QObject(this);  // stands for the window; freed with the test
    });
    QStringList exported;
    const ExportFileOpener previous = SetExportFileOpener([&exported](const QString &path) { exported << path; });

    FakeCallHost host;
    QPointer<Tfrm_DRAV2_TEL> w = qobject_cast<Tfrm_DRAV2_TEL *>(WidgetOf(OpenCallLog(&host)));
    QVERIFY(w);
    QCOMPARE(qobject_cast<Tfrm_DRAV2_TEL *>(WidgetOf(OpenCallLog(&host))), w.data());
    QVERIFY(w->CheckBox_Auto->isHidden());  // not the system company
    QSignalSpy done(w.data(), &Tfrm_DRAV2_TEL::searchFinished);
    QVERIFY(done.wait(5000));
    QCOMPARE(w->model->rowCount(), 2);
    QCOMPARE(w->lbl_Total->text(), QStringLiteral("Total / 2"));

    w->DateTimePicker1->setDate(kToday.addDays(-93));
    w->Search();
    QCOMPARE(prompts->shown.size(), 1);
    QVERIFY(prompts->shown[0].text.contains(QStringLiteral("92(일)")));
    QVERIFY(!w->searching());
    w->DateTimePicker1->setDate(kToday.addDays(-92));
    w->Search();
    QVERIFY(w->searching());
    QVERIFY(done.wait(5000));
    QCOMPARE(prompts->shown.size(), 1);

    // A double click on the call without customer: a customer call of customer 0.
    const QModelIndex first = w->model->index(1, CallLogModel::kTelNo);
    QCOMPARE(first.data().toString(), QStringLiteral("010-5555-0000"));
    emit w->cxGrid->doubleClicked(first);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].CustNo, 0);
    QCOMPARE(opened[0].CallNo, 1);
    QCOMPARE(opened[0].CallerNo, QStringLiteral("010-5555-0000"));

    // The right click's reformat, then the row selected again after the new search.
    w->ReformatRow(0);
    QVERIFY(done.wait(5000));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_tel_no FROM q_in_tel_hT WHERE f_no = 2")).toString(),
             QStringLiteral("010-1234-5678"));
    QCOMPARE(w->cxGrid->currentIndex().row(), 0);

    // Export: without the right, the refusal; with it, the file in the export folder, opened.
    prompts->shown.clear();
    prompts->answers.enqueue(PromptAnswer::Yes);
    QVERIFY(!w->ExportCsv());
    QCOMPARE(prompts->shown.last().text, QStringLiteral("엑셀 전환 권한이 없습니다"));
    App().CurUser.f_x8 = true;
    prompts->answers.enqueue(PromptAnswer::Yes);
    QVERIFY(w->ExportCsv());
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported[0], dir_.filePath(QStringLiteral("전화수신목록_093005.csv")));
    QCOMPARE(prompts->shown.last().text, ExportWrittenText(exported[0], true));
    QFile f(exported[0]);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = FromCp949(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], kCallLogCsvHeader);
    QVERIFY(lines[1].startsWith(QStringLiteral("2,") + kToday.toString(QStringLiteral("yyyy-MM-dd"))));
    QVERIFY(lines[1].contains(QStringLiteral("=\"O'Brien\"")));

    SetExportFileOpener(previous);
    QTest::keyClick(w.data(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
    UnregisterWindow(kOrderWindowClass);
  }
};

DRAV2_TEST_MAIN(TstCallLog)
#include "tst_call_log.moc"
