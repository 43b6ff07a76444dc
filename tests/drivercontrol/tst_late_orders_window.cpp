// The late-order board on the demo session with the clock frozen at 09:30: the lists at opening,
// the driver panel and its notice (refused for a 7-digit handset number), the top bar's notice
// without a chosen driver, the bulk notices (one per late row with a handset number) and the
// right click's driver map.
#include "core/app_context.h"
#include "drivercontrol/late_orders_window.h"
#include "support/demo_session.h"
#include "support/window_parts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Three drivers of the demo company (one with a 7-digit handset number) with an
// order each dispatched 30, 25 and 20 minutes before 09:30; one picked up at 08:50.
bool Seed(TestDatabase &tdb) {
  struct D {
    int no;
    const char *pda;
    const char *sTime;
  };
  const D drivers[] = {{1501, "01012345678", "09:00"}, {1502, "01098765432", "09:05"}, {1503, "0101234", "09:10"}};
  for (const D &d : drivers) {
    if (!tdb.exec(
            QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                           " f_duty_cd, f_stat_cd, f_hp, f_drv_no) VALUES (1, '1001', '100', ?, ?, '김기사', '03',"
                           " '00', '010-1111-2222', ?)"),
            {QString::number(d.no), QStringLiteral("A%1").arg(d.no), d.no}) ||
        !tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                                 " f_car_cd, f_pda) VALUES (?, 1, '1001', '100', ?, ?, '01', ?)"),
                  {d.no + 90000, QString::number(d.no), d.no, d.pda}) ||
        !tdb.exec(QStringLiteral(
                      "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status, f_drv_no,"
                      " f_drv_ID, f_drv_nm, f_in_date, f_s_time, f_cust_nm, f_k_cd, f_today_no) VALUES (?, 1, '1001',"
                      " '100', '01', ?, ?, '김기사', '2026-12-14', ?, '홍길동', '00', ?)"),
                  {d.no + 810000, d.no, QStringLiteral("A%1").arg(d.no), d.sTime, d.no - 1500}))
      return false;
  }
  return tdb.exec(
      QStringLiteral("INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status, f_drv_no,"
                     " f_drv_nm, f_in_date, f_s_time, f_p_time, f_k_cd) VALUES (812000, 1, '1001', '100', '02',"
                     " 1501, '김기사', '2026-12-14', '08:30', '08:50', '00')"));
}

int notices(DemoSession &s) { return s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h")).toInt(); }

// The models of the upper (pickup) and lower (delivery) lists.
LateOrdersModel *pickupModel(Tfrm_DRAV2_N10 *w) {
  return qobject_cast<LateOrdersModel *>(Child<QTableView>(w, "DBAdvGrid1")->model());
}
LateOrdersModel *deliveryModel(Tfrm_DRAV2_N10 *w) {
  return qobject_cast<LateOrdersModel *>(Child<QTableView>(w, "DBAdvGrid2")->model());
}

}  // namespace

class TstLateOrdersWindow : public QObject {
  Q_OBJECT
  QWidget owner_;

 private slots:
  void init() { App().reset(); }
  void cleanup() {
    for (QWidget *w : owner_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  }

  void listsPanelAndNotices() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s.tdb()));
    const int before = notices(s);
    QPointer<Tfrm_DRAV2_N10> w = new Tfrm_DRAV2_N10(&owner_);
    QSignalSpy loaded(w.data(), &Tfrm_DRAV2_N10::loaded);
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(int(loaded.count()), 2, 5000);
    QCOMPARE(pickupModel(w)->rowCount(), 3);
    QCOMPARE(Child<QLabel>(w, "LCNT1")->text(), QStringLiteral("3 건"));
    QCOMPARE(deliveryModel(w)->rowCount(), 1);  // "30~60분" at opening
    QCOMPARE(Child<QSpinBox>(w, "FlatSpinEditInteger1")->value(), 30);
    const QModelIndex gap = pickupModel(w)->index(0, pickupModel(w)->gapColumn());
    QCOMPARE(pickupModel(w)->data(gap, Qt::DisplayRole).toInt(), 30);

    // The top bar without a chosen driver.
    Child<QPlainTextEdit>(w, "Memo1")->setPlainText(QStringLiteral("빨리 오세요"));
    w->FlatButton6Click();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("메시지를 전송할 기사를 선택해 주십시요."));
    QCOMPARE(notices(s), before);

    // The panel of the driver with a 7-digit handset number refuses; the other's notice is stored.
    w->OpenDriverPanel(LateList::Pickup, 2);
    QVERIFY(Child<QFrame>(w, "pan_DRV_control")->isVisible());
    QCOMPARE(Child<QLabel>(w, "p_pda")->text(), QStringLiteral("0101234"));
    QCOMPARE(Child<QLineEdit>(w, "Edit_title")->text(), QStringLiteral("김기사 기사님, 이동 바랍니다."));
    QVERIFY(
        Child<QPlainTextEdit>(w, "Memo_PDA")->toPlainText().contains(QStringLiteral("픽업이 20분 지연되고 있습니다.")));
    Child<QPushButton>(w, "FlatButton1")->click();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("기사의 PDA번호가 올바르지 않습니다."));
    QVERIFY(Child<QFrame>(w, "pan_DRV_control")->isVisible());
    w->OpenDriverPanel(LateList::Pickup, 0);
    QCOMPARE(Child<QLabel>(w, "pan_cnt")->text(), QStringLiteral("총 2 건"));
    Child<QPushButton>(w, "FlatButton1")->click();
    QVERIFY(!Child<QFrame>(w, "pan_DRV_control")->isVisible());
    QCOMPARE(notices(s), before + 1);

    // Bulk: the three late rows at 15 minutes; the one without a usable handset number gets none.
    Child<QSpinBox>(w, "FlatSpinEditInteger1")->setValue(15);
    Child<QPushButton>(w, "FlatButton2")->click();
    QCOMPARE(notices(s), before + 3);
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("픽업 지연 메시지 일괄 전송이 완료되었습니다"));
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no = 1501 AND f_up_cd = '02'"))
                 .toInt(),
             2);

    // A bucket recomputes its bound: "60분~" lists none.
    QSignalSpy again(w.data(), &Tfrm_DRAV2_N10::loaded);
    Child<QPushButton>(w, "XiButtonP3")->click();
    QVERIFY(again.wait(5000));
    QCOMPARE(pickupModel(w)->rowCount(), 0);
    QCOMPARE(Child<QSpinBox>(w, "FlatSpinEditInteger1")->value(), 60);
    Child<QPushButton>(w, "FlatButton2")->click();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("전송할 목록이 비었습니다."));
  }
};

DRAV2_TEST_MAIN(TstLateOrdersWindow)
#include "tst_late_orders_window.moc"
