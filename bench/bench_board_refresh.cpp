// Board refresh over one day of 20,000 orders, next to the bare cost of the same SQL on the same
// connection: the difference is the board's own overhead (building records, the model, counts).
#include "core/db/query.h"
#include "shell/board/board_columns.h"
#include "shell/board/board_model.h"
#include "shell/board/board_query.h"
#include "support/test_db.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace drav;

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const int orders = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20000;
  const int rounds = 5;
  test::TestDatabase tdb;
  if (!tdb.isValid()) {
    std::fprintf(stderr, "no test database (start it with scripts/db.sh start)\n");
    return 1;
  }
  // One day of orders of the master company, every status.
  tdb.exec(QStringLiteral(
               "INSERT INTO q_process_h (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_in_date, f_in_time, f_status,"
               " f_wait_cd, f_list_order, f_payment, f_car, f_cust_nm, f_cust_name, f_cust_tel, f_s_pos_drv,"
               " f_e_pos_drv, f_tot_amt, f_k_cd, f_xgrp_no, f_xcom_no, f_xcoms_no, f_accepter, f_reserve)"
               " SELECT 900000 + g, 1, '1001', '100', '2026-12-01', to_char(time '08:00' + g * interval '2 second', 'HH24:MI'),"
               " (ARRAY['05','00','01','02','03','04'])[1 + g % 6], '00', (g % 6)::text, '0' || (g % 5)::text, '00',"
               " '고객' || (g % 300)::text, '담당', '02-555-' || lpad((g % 10000)::text, 4, '0'), '역삼동', '판교동',"
               " 10000 + (g % 20) * 1000, '00', 1, '1001', '100', '송접수', '00'"
               " FROM generate_series(1, ?) AS g"),
           {orders});

  DbConnection main(QStringLiteral("DRAVDB"));
  DbConnection archive(QStringLiteral("DRAVDB_2"));
  SetDBConnection(0, main);
  SetDBConnection(1, archive);

  const QVector<int> columns = {0, 1, 3, 4, 6, 7, 11, 12, 13, 29, 14, 15, 16, 19, 21, 18};
  BoardColumnSettings cs;
  cs.ownComNo = QStringLiteral("1001");
  const BoardColumnLayout layout = BuildBoardColumns(columns, QVector<int>(columns.size(), 96), cs, main.dialect());
  BoardModel model;
  model.setLayout(layout);
  BoardViewer viewer;
  viewer.ownRole = 1;
  viewer.ownComNo = QStringLiteral("1001");
  viewer.ownComsNo = QStringLiteral("100");
  viewer.ownGroupNo = 1;
  viewer.allComKeys = {QStringLiteral("1001100")};
  viewer.viewComNo = QStringLiteral("1001");
  model.setViewer(viewer);

  BoardRequest r;
  r.scope.orderFilter = kOrdersAll;
  r.scope.ownRole = 1;
  r.scope.viewRole = 1;
  r.scope.groupNo = 1;
  r.scope.comNo = QStringLiteral("1001");
  r.scope.comsNo = QStringLiteral("100");
  r.scope.shownKeys = r.scope.allComKeys = {QStringLiteral("1001100")};
  r.scope.memberListLoaded = true;
  r.buttons[kBtnAll] = true;
  r.dates = {QStringLiteral("2026-12-01"), QStringLiteral("2026-12-01")};
  r.today = QDate(2026, 12, 14);
  r.archiveMaxDate = QStringLiteral("2016-05-15");
  r.rowLimit = 0;

  qint64 boardMs = 0, sqlMs = 0, queryMs = 0;
  int rows = 0;
  SqlFragment where;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer t;
    t.start();
    const BoardRefresh refresh = RefreshOrderBoard(main, archive, r, model.selectList(main.dialect()));
    queryMs += t.elapsed();
    model.loadRefresh(refresh);
    boardMs += t.elapsed();
    rows = model.rowCount();
    where = refresh.where;
  }
  const SqlFragment select = model.selectList(main.dialect());
  const SqlFragment order = BoardOrdering(r);
  int bareRows = 0;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer t;
    t.start();
    DbQuery q(main, QStringLiteral("bench"));
    QVariantList values = select.values;
    values += where.values;
    values += order.values;
    if (!q.exec(QStringLiteral("SELECT ") + select.sql + QStringLiteral(" FROM q_process_h ") + where.sql + order.sql,
                values)) {
      std::fprintf(stderr, "bare SQL failed: %s\n", qPrintable(q.errorText()));
      return 1;
    }
    int n = 0;
    while (q.next()) {
      for (int c = 0; c < 40; ++c) (void)q.value(c);
      ++n;
    }
    sqlMs += t.elapsed();
    bareRows = n;
  }
  std::printf("board refresh: %d rows, %.1f ms per refresh\n", rows, double(boardMs) / rounds);
  std::printf("  of which reading and counting: %.1f ms\n", double(queryMs) / rounds);
  std::printf("bare SQL:      %d rows, %.1f ms per run\n", bareRows, double(sqlMs) / rounds);
  std::printf("ratio:         %.2f\n", sqlMs > 0 ? double(boardMs) / double(sqlMs) : 0.0);
  return 0;
}
