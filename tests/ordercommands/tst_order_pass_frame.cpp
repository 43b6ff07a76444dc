// The order pass in the order window (the choice saved with the new order) with its base fee and
// rights, and the fee chart window with pictures from the fee-chart host.
#include "core/openers/order_commands.h"
#include "core/settings.h"
#include "ordercommands/pass/fee_chart_window.h"
#include "ordercommands/pass/order_pass_frame.h"
#include "ordercommands/registration.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_save_controller.h"
#include "support/http_double.h"
#include "support/order_window_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kWaiting = 900101;

QByteArray png(const QSize &size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

class TstOrderPassFrame : public QObject {
  Q_OBJECT
  OrderWindowFixture fx_;
  QTemporaryDir dir_;

  QString column(int no, const char *name) {
    return fx_.tdb->scalar(QStringLiteral("SELECT %1 FROM q_process_h WHERE f_no = ?").arg(QLatin1String(name)), {no})
        .toString();
  }
  Settings settingsWith(const QString &chartUrl) {
    const QString path = dir_.filePath(QStringLiteral("pass.conf"));
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("OrderPass/FeeChartUrl"), chartUrl);
    s.setValue(QStringLiteral("OrderPass/FeeChartTimeoutMs"), 3000);
    s.setValue(QStringLiteral("OrderPass/FeeChartMaxBytes"), 200000);
    s.sync();
    return Settings(path);
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    RegisterOrderCommandWindows(settingsWith(QString()));
    QVERIFY(fx_.tdb->exec(
        QStringLiteral(
            "INSERT INTO q_process_h (f_no, f_today_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_status, "
            "f_wait_cd,"
            " f_wait_text, f_in_date, f_in_time, f_last_time, f_list_order, f_k_cd, f_car, f_car_code, f_order_type,"
            " f_payment, f_reserve) VALUES (?, 5, 1, '1001', '100', '번개퀵서비스', '05', '', '미배차', '2026-12-14', "
            "'09:00',"
            " '09:00:00', '0', '00', '01', '', '00', '00', '00')"),
        {kWaiting}));
    QVERIFY(fx_.tdb->exec(
        QStringLiteral("INSERT INTO q_addr_map (f_grp_no, f_com_no, f_coms_no, f_addr_cd, f_level,"
                       " f_coms_nm, f_etc) VALUES (1, '3001', '100', '09010001', 9, '다온퀵(역삼)', '')")));
  }
  void cleanup() { fx_.tearDown(); }

  // "오더패스" of the order window shows the pass frame; "OK" saves the order as passed with the
  // listed name alone and the pass fee of its vehicle.
  void passFromTheOrderWindow() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->saves().FlatPanel30->XiButton_OPass->click();
    auto *pass = dynamic_cast<Tframe_OrderPass *>(f->dispatch().OrderPass);
    QVERIFY(pass && pass->isVisible());
    QCOMPARE(pass->PassMode, 1);
    QCOMPARE(pass->StartAreaCode, QStringLiteral("09010001"));
    QCOMPARE(pass->FlatEdit5->text(), QStringLiteral("12,000"));  // the association's fee of the route
    QVERIFY(!pass->baseFee.noRow);
    QCOMPARE(pass->model().rowCount(), 1);
    pass->XiButton36->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(column(kWaiting, "f_k_cd"), QStringLiteral("03"));
    QCOMPARE(column(kWaiting, "f_kcom_no"), QStringLiteral("3001"));
    QCOMPARE(column(kWaiting, "f_kcom_nm"), QStringLiteral("다온퀵(역삼)"));
  }

  // A member company's operator sees the base fee but cannot change it; a work-group master types
  // "12,000", which leaves the edit as plain digits, and the first save of a route without a row
  // inserts it, the second updates it.
  void baseFeeRights() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_e_dong_cd", "09990001");  // a route without a standard fee
    App().ComInfoList[0].ComRole = 4;
    App().CurUser.f_19 = QStringLiteral("관리자");
    f->saves().FlatPanel30->XiButton_OPass->click();
    auto *pass = dynamic_cast<Tframe_OrderPass *>(f->dispatch().OrderPass);
    QVERIFY(pass);
    QVERIFY(!pass->FlatButton70->isVisibleTo(pass));
    QVERIFY(pass->FlatEdit5->isReadOnly());
    QVERIFY(pass->baseFee.noRow);
    QCOMPARE(pass->FlatEdit5->text(), QStringLiteral("0"));

    App().ComInfoList[0].ComRole = 1;
    pass->LoadPassTargets();
    QVERIFY(pass->FlatButton70->isVisibleTo(pass));
    QVERIFY(!pass->FlatEdit5->isReadOnly());
    pass->FlatEdit5->setText(QStringLiteral("12,000"));
    pass->FlatEdit5Exit();
    QCOMPARE(pass->FlatEdit5->text(), QStringLiteral("12000"));
    pass->FlatButton70->click();
    QCOMPARE(pass->FlatEdit5->text(), QStringLiteral("12,000"));
    const QString route = QStringLiteral(
        "SELECT f_0_bike FROM q_std_fee_2 WHERE f_com_no = '0000'"
        " AND f_add_cd_from = '09010001' AND f_add_cd_to = '09990001'");
    QCOMPARE(fx_.tdb->scalar(route).toInt(), 12000);
    pass->FlatEdit5->setText(QStringLiteral("14,000"));
    pass->FlatButton70->click();
    QCOMPARE(fx_.tdb->scalar(route).toInt(), 14000);
    QCOMPARE(fx_.tdb
                 ->scalar(QStringLiteral("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '0000'"
                                         " AND f_add_cd_to = '09990001'"))
                 .toInt(),
             1);
    w->close();
  }

  // The fee chart window: a route with only its third picture shows one button "1" at the left; the
  // picture comes from the fee-chart host, zooms and falls back on the shown one when a fetch fails;
  // an address of another host is never asked for.
  void feeChartWindow() {
    HttpDouble http;
    const QByteArray picture = png(QSize(400, 300));
    http.setResponder([&picture](const QByteArray &target) {
      if (target.endsWith("_2.jpg")) return HttpDouble::Reply{200, picture, false};
      if (target.endsWith("big.jpg")) return HttpDouble::Reply{200, QByteArray(300000, 'x'), false};
      return HttpDouble::Reply{200, QByteArray("not a picture"), false};
    });
    const QString base = http.baseUrl() + QStringLiteral("/");
    RegisterOrderCommandWindows(settingsWith(base));
    FeeChartRequest r;
    r.addresses = {QString(), QString(), base + QStringLiteral("fee_table/09010_2.jpg")};
    auto *w = qobject_cast<Tfrm_DRAV2_S100 *>(WidgetOf(OpenFeeChart(nullptr, r)));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("오더패스 요금표"));
    QVERIFY(w->numberButtons[0]->isVisible() && !w->numberButtons[1]->isVisible() && !w->numberButtons[2]->isVisible());
    QCOMPARE(w->numberButtons[0]->text(), QStringLiteral("1"));
    QCOMPARE(w->numberButtons[0]->x(), 2);
    QTRY_COMPARE(w->picture().size(), QSize(400, 300));
    QCOMPARE(w->Image1->size(), QSize(400, 300));
    w->btn50->click();
    QCOMPARE(w->Image1->size(), QSize(200, 150));
    QCOMPARE(w->Image1->pos(), QPoint(1, 1));

    QSignalSpy loaded(w, &Tfrm_DRAV2_S100::pictureLoaded);
    w->LoadPicture(base + QStringLiteral("fee_table/09010_1.jpg"));  // not a picture
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(loaded.takeFirst().first().toBool(), false);
    w->LoadPicture(base + QStringLiteral("big.jpg"));  // over the size cap
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(loaded.takeFirst().first().toBool(), false);
    QCOMPARE(w->picture().size(), QSize(400, 300));
    const int asked = http.targets().size();
    w->LoadPicture(QStringLiteral("http://127.0.0.2:1/fee_table/x.jpg"));
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(http.targets().size(), asked);

    // Opened again, the single window shows the new pictures.
    r.addresses = {base + QStringLiteral("a_0.jpg"), QString(), base + QStringLiteral("a_2.jpg")};
    QCOMPARE(qobject_cast<Tfrm_DRAV2_S100 *>(WidgetOf(OpenFeeChart(nullptr, r))), w);
    QVERIFY(w->numberButtons[1]->isVisible());
    QCOMPARE(w->numberButtons[1]->x(), 58);
    w->close();
  }
};

DRAV2_TEST_MAIN(TstOrderPassFrame)
#include "tst_order_pass_frame.moc"
