// The waiting-order board as the operator uses it, against the waiting-order service's double:
// one subscription per filter on the kept connection, the list and its counts, a refused
// subscription and a silent service (the board stays usable, the next refresh subscribes on the
// other host), the auto refresh; the take-over of a partner's order; the database view's hold, its
// return and the return through the main window's slot. Runs on the demo session.
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/openers/driver_control.h"
#include "core/settings.h"
#include "drivercontrol/logic/waiting_feed.h"
#include "drivercontrol/waiting_board_window.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/line_server.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include "support/test_main.h"
#include "support/window_parts.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QString feedLine(const QString &no, const QString &com, const QString &waitCd, const QString &last = "09:00:00") {
  return QStringList{no,       "1",      com,     "100",  "접수점", "09:10", "오편",
                     "역삼동", "삼성동", "12000", waitCd, last,     "x",     "본사"}
             .join(QStringLiteral(";tN")) +
         QStringLiteral(";tN\r\n");
}

}  // namespace

class TstWaitingBoardWindow : public QObject {
  Q_OBJECT

  LineServer feed_;
  QWidget owner_;
  QTemporaryDir dir_;
  QString list_ = feedLine("700001", "3002", "03") + feedLine("700002", "1001", "02") + QStringLiteral("@DataEnd\r\n");

