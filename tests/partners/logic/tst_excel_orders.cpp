// The generic order list without its window: the title row, the start customer of the selected
// company (one of a name, else one person in charge), the bypass company's place names, and the
// rows taken in as not-dispatched orders of that company.
#include "core/clock.h"
#include "core/db/connection.h"
#include "partners/logic/excel_orders.h"
#include "partners/logic/import_sheet.h"
#include "support/sheet_files.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const ExcelOrderCompany kCompany{1, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("번개퀵서비스")};

QVector<ExcelOrderRow> readRows(const QString &path, bool titleRow, ImportSheetRead *read = nullptr) {
  std::atomic<bool> cancel{false};
  QVector<ExcelOrderRow> rows;
  const ImportSheetRead r =
      ReadImportSheet(path, ExcelOrderFirstRow(titleRow), kExcelOrderLastRow, cancel,
                      [&](const QStringList &cells) { rows << ExcelOrderRowFromCells(cells, int(rows.size()) + 1); });
  if (read) *read = r;
  return rows;
}

}  // namespace

class TstExcelOrders : public QObject {
  Q_OBJECT
 private slots:
  // Without the title row the first sheet row is data; with it and A2 empty nothing is read.
  void titleRow() {
    QTemporaryDir dir;
    const QString path = dir.filePath("orders.xlsx");
    QVERIFY(WriteSheetFile(
        path, {{"한국전자", "받는곳", "02-1", "010-2", "서울 중구 명동 1 2", "빠르게", "다마스"}, {"", "x"}}));
    ImportSheetRead read;
    QVector<ExcelOrderRow> rows = readRows(path, false, &read);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(read.message, QStringLiteral("1건을 처리했습니다"));
    QCOMPARE(rows[0].result, QStringLiteral("대기"));
    QCOMPARE(rows[0].seq, 1);
    QCOMPARE(rows[0].car, QStringLiteral("다마스"));
    rows = readRows(path, true, &read);
    QVERIFY(rows.isEmpty());
    QCOMPARE(read.message, QStringLiteral("0건을 처리했습니다"));
    QCOMPARE(ExcelOrderQuestion(kCompany.comNm), QStringLiteral("번개퀵서비스 로 접수 됩니다. 진행하시겠습니까?"));
  }

  // A known start becomes an order of the selected company; a name two customers share needs a
  // person in charge; the bypass company takes its start as a place.
  void rowsTakenIn() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(11, 0, 0)));
    QVERIFY(
        tdb.exec("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name) VALUES"
                 " (0, '1001', '100', 91001, '같은상호', '갑'), (0, '1001', '100', 91002, '같은상호', '을'),"
                 " (1, '1001', '100', 91003, '유일상사', '병'), (0, '8157', '100', 91004, '유일상사', '정')"));
    QVector<ExcelOrderRow> rows = {
        ExcelOrderRowFromCells(
            {"유일상사", "받는곳", "02-777-1111", "010-7777-1111", "서울 중구 명동 1 2", "파손주의", "다마스"}, 1),
        ExcelOrderRowFromCells({"같은상호", "b"}, 2), ExcelOrderRowFromCells({"을", "c", "", "", "", "", "없는차"}, 3),
        ExcelOrderRowFromCells({"없는곳", "d"}, 4)};
    std::atomic<bool> cancel{false};
    SendExcelOrderRows(tdb.db(), kCompany, "8157", rows, cancel);
    QCOMPARE(rows[0].save, 1);
    QCOMPARE(rows[0].custNo, 91003);
    QCOMPARE(rows[1].save, -1);
    QCOMPARE(rows[1].result, QStringLiteral("출발지점을 알수없음"));
    QCOMPARE(rows[2].custNo, 91002);
    QCOMPARE(rows[3].result, QStringLiteral("출발지점을 알수없음"));
    QCOMPARE(tdb.scalar("SELECT concat_ws('|', f_icom_no, f_icoms_no, f_iGRP_NO, f_status, f_wait_cd, f_wait_text, "
                        "f_cust_no, f_cust_nm, f_s_cust_nm, f_e_cust_nm, f_e_tel, f_e_addr, f_e_address, f_e_pos, "
                        "f_etc, f_car, f_in_date) FROM q_process_h WHERE f_no = ?",
                        {rows[0].orderNo})
                 .toString(),
             QStringLiteral("1001|100|1|05|00|미배차|91003|유일상사|유일상사|받는곳|02-777-1111|010-7777-1111|"
                            "서울 중구 명동 1 2|명동|파손주의|02|2026-12-14"));
    QCOMPARE(tdb.scalar("SELECT f_car FROM q_process_h WHERE f_no = ?", {rows[2].orderNo}).toString(), "00");

    // The bypass company: any start text passes without a customer.
    const ExcelOrderCompany bypass{1, "8157", "100", "우회"};
    QVector<ExcelOrderRow> places = {ExcelOrderRowFromCells({"명동 입구", "e"}, 1)};
    SendExcelOrderRows(tdb.db(), bypass, "8157", places, cancel);
    QCOMPARE(places[0].save, 1);
    QCOMPARE(tdb.scalar("SELECT concat_ws('|', f_cust_no, f_s_cust_nm, f_icom_no) FROM q_process_h WHERE f_no = ?",
                        {places[0].orderNo})
                 .toString(),
             QStringLiteral("0|명동 입구|8157"));
    Clock::unfreeze();
  }
};

DRAV2_TEST_GUILESS_MAIN(TstExcelOrders)
#include "tst_excel_orders.moc"
