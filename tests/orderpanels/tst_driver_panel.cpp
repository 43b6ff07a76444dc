// The order window's driver panel in a driver's call: the header and the driver's data, the list of
// his orders with the window's order current, today's totals from the dispatch server's double
// (a reply other than "@S;" gives zeros), the restriction offered only while the company does not
// refuse him yet and stored by "확인", and the evaluation: only "-1" for a driver of the own
// companies, and a score stored meanwhile from another connection reported. Runs on the demo
// session (번개퀵서비스 1001/100, the clock at 2026-12-14 09:30:05).
#include "core/db/encoder.h"
#include "core/db/query.h"
#include "core/orders/driver_evaluation.h"
#include "drivercontrol/driver_point_frame.h"
#include "orderpanels/driver_panel.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/logic/dispatch/hosts.h"
#include "support/line_server.h"
#include "support/order_window_fixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kOrder = 500005;
constexpr int kOther = 500004;

void pointAt(quint16 port) {
  Shell().DispatchHostsCfg.DispatchHosts = {EncodeStr(QStringLiteral("127.0.0.1")),
                                            EncodeStr(QStringLiteral("127.0.0.1"))};
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = port;
  Shell().DispatchIdx.fill(0);
}

}  // namespace

class TstDriverPanel : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  OrderWindowPanels savedPanels_;
  QStringList savedKeys_;

  // The driver 7301 of `company` with a register row, the window's order and another of his orders
  // today.
  bool seed(const QString &company) {
    TestDatabase &db = *fx_.tdb;
    return db.exec(
               QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                              " f_duty_cd, f_stat_cd, f_hp, f_drv_no, f_ssno) VALUES (1, '%1', '100', '7301', 'd7301',"
                              " '나기사', '03', '00', '010-7301-0000', 7301, '19800101')")
                   .arg(company)) &&
           db.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_duty_cd,"
                                  " f_car_cd, f_drv_area, f_drv_level) VALUES (97301, 1, '%1', '100', 7301, '03', '00',"
                                  " '강남', 102)")
                       .arg(company)) &&
           db.exec(QStringLiteral("UPDATE q_process_h SET f_drv_no = 7301, f_in_date = '2026-12-14', f_status = '01',"
                                  " f_wait_cd = '00', f_k_cd = '00', f_icom_no = '1001', f_icoms_no = '100',"
                                  " f_xcom_no = '1001', f_xcoms_no = '100', f_drvno_eval = 0, f_last_time = '09:00:00'"
                                  " WHERE f_no IN (500005, 500004)")) &&
           db.exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '09:20:00' WHERE f_no = 500004"));
  }

  QPointer<Tfrm_DRAV2_S2A> open() {
    OrderWindowRequest r = OrderRequest(kOrder);
    r.call.IsDriverCall = true;
    r.call.DrvNo = 7301;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, r);
    return w;
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    savedPanels_ = WindowPanels();
    savedKeys_ = App().AllComKeys;
    App().AllComKeys = {QStringLiteral("1001100")};
    App().AllComKeysNoTmp = App().AllComKeys;
    InstallDriverPanel();
    RegisterDriverPointFrame();  // the evaluation frame the panel hosts
    owner_.show();
  }
  void cleanup() {
    WindowPanels() = savedPanels_;
    App().AllComKeys = App().AllComKeysNoTmp = savedKeys_;
    fx_.tearDown();
  }

  void driverCall_data() {
    QTest::addColumn<QString>("company");  // the driver's
    QTest::addColumn<bool>("denied");      // his company list entry refuses him
    QTest::addColumn<QString>("reply");    // the dispatch server's count reply
    QTest::addColumn<QStringList>("totals");
    QTest::newRow("own driver, refused") << "1001" << true << "@S;2;25000;1;8000;1;13000;2;20000"
                                         << QStringList{"2 건", "25,000", "3 건", "33,000"};
    QTest::newRow("outside driver") << "2001" << false << "@E;busy" << QStringList{"0 건", "0", "0 건", "0"};
  }
  void driverCall() {
    QFETCH(QString, company);
    QFETCH(bool, denied);
    QFETCH(QString, reply);
    QFETCH(QStringList, totals);
    QVERIFY(seed(company));
    if (denied)
      QVERIFY(
          fx_.tdb->exec(QStringLiteral("INSERT INTO Q_deny_drv (f_com_no, f_coms_no, f_drv_no, f_date) VALUES ('1001', "
                                       "'100', 7301, '2026-12-01')")));
    LineServer server;
    pointAt(server.port());
    server.answerAll(reply + QStringLiteral("\r\n"));

    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w);
    auto *panel = w->findChild<Tframe_S2A3 *>();
    QVERIFY(panel);
    QTRY_COMPARE(panel->orders().rowCount(), 2);
    QTRY_COMPARE(Named<QLabel>(panel, "lbl_cnt1a")->text(), totals[0]);
    QCOMPARE(server.received().value(0), QStringLiteral("@4;7301;"));
    QCOMPARE(Named<QLabel>(panel, "lbl_amt1a")->text(), totals[1]);
    QCOMPARE(Named<QLabel>(panel, "lbl_cnt_tota")->text(), totals[2]);
    QCOMPARE(Named<QLabel>(panel, "lbl_amt_tota")->text(), totals[3]);

    // The header, the data and the list with the window's order current.
    QCOMPARE(Named<QDateEdit>(panel, "PlannerDatePicker1")->date(), QDate(2026, 12, 14));
    QCOMPARE(Named<QLabel>(panel, "lbl1")->text(), QStringLiteral("d7301"));
    QCOMPARE(Named<QLabel>(panel, "lbl2")->text(), QStringLiteral("나기사 (오토바이)"));
    QCOMPARE(Named<QLabel>(panel, "lbl3")->text(), QStringLiteral("010-7301-0000"));
    QCOMPARE(Named<QLabel>(panel, "lbl_age")->text(), QStringLiteral("47"));
    QCOMPARE(Named<QLabel>(panel, "lbl_score")->text(), QStringLiteral("2"));
    QCOMPARE(panel->orders().rows().text(0, QStringLiteral("f_no")).toInt(), kOther);  // the latest change first
    QCOMPARE(panel->currentRow(), 1);
    QCOMPARE(Named<QPushButton>(panel, "FlatButton40")->isEnabled(), company != QLatin1String("1001"));

    // The menu of a dispatched order of the own company today.
    panel->PopupMenu3Popup();
    QVERIFY(Named<QAction>(panel, "N44")->isEnabled());   // 픽업완료
    QVERIFY(!Named<QAction>(panel, "N43")->isEnabled());  // 배차완료

    // The restriction: offered only while the company does not refuse him; "확인" stores it.
    QCOMPARE(Named<QPushButton>(panel, "XiButton26")->isEnabled(), !denied);
    if (!denied) {
      fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
      Named<QPushButton>(panel, "XiButton26")->click();
      QVERIFY(Named<QFrame>(panel, "pan_deny_memo")->isVisible());
      Named<QPlainTextEdit>(panel, "FlatMemo3")->setPlainText(QStringLiteral("고객 불만"));
      Named<QPushButton>(panel, "FlatButton41")->click();
      QVERIFY(!Named<QPushButton>(panel, "XiButton26")->isEnabled());
      DbQuery q(fx_.tdb->db(), QStringLiteral("test"));
      QVERIFY(q.exec(QStringLiteral("SELECT f_txt FROM Q_deny_drv WHERE f_com_no = '1001' AND f_drv_no = 7301")) &&
              q.next());
      QCOMPARE(q.str(QStringLiteral("f_txt")), QStringLiteral("고객 불만"));
    }

    // The evaluation: "+1" only for a driver outside the own companies.
    Named<QPushButton>(panel, "XiButton_DrvEval")->click();
    QVERIFY(panel->Panel_DrvPoint);
    auto *eval = qobject_cast<Tframe_Drv_Point *>(panel->Panel_DrvPoint->panel());
    QVERIFY(eval);
    QVERIFY(eval->isVisible());
    QCOMPARE(eval->FlatButton37->isEnabled(), company != QLatin1String("1001"));
    QVERIFY(!eval->FlatButton_Reg->isEnabled());
    eval->FlatButton38->click();  // "-1"
    eval->Edit_Point->setText(QStringLiteral("지연"));
    // Scored meanwhile from another workstation: nothing is stored twice.
    QVERIFY(fx_.tdb->exec(QStringLiteral("UPDATE q_process_h SET f_drvno_eval = 1 WHERE f_no = 500005")));
    eval->FlatButton_Reg->click();
    QCOMPARE(fx_.prompts->prompts().shown.last().text, kDriverEvaluatedElsewhere);
    QVERIFY(!eval->isVisible());
    DbQuery level(fx_.tdb->db(), QStringLiteral("test"));
    QVERIFY(level.exec(QStringLiteral("SELECT f_drv_level FROM q_user_ext WHERE f_drv_no = 7301")) && level.next());
    QCOMPARE(level.toInt(QStringLiteral("f_drv_level")), 102);

    w->close();
    QTRY_VERIFY(w.isNull());
  }
};

DRAV2_TEST_MAIN(TstDriverPanel)
#include "tst_driver_panel.moc"