  int feedSlot() const { return HostIndexSlot(DispatchPort::WaitingFeed); }
  void pointFeed() {
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::WaitingFeed)] = feed_.port();
    Shell().DispatchIdx.fill(0);
  }
  void configure(const QString &lines) {
    const QString path = dir_.filePath(QStringLiteral("drav2.conf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.toUtf8());
    f.close();
    LoadWaitingBoardSettings(Settings(path));
  }
  // The board opened as the main window opens it; its first refresh runs after it is shown.
  QPointer<Tfrm_DRAV2_S95a> open() {
    QPointer<Tfrm_DRAV2_S95a> w = qobject_cast<Tfrm_DRAV2_S95a *>(WidgetOf(OpenWaitingOrders(&owner_)));
    if (!w) return nullptr;
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S95a::refreshed);
    if (!refreshed.wait(5000)) return nullptr;
    return w;
  }
  static bool refresh(Tfrm_DRAV2_S95a *w) {
    QSignalSpy refreshed(w, &Tfrm_DRAV2_S95a::refreshed);
    Child<QPushButton>(w, "btn_Refresh")->click();  // the database view refreshes at once, the feed later
    return !refreshed.isEmpty() || refreshed.wait(5000);
  }

 private slots:
  void initTestCase() { RegisterWaitingBoard(); }
  void init() {
    App().reset();
    feed_.setMode(LineServer::Mode::Script);
    feed_.setResponder([this](const QString &line) -> LineServer::Reply {
      if (line.startsWith(QLatin1Char('@'))) return {QStringLiteral("\r\n@Ok\r\n")};
      if (line.startsWith(QLatin1Char('*'))) return {list_};
      if (line == QLatin1String("?;")) return {QStringLiteral("@S;12;3;40;55;\r\n")};
      return {};
    });
    feed_.clear();
    configure(QString());
  }
  void cleanup() {
    for (QWidget *w : owner_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  }

  // One subscription for an unchanged filter; a changed one subscribes first; the counts.
  void feedSubscribesOncePerFilter() {
    DemoSession s;
    QVERIFY(s.ready());
    pointFeed();
    QPointer<Tfrm_DRAV2_S95a> w = open();
    QVERIFY(w);
    QCOMPARE(w->findChild<WaitingFeedModel *>()->rowCount(), 2);
    QCOMPARE(Child<QLabel>(w, "lbl_Wait")->text(), QStringLiteral("대기 1 건"));
    QCOMPARE(w->findChild<WaitingFeedModel *>()
                 ->data(w->findChild<WaitingFeedModel *>()->index(0, kFeedAmount), Qt::DisplayRole)
                 .toString(),
             QStringLiteral("12,000"));
    QCOMPARE(feed_.received().size(), 2);
    QVERIFY(feed_.received()[0].startsWith(QLatin1Char('@')));
    QCOMPARE(feed_.received()[1], QStringLiteral("*;;;"));
    QVERIFY(refresh(w));
    QVERIFY(refresh(w));
    QCOMPARE(feed_.received().mid(2), QStringList({"*;;;", "*;;;"}));
    QCOMPARE(feed_.connectionCount(), 1);
    // "공유" unticked: the new filter is subscribed before the query.
    Child<QCheckBox>(w, "chk_Shared")->setChecked(false);
    feed_.clear();
    QVERIFY(refresh(w));
    QCOMPARE(feed_.received().size(), 2);
    QVERIFY(feed_.received()[0].endsWith(QStringLiteral(";0;0;")));
    QCOMPARE(feed_.received()[1], QStringLiteral("*;;;"));
    // Typed text cannot add fields.
    Child<QLineEdit>(w, "Edit_Com")->setText(QStringLiteral("a;b"));
    feed_.clear();
    QVERIFY(refresh(w));
    QCOMPARE(feed_.received(), QStringList({"*ab;;;"}));
    // The status counts.
    QSignalSpy counted(w.data(), &Tfrm_DRAV2_S95a::countsShown);
    Child<QPushButton>(w, "btn_Counts")->click();
    QVERIFY(counted.wait(5000));
    QCOMPARE(Child<QLabel>(w, "lbl_Disp")->text(), QStringLiteral("배차 12 건"));
    QCOMPARE(Child<QLabel>(w, "lbl_Pick")->text(), QStringLiteral("픽업 3 건"));
    QCOMPARE(Child<QLabel>(w, "lbl_Done")->text(), QStringLiteral("완료 40 건"));
    QCOMPARE(Child<QPushButton>(w, "btn_Total")->text(), QStringLiteral("합계 55 건"));
    QCOMPARE(Shell().DispatchIdx[size_t(feedSlot())], 0);
  }

  // A refused subscription empties the list and moves the service; a silent service leaves the
  // window usable, and the next refresh subscribes again on the other host.
  void refusedAndSilentService() {
    DemoSession s;
    QVERIFY(s.ready());
    pointFeed();
    QPointer<Tfrm_DRAV2_S95a> w = open();
    QVERIFY(w);
    QCOMPARE(w->findChild<WaitingFeedModel *>()->rowCount(), 2);
    feed_.setResponder([this](const QString &line) -> LineServer::Reply {
      return {line.startsWith(QLatin1Char('@')) ? QStringLiteral("@Fail\r\n") : list_};
    });
    Child<QCheckBox>(w, "chk_Own")->setChecked(false);
    QVERIFY(refresh(w));
    QCOMPARE(w->findChild<WaitingFeedModel *>()->rowCount(), 0);
    QCOMPARE(Shell().DispatchIdx[size_t(feedSlot())], 1);
    QVERIFY(w->feed()->subscription().isEmpty());

    w->feed()->setReadTimeoutMs(300);
    feed_.setMode(LineServer::Mode::Silent);
    QVERIFY(refresh(w));
    QCOMPARE(w->findChild<WaitingFeedModel *>()->rowCount(), 0);
    QVERIFY(Child<QPushButton>(w, "btn_Refresh")->isEnabled());
    QVERIFY(!w->boardBusy());
    QCOMPARE(Shell().DispatchIdx[size_t(feedSlot())], 0);
    feed_.setMode(LineServer::Mode::Script);
    feed_.setResponder([this](const QString &line) -> LineServer::Reply {
      return {line.startsWith(QLatin1Char('@')) ? QStringLiteral("@Ok\r\n") : list_};
    });
    feed_.clear();
    QVERIFY(refresh(w));
    QCOMPARE(feed_.received().size(), 2);
    QVERIFY(feed_.received()[0].startsWith(QLatin1Char('@')));
    QCOMPARE(w->findChild<WaitingFeedModel *>()->rowCount(), 2);
  }

  // "5초 자동": a refresh every second; unticked, none.
  void autoRefreshEverySecond() {
    DemoSession s;
    QVERIFY(s.ready());
    pointFeed();
    QPointer<Tfrm_DRAV2_S95a> w = open();
    QVERIFY(w);
    QCOMPARE(Child<QTimer>(w, "Timer1")->interval(), 1000);
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S95a::refreshed);
    Child<QCheckBox>(w, "chk_Auto")->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 2, 3500);
    Child<QCheckBox>(w, "chk_Auto")->setChecked(false);
    QTRY_VERIFY_WITH_TIMEOUT(!w->boardBusy(), 3000);
    const int n = int(refreshed.count());
    QTest::qWait(1300);
    QCOMPARE(int(refreshed.count()), n);
  }

  // A partner's order (its calls go to the partner) taken over; a changed one is refused.
  void takeOver() {
    DemoSession s(QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("daon"));
    QVERIFY(s.ready());
    configure(QStringLiteral("[WaitingBoard]\nTakeOverPartnerKeys=3001100,2001100\n"));
    for (int no : {700001, 700003})
      QVERIFY(
          s.tdb().exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status,"
                                      " f_wait_cd, f_wait_text, f_in_date, f_last_time, f_k_cd) VALUES (?, 1, '3002',"
                                      " '100', '00', '03', '공유대기', '2026-12-14', '09:00:00', '00')"),
                       {no}));
    list_ = feedLine("700001", "3002", "03") + feedLine("700003", "3002", "03", "08:00:00") +
            QStringLiteral("@DataEnd\r\n");
    pointFeed();
    QPointer<Tfrm_DRAV2_S95a> w = open();
    QVERIFY(w);
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    w->TakeOver(1);
    QCOMPARE(s.prompts().shown.last().text,
             QStringLiteral("선택하신 오더의 상태가 이미 변경됐습니다.\r\r오더 목록을 다시 조회 후 진행하십시오."));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S95a::refreshed);
    w->TakeOver(0);
    QVERIFY(
        s.prompts().shown.last().text.startsWith(QStringLiteral("선택하신 [접수사 / 접수점-본사 : 역삼동<->삼성동")));
    QVERIFY(refreshed.wait(5000));
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_status || f_k_cd || f_kcom_no FROM q_process_h WHERE f_no = 700001"))
                 .toString(),
             QStringLiteral("05033001"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 700001")).toInt(),
             1);
  }

  // The database view: a right click holds the order; closing the panel, or the main window's
  // slot, gives it back the waiting it had; a change from elsewhere shows the notice.
  void holdAndReturn() {
    DemoSession s;
    QVERIFY(s.ready());
    configure(
        QStringLiteral("[WaitingBoard]\nDbViewCompanyKeys=1001100\nHoldComNo=6141\nHoldComsNo=100\n"
                       "[Board]\nRadioDispatchDriverNo=74986\n"));
    for (const auto &[no, wait, text] : {std::tuple{700011, "03", "공유대기"}, std::tuple{700012, "02", "자사대기"}})
      QVERIFY(
          s.tdb().exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status,"
                                      " f_wait_cd, f_wait_text, f_in_date, f_reserve, f_last_time, f_w_time, f_k_cd)"
                                      " VALUES (?, 1, '1001', '100', '00', ?, ?, '2026-12-14', '00', '09:00:00',"
                                      " '09:00', '00')"),
                       {no, wait, text}));
    pointFeed();
    App().CurComIndex = 0;  // the own company in view
    QVERIFY(MainHooks().waitingBoardOpen && !MainHooks().waitingBoardOpen());
    QPointer<Tfrm_DRAV2_S95a> w = open();
    QVERIFY(w);
    QVERIFY(MainHooks().waitingBoardOpen());
    Child<QPushButton>(w, "btn_OwnWait")->click();  // both toggles on
    Child<QPushButton>(w, "btn_Total")->click();
    QVERIFY(w->dbMode());
    QVERIFY(Child<QTableView>(w, "cxGrid1")->isVisible() && !Child<QTableView>(w, "GridMx")->isVisible());
    QVERIFY(refresh(w));
    QCOMPARE(w->findChild<WaitingDbModel *>()->rowCount(), 2);
    const auto waitOf = [&s](int no) {
      return s.tdb()
          .scalar(QStringLiteral("SELECT f_wait_cd || f_wait_text FROM q_process_h WHERE f_no = ?"), {no})
          .toString();
    };
    for (int row = 0; row < 2; ++row) {
      const int no = w->findChild<WaitingDbModel *>()->rows()[row].orderNo;
      const QString before = waitOf(no);
      w->HoldRow(row);
      QVERIFY(Child<QFrame>(w, "pan_Hold")->isVisible());
      QCOMPARE(Shell().HeldOrderNo, no);
      if (row == 0) {
        // One Hangul syllable (2 bytes) is enough to search the drivers; one letter is not.
        QVERIFY(s.tdb().exec(QStringLiteral(
            "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd,"
            " f_stat_cd, f_now_cd, f_drv_no) VALUES (1, '1001', '100', '301', 'D301', '탁기사', '03', '00', '00',"
            " 9301)")));
        QVERIFY(s.tdb().exec(QStringLiteral(
            "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd, f_car_cd)"
            " VALUES (301, 1, '1001', '100', '301', 9301, '03', '01')")));
        // The session lists no member companies: the driver counts as another company's.
        Child<QRadioButton>(w, "rb_OtherDrivers")->setChecked(true);
        QLineEdit *search = Child<QLineEdit>(w, "Edit_Driver");
        for (const auto &[typed, found] : {std::pair{"D", 0}, std::pair{"탁", 1}}) {
          search->setText(QString::fromUtf8(typed));
          emit search->returnPressed();
          QCOMPARE(Child<QListWidget>(w, "lst_Drivers")->count(), found);
        }
      }
      QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_per_no FROM q_process_h WHERE f_no = ?"), {no}).toInt(), 74986);
      if (row == 0)
        Child<QPushButton>(w, "btn_HoldClose")->click();
      else
        MainHooks().returnHeldOrderToShare();  // as the main window's close does
      QCOMPARE(Shell().HeldOrderNo, 0);
      QCOMPARE(waitOf(no), before);
      w->CloseHoldPanel();
    }
    // Changed from another connection meanwhile: not held, the notice shows.
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '01' WHERE f_no = 700011")));
    const int changed = w->findChild<WaitingDbModel *>()->rows()[0].orderNo == 700011 ? 0 : 1;
    w->HoldRow(changed);
    QVERIFY(!Child<QFrame>(w, "pan_Hold")->isVisible());
    QVERIFY(Child<QLabel>(w, "pan_Notice")->isVisible());
    QCOMPARE(Child<QLabel>(w, "pan_Notice")->text(),
             QStringLiteral("오더상태가 이미 변경 된것 같습니다. 다시 조회해 주십시요."));
    QCOMPARE(Shell().HeldOrderNo, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Child<QLabel>(w, "pan_Notice")->isVisible(), 3000);
    // Closing the window with an order held gives it back.
    const int other = 1 - changed;
    w->HoldRow(other);
    QCOMPARE(Shell().HeldOrderNo, w->findChild<WaitingDbModel *>()->rows()[other].orderNo);
    w->close();
    QTRY_VERIFY(!w);
    QCOMPARE(Shell().HeldOrderNo, 0);
    QCOMPARE(waitOf(700012), QStringLiteral("02자사대기"));
  }
};

DRAV2_TEST_MAIN(TstWaitingBoardWindow)
#include "tst_waiting_board_window.moc"
