// The order window: the ask-first call, the layouts, marking the received call, a new order's
// defaults, the order lock of an opened order, "새창" and "복제", the buttons by who looks at an
// order and the masked view.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "core/settings.h"
#include "orderentry/logic/order_buttons.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/order_window.h"
#include "shell/board/column_chooser_window.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "support/clipped_text.h"
#include "support/order_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The demo data ties kFirst to customer 10002, which the rate and call data checks rely on.
// kSecond plays the other order: its lock must survive the closing of a window on kFirst, or it is
// the order the same window moves to next.
constexpr int kFirst = 500001;
constexpr int kSecond = 500005;

// An order without a lock row gives an empty string, so one comparison covers both questions: who
// holds the lock, and whether there is one at all.
QString holder(TestDatabase &tdb, int order) {
  return tdb.scalar("SELECT f_user_ID FROM q_chk_order_open WHERE f_ord_no = ?", {order}).toString();
}

}  // namespace

// The order entry's settings read from a settings file of these lines (the drop-down lists off, as
// the fixture has them).
static bool LoadEntrySettings(const QByteArray &lines) {
  // The directory and the file in it vanish when the function returns, so the settings have to be
  // read into the entry environment before that; nothing may go back to the path later.
  QTemporaryDir dir;
  const QString path = dir.filePath("drav2.conf");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(lines);
  // Closing flushes the written lines to disk. Without it the settings could be read from a file
  // that is still empty.
  file.close();
  LoadOrderEntryEnv(Settings(path));
  // Set after the load so that it holds whatever value the load put there.
  EntryEnv().dropDownLists = false;
  return true;
}

