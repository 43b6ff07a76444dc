// The dispatch board as the dispatcher uses it, against doubles of the order and driver services:
// a card per driver loaded one after the other, the "@YES" mark, a failing or silent service, a
// list read again with fewer drivers or none, a board order dropped on a card, the driver pane with
// its orders and counts, and the shared job slot while the wall loads. Runs on the demo session
// (번개퀵서비스 1001/100, the clock at 09:30:05).
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/db/list_query.h"
#include "drivercontrol/board_idle_slot.h"
#include "drivercontrol/dispatch_board_pane.h"
#include "drivercontrol/dispatch_board_window.h"
#include "shell/board/board_drag.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/clipped_text.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/line_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include "support/test_main.h"
#include "support/window_parts.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Drivers of 1001 at work on motorcycles: 1500 A1, 1501 B2 (no GPS), 1502 C3, and 99 Z9.
bool Seed(DemoSession &s, const QList<int> &numbers) {
  for (int no : numbers) {
    const QString id =
        no == 99 ? QStringLiteral("Z9") : QStringLiteral("%1%2").arg(QChar('A' + (no - 1500))).arg(no - 1499);
    if (!s.tdb().exec(
            QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                           " f_duty_cd, f_stat_cd, f_hp, f_drv_no, f_now_cd) VALUES (1, '1001', '100', ?, ?, ?,"
                           " '03', '00', '010-1111-2222', ?, '00')"),
            {QString::number(no), id, QStringLiteral("기사%1").arg(no), no}) ||
        !s.tdb().exec(
            QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                           " f_car_cd, f_gps_YN, f_curr_pos_txt) VALUES (?, 1, '1001', '100', ?, ?, '01', ?, '역삼')"),
            {no - 1000, QString::number(no), no, no == 1501 ? "00" : "01"}))
      return false;
  }
  return true;
}

QString orderLine(const QStringList &f) { return f.join(QStringLiteral(";t")) + QStringLiteral(";t;n"); }

}  // namespace

class TstDispatchBoardWindow : public QObject {
  Q_OBJECT

  LineServer orders_;
  LineServer drivers_;
  QWidget owner_;

  void pointServices() {
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = orders_.port();
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = drivers_.port();
    Shell().DispatchIdx.fill(0);
  }
  QPointer<Tfrm_DRAV2_S4> open() {
    QPointer<Tfrm_DRAV2_S4> w = new Tfrm_DRAV2_S4(&owner_);
    w->resize(1000, 700);
    w->show();
    return w;
  }
  static bool loaded(Tfrm_DRAV2_S4 *w) {
    QSignalSpy done(w, &Tfrm_DRAV2_S4::loadingFinished);
    return done.wait(8000);
  }

