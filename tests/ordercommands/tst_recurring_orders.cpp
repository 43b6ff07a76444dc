// "정기배송 오더 관리": the list of the company in scope and its search, the edit panel with the
// route warning, the fixed driver of "직권대기", delete, the source order opened from the table it
// lies in, and the export's right.
#include "core/app_context.h"
#include "core/openers/order_commands.h"
#include "core/orders/order_window.h"
#include "core/ui/window_registry.h"
#include "ordercommands/recurring/recurring_orders_window.h"
#include "ordercommands/registration.h"
#include "support/demo_session.h"
#include "support/window_parts.h"
#include "ui/grid_export.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Definitions: three of the demo company (one of them for the older orders' source order 700002),
// one of another company and one expired long ago.
bool seed(TestDatabase &tdb) {
  const QString insert = QStringLiteral(
      "INSERT INTO q_copy_order (f_GRP_NO, f_com_no, f_coms_no, f_ord_no, f_sunday_YN, f_monday_YN, f_tuesday_YN,"
      " f_wednesday_YN, f_thursday_YN, f_friday_YN, f_saturday_YN, f_use_YN, f_date_to, f_copy_time, f_memo,"
      " f_cust_no, f_cust_nm, f_s_pos_drv, f_e_pos_drv, f_icom_no, f_icoms_no, f_mode, f_per_no)"
      " VALUES (1, ?, ?, ?, '00', '01', '01', '01', '01', '01', '00', ?, ?, '08:30', '', 10005, ?, ?, ?, '1001', '100',"
      " ?, ?)");
  const QVariant noDriver(QMetaType::fromType<int>());
  return tdb.exec(insert,
                  {"1001", "100", 700001, "01", "2027-06-30", "가나상사", "역삼동", "서초동", "00", noDriver}) &&
         tdb.exec(insert,
                  {"1001", "100", 700002, "00", "2027-01-31", "다라물산", "100%할인", "잠실동", "01", noDriver}) &&
         tdb.exec(insert, {"1001", "100", 700003, "01", "2027-03-01", "마바기획", "삼성동", "논현동", "03", 9501}) &&
         tdb.exec(insert,
                  {"2001", "100", 700004, "01", "2027-03-01", "남의회사", "역삼동", "서초동", "00", noDriver}) &&
         tdb.exec(insert, {"1001", "100", 700005, "01", "2008-12-31", "옛고객", "역삼동", "서초동", "00", noDriver}) &&
         SeedDriver(tdb, 9501) &&
         // The first source order's start has moved on since it was registered (with a reservation
         // mark the board shows); the second lies in the older orders.
         tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_s_pos_drv,"
                                 " f_e_pos_drv, f_in_date, f_list_order) VALUES (700001, '1001', '100', '05',"
                                 " '14:30)선릉역', '서초동', '2026-12-14', '5')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_status, f_s_pos_drv,"
                                 " f_e_pos_drv, f_in_date, f_list_order) VALUES (700002, '1001', '100', '40',"
                                 " '100%할인', '잠실동', '2026-11-02', '9')"));
}

int rowOf(const Tfrm_DRAV2_S01 &w, int ordNo) {
  for (int r = 0; r < Child<CopyOrderModel>(&w, "model")->rowCount(); ++r)
    if (Child<CopyOrderModel>(&w, "model")->rows()[r].ordNo == ordNo) return r;
  return -1;
}

void select(Tfrm_DRAV2_S01 &w, int ordNo) {
  const int row = rowOf(w, ordNo);
  QVERIFY2(row >= 0, qPrintable(QString::number(ordNo)));
  Child<QTableView>(&w, "DBAdvGrid1")->setCurrentIndex(Child<CopyOrderModel>(&w, "model")->index(row, 0));
}

QVariant cell(const Tfrm_DRAV2_S01 &w, int ordNo, int column, int role = Qt::DisplayRole) {
  return Child<CopyOrderModel>(&w, "model")->index(rowOf(w, ordNo), column).data(role);
}

QVariant stored(DemoSession &s, const QString &column, int ordNo) {
  return s.tdb().scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM q_copy_order WHERE f_ord_no = ?"),
                        {ordNo});
}

Tfrm_DRAV2_S01 *openFor(QWidget *owner) {
  return qobject_cast<Tfrm_DRAV2_S01 *>(WidgetOf(OpenRegularDelivery(owner, App().ComInfoList.first())));
}

}  // namespace