// Drives real order windows against the test database and checks three places: the widgets, the
// order record in the frame's session, and the rows of the lock and call tables. The fixture is
// set up and torn down around each data row, so rows don't see each other's orders, locks or
// prompts. Most tests open a window with OpenOrderWindow or a call line, act on its frame, close
// it and wait until it is gone. Prompts are answered from a queue that must be filled before the
// action that asks.
class TstOrderWindow : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;

  // A received call of today, not taken yet.
  int callRow() {
    // Only the day, the number and the company are given; the columns that record who took the
    // call keep their defaults. An untouched row therefore reads "00||0|" through callTaken, which
    // is what the refused calls are compared with.
    return fx_.tdb
        ->scalar(
            "INSERT INTO q_in_tel_hT (f_in_date, f_tel_no, f_com_no, f_coms_no) "
            "VALUES ('2026-12-14', '01012345678', '1001', '100') RETURNING f_no")
        .toInt();
  }
  // Joins the accepted flag, the operator, the customer number and the customer name, so one
  // comparison shows a half-marked call as well. A call taken without a customer ends in "|0|".
  QString callTaken(int row) {
    return fx_.tdb
        ->scalar(
            "SELECT CONCAT(f_acpt_YN, '|', f_user_nm, '|', f_cust_no, '|', f_cust_nm) FROM q_in_tel_hT "
            "WHERE f_no = ?",
            {row})
        .toString();
  }
  // Counts the lock rows of the whole table, not those of one window or user, so a result of 0
  // also rules out a lock left on some other order.
  int locks() { return fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open").toInt(); }

 private slots:
  // Qt Test calls this before each data row, and a failed setup keeps the row from running.
  void init() { QVERIFY(fx_.setUp()); }
  // Also runs after a failed check, which leaves the test function early.
  void cleanup() { fx_.tearDown(); }

  // A new order of a call: caption, the company's values and the defaults by vehicle and kind.
  void newOrderDefaults_data() {
    // The permit is derived from the vehicle and is no copy of its code: 03 gives permit 04 while
    // 04 gives 03, so mixing the two up fails both subway rows. The last row changes the order
    // kind, which must reach f_order_gubun and leave the permit alone.
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<int>("orderKind");
    QTest::addColumn<QString>("permit");
    QTest::addColumn<QString>("gubun");
    QTest::newRow("motorcycle") << "00" << 0 << "00"
                                << "00";
    QTest::newRow("subway quick") << "03" << 0 << "04"
                                  << "00";
    QTest::newRow("subway parcel") << "04" << 0 << "03"
                                   << "00";
    QTest::newRow("bicycle, freight kind") << "05" << 1 << "00"
                                           << "01";
  }
  void newOrderDefaults() {
    QFETCH(QString, carCode);
    QFETCH(int, orderKind);
    QFETCH(QString, permit);
    QFETCH(QString, gubun);
    // The shell's defaults have to stand before the window opens, because the new order is filled
    // from them while it is being laid out.
    Shell().IniOpts.DefaultCarCode = carCode;
    Shell().IniOpts.NewORderGubun = orderKind;
    QWidget owner;
    OrderWindowRequest r = OrderRequest(0);
    // The blanks around the number are deliberate: the caption expected below carries it trimmed.
    r.call.CallerNo = " 01012345678 ";
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, r);
    QVERIFY(w && w->orderFrame());
    const OrderRecord &o = w->orderFrame()->session().order;
    QCOMPARE(w->windowTitle(), QString("[신규접수] 번개퀵서비스-본사 / 01012345678"));
    QVERIFY(w->session().NewOrder);
    QCOMPARE(o.str("f_status"), QString("05"));
    QCOMPARE(o.str("f_icom_no"), QString("1001"));
    QCOMPARE(o.str("f_icom_tel"), QString("02-555-1001"));
    QCOMPARE(o.str("f_car"), carCode);
    QCOMPARE(o.str("f_pda_order_permit"), permit);
    QCOMPARE(o.str("f_order_gubun"), gubun);
    QCOMPARE(o.str("f_order_date"), QString("2026-12-14"));
    QCOMPARE(o.str("f_order_time"), QString("09:30"));
    // The barred drivers and the boundary come from the company's start values in
    // App().ComInitVals. The night surcharge test overwrites that entry and puts 7001 and 3 back
    // for this reason.
    QCOMPARE(o.str("f_ban_drv_list"), QString("7001"));
    QCOMPARE(o.toInt("f_boundary"), 3);
    QCOMPARE(o.str("f_accepter"), QString("송접수"));
    QCOMPARE(o.str("f_acpt_com_cd"), QString("1001100"));
    // isVisibleTo asks whether the panel would show once the window does, so the check doesn't
    // depend on the window being on the screen. An order without a driver has FlatPanel30; the
    // driver's call further down gets FlatPanel6 in its place.
    QVERIFY(Named(w->orderFrame(), "FlatPanel30")->isVisibleTo(w));
    QVERIFY(!Named(w->orderFrame(), "FlatPanel6")->isVisibleTo(w));
    QCOMPARE(Named<TDBEdit>(w->orderFrame(), "DBEdit_A1")->shownText(), QString("회사명"));
    // A new order has no number yet, so there is nothing to lock, neither while the window is open
    // nor after it closes.
    QCOMPARE(locks(), 0);
    w->close();
    // The window deletes itself after closing, which needs the event loop. QTRY_VERIFY keeps the
    // loop running until the QPointer turns null; a plain check right after close() could come too
    // early.
    QTRY_VERIFY(w.isNull());
    QCOMPARE(locks(), 0);
  }

  // A call line opens the customer-call layout, marks the call taken for the line's customer and
  // gives a new order the caller's number; a driver's call opens the order layout with the driver
  // panel and never the contact panel.
  void callLine_data() {
    // The driver field decides the layout: "0" stands for no driver, while a driver's number leads
    // to the new-order caption in brackets instead of the customer-call caption.
    QTest::addColumn<QString>("driverField");
    QTest::addColumn<QString>("caption");
    QTest::newRow("customer call") << "0"
                                   << "접수등록 번개퀵서비스-본사 01012345678";
    QTest::newRow("driver call") << "7001"
                                 << "[신규접수] 번개퀵서비스-본사 / 01012345678";
  }
  void callLine() {
    QFETCH(QString, driverField);
    QFETCH(QString, caption);
    const int row = callRow();
    FakeCallHost host;
    // Fields are separated by semicolons: the first is "C" with the call's row number, the second
    // the company, the sixth the caller's number, the eighth the driver and the ninth the
    // customer. The customer is given in both rows, so the driver's call has to ignore it.
    const QString line = QString("C%1;1001;;;;01012345678;;%2;10001;").arg(row).arg(driverField);
    QVERIFY(ShowCallOrder(host, line, 1));
    // ShowCallOrder reports only success, so the window it opened is fetched as the last one
    // created.
    QPointer<Tfrm_DRAV2_S2A> w = qobject_cast<Tfrm_DRAV2_S2A *>(LastOrderWindow());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    const bool driver = driverField != "0";
    // Both calls are marked as taken by the operator, but the driver's call is stored with
    // customer 0 and no name although the line names customer 10001.
    QCOMPARE(callTaken(row), driver ? QString("01|송접수|0|") : QString("01|송접수|10001|한국전자"));
    // The sub-frames are created after the window has opened, hence the wait. Frame 3 goes with a
    // driver's call and frame 4 with a customer's.
    QTRY_VERIFY(w->subFrameCreated(1) && w->subFrameCreated(2));
    QCOMPARE(w->subFrameCreated(3), driver);
    // A fixed wait is needed because the next line also checks that a frame is absent. Asked at
    // once, frame 4 would be missing for a driver's call merely because nothing had had time to
    // create it.
    QTest::qWait(400);
    QCOMPARE(w->subFrameCreated(4), !driver);
    Tframe_S2A1 *f = w->orderFrame();
    if (driver) {
      QVERIFY(Named(f, "FlatPanel6")->isVisibleTo(w));
      QVERIFY(!Named(f, "XiButton_OCancel")->isEnabled());
    } else {
      // The customer panel starts the new order once the operator picks the customer.
      QVERIFY(f->LoadOrder(0, 0));
    }
    QCOMPARE(f->session().order.str("f_custom_callno"), QString("01012345678"));
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(locks(), 0);
  }

  // The company's layout variant: tracking lines, their fields and the window height.
  void layoutVariant_data() {
    // The heights are lower bounds, and the two name lists are split at commas. The rows differ in
    // what they hide as well as in what they show, so a variant that only adds its own line
    // without removing the others fails.
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("standard") << int(OrderWindowVariant::Standard) << 742 << "pnOrderMemo"
                              << "pnTrackNum,pnTrackMemo,btnRecommend";
    QTest::newRow("track number") << int(OrderWindowVariant::TrackNumber) << 767 << "pnTrackNum"
                                  << "pnTrackMemo";
    QTest::newRow("track memo") << int(OrderWindowVariant::TrackMemo) << 773 << "pnTrackMemo"
                                << "edtGoodsCount,DBComboBox1,btnRecommend";
    QTest::newRow("track memo, full") << int(OrderWindowVariant::TrackMemoFull) << 773
                                      << "pnTrackMemo,edtGoodsCount,DBComboBox1,btnRecommend"
                                      << "pnTrackNum";
    QTest::newRow("compact fee") << int(OrderWindowVariant::CompactFee) << 742 << "btnRecommend,DBEdit15"
                                 << "DBEdit8,DBEdit11,FlatPanel23";
  }
  void layoutVariant() {
    QFETCH(int, variant);
    QFETCH(int, height);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    // Variants are kept by company number followed by branch number, here 1001 and 100, and are
    // read when the window is laid out, so the entry must exist before the window opens.
    SetOrderWindowVariant("1001100", OrderWindowVariant(variant));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    // Put back as soon as the window stands, ahead of the checks, so that a failing check can't
    // leave the variant behind for the next row.
    SetOrderWindowVariant("1001100", OrderWindowVariant::Standard);
    // The designed height at least; more when the rows need it, never squeezing the amount rows.
    QVERIFY2(w->height() >= height, qPrintable(QString::number(w->height())));
    // The window must be as tall as its frame asks, up to the screen's usable height less 40
    // pixels. With 768 usable pixels the limit is 728: a frame asking for 700 must get 700, one
    // asking for 800 only 728.
    const int room = w->screen()->availableGeometry().height() - 40;
    QVERIFY(w->height() >= std::min(w->orderFrame()->sizeHint().height(), room));
    QCOMPARE(w->width(), Named(w->orderFrame(), "pan_M2")->width());
    for (const QString &n : shown.split(',')) QVERIFY2(Named(w->orderFrame(), n)->isVisibleTo(w), qPrintable(n));
    for (const QString &n : hidden.split(',')) QVERIFY2(!Named(w->orderFrame(), n)->isVisibleTo(w), qPrintable(n));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // No row of the order card lays its controls over each other at the system font, in either
  // layout (an overfull row hides what the operator types).
  void rowsKeepTheirControlsApart_data() {
    QTest::addColumn<bool>("freight");
    QTest::newRow("quick layout") << false;
    QTest::newRow("freight layout") << true;
  }
  void rowsKeepTheirControlsApart() {
    QFETCH(bool, freight);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    if (freight) f.options().FlatButton3Click();
    w->show();
    // Positions mean something only after the window has been shown and its layouts have run.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList overlaps;
    for (QBoxLayout *row : f.findChildren<QBoxLayout *>()) {
      // Only horizontal rows are compared; in a column, controls share the same x and would be
      // reported as overlapping.
      if (row->direction() != QBoxLayout::LeftToRight) continue;
      QWidget *previous = nullptr;
      for (int i = 0; i < row->count(); ++i) {
        QWidget *x = row->itemAt(i)->widget();
        // Spacers and nested layouts have no widget, and hidden controls take no room. Skipping
        // them leaves the last visible control as the neighbour to compare with.
        if (!x || !x->isVisibleTo(w)) continue;
        // QWidget geometry ends at x + width - 1. A control at 10 that is 50 wide has its right
        // edge at 59, so a neighbour starting at 60 just touches it and passes, while one starting
        // at 59 counts as an overlap.
        if (previous && previous->geometry().right() >= x->x())
          overlaps << previous->objectName() + QStringLiteral("/") + x->objectName();
        previous = x;
      }
    }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));

    // On a 1280×800 screen the window gets 760 pixels: the amount rows, checked on every call,
    // keep their text's height there.
    w->setFixedHeight(760);
    // The frame gets the height as well as the window, and the pending events are handled next, so
    // the heights read below belong to the new layout and not to the one before.
    f.resize(f.width(), 760);
    QCoreApplication::processEvents();
    QVERIFY2(f.minimumSizeHint().height() <= 760, qPrintable(QString::number(f.minimumSizeHint().height())));
    QStringList squeezed;
    for (const char *name :
         {"DBEdit56", "DBEdit15", "DBEdit5", "DBEdit63", "DBEdit88", "DBEdit7", "DBEdit11", "DBEdit8"}) {
      auto *e = Named<QLineEdit>(&f, name);
      // An edit needs its font's height and four pixels more: with a 16 pixel font, 19 pixels are
      // reported and 20 pass. Edits hidden in the layout at hand are left out.
      if (e->isVisibleTo(w) && e->height() < e->fontMetrics().height() + 4)
        squeezed << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(e->height());
    }
    QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(QStringLiteral(", "))));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The reservation row shows its data whole at the window's width: the reservation's date and
  // time, a direct driver's ID of 10 characters and the driver's name, in either layout.
  void reservationRowShowsItsDataWhole_data() { rowsKeepTheirControlsApart_data(); }
  // Fills the row with long sample values and asks ClippedData which of them are cut off. The last
  // check keeps the panel inside the frame, since a row could otherwise show its texts whole
  // simply by growing past the window's edge.
  void reservationRowShowsItsDataWhole() {
    QFETCH(bool, freight);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    if (freight) f.options().FlatButton3Click();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<std::pair<const char *, QString>> data = {{"DBEdit_ResvDate", QStringLiteral("2026-12-18")},
                                                          {"DBEdit_ResvTime", QStringLiteral("23:59")},
                                                          {"DBEdit6", QStringLiteral("gdriver010")},
                                                          {"Edit1", QStringLiteral("홍길동배송기사")}};
    for (const auto &[name, text] : data) {
      auto *e = Named<QLineEdit>(&f, name);
      QVERIFY2(e->isVisibleTo(w), name);
      e->setText(text);
    }
    // Lets the layouts react to the new texts before they are measured.
    QCoreApplication::processEvents();
    const QStringList cut = ClippedData(Named(&f, "FlatPanel_comment"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(Named(&f, "FlatPanel_comment")->width() <= f.width());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // An ask-first call line: the prompt, then YES, NO or the countdown; a call laid out at once is
  // marked at once.
  void askFirst_data() {
    QTest::addColumn<bool>("confirmFirst");  // "간이CID 확인 후 접수"
    QTest::addColumn<QString>("answer");     // YES, NO, timeout
    QTest::addColumn<bool>("taken");
    QTest::newRow("no confirmation: taken at once") << false << "" << true;
    QTest::newRow("YES") << true << "YES" << true;
    QTest::newRow("NO") << true << "NO" << false;
    QTest::newRow("countdown runs out") << true << "timeout" << false;
  }
  // Opens the window with an ask-first call and follows the call's row in the table: it must stay
  // unmarked for as long as the prompt is up, and for good after NO or a timeout. Only a taken
  // call leaves a window that the test has to close itself.
  void askFirst() {
    QFETCH(bool, confirmFirst);
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    // This option and the request's AskFirst work together: with the option off, the same request
    // is laid out and marked at once, without the prompt.
    Shell().IniOpts.CallStar_InCheck = confirmFirst;
    const int row = callRow();
    QWidget owner;
    OrderWindowRequest r = OrderRequest(0);
    r.call.Mode = 0;
    r.call.CallNo = row;
    r.call.Source = 1;
    r.call.AskFirst = 1;
    r.call.CustNo = 10001;
    r.call.CallerNo = "01012345678";
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, r);
    QVERIFY(w);
    auto *prompt = w->findChild<QWidget *>("pan_TEL_ACPT");
    QCOMPARE(prompt->isVisibleTo(w), confirmFirst);
    if (confirmFirst) {
      QCOMPARE(w->findChild<QLabel *>("Label1")->text(), QString("01012345678"));
      // Until the question is answered the caption carries only the company and the branch; the
      // words for the reception and the caller's number come with the layout.
      QCOMPARE(w->windowTitle(), QString("번개퀵서비스-본사"));
      QCOMPARE(callTaken(row).left(2), QString("00"));
      if (answer == "timeout") {
        // Setting the counter to zero spares the test the full countdown. The window then has up
        // to four seconds to close by itself.
        w->Countdown = 0;
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 4000);
      } else {
        // The answers of the data rows are the ends of the buttons' object names, XiButton_YES and
        // XiButton_NO.
        w->findChild<QPushButton *>("XiButton_" + answer)->click();
      }
    }
    if (taken) {
      QCOMPARE(callTaken(row), QString("01|송접수|10001|한국전자"));
      QVERIFY(w);
      QCOMPARE(w->windowTitle(), QString("접수등록 번개퀵서비스-본사 01012345678"));
      // The order panel's companion, frame 2, has to be there as soon as the call is taken, while
      // frames 1 and 4 may follow from the event loop.
      QVERIFY(w->subFrameCreated(2));
      QTRY_VERIFY(w->subFrameCreated(1) && w->subFrameCreated(4));
      w->close();
    } else {
      QTRY_VERIFY(w.isNull());
      QCOMPARE(callTaken(row), QString("00||0|"));
    }
    QCOMPARE(locks(), 0);
  }

  // Each row names who holds the lock on kFirst after the close. Only the plain close leaves
  // nobody; with either flag the row in the table has to stay as it is.
  void closeReleasesTheLock_data() {
    QTest::addColumn<bool>("releasedByWindow");
    QTest::addColumn<bool>("reopenedElsewhere");
    QTest::addColumn<QString>("holderAfterClose");
    QTest::newRow("close releases the lock") << false << false << "";
    QTest::newRow("lock-released flag leaves the table alone") << true << false << "bgorder";
    QTest::newRow("another user's newer lock survives the close") << false << true << "bgmanager";
  }
  // The window may delete a lock only when both order and user are its own. A delete by order
  // number alone would remove the manager's newer lock on kFirst, and one by user or of the whole
  // table is caught by the checks on the holders.
  void closeReleasesTheLock() {
    QFETCH(bool, releasedByWindow);
    QFETCH(bool, reopenedElsewhere);
    QFETCH(QString, holderAfterClose);
    QWidget owner;
    // Another user's lock on a different order is placed first and looked at again at the end, to
    // show that the close touches one row at most.
    QVERIFY(LockOrderOpen(fx_.dm->DRAVDB_Func, kSecond, "1001", "100", "101", "bgmanager", "김관리"));
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    QVERIFY(w->windowTitle().startsWith("[오더정보] "));
    QCOMPARE(holder(*fx_.tdb, kFirst), QString("bgorder"));
    QCOMPARE(w->callData().CustNo, 10002);
    // Tells the window that its lock is already gone. The row is still there on purpose: it keeps
    // "bgorder" only if the close really skips the release.
    if (releasedByWindow) w->session().LockReleased = true;
    if (reopenedElsewhere)
      QVERIFY(LockOrderOpen(fx_.dm->DRAVDB_Func, kFirst, "1001", "100", "101", "bgmanager", "김관리"));
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(holder(*fx_.tdb, kFirst), holderAfterClose);
    QCOMPARE(holder(*fx_.tdb, kSecond), QString("bgmanager"));  // only that row
  }

  // The rates are written to customer 10002 before the window opens, because they are read
  // together with the order. The caller's customer number is checked too, as the request names an
  // order and no customer; it has to come from the order itself.
  void openedOrderLoadsItsCustomersRates() {
    QVERIFY(fx_.tdb->exec("UPDATE q_customer SET F_car_rate = 7, F_dc_amt = 3000 WHERE f_cust_no = 10002"));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    QCOMPARE(w->callData().CustNo, 10002);
    QCOMPARE(w->session().Rates.F_car_rate, 7);
    QCOMPARE(w->session().Rates.F_dc_amt, 3000);
    w->close();
  }

  // Another order in the same window: the first lock goes, the next one is held until the close;
  // "신규전환" gives the lock up and keeps the order's values as a new order.
  void movingToTheNextOrder() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    // Loading into the open window must swap the locks: the row of kFirst disappears and kSecond
    // becomes held by the same operator. If the first release were missed, kFirst would stay
    // locked with no window showing it.
    QVERIFY(w->orderFrame()->LoadOrder(kSecond, 0));
    QCOMPARE(holder(*fx_.tdb, kFirst), QString());
    QCOMPARE(holder(*fx_.tdb, kSecond), QString("bgorder"));
    // Copied before the switch because the record is changed in place; read afterwards, it could
    // not be compared with its former value.
    const QString custNm = w->orderFrame()->session().order.str("f_cust_nm");
    w->XiButton_NewClick(0);
    QCOMPARE(locks(), 0);
    const OrderRecord &o = w->orderFrame()->session().order;
    // Number 0 is what makes the record a new order. Status and day are set afresh and the driver
    // is dropped, while the customer's name stays.
    QCOMPARE(o.toInt("f_no"), 0);
    QCOMPARE(o.str("f_status"), QString("05"));
    QCOMPARE(o.str("f_cust_nm"), custNm);
    QCOMPARE(o.str("f_order_date"), QString("2026-12-14"));
    QVERIFY(o.str("f_drv_nm").isEmpty());
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(locks(), 0);
  }

  // "새창" and "복제" open a new window that holds no lock and marks no call; the source keeps its lock.
  void newWindowAndDuplicate_data() {
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("새창") << false;
    QTest::newRow("복제") << true;
  }
  // Opens a source window on a locked order with a call, starts a second window from its button
  // and closes the two one after the other. The lock and the call are looked at between the
  // closes, which shows which window is responsible for them.
  void newWindowAndDuplicate() {
    QFETCH(bool, duplicate);
    const int row = callRow();
    QWidget owner;
    OrderWindowRequest r = OrderRequest(kFirst);
    r.call.CallNo = row;
    r.call.Source = 1;
    QPointer<Tfrm_DRAV2_S2A> source = OpenOrderWindow(&owner, r);
    QVERIFY(source);
    // Opening the source has already marked the call, so the mark is wiped. The call must then
    // still read "00" after the second window has closed and "01" after the source has closed,
    // which shows that the source marks it on closing and the copy never does.
    fx_.tdb->exec("UPDATE q_in_tel_hT SET f_acpt_YN = '00', f_user_nm = '' WHERE f_no = ?", {row});
    source->orderFrame()->findChild<QPushButton *>(duplicate ? "XiButton6" : "XiButton21")->click();
    QPointer<Tfrm_DRAV2_S2A> fresh = qobject_cast<Tfrm_DRAV2_S2A *>(LastOrderWindow());
    QVERIFY(fresh && fresh != source);
    // The first window stands just inside the owner's corner, the second at the designed place as
    // far as the screen allows (the test screen is small); each counts itself.
    QCOMPARE(source->pos(), QPoint(15, 15));
    const QRect area = fresh->screen()->availableGeometry();
    // Takes the larger of the size with and without the frame, as the frame geometry may not
    // include the decorations yet.
    const QSize outer = fresh->frameGeometry().size().expandedTo(fresh->size());
    // QRect::right() is one less than left plus width, hence the + 1. On a screen 800 wide a
    // window of 700 may start at 100 at most, so a designed place of 200 becomes 100. A window of
    // 900 would give -100, and the outer max brings it back to the left edge.
    QCOMPARE(fresh->pos(),
             QPoint(std::max(area.left(), std::min(kOrderWindowPlace.x(), area.right() + 1 - outer.width())),
                    std::max(area.top(), std::min(kOrderWindowPlace.y(), area.bottom() + 1 - outer.height()))));
    QCOMPARE(Named<QLabel>(source->orderFrame(), "pan_counter")->text(), QString("1"));
    QCOMPARE(Named<QLabel>(fresh->orderFrame(), "pan_counter")->text(), QString("2"));
    // The call number isn't handed on, which is why closing the second window has no call to mark.
    QCOMPARE(fresh->callData().CallNo, 0);
    const OrderRecord &o = fresh->orderFrame()->session().order;
    QCOMPARE(o.toInt("f_no"), 0);
    // This is where the two buttons differ: a new window starts with an empty customer, a
    // duplicate takes over the source's customer. Neither keeps the number or the driver.
    QCOMPARE(o.str("f_cust_nm"), duplicate ? source->orderFrame()->session().order.str("f_cust_nm") : QString());
    QVERIFY(o.str("f_drv_nm").isEmpty());
    QCOMPARE(fresh->orderFrame()->findChild<QCheckBox *>("CheckBox9")->isChecked(), false);
    fresh->close();
    QTRY_VERIFY(fresh.isNull());
    QCOMPARE(holder(*fx_.tdb, kFirst), QString("bgorder"));
    QCOMPARE(locks(), 1);
    QCOMPARE(callTaken(row).left(2), QString("00"));
    source->close();
    QTRY_VERIFY(source.isNull());
    QCOMPARE(locks(), 0);
    QCOMPARE(callTaken(row).left(2), QString("01"));
  }

  // The rows pair who looks at the order (view) with how it was passed on (pass). An alert of "-"
  // means that the table says nothing about the alert line, while an empty one means that it must
  // be hidden; the two are different results.
  void buttonTable_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("pass");
    QTest::addColumn<bool>("driver");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("kmcAuto");
    QTest::addColumn<QString>("enabled");   // names enabled
    QTest::addColumn<QString>("disabled");  // names disabled
    QTest::addColumn<QString>("alert");     // "-" untouched, "" hidden
    QTest::newRow("own, driver") << 0 << 0 << true << true << 0 << "XiButton_OCancel,XiButton_SaveD"
                                 << ""
                                 << "";
    // Same input as the row above except for kmcAuto, which alone turns cancelling and saving with
    // a driver from enabled to disabled.
    QTest::newRow("own, driver, platform order") << 0 << 0 << true << true << 1 << ""
                                                 << "XiButton_OCancel,XiButton_SaveD"
                                                 << "";
    QTest::newRow("own, no driver") << 0 << 0 << false << true << 0
                                    << "XiButton_Save,XiButton_WJasa,XiButton_OPass,XiButton_OTrans"
                                    << "XiButton_WAll,XiButton_WAllNone,XiButton_WSGrp"
                                    << "";
    // Differs from the row above only in not being editable. The buttons for saving, own handling
    // and passing on are then disabled although jasaPermitted is set for every row.
    QTest::newRow("own, cancelled") << 0 << 0 << false << false << 0 << ""
                                    << "XiButton_Save,XiButton_WJasa,XiButton_OPass,XiButton_OTrans"
                                    << "";
    QTest::newRow("passed inside the members") << 3 << 1 << false << true << 0 << "XiButton_Save"
                                               << ""
                                               << "콜센타내위탁오더: 갑->을";
    QTest::newRow("executing company") << 2 << 1 << false << true << 0 << "XiButton_OCancel,XiButton_SaveD"
                                       << ""
                                       << "-";
    // An order passed on shows the receiving company's telephone and name, so 02-1 and 을/2001-100
    // appear here. A received order shows the other side, 02-2 and 갑/1001-100.
    QTest::newRow("passed on, driver") << 1 << 1 << true << true << 0 << "XiButton_SaveD,pan_ACPT1xx"
                                       << "XiButton_OCancel,pan_opt_ord"
                                       << "위탁오더:02-1(을/2001-100)";
    QTest::newRow("passed on, no driver") << 4 << 1 << false << true << 0 << "XiButton_Save,pan_Choice"
                                          << "XiButton_WJasa,XiButton_OPass,CheckBox_Reserve"
                                          << "위탁오더:02-1(을/2001-100)";
    QTest::newRow("received, no driver") << 1 << 2 << false << true << 0 << "XiButton_Save,XiButton_WJasa,pan_opt_ord"
                                         << "XiButton_OPass,pan_ACPT2xx,XiButton21,XiButton6,CheckBox9"
                                         << "위탁받은오더:02-2(갑/1001-100)";
    QTest::newRow("other view, not passed") << 1 << 0 << false << true << 0 << ""
                                            << ""
                                            << "-";
  }
  // Fills the input from the row, with the company names and telephones fixed, and calls the rule
  // function directly; no window is needed because the function returns names and texts only.
  void buttonTable() {
    QFETCH(int, view);
    QFETCH(int, pass);
    QFETCH(bool, driver);
    QFETCH(bool, editable);
    QFETCH(int, kmcAuto);
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    QFETCH(QString, alert);
    OrderButtonInput in;
    in.viewKind = view;
    in.passKind = pass;
    in.driverAttached = driver;
    in.editable = editable;
    in.jasaPermitted = true;
    in.kmcAuto = kmcAuto;
    in.status = "05";
    // The blank after the name has to be trimmed: the expected texts have 갑 directly followed by
    // "->" or "/".
    in.icomNm = "갑 ";
    in.icomNo = "1001";
    in.icomsNo = "100";
    in.kcomNm = "을";
    in.kcomNo = "2001";
    in.kcomsNo = "100";
    in.receivingTel = "02-1";
    in.takingTel = "02-2";
    const OrderButtonStates s = OrderButtonTable(in);
    // The fallback values are chosen to fail: a name missing from the table counts as disabled
    // here and as enabled in the next line, so a button that the table doesn't mention can't pass
    // either list.
    for (const QString &n : enabled.split(',', Qt::SkipEmptyParts)) QVERIFY2(s.enabled.value(n, false), qPrintable(n));
    for (const QString &n : disabled.split(',', Qt::SkipEmptyParts)) QVERIFY2(!s.enabled.value(n, true), qPrintable(n));
    // A row with both lists empty and an untouched alert expects the table to leave the buttons
    // alone, so it must name none.
    if (enabled.isEmpty() && disabled.isEmpty() && alert == "-") QVERIFY(s.enabled.isEmpty());
    QCOMPARE(s.alertSet, alert != "-");
    if (alert != "-") {
      QCOMPARE(s.alertVisible, !alert.isEmpty());
      if (!alert.isEmpty()) QCOMPARE(s.alertText, alert);
    }
  }

  // Each widget the rule tables name is the frame's one widget of that name; names of panels not
  // built yet reach nothing.
  void ruleNamesReachTheirWidgets() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    // Collects the names from the two partner lock lists and from twelve button tables (three
    // views, two ways of passing, with and without a driver), then looks up each name once. A rule
    // that names a misspelt widget would otherwise just have no effect.
    QStringList names = PartnerLockList(1) + PartnerLockList(2);
    for (int view : {0, 2, 1})
      for (int pass : {1, 2})
        for (bool driver : {false, true}) {
          OrderButtonInput in;
          in.viewKind = view;
          in.passKind = pass;
          in.driverAttached = driver;
          names += OrderButtonTable(in).enabled.keys();
        }
    names.removeDuplicates();
    for (const QString &n : names) {
      // Two widgets with the same name would make it a matter of search order which of them a rule
      // changes.
      QVERIFY2(f->findChildren<QWidget *>(n).size() <= 1, qPrintable(n));
      QVERIFY2(f->ruleWidget(n) == Named(f, n), qPrintable(n));
    }
    // The comparison above also holds when both lookups find nothing. These two names must be
    // found, so a lookup that fails for everything doesn't pass.
    QVERIFY(f->ruleWidget("XiButton_Save"));
    QVERIFY(f->ruleWidget("btnOrderJuso"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // An order of a company outside the operator's list shows "***" and no save buttons. Its
  // amounts show one "*" per character whatever the style draws, with nothing to type in or to copy
  // out, and the total no tooltip; unmasked, the amounts are as editable as before.
  void maskedView() {
    QWidget owner;
    OrderWindowRequest r = OrderRequest(kFirst);
    // Foreign together with a company index of -1 masks the whole order. With Foreign alone only
    // the addresses are hidden, as addressHidingMasksTheAddressesOnly shows.
    r.call.Foreign = true;
    r.call.ComIndex = -1;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, r);
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    for (const QString &n : BlockEditNames()) QCOMPARE(Named<TDBEdit>(f, n)->shownText(), QString("***"));
    QCOMPARE(Named<TDBEdit>(f, "DBEdit_ResvDate")->shownText(), QString("***"));
    for (const char *n : {"DBMemo_A1", "DBMemo_A2", "DBMemo_A4C", "DBMemo_B3", "DBMemo_C2C"})
      QCOMPARE(Named<TDBEdit>(f, n)->shownText(), QString("***"));
    QCOMPARE(Named<QLineEdit>(f, "DBEdit56")->echoMode(), QLineEdit::Password);
    for (const char *n : {"XiButton_Save", "XiButton_SaveD", "XiButton_OCancel", "XiButton_WJasa", "XiButton_WAll",
                          "XiButton_WAllNone", "XiButton_WSGrp", "XiButton_OPass", "XiButton_OTrans", "DBEdit1"})
      QVERIFY2(Named(f, n)->isHidden(), n);
    QVERIFY(!Named(f, "Panel1xx")->isEnabled());
    const QStringList amounts = {"DBEdit56", "DBEdit15", "DBEdit5", "DBEdit63", "DBEdit88", "DBEdit7", "DBEdit11"};
    auto *applied = Named<QLineEdit>(f, "DBEdit15");
    // Set from code, which a read-only edit still accepts. The value of six characters has to show
    // as six stars, and text() must still return it unmasked to the program.
    const QString value = QStringLiteral("12,000");
    applied->setText(value);
    for (const QString &n : amounts) {
      auto *e = Named<QLineEdit>(f, n);
      QCOMPARE(e->displayText(), QString(e->text().size(), QLatin1Char('*')));
      QVERIFY2(e->isReadOnly(), qPrintable(n));
    }
    applied->setFocus();
    QTest::keyClicks(applied, "9");
    QCOMPARE(applied->text(), value);
    // The clipboard gets a known text first, so a copy that does nothing is told apart from one
    // that puts out the amount or its stars.
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    applied->selectAll();
    applied->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-"));
    auto *total = Named<TDBEdit>(f, "DBEdit8");
    // The total is given a real tooltip and is sent the event directly, so the tip stays away
    // because of the masking and not for want of a text or a mouse pointer.
    total->setToolTip(QStringLiteral("가중요금 : 1,000"));
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), total->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QCoreApplication::sendEvent(total, &tip));
    QVERIFY(!QToolTip::isVisible());
    f->SetMaskedView(false);
    QCOMPARE(Named<TDBEdit>(f, "DBEdit_A1")->shownText(), f->session().order.str("f_cust_nm").trimmed());
    QVERIFY(!Named(f, "XiButton_Save")->isHidden());
    Named<QLineEdit>(f, "DBEdit11")->setReadOnly(true);  // read-only for its own reason
    // The amount just made read-only has to keep that state through masking and unmasking, while
    // the other six become editable again. Unmasking therefore has to restore each edit's former
    // state rather than clear the flag on all of them.
    f->SetMaskedView(true);
    f->SetMaskedView(false);
    for (const QString &n : amounts) {
      auto *e = Named<QLineEdit>(f, n);
      QCOMPARE(e->displayText(), e->text());
      QCOMPARE(e->isReadOnly(), n == QLatin1String("DBEdit11"));
    }
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The road from a ring to a filled order: the call line opens the window, the customer taken
  // for the call fills the orderer, its discount marks the caption, the start block (the arrival
  // block of a fetch order) is filled from the orderer and the unknown caller number is stored on
  // Yes.
  void callToFilledOrder_data() {
    // The trip type decides which block is filled from the orderer: type 00 fills the start and
    // leaves the arrival empty, type 03 the reverse.
    QTest::addColumn<QString>("tripType");
    QTest::addColumn<QString>("filledBlock");
    QTest::addColumn<QString>("emptyBlock");
    QTest::newRow("one way: start block") << "00"
                                          << "DBEdit_B1"
                                          << "DBEdit_C1";
    QTest::newRow("fetch: arrival block") << "03"
                                          << "DBEdit_C1"
                                          << "DBEdit_B1";
  }
  // Follows a call from its line to the stored telephone number. The steps depend on their order:
  // the new order must be loaded before the trip type is set, and the trip type before the
  // customer is chosen, since that choice fills the block.
  void callToFilledOrder() {
    QFETCH(QString, tripType);
    QFETCH(QString, filledBlock);
    QFETCH(QString, emptyBlock);
    fx_.tdb->exec("UPDATE q_customer SET F_dc_rate = 5 WHERE f_cust_no = 10001");
    const int row = callRow();
    FakeCallHost host;
    QVERIFY(ShowCallOrder(host, QString("C%1;1001;;;;01099990000;;0;10001;").arg(row), 1));
    QPointer<Tfrm_DRAV2_S2A> w = qobject_cast<Tfrm_DRAV2_S2A *>(LastOrderWindow());
    QVERIFY(w);
    QTRY_VERIFY(w->subFrameCreated(1) && w->subFrameCreated(2));
    Tframe_S2A1 *f = w->orderFrame();
    // What the customer panel does once the operator picks the caller's customer.
    QVERIFY(f->LoadOrder(0, 0));
    f->session().order.setValue("f_order_type", tripType);
    // The test reads the customer over a connection of its own and hands the complete row to
    // CustomerChosen, so the controller gets the same columns as the table has.
    DbConnection c("probe");
    SetDBConnection(0, c);
    DbQuery q(c, "test");
    QVERIFY(q.exec("SELECT * FROM q_customer WHERE f_cust_no = ?", {10001}) && q.next());
    // Queued before the customer is chosen, because the question about the unknown number is asked
    // and answered within that call.
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    f->contacts().CustomerChosen(RecordFromRow(q.row()), 0);

    const OrderRecord &o = f->session().order;
    QVERIFY2(w->windowTitle().endsWith("DC : 5%"), qPrintable(w->windowTitle()));
    QCOMPARE(o.toInt("f_cust_no"), 10001);
    QCOMPARE(w->callData().CustNo, 10001);
    QCOMPARE(Named<QLineEdit>(f, "DBEdit_A1")->text(), QString("한국전자"));
    QCOMPARE(Named<QLineEdit>(f, "DBEdit_A2")->text(), QString("김민수"));
    QCOMPARE(Named<QLineEdit>(f, filledBlock)->text(), QString("한국전자"));
    QCOMPARE(Named<QLineEdit>(f, emptyBlock)->text(), QString());
    QCOMPARE(o.str("f_custom_callno"), QString("01099990000"));
    // Exactly one question: the stored row checked below comes from that single Yes, and the
    // prompt must name the number in brackets.
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QVERIFY(fx_.prompts->prompts().shown.first().text.contains("[01099990000]"));
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_tel_h WHERE f_cust_no = 10001 AND f_tel = '01099990000'").toInt(),
             1);
    // A second customer replaces the discount mark instead of adding one.
    QVERIFY(q.exec("SELECT * FROM q_customer WHERE f_cust_no = ?", {10003}) && q.next());
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    f->contacts().CustomerChosen(RecordFromRow(q.row()), 0);
    QVERIFY(!w->windowTitle().contains("DC :"));
    QCOMPARE(Named<QLineEdit>(f, "DBEdit_A1")->text(), QString("강남치과의원"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The option rows driven by their widgets: each step is a button name, or list:index.
  void optionWidgets_data() {
    // Each row starts from a new order with vehicle 00 and lists the steps and the columns to
    // check. Several buttons toggle: FB201 once gives 01 and twice gives 00 again, FB203 once
    // gives 03 and twice 04, so rows with repeated steps test the way on as well.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");  // column=value
    QTest::newRow("motorcycle to cargo rack")
        << QStringList{"FB201"} << QStringList{"f_car=01", "f_pda_order_permit=00"};
    QTest::newRow("cargo rack back") << QStringList{"FB201", "FB201"} << QStringList{"f_car=00"};
    QTest::newRow("subway quick") << QStringList{"FB203"} << QStringList{"f_car=03", "f_pda_order_permit=04"};
    QTest::newRow("subway parcel") << QStringList{"FB203", "FB203"} << QStringList{"f_car=04", "f_pda_order_permit=03"};
    QTest::newRow("proxy driving") << QStringList{"FB207A"} << QStringList{"f_car=08", "f_pda_order_permit=03"};
    QTest::newRow("car damas") << QStringList{"FB202"}
                               << QStringList{"f_car=02", "f_car_code=00", "f_pda_order_permit=02"};
    // The list behind FB202 can leave the vehicle group: index 2 changes the car to 06 with its
    // own permit, while index 6 keeps car 02 and changes only the car code.
    QTest::newRow("car 1 ton is freight") << QStringList{"FB202", "FlatComboBox_car:2"}
                                          << QStringList{"f_car=06", "f_car_code=00", "f_pda_order_permit=06"};
    QTest::newRow("car van") << QStringList{"FB202", "FlatComboBox_car:6"} << QStringList{"f_car=02", "f_car_code=06"};
    QTest::newRow("goods A4") << QStringList{"FB302"} << QStringList{"f_box=01"};
    QTest::newRow("goods count") << QStringList{"FB303", "FC_103:3"} << QStringList{"f_box=02", "f_etc=짐3개"};
    // The second choice replaces the first text; "짐3개" must not remain in front of the new one.
    QTest::newRow("goods count again") << QStringList{"FB303", "FC_103:3", "FC_103:6"}
                                       << QStringList{"f_etc=짐5개초과"};
    QTest::newRow("credit") << QStringList{"FB402"} << QStringList{"f_payment=01"};
    QTest::newRow("remittance") << QStringList{"FB404"} << QStringList{"f_payment=03"};
    QTest::newRow("card refused keeps cash") << QStringList{"FB405"} << QStringList{"f_payment=00"};
    QTest::newRow("round trip") << QStringList{"FB102"} << QStringList{"f_order_type=01", "f_2way_YN=01"};
    QTest::newRow("one way after round trip")
        << QStringList{"FB102", "FB101"} << QStringList{"f_order_type=00", "f_2way_YN=00"};
    // Express and night exclude each other in the list FC_101, so both columns are checked in both
    // rows.
    QTest::newRow("express") << QStringList{"FC_101:1"} << QStringList{"f_rapid_YN=01", "f_night_YN=00"};
    QTest::newRow("night") << QStringList{"FC_101:4"} << QStringList{"f_rapid_YN=00", "f_night_YN=01"};
    QTest::newRow("via on the start side")
        << QStringList{"FB103", "thr_pos=서초"} << QStringList{"f_order_type=02", "f_s_pos_drv=-서초"};
  }
  void optionWidgets() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    QCOMPARE(f->session().order.str("f_car"), QString("00"));
    for (const QString &step : steps) {
      const QStringList parts = step.split(':');
      // Checked before the other forms: "thr_pos=서초" types 서초 into the edit thr_pos and confirms
      // it. A step with a colon picks an index of a list, and a bare name is a button.
      if (step.contains('=')) {
        auto *e = Named<QLineEdit>(f, step.section('=', 0, 0));
        // The edit for the place on the way must already be visible, so the row also proves that
        // the button before it opened the panel. The panel has to close after Enter.
        QVERIFY2(e && e->isVisibleTo(f), qPrintable(step));
        e->setText(step.section('=', 1));
        // Setting a text from code doesn't signal Enter, so the signal is sent by hand.
        emit e->returnPressed();
        QVERIFY(!Named(f, "pan_Thr")->isVisibleTo(f));
      } else if (parts.size() == 1) {
        auto *b = Named<QPushButton>(f, parts[0]);
        QVERIFY2(b, qPrintable(step));
        b->click();
      } else {
        auto *c = Named<QComboBox>(f, parts[0]);
        QVERIFY2(c, qPrintable(step));
        c->setCurrentIndex(parts[1].toInt());
        // QComboBox sends activated only for a choice by the user, not for setCurrentIndex.
        // Without this line a handler connected to that signal would never run.
        emit c->activated(parts[1].toInt());
      }
    }
    for (const QString &e : expected) {
      const QString col = e.section('=', 0, 0);
      QCOMPARE(f->session().order.str(col).trimmed(), e.section('=', 1));
    }
    // The chosen buttons follow the codes.
    const QString pay = f->session().order.str("f_payment");
    // The payment codes count from 0 and the buttons from 1: code 01 belongs to FB402 and code 03
    // to FB404. The button for confirming cash shows for 03 only.
    QCOMPARE(Named(f, "FB40" + QString::number(pay.toInt() + 1))->property("chosen").toBool(), true);
    QCOMPARE(Named(f, "btnConfirmCash")->isVisibleTo(f), pay == "03");
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // "과거오더", the goods-kind panels and "기사번호 지움" (Cancel keeps the driver, Yes takes it off).
  void smallHandlers() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    // A disabled box ignores click(), so it is enabled first to reach the handler whatever state
    // the opened order left it in.
    Named<QCheckBox>(f, "CheckBox1")->setEnabled(true);
    Named<QCheckBox>(f, "CheckBox1")->click();
    QVERIFY(Named(f, "DateTimePicker1")->isEnabled());
    QVERIFY(Named(f, "DateTimePicker2")->isVisibleTo(f));
    // A day other than today is entered so that the reset shows: unticking the box must bring the
    // first date back to the tests' fixed day and hide the second one.
    Named<QDateEdit>(f, "DateTimePicker1")->setDate(QDate(2026, 12, 1));
    Named<QCheckBox>(f, "CheckBox1")->click();
    QCOMPARE(Named<QDateEdit>(f, "DateTimePicker1")->date(), QDate(2026, 12, 14));
    QVERIFY(!Named(f, "DateTimePicker2")->isVisibleTo(f));

    auto *kind = Named<QPushButton>(f, "FlatPanel289");
    // The panel's kind is kept in the property "code" and flips between 1 and 0 with each click,
    // so two clicks restore the start.
    QCOMPARE(kind->property("code").toInt(), 1);
    kind->click();
    QCOMPARE(kind->property("code").toInt(), 0);
    kind->click();
    QCOMPARE(kind->property("code").toInt(), 1);

    // The driver is put into the record only, which is enough because the handler works on the
    // session's order. Queued answers stand for the operator: after Cancel the number is still
    // 7001.
    f->session().order.setValue("f_drv_no", 7001);
    f->session().order.setValue("f_per_ID", "drv7001");
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    f->saves().FlatButton24Click();
    QCOMPARE(f->session().order.toInt("f_drv_no"), 7001);
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    f->saves().FlatButton24Click();
    // The number becomes null and not 0, whereas the ID becomes empty and the charge "0"; the
    // three columns are cleared in different ways.
    QVERIFY(f->session().order.value("f_drv_no").isNull());
    QCOMPARE(f->session().order.str("f_per_ID"), QString());
    QCOMPARE(f->session().order.str("f_e_per_no_charge"), QString("0"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The text edits take no more than their columns hold (117 characters typed into the arrival
  // company, a column of 50); the amount edits take digits only.
  void editsTakeWhatTheColumnsHold() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    auto *name = Named<QLineEdit>(f, "DBEdit_C1");
    QCOMPARE(name->maxLength(), 50);
    // Inserted in one go, the text is cut after 50 characters rather than refused. The record and
    // the freight twin must hold the same 50, without any save in between.
    name->insert(QString(117, QChar(u'가')));  // as a paste
    QCOMPARE(name->text(), QString(50, QChar(u'가')));
    QCOMPARE(f->session().order.str("f_e_cust_nm"), QString(50, QChar(u'가')));
    QCOMPARE(Named<QLineEdit>(f, "DBEdit_C1C")->text(), QString(50, QChar(u'가')));
    QCOMPARE(Named<QLineEdit>(f, "DBEdit22")->maxLength(), 20);  // f_track_no
    auto *fee = Named<QLineEdit>(f, "DBEdit56");
    fee->clear();
    // Letters are dropped one by one: 1 and 2 are taken, a, b and c ignored and 3 added, which
    // makes 123 in the edit and in the record.
    QTest::keyClicks(fee, "12abc3");
    QCOMPARE(fee->text(), QString("123"));
    QCOMPARE(f->session().order.toInt64("f_amount"), 123);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The map descriptions and company features of the three blocks, with their freight twins: each
  // shows its column, draws its caption while blank, takes no more than its column holds as it is
  // typed (the twin following), is read back from the layout shown, is emptied by a double click,
  // passes Enter on and has the clipboard menu.
  void blockMemos_data() {
    // Each row names the quick layout's edit; its freight twin has the same name with a "C" added.
    // Where no next edit is given, the test checks only that Enter leaves the edit.
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("next");
    QTest::newRow("orderer map") << "DBMemo_A2"
                                 << "f_addr_x"
                                 << " 약도설명" << 255 << "DBMemo_A4";
    QTest::newRow("orderer features") << "DBMemo_A4"
                                      << "f_spec"
                                      << " 업체특징" << 100 << "";
    QTest::newRow("start map") << "DBMemo_B2"
                               << "f_s_addr_x"
                               << " 약도설명" << 255 << "DBMemo_B3";
    QTest::newRow("start features") << "DBMemo_B3"
                                    << "f_s_spec"
                                    << " 업체특징" << 100 << "";
    QTest::newRow("arrival map") << "DBMemo_C2"
                                 << "f_e_addr_x"
                                 << " 약도설명" << 255 << "DBMemo_C3";
    QTest::newRow("arrival features") << "DBMemo_C3"
                                      << "f_e_spec"
                                      << " 업체특징" << 100 << "";
  }
  // Takes one edit and its twin through blank, filled, overlong, stored and emptied in turn. The
  // focus part comes last because it needs an active window and leaves the edit.
  void blockMemos() {
    QFETCH(QString, memo);
    QFETCH(QString, column);
    QFETCH(QString, caption);
    QFETCH(int, limit);
    QFETCH(QString, next);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &o = f->session().order;
    auto *m = Named<TDBEdit>(f, memo);
    auto *twin = Named<TDBEdit>(f, memo + "C");
    QVERIFY(m && twin);
    QCOMPARE(ColumnOfEdit(twin->objectName()), column);
    QCOMPARE(m->maxLength(), limit);
    // A blank column makes both edits draw their caption. shownText gives what is drawn, so the
    // caption can appear without ever becoming the value that is stored.
    o.setValue(column, "");
    f->contacts().UpdatePlaceholders();
    f->ShowRecord();
    QCOMPARE(m->shownText(), caption);
    QCOMPARE(twin->shownText(), caption);
    o.setValue(column, " 정문 경비실 옆 ");
    f->ShowRecord();
    QCOMPARE(m->shownText(), QString("정문 경비실 옆"));
    QCOMPARE(twin->shownText(), QString("정문 경비실 옆"));

    // The selection makes the insert replace the old text. At a limit of 255, 264 characters are
    // offered and 255 must arrive in the column and in the twin.
    m->selectAll();
    m->insert(QString(limit + 9, QChar(u'가')));  // as a paste
    QCOMPARE(o.str(column), QString(limit, QChar(u'가')));
    QCOMPARE(twin->text(), QString(limit, QChar(u'가')));
    // Kind 01 makes the freight layout the one that counts, so StoreEdits has to read the twin.
    // Reading the other edit could bring back its older text over what was typed last.
    o.setValue("f_order_gubun", "01");
    twin->setText("2층 안쪽");
    f->contacts().StoreEdits();
    QCOMPARE(o.str(column), QString("2층 안쪽"));
    QTest::mouseDClick(m, Qt::LeftButton);
    QCOMPARE(o.str(column), QString());
    QVERIFY(f->clipboard().memos().contains(m) && f->clipboard().memos().contains(twin));

    // Widgets get the keyboard focus only in an active window, so the window is activated and
    // waited for before setFocus.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    m->setFocus();
    QTRY_VERIFY(m->hasFocus());
    QTest::keyClick(m, Qt::Key_Return);
    QTRY_VERIFY(!m->hasFocus());
    if (!next.isEmpty()) QCOMPARE(w->focusWidget(), static_cast<QWidget *>(Named(f, next)));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The edit the operator types in is marked while it holds text; the tracking number of an order
  // whose tracking memo lists several numbers cannot be changed.
  void focusMarkAndTrackingNumber() {
    // The memo is changed before the window opens, as the edit's read-only state is settled when
    // the order is shown. The new order at the end of the test has no such memo and must leave the
    // number editable.
    fx_.tdb->exec("UPDATE q_process_h SET f_track_memo = 'A1,A2' WHERE f_no = ?", {kFirst});
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kFirst));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    QVERIFY(Named<QLineEdit>(f, "DBEdit22")->isReadOnly());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *name = Named<QLineEdit>(f, "DBEdit_A1");
    auto *person = Named<QLineEdit>(f, "DBEdit_A2");
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    QVERIFY(FocusHighlighted(name));
    QCOMPARE(name->palette().color(QPalette::Base), kFocusedEditColour);
    person->setFocus();
    QTRY_VERIFY(person->hasFocus());
    QVERIFY(!FocusHighlighted(name));
    // Checks the drawn colour besides the flag: the mark has to be taken back from the edit's
    // palette when the focus moves on, not only forgotten.
    QVERIFY(name->palette().color(QPalette::Base) != kFocusedEditColour);
    w->close();
    QTRY_VERIFY(w.isNull());
    QPointer<Tfrm_DRAV2_S2A> fresh = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(fresh);
    QVERIFY(!Named<QLineEdit>(fresh->orderFrame(), "DBEdit22")->isReadOnly());
    fresh->close();
    QTRY_VERIFY(fresh.isNull());
  }

  // The tonnage list dropped down in the place of "화물" and left without a choice gives the place back.
  void tonnageListLeftWithoutChoice() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    auto *freight = Named<QPushButton>(f, "FB206");
    auto *tonnage = Named<QComboBox>(f, "FlatComboBox_CarSub1");
    // The handler is called with the freight button as its argument, as it serves several buttons
    // and tells them apart by the one passed in. The tonnage list then takes the button's place.
    f->options().FB201Click(freight);
    QVERIFY(tonnage->isVisibleTo(w));
    QVERIFY(!freight->isVisibleTo(w));
    if (tonnage->count() == 0) tonnage->addItems({"1톤", "1.4톤"});  // no car codes loaded here
    tonnage->showPopup();
    QVERIFY(tonnage->view()->isVisible());
    tonnage->hidePopup();
    // The exchange back follows the closing of the list through the event loop, so it is waited
    // for.
    QTRY_VERIFY(!tonnage->isVisibleTo(w));
    QVERIFY(freight->isVisibleTo(w));
    // Leaving the list without a tonnage gives back the place only; the vehicle stays freight, 06,
    // as the button set it.
    QCOMPARE(f->session().order.str("f_car"), QString("06"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // An order seen only through its transfer company hides its addresses: the orderer's address and
  // the start's and arrival's address, map notes and features show "***"; the names, phones, the
  // orderer's notes and the amounts stay, and so do the save buttons.
  void addressHidingMasksTheAddressesOnly() {
    QWidget owner;
    OrderWindowRequest r = OrderRequest(kFirst);
    // The company index stays as OrderRequest set it, which makes this the milder case: the
    // addresses are masked while the rest stays readable and can be saved.
    r.call.Foreign = true;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, r);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    for (const char *n : {"DBMemo_A1", "DBMemo_B1", "DBMemo_B2", "DBMemo_B3", "DBMemo_C1", "DBMemo_C2", "DBMemo_C3",
                          "DBMemo_B1C", "DBMemo_C3C"})
      QVERIFY2(Named<TDBEdit>(f, n)->shownText() == QString("***"), n);
    // The orderer's map notes and features are the counterpart to the masked ones of the start and
    // the arrival: a mask laid over all notes alike would fail here.
    for (const char *n : {"DBMemo_A2", "DBMemo_A4"}) QVERIFY2(Named<TDBEdit>(f, n)->shownText() != QString("***"), n);
    for (const QString &n : BlockEditNames()) QVERIFY2(!Named<TDBEdit>(f, n)->masked(), qPrintable(n));
    QCOMPARE(Named<TDBEdit>(f, "DBEdit_A1")->shownText(), f->session().order.str("f_cust_nm").trimmed());
    QCOMPARE(Named<QLineEdit>(f, "DBEdit56")->echoMode(), QLineEdit::Normal);
    QVERIFY(!Named(f, "XiButton_Save")->isHidden());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The company's layout variant comes from the settings file, by company or by company and branch.
  void variantFromSettings() {
    QVERIFY(LoadEntrySettings("[OrderEntry]\nWindowVariants=1001:TrackNumber, 3001200:CompactFee, 2001:Unknown\n"));
    // An entry with the company number alone covers its branches, so 1001100 finds 1001. The entry
    // 3001200 names one branch, so 3001100 falls back to the standard layout, as does 2001100,
    // whose variant name isn't known.
    QCOMPARE(OrderWindowVariantOf("1001100"), OrderWindowVariant::TrackNumber);
    QCOMPARE(OrderWindowVariantOf("3001200"), OrderWindowVariant::CompactFee);
    QCOMPARE(OrderWindowVariantOf("3001100"), OrderWindowVariant::Standard);
    QCOMPARE(OrderWindowVariantOf("2001100"), OrderWindowVariant::Standard);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    QVERIFY(Named(w->orderFrame(), "pnTrackNum")->isVisibleTo(w));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // A company with a share agreement is offered the partner-order columns (entries 91 to 94) in the
  // board's column chooser and sees the picker line of the order frame: "픽커공유", the pickers'
  // up-charging and the km price. A company whose agreement is off sees none of them.
  void shareAgreementShowsThePartnerParts_data() {
    QTest::addColumn<bool>("agreement");
    QTest::newRow("with agreement") << true;
    QTest::newRow("agreement off") << false;
  }
  // Writes the agreement first and then looks at two independent places that depend on it, the
  // column chooser and the order frame. The row with the agreement off has a database row too, so
  // its value has to be read and not just its presence.
  void shareAgreementShowsThePartnerParts() {
    QFETCH(bool, agreement);
    QVERIFY(fx_.tdb->exec("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 2, ?)",
                          {agreement ? 1 : 0}));
    // Gives the first company entry the key of the company and branch that the agreement is stored
    // for.
    App().ComInfoList[0].ComKey = "1001100";
    Tfrm_DRAV2_S1 chooser(nullptr, {});
    chooser.show();
    // An empty list would satisfy the row without an agreement, so the chooser must have entries
    // before the partner ones are looked for.
    QVERIFY(chooser.ListBox_A->count() > 0);
    QList<int> partnerEntries;
    for (int i = 0; i < chooser.ListBox_A->count(); ++i) {
      // The first two characters of an entry are its number. Text that is no number gives 0 and
      // falls outside 91 to 94.
      const int entry = chooser.ListBox_A->item(i)->text().left(2).toInt();
      if (entry >= 91 && entry <= 94) partnerEntries << entry;
    }
    QCOMPARE(partnerEntries, agreement ? (QList<int>{91, 92, 93, 94}) : QList<int>());

    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    QTRY_VERIFY(w->orderFrame() && w->orderFrame()->isVisibleTo(w));
    Tframe_S2A1 *f = w->orderFrame();
    QCOMPARE(f->saves().FlatPanel30->XiButton_WAllNone->isVisibleTo(w), agreement);
    QCOMPARE(f->saves().FlatPanel30->XiButton_WSGrp->isVisibleTo(w), agreement);
    QCOMPARE(f->amounts().pan_amt_choice->FlatPanel23->isVisibleTo(w), agreement);
    if (agreement) QCOMPARE(f->saves().FlatPanel30->XiButton_WAllNone->text(), QString("픽커공유"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // An opened order keeps its start address through a new start area when its company is listed in
  // KeepOpenStartAddressCompanies of the settings file; the orders of other companies do not.
  void keptStartAddressFromSettings_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("kept");
    QTest::newRow("order of a listed company") << 500036 << true;  // taken by 1001
    QTest::newRow("order of another company") << 500001 << false;  // taken by 2001
  }
  // The same address is written to either order before it is opened, so the kept address can
  // differ only because of the company that took the order. For an unlisted company the session
  // must hold an empty text.
  void keptStartAddressFromSettings() {
    QFETCH(int, order);
    QFETCH(bool, kept);
    QVERIFY(LoadEntrySettings("[OrderEntry]\nKeepOpenStartAddressCompanies=3001, 1001\n"));
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_s_address = '서울 강남구 역삼동 1' WHERE f_no = ?", {order}));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(order));
    QVERIFY(w && w->orderFrame());
    QCOMPARE(w->session().OpenStartAddress, kept ? QString("서울 강남구 역삼동 1") : QString());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The weighted-fee panel: opened from "합계", applied, refused for a text that is no amount.
  // A night order: the surcharge goes into the order's surcharge amount, which the total
  // includes; the kind list names it, the order memo carries its tag and "할증/수수료" opens
  // the surcharge panel with the amount.
  void nightSurchargeIsShown() {
    // A reference into the application's own values, so the changes reach the window at once and
    // have to be undone by hand. The period from 22:00 to 05:00 runs across midnight.
    TCom_Init_Val &v = App().ComInitVals[0];
    v.UseTimeZoneRateYN = true;
    v.f_TimeZone1 = "22:00";
    v.f_time_zone1_e = "05:00";
    v.f_rate1 = 20;
    // Only the time of day moves: 23:10 lies inside the period. The clock has to stay there until
    // CalcOrderTotals has run, since that is where the surcharge is worked out.
    Clock::freeze(QDateTime(Clock::today(), QTime(23, 10)));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    f->session().order.setValue("f_amount", 12000);
    f->session().order.setValue("f_aply_amt", 12000);
    f->amounts().CalcOrderTotals(0);
    Clock::unfreeze();
    // Clears the night rate and puts back the two start values that newOrderDefaults expects.
    v = TCom_Init_Val();
    v.f_ban_drv_list = "7001";
    v.f_boundry_limit = 3;
    // 20 per cent of 12,000 is 2,400, and the total shown is 12,000 + 2,400 = 14,400.
    QCOMPARE(f->session().order.toInt("f_extra_amt"), 2400);
    QCOMPARE(Named<QLineEdit>(f, "DBEdit8")->text(), QString("14,400"));
    QCOMPARE(Named<QComboBox>(f, "FC_101")->currentText(), QString("야간"));
    QVERIFY(f->session().order.str("f_order_memo").endsWith("[야간할증]"));
    QTest::mouseClick(Named(f, "FlatPanel4"), Qt::LeftButton);
    QVERIFY(Named(f, "pnAmtExtra")->isVisibleTo(f));
    QCOMPARE(Named<QLineEdit>(f, "edExtraAmt")->text(), QString("2,400"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Takes the weighted fee from a total of 0, where the panel stays shut, through a refused and an
  // accepted text to its removal. The totals must be calculated before the second double click,
  // because the panel opens only when there is a total.
  void weightedFee() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    QTest::mouseDClick(Named(f, "FlatPanel31"), Qt::LeftButton);
    QVERIFY(!Named(f, "pan_cust_add")->isVisibleTo(f));  // nothing for a total of 0
    f->session().order.setValue("f_aply_amt", 12000);
    f->amounts().CalcOrderTotals(0);
    QTest::mouseDClick(Named(f, "FlatPanel31"), Qt::LeftButton);
    QVERIFY(Named(f, "pan_cust_add")->isVisibleTo(f));
    auto *list = Named<QComboBox>(f, "ComboBox3");
    QCOMPARE(list->currentText(), QString("0"));
    // A text that is no amount brings one message and leaves the fee at 0. The thousands separator
    // in "1,000" is accepted and read as 1000.
    list->setCurrentText("abc");
    Named<QPushButton>(f, "custBtn0")->click();
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(f->session().order.toInt("f_cust_add_amt"), 0);
    list->setCurrentText("1,000");
    Named<QPushButton>(f, "custBtn0")->click();
    QCOMPARE(f->session().order.toInt("f_cust_add_amt"), 1000);
    QVERIFY(!Named(f, "pan_cust_add")->isVisibleTo(f));
    // In the operator's default mode the weighted fee is taken out of the order total and shows as
    // the total's hint.
    QCOMPARE(f->session().order.toInt("f_tot_amt"), 11000);
    QCOMPARE(Named(f, "DBEdit8")->toolTip(), QString("가중요금 : 1,000"));
    // Taking the fee away has to clear the total's hint along with the amount, or the hint would
    // go on naming a fee that the order no longer has.
    Named<QPushButton>(f, "AdvGlassButton19")->click();
    QCOMPARE(f->session().order.toInt("f_cust_add_amt"), 0);
    QCOMPARE(Named(f, "DBEdit8")->toolTip(), QString());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // A tag is a pair of brackets around one or two characters and goes wherever it stands in the
  // memo. Empty brackets and those around three characters count as ordinary text. In "급함 [2]빠른배송"
  // only "[2]" is cut out, so the blank before it stays.
  void stripCountTag_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("result");
    QTest::newRow("one character") << "[3]빠른배송"
                                   << "빠른배송";
    QTest::newRow("two characters") << "[12]빠른배송"
                                    << "빠른배송";
    QTest::newRow("three characters") << "[123]빠른배송"
                                      << "[123]빠른배송";
    QTest::newRow("empty brackets") << "[]빠른배송"
                                    << "[]빠른배송";
    QTest::newRow("text before the tag stays") << "급함 [2]빠른배송"
                                               << "급함 빠른배송";
    QTest::newRow("no bracket") << "빠른배송"
                                << "빠른배송";
  }
  void stripCountTag() {
    QFETCH(QString, memo);
    QFETCH(QString, result);
    QCOMPARE(StripCountTag(memo), result);
  }
};

DRAV2_TEST_MAIN(TstOrderWindow)
#include "tst_order_window.moc"