 private slots:
  void init() {
    App().reset();
    for (LineServer *s : {&orders_, &drivers_}) {
      s->setMode(LineServer::Mode::Script);
      s->clear();
    }
    // 1500 has a fresh dispatch ("@YES"), a completed and a cancelled order; the others none.
    orders_.setResponder([](const QString &line) -> LineServer::Reply {
      if (line.startsWith(QLatin1String("@4;"))) return {QStringLiteral("@S;2;30000;1;12000;2;25000;1;17000\r\n")};
      if (line.startsWith(QLatin1String("@1;1500;")))
        return {QStringLiteral("@YES\r\n") +
                orderLine({"700001", "01", "역삼동", "서초동", "09:20", "09:29:30", "", "", "10000", ""}) +
                orderLine({"700002", "03", "역삼동", "강남", "09:00", "09:05", "09:10", "09:25", "15000", ""}) +
                orderLine({"700003", "04", "논현", "강남", "09:00", "", "", "", "9000", ""}) + QStringLiteral("\r\n")};
      return {QStringLiteral("@S;\r\n@NODATA\r\n")};
    });
    drivers_.setResponder([](const QString &line) -> LineServer::Reply {
      return {line.section(QLatin1Char(';'), 1, 1) + QStringLiteral(";t127.0;t37.5;t역삼역;t;t\r\n")};
    });
  }
  void cleanup() {
    for (QWidget *w : owner_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
    QCOMPARE(App().DispatchBoardRefreshing, false);
  }

  // Three drivers: three cards, loaded in their order; the first marked and counted; the slot held
  // by the loader while the wall loads.
  void cardsLoadOneAfterTheOther() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s, {1500, 1501, 1502}));
    pointServices();
    QPointer<Tfrm_DRAV2_S4> w = open();
    QCOMPARE(w->windowTitle(), App().AppCaption + QStringLiteral(" 배차판"));
    QSignalSpy rebuilt(w.data(), &Tfrm_DRAV2_S4::listRebuilt);
    QVERIFY(rebuilt.wait(4000));
    QCOMPARE(w->driverCards().size(), 3);
    QVERIFY(App().DispatchBoardRefreshing);
    QVERIFY(loaded(w));
    QVERIFY(!App().DispatchBoardRefreshing);
    QVERIFY(BoardIdleSlot::instance().empty());
    QCOMPARE(orders_.received(), QStringList({"@1;1500;;;", "@1;1501;;;", "@1;1502;;;"}));
    QCOMPARE(drivers_.received(), QStringList({"@1;500;", "@1;501;", "@1;502;"}));
    DriverCard *first = w->driverCards()[0];
    QCOMPARE(first->title->text(), QStringLiteral(" A1-기사1500(오토) "));
    QVERIFY(first->marked());
    QCOMPARE(first->list->topLevelItemCount(), 2);  // completed not listed, cancelled listed
    QCOMPARE(first->label->text(), QStringLiteral("2건 25,000원"));
    QCOMPARE(first->position->text(), QStringLiteral("역삼역"));
    QCOMPARE(first->titleTextColour(), Shell().IniOpts.DrvGridColor[1]);
    QVERIFY(first->refresh->isEnabled());
    QCOMPARE(w->driverCards()[1]->label->text(), QStringLiteral("0건 0원"));
    QCOMPARE(w->driverCards()[1]->titleTextColour(), Shell().IniOpts.DrvGridColor[2]);
    QVERIFY(!w->driverCards()[1]->marked());

    // "완료포함" and the card's refresh: the completed order listed too.
    Child<QCheckBox>(w, "CheckBox8")->setChecked(true);
    QSignalSpy cardDone(w.data(), &Tfrm_DRAV2_S4::cardLoaded);
    first->refresh->click();
    QVERIFY(cardDone.wait(4000));
    QCOMPARE(first->list->topLevelItemCount(), 3);

    // A refresh whose order service fails keeps the lines; the label shows 0 and the host moves.
    orders_.setMode(LineServer::Mode::CloseAtOnce);
    first->refresh->click();
    QVERIFY(cardDone.wait(4000));
    QCOMPARE(first->list->topLevelItemCount(), 3);
    QCOMPARE(first->label->text(), QStringLiteral("0건 0원"));
    QCOMPARE(Shell().DispatchIdx[size_t(HostIndexSlot(DispatchPort::DriverOrders))], 1);
  }

  // On a 1280x800 screen every card shows its lines whole: times and places.
  void theWallFitsTheScreen() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s, {1500, 1501, 1502}));
    pointServices();
    QPointer<Tfrm_DRAV2_S4> w = open();
    w->resize(1280, 770);
    QVERIFY(loaded(w));
    QCOMPARE(w->driverCards()[0]->list->topLevelItemCount(), 2);
    QCoreApplication::processEvents();
    const QStringList clipped = ClippedData(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
  }

  // Read again with fewer drivers: the surplus cards go, the others stay; none: the message.
  void rebuildFewerAndNone() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s, {1500, 1501, 1502}));
    pointServices();
    QPointer<Tfrm_DRAV2_S4> w = open();
    QVERIFY(loaded(w));
    QPointer<DriverCard> kept = w->driverCards()[0];
    QPointer<DriverCard> surplus = w->driverCards()[2];
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_user SET f_now_cd = '02' WHERE f_drv_no = 1502")));
    w->BtnSearchClick();
    QVERIFY(loaded(w));
    QCOMPARE(w->driverCards().size(), 2);
    QVERIFY(kept && kept == w->driverCards()[0]);
    QVERIFY(!surplus);
    QCOMPARE(w->driverCards()[0]->label->text(), QStringLiteral("2건 25,000원"));

    Child<QLineEdit>(w, "Edit2")->setText(QStringLiteral("없는기사"));
    QSignalSpy rebuilt(w.data(), &Tfrm_DRAV2_S4::listRebuilt);
    QTest::keyClick(Child<QLineEdit>(w, "Edit2"), Qt::Key_Return);
    QVERIFY(rebuilt.wait(4000));
    QVERIFY(w->listEmpty());
    QVERIFY(w->driverCards().isEmpty());
    QVERIFY(Child<QLabel>(w, "lbl_Empty")->isVisible());
    QCOMPARE(Child<QLabel>(w, "lbl_Empty")->text(), QStringLiteral("조회된 기사가 없습니다."));
    QVERIFY(!App().DispatchBoardRefreshing);
  }

  // A silent order service: the window answers meanwhile, and closing it gives the request up.
  void silentService() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s, {1500}));
    pointServices();
    orders_.setMode(LineServer::Mode::Silent);
    QPointer<Tfrm_DRAV2_S4> w = open();
    QVERIFY(orders_.waitForLines(1, 4000));
    EventLoopGaps gaps;
    QTest::qWait(300);
    QVERIFY2(gaps.longest() < 150, qPrintable(QString::number(gaps.longest())));
    QVERIFY(App().DispatchBoardRefreshing);
    QElapsedTimer t;
    t.start();
    w->close();
    QVERIFY(!App().DispatchBoardRefreshing);
    QTRY_VERIFY(!w);
    QVERIFY(t.elapsed() < 2000);
  }

  // A board order dropped on a card: the driver at work above 99 gets it, 99 does not.
  void dropOnCards() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s, {99, 1500}));
    pointServices();
    QPointer<Tfrm_DRAV2_S4> w = open();
    QVERIFY(loaded(w));
    QCOMPARE(w->driverList()[0].DriverNo, QStringLiteral("1500"));  // by ID: A1 before Z9
    QList<QStringList> calls;
    w->confirmDispatch = [&calls](int no, const QString &id, const QString &name) {
      calls << QStringList{QString::number(no), id, name};
    };
    QMimeData mime;
    mime.setData(kBoardOrderMimeType, "500901");
    QMimeData other;
    other.setText(QStringLiteral("500901"));
    for (DriverCard *card : w->driverCards()) {
      QVERIFY(card->acceptsDrop(&mime));
      QVERIFY(!card->acceptsDrop(&other));
      emit card->orderDropped(card->index);
    }
    QCOMPARE(calls, QList<QStringList>({{"1500", "A1", "기사1500"}}));
  }

  // The pane: the driver's labels, his day's orders from the database with elapsed minutes, the
  // counts, no GPS; the board back on manual refresh; Escape hides it.
  void driverPane() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s, {1500, 1501}));
    QVERIFY(s.tdb().exec(QStringLiteral(
        "INSERT INTO q_process_h (f_no, f_today_no, f_icom_no, f_icoms_no, f_icom_nm, f_in_date, f_in_time, f_status,"
        " f_drv_no, f_tot_amt, f_s_time, f_p_time, f_e_time) VALUES"
        " (700010, 1, '1001', '100', '번개퀵서비스', '2026-12-14', '09:00', '03', 1501, 15000, '09:05', '09:10', "
        "'09:25'),"
        " (700011, 2, '1001', '100', '번개퀵서비스', '2026-12-14', '09:20', '01', 1501, 12000, '09:22', '', '')")));
    pointServices();
    QPointer<Tfrm_DRAV2_S4> w = open();
    QVERIFY(loaded(w));
    Child<QComboBox>(w, "ComboBox2")->setCurrentIndex(1);
    w->ComboBox2Change(1);
    DispatchBoardPane *pane = w->findChild<DispatchBoardPane *>();
    QSignalSpy counts(pane, &DispatchBoardPane::countsLoaded);
    QTest::mouseClick(w->driverCards()[1]->title, Qt::RightButton);
    QVERIFY(pane->isVisible());
    QCOMPARE(Child<QComboBox>(w, "ComboBox2")->currentIndex(), 0);
    QCOMPARE(pane->lbl1_drv->text(), QStringLiteral("B2"));
    QCOMPARE(pane->lbl2_drv->text(), QStringLiteral("기사1501 ( 오토바이 )"));
    QCOMPARE(pane->lbl4_drv->text(), QStringLiteral("역삼"));
    QVERIFY(!pane->FlatButton23->isEnabled());
    QVERIFY(counts.wait(4000));
    QTRY_COMPARE(pane->model->rowCount(), 2);
    const int left = pane->model->columnOf(QStringLiteral("f_time_left"));
    QCOMPARE(pane->model->cellText(0, left), QStringLiteral("20분"));  // dispatch to completion
    QCOMPARE(pane->model->cellText(1, left), QStringLiteral("8분"));   // dispatch to now
    QCOMPARE(pane->lbl_cnt[0]->text(), QStringLiteral("2 건"));
    QCOMPARE(pane->lbl_cnt_tot->text(), QStringLiteral("3 건"));
    QCOMPARE(pane->lbl_amt_tot->text(), QStringLiteral("42,000"));
    QCOMPARE(orders_.received().last(), QStringLiteral("@4;1501;"));
    QTest::keyClick(pane->DBAdvGrid2, Qt::Key_Escape);
    QVERIFY(!pane->isVisible());

    // An unreachable order service: every count "0".
    orders_.setMode(LineServer::Mode::CloseAtOnce);
    QTest::mouseClick(w->driverCards()[0]->title, Qt::RightButton);
    QVERIFY(pane->FlatButton23->isEnabled());
    QVERIFY(counts.wait(4000));
    QCOMPARE(pane->lbl_cnt_tot->text(), QStringLiteral("0 건"));
    QCOMPARE(pane->lbl_amt[2]->text(), QStringLiteral("0"));
    // A left click on a title hides it.
    QTest::mouseClick(w->driverCards()[1]->title, Qt::LeftButton);
    QVERIFY(!pane->isVisible());
  }
};

DRAV2_TEST_MAIN(TstDispatchBoardWindow)
#include "tst_dispatch_board_window.moc"
