// The notice registration and the notice viewer with the logged-in demo session: the kind list by
// the company's role, a notice saved from the entry panel, a save the database does not take (the
// entry kept, error 7); the viewer's list, its blink, the seen time, and a newer notice loaded when
// the account check asks for the open viewer again.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/db/profiles.h"
#include "core/openers/driver_control.h"
#include "drivercontrol/notice_registration_window.h"
#include "drivercontrol/notice_viewer_window.h"
#include "support/demo_session.h"
#include "support/fault_proxy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include "support/test_main.h"
#include "support/window_parts.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QStringList shownTexts(DemoSession &s) {
  QStringList out;
  for (const PromptRecord &r : s.prompts().shown) out << r.text;
  return out;
}

int noticeCount(DemoSession &s) { return s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h")).toInt(); }

}  // namespace

class TstNoticeWindows : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RegisterNoticeRegistration({});
    RegisterNoticeViewer();
  }

  // The work-group master chooses the kind; a member company writes customer or internal notices.
  void kindListByRole_data() {
    QTest::addColumn<QString>("comNo");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("choosesKind");
    QTest::newRow("work-group master") << "1001"
                                       << "bgadmin" << true;
    QTest::newRow("member company") << "3001"
                                    << "daon" << false;
  }
  void kindListByRole() {
    QFETCH(QString, comNo);
    QFETCH(QString, userId);
    QFETCH(bool, choosesKind);
    DemoSession s(comNo, QStringLiteral("100"), userId);
    QVERIFY(s.ready());
    QPointer<Tfrm_DRAV2_m_N36> w = qobject_cast<Tfrm_DRAV2_m_N36 *>(WidgetOf(OpenNoticeRegistration(nullptr)));
    QVERIFY(w);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose) && (w->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(Child<QComboBox>(w, "cb_Kind")->isEnabled(), choosesKind);
    QCOMPARE(Child<QCheckBox>(w, "chk_Internal")->isHidden(), choosesKind);
    QVERIFY(!Child<QPushButton>(w, "btn_Delete")->isEnabled());  // the system company only
    QCOMPARE(Child<QLineEdit>(w, "edt_SearchCom")->text(), comNo + QStringLiteral("-100"));
    w->close();
    QTRY_VERIFY(!w);
  }

  void saveAndFailedSave() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(s.tdb().target());  // the window's own connection goes through the proxy
    QPointer<Tfrm_DRAV2_m_N36> w = qobject_cast<Tfrm_DRAV2_m_N36 *>(WidgetOf(OpenNoticeRegistration(nullptr)));
    QVERIFY(w);

    // "전체PDA" with an attachment path: stored for everyone, listed (the master administers no
    // notices here, so the list shows its own only: still empty), the panel closed.
    Child<QPushButton>(w, "btn_New")->click();
    QVERIFY(Child<QFrame>(w, "pan_Input")->isVisibleTo(w) && !Child<QTableView>(w, "cxGrid")->isEnabled());
    QCOMPARE(Child<QLineEdit>(w, "edt_ComNm")->text(), QStringLiteral("번개퀵서비스"));
    Child<QComboBox>(w, "cb_Kind")
        ->setCurrentIndex(Child<QComboBox>(w, "cb_Kind")->findText(QStringLiteral("전체PDA")));
    Child<QLineEdit>(w, "edt_Title")->setText(QStringLiteral("점검 안내"));
    Child<QPlainTextEdit>(w, "mmo_Text")->setPlainText(QStringLiteral("오늘 밤 점검합니다."));
    Child<QComboBox>(w, "cb_FileYN")->setCurrentIndex(Child<QComboBox>(w, "cb_FileYN")->findData(QStringLiteral("01")));
    QVERIFY(Child<QPushButton>(w, "btn_File")->isEnabled());
    s.prompts().fileNames.enqueue(QStringLiteral("/srv/notice/check.pdf"));
    Child<QPushButton>(w, "btn_File")->click();
    QVERIFY(w->SaveEntry());
    QVERIFY(!Child<QFrame>(w, "pan_Input")->isVisibleTo(w) && Child<QTableView>(w, "cxGrid")->isEnabled());
    QCOMPARE(
        s.tdb()
            .scalar(QStringLiteral("SELECT CONCAT(f_up_cd, f_com_no, f_coms_no, '/', f_GRP_NO, '/', f_file_YN, '/',"
                                   " f_file_loc, '/', f_user_nm) FROM q_vacant_h"))
            .toString(),
        QStringLiteral("030000000/0/01//srv/notice/check.pdf/이번개"));

    // The database takes the INSERT and the link is lost before its answer, and stays down:
    // nothing stored, error 7, the entry kept as typed to be sent again.
    Child<QPushButton>(w, "btn_New")->click();
    Child<QLineEdit>(w, "edt_Title")->setText(QStringLiteral("고객 안내"));
    Child<QPlainTextEdit>(w, "mmo_Text")->setPlainText(QStringLiteral("연휴 운영 안내"));
    proxy.dropReply(QStringLiteral("INSERT INTO q_vacant_h"), 1, 1000);
    QVERIFY(!w->SaveEntry());
    DbTimeouts = saved;
    QVERIFY(shownTexts(s).contains(ErrorMessage(7, false)));
    QVERIFY(Child<QFrame>(w, "pan_Input")->isVisibleTo(w) && !Child<QTableView>(w, "cxGrid")->isEnabled());
    QCOMPARE(Child<QLineEdit>(w, "edt_Title")->text(), QStringLiteral("고객 안내"));
    QCOMPARE(noticeCount(s), 1);
    w->close();
    QTRY_VERIFY(!w);
  }

  void viewerListsSeesAndReloads() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    const QString today = Clock::todayText();
    QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_vacant_h (f_no, f_com_no, f_coms_no, f_up_date, f_up_Time,"
                                        " f_up_cd, f_title, f_txt) VALUES"
                                        " (1, '0000', '000', ?, '08:00:00', '05', '그룹 안내', '첫 공지')"),
                         {today}));
    App().NoticeSeenTime.clear();
    QPointer<Tfrm_DRAV2_S97> v = qobject_cast<Tfrm_DRAV2_S97 *>(WidgetOf(OpenNoticeViewer(nullptr)));
    QVERIFY(v);
    QVERIFY(v->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(v->model->rowCount(), 1);
    QCOMPARE(v->edt_Title->text(), QStringLiteral("그룹 안내"));
    QVERIFY(v->Timer_Blink->isActive());
    QCOMPARE(v->Timer_Blink->interval(), 500);

    v->activateWindow();
    QTRY_COMPARE(App().NoticeSeenTime, QStringLiteral("09:30:05"));

    // The account check finds a newer notice and asks for the viewer again: the open one reloads.
    QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_vacant_h (f_no, f_com_no, f_coms_no, f_up_date, f_up_Time,"
                                        " f_up_cd, f_title, f_txt) VALUES"
                                        " (2, '1001', '100', ?, '09:00:00', '04', '사내 안내', '두번째')"),
                         {today}));
    QCOMPARE(WidgetOf(OpenNoticeViewer(nullptr)), static_cast<QWidget *>(v.data()));
    QCOMPARE(v->model->rowCount(), 2);
    QCOMPARE(v->edt_Title->text(), QStringLiteral("사내 안내"));

    App().NoticeSeenTime.clear();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 41, 0)));
    v->close();
    QCOMPARE(App().NoticeSeenTime, QStringLiteral("09:41:00"));
    QTRY_VERIFY(!v);
  }
};

DRAV2_TEST_MAIN(TstNoticeWindows)
#include "tst_notice_windows.moc"