class TstRecurringOrders : public QObject {
  Q_OBJECT
 private slots:
  void listsTheCompanysDefinitionsAndSearches() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(seed(s.tdb()));
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_today_no = 126 WHERE f_no = 700001")));
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_hx SET f_today_no = 7 WHERE f_no = 700002")));
    RegisterOrderCommandWindows();
    QWidget owner;
    QPointer<Tfrm_DRAV2_S01> w = openFor(&owner);
    QVERIFY(w);
    // Neither the other company's definition nor the long expired one.
    QCOMPARE(Child<QLabel>(w, "lbl_Count")->text(), QStringLiteral("cnt : 3"));
    QVERIFY(rowOf(*w, 700004) < 0 && rowOf(*w, 700005) < 0);
    QCOMPARE(cell(*w, 700003, CopyOrderModel::kPerUser).toString(), QStringLiteral("bgdriver"));
    // Beside the order number the source order's daily number, the one the board shows (current or
    // older orders); none for a source order that is gone.
    QCOMPARE(Child<CopyOrderModel>(w, "model")
                 ->headerData(CopyOrderModel::kTodayNo, Qt::Horizontal, Qt::DisplayRole)
                 .toString(),
             QStringLiteral("접수번호"));
    QCOMPARE(cell(*w, 700001, CopyOrderModel::kTodayNo).toInt(), 126);
    QCOMPARE(cell(*w, 700002, CopyOrderModel::kTodayNo).toInt(), 7);
    QVERIFY(!cell(*w, 700003, CopyOrderModel::kTodayNo).isValid());

    // Colours: the order number by wait mode ("직권대기" none), weekdays red for "No", activation.
    QCOMPARE(cell(*w, 700001, CopyOrderModel::kOrdNo, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
    QCOMPARE(cell(*w, 700002, CopyOrderModel::kOrdNo, Qt::BackgroundRole).value<QColor>(), QColor(128, 255, 128));
    QVERIFY(!cell(*w, 700003, CopyOrderModel::kOrdNo, Qt::BackgroundRole).isValid());
    QCOMPARE(cell(*w, 700001, CopyOrderModel::kSunday).toString(), QStringLiteral("No"));
    QCOMPARE(cell(*w, 700001, CopyOrderModel::kSunday, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(cell(*w, 700001, CopyOrderModel::kSunday + 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(cell(*w, 700002, CopyOrderModel::kUse, Qt::BackgroundRole).value<QColor>(), QColor(255, 227, 200));
    QCOMPARE(cell(*w, 700001, CopyOrderModel::kUse, Qt::BackgroundRole).value<QColor>(), QColor(223, 255, 223));

    // The search looks in the chosen field only; its "%" is a character, not a wildcard.
    const struct {
      int field;
      QString text;
      QList<int> orders;
    } searches[] = {{1, QStringLiteral("역삼"), {700001}},
                    {0, QStringLiteral("역삼"), {}},
                    {2, QStringLiteral("동"), {700001, 700002, 700003}},
                    {1, QStringLiteral("0%"), {700002}},
                    {1, QStringLiteral("%동"), {}}};
    for (const auto &c : searches) {
      Child<QComboBox>(w, "cb_SearchField")->setCurrentIndex(c.field);
      Child<QLineEdit>(w, "edt_Search")->setText(c.text);
      QTest::keyClick(Child<QLineEdit>(w, "edt_Search"), Qt::Key_Return);
      QList<int> listed;
      for (const CopyOrderRow &r : Child<CopyOrderModel>(w, "model")->rows()) listed << r.ordNo;
      std::sort(listed.begin(), listed.end());
      QCOMPARE(listed, c.orders);
      QCOMPARE(Child<QTableView>(w, "DBAdvGrid1")->isEnabled(), !c.orders.isEmpty());
      QCOMPARE(w->popupAllowed(), !c.orders.isEmpty());
    }
    QCOMPARE(Child<QLabel>(w, "lbl_Count")->text(), QStringLiteral("cnt : 0"));

    // Opened again: the same window, listed again.
    Child<QLineEdit>(w, "edt_Search")->clear();
    QCOMPARE(openFor(&owner), w.data());
    QCOMPARE(WindowInstances(kRegularDeliveryClass).size(), 1);
    QCOMPARE(Child<CopyOrderModel>(w, "model")->rowCount(), 3);
    QVERIFY(s.prompts().shown.isEmpty());
    delete w;
  }

  void editsWithTheRouteWarningAndTheFixedDriver() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(seed(s.tdb()));
    RegisterOrderCommandWindows();
    QWidget owner;
    QPointer<Tfrm_DRAV2_S01> w = openFor(&owner);
    QVERIFY(w);
    w->show();

    // The source order's start changed: said on edit, taken over without its time mark, stored
    // only with "저장". "취소" leaves the definition as it was.
    select(*w, 700001);
    Child<QAction>(w, "N2")->trigger();
    QCOMPARE(s.prompts().shown.size(), 1);
    QCOMPARE(s.prompts().shown.last().text,
             QStringLiteral("출발지/도착지 정보가 변경 되었습니다.\r확인 후 저장버튼을 누르세요"));
    QVERIFY(Child<QFrame>(w, "pan_edit")->isVisible() && !Child<QTableView>(w, "DBAdvGrid1")->isEnabled() &&
            !Child<QLineEdit>(w, "edt_Search")->isEnabled());
    QCOMPARE(Child<QLabel>(w, "lbl_Start")->text(), QStringLiteral("선릉역"));
    QCOMPARE(Child<QDateEdit>(w, "dt_DateTo")->date(), QDate(2027, 6, 30));
    QCOMPARE(Child<QTimeEdit>(w, "dt_CopyTime")->time(), QTime(8, 30));
    QCOMPARE(Child<QComboBox>(w, "cb_Day0")->currentText(), QStringLiteral("No"));
    QVERIFY(Child<QPushButton>(w, "XiButton7")->isEnabled());
    Child<QPushButton>(w, "XiButton3")->click();
    QVERIFY(!Child<QFrame>(w, "pan_edit")->isVisible() && Child<QTableView>(w, "DBAdvGrid1")->isEnabled());
    QCOMPARE(stored(s, QStringLiteral("f_s_pos_drv"), 700001).toString(), QStringLiteral("역삼동"));

    select(*w, 700001);
    Child<QAction>(w, "N2")->trigger();
    QCOMPARE(s.prompts().shown.size(), 2);  // still changed: said again
    Child<QComboBox>(w, "cb_Day0")->setCurrentIndex(Child<QComboBox>(w, "cb_Day0")->findText(QStringLiteral("Yes")));
    Child<QDateEdit>(w, "dt_DateTo")->setDate(QDate(2027, 12, 31));
    Child<QTimeEdit>(w, "dt_CopyTime")->setTime(QTime(7, 5));
    Child<QLineEdit>(w, "edt_Memo")->setText(QStringLiteral("정문 경비실"));
    Child<QPushButton>(w, "XiButton7")->click();
    QVERIFY(!Child<QFrame>(w, "pan_edit")->isVisible());
    QCOMPARE(stored(s, QStringLiteral("f_s_pos_drv"), 700001).toString(), QStringLiteral("선릉역"));
    QCOMPARE(stored(s, QStringLiteral("f_sunday_YN"), 700001).toString(), QStringLiteral("01"));
    QCOMPARE(stored(s, QStringLiteral("f_date_to"), 700001).toString(), QStringLiteral("2027-12-31"));
    QCOMPARE(stored(s, QStringLiteral("f_copy_time"), 700001).toString(), QStringLiteral("07:05"));
    QCOMPARE(stored(s, QStringLiteral("f_memo"), 700001).toString(), QStringLiteral("정문 경비실"));
    QCOMPARE(stored(s, QStringLiteral("f_mode"), 700001).toString(), QStringLiteral("00"));
    // Edited again: the route now agrees, nothing is said.
    select(*w, 700001);
    Child<QAction>(w, "N2")->trigger();
    QCOMPARE(s.prompts().shown.size(), 2);
    Child<QPushButton>(w, "XiButton3")->click();

    // The fixed driver is shown on edit; "직권대기" chosen anew drops him and holds "저장" back until
    // a driver is picked from the search.
    select(*w, 700003);
    Child<QAction>(w, "N2")->trigger();
    QCOMPARE(Child<QComboBox>(w, "cb_Mode")->currentIndex(), 3);
    QCOMPARE(Child<QLineEdit>(w, "edt_DrvId")->text(), QStringLiteral("bgdriver"));
    QCOMPARE(Child<QLineEdit>(w, "edt_DrvName")->text(), QStringLiteral("한기사 - 번개퀵서비스-본사"));
    QVERIFY(Child<QPushButton>(w, "XiButton7")->isEnabled());
    Child<QComboBox>(w, "cb_Mode")->setCurrentIndex(1);
    QVERIFY(Child<QPushButton>(w, "XiButton7")->isEnabled());
    Child<QComboBox>(w, "cb_Mode")->setCurrentIndex(3);
    QVERIFY(!Child<QPushButton>(w, "XiButton7")->isEnabled());
    QVERIFY(Child<QLineEdit>(w, "edt_DrvId")->text().isEmpty());
    Child<QComboBox>(w, "cb_Mode")->setCurrentIndex(0);
    QTest::mouseClick(Child<QLineEdit>(w, "edt_DrvId"), Qt::LeftButton);
    QCOMPARE(Child<QComboBox>(w, "cb_Mode")->currentIndex(), 3);
    QVERIFY(Child<QFrame>(w, "pan_DrvSearch")->isVisible() && !Child<QPushButton>(w, "XiButton7")->isEnabled());
    Child<QLineEdit>(w, "edt_DrvSearch")->setText(QStringLiteral("driver"));
    QTest::keyClick(Child<QLineEdit>(w, "edt_DrvSearch"), Qt::Key_Return);
    QCOMPARE(Child<QTableView>(w, "grd_Drivers")->model()->rowCount(), 1);
    QTest::keyClick(Child<QTableView>(w, "grd_Drivers"), Qt::Key_Return);
    QVERIFY(!Child<QFrame>(w, "pan_DrvSearch")->isVisible() && Child<QPushButton>(w, "XiButton7")->isEnabled());
    Child<QPushButton>(w, "XiButton7")->click();
    QCOMPARE(stored(s, QStringLiteral("f_mode"), 700003).toString(), QStringLiteral("03"));
    QCOMPARE(stored(s, QStringLiteral("f_per_no"), 700003).toInt(), 9501);

    // Delete: Cancel keeps the definition, Yes removes it.
    select(*w, 700003);
    s.prompts().answers.enqueue(PromptAnswer::Cancel);
    Child<QAction>(w, "N3")->trigger();
    QCOMPARE(Child<CopyOrderModel>(w, "model")->rowCount(), 3);
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<QAction>(w, "N3")->trigger();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("선택된 정기배송 오더를 목록에서 삭제하시겠습니까?"));
    QCOMPARE(Child<CopyOrderModel>(w, "model")->rowCount(), 2);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_copy_order WHERE f_ord_no = 700003")).toInt(), 0);
    delete w;
  }

  void opensTheSourceOrderAndExports() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(seed(s.tdb()));
    RegisterOrderCommandWindows();
    App().MultiOpenYN = true;
    QList<OrderWindowRequest> opened;
    RegisterOrderWindow([&opened](QWidget *owner, const OrderWindowRequest &r) -> QWidget * {
      opened << r;
      return new QWidget(owner);
    });
    QWidget owner;
    QPointer<Tfrm_DRAV2_S01> w = openFor(&owner);
    QVERIFY(w);

    // The source order moved to the older orders opens from there; one in neither table opens nothing.
    select(*w, 700002);
    Child<QAction>(w, "N1")->trigger();
    select(*w, 700003);
    Child<QAction>(w, "N1")->trigger();
    UnregisterWindow(kOrderWindowClass);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].call.OrderNo, 700002);
    QCOMPARE(opened[0].call.TableKind, 1);

    // The export: a member company's user needs the Excel right; with it the list is written.
    QStringList exported;
    const ExportFileOpener previous = SetExportFileOpener([&exported](const QString &path) { exported << path; });
    QTemporaryDir dir;
    App().ExportDir = dir.path() + QLatin1Char('/');
    QVERIFY(w->company().ComRole != kRoleSystem);
    App().CurUser.f_x8 = false;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QVERIFY(!w->XiButton1Click());
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("엑셀 전환 권한이 없습니다"));
    QVERIFY(exported.isEmpty());
    App().CurUser.f_x8 = true;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QVERIFY(w->XiButton1Click());
    QCOMPARE(exported.size(), 1);
    QVERIFY(exported[0].endsWith(QStringLiteral("정기배송오더목록.xlsx")));
    SetExportFileOpener(previous);
    delete w;
  }
};

DRAV2_TEST_MAIN(TstRecurringOrders)
#include "tst_recurring_orders.moc"
