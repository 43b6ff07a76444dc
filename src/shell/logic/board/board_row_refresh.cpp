/*
 * Reads one board order again by its number and rewrites its row in the model. With reload the
 * order goes into focused, from which the row is then built; without reload the row is built from
 * what an earlier call left there. Reading and drawing can thus be asked for separately, and
 * focused has to be kept between the two calls.
 */
#include "shell/logic/board/board_row_refresh.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_model.h"

namespace drav {

// Glued straight behind the select list, so the text must begin with a comma and not end with one.
// Standing after the list, these columns leave its positions unchanged, and the row is built by
// position.
const char *const kFocusedOrderColumns =
    ",f_today_no, f_drv_no, f_per_no, f_drv_nm, f_drv_ID ,f_kcom_no, f_kcoms_no , f_kcom_nm , f_icom_nm"
    " ,f_DRV_add_amt , f_s_dong_cd , f_e_dong_cd ,f_e_time , f_wait_cd , f_wait_text ,f_cancel_cd ,f_cancel_txt"
    " ,f_LGT_addr_code, f_s_pos_drv , f_e_pos_drv , f_tot_amt ,f_s_cust_nm ,f_resv_time , f_resv_date , f_reserve,"
    " f_cust_name, f_cust_nm, f_s_pos, f_e_pos, f_car, f_boundary , f_car_code, f_e_per_set ,f_s_lon, f_s_lat,"
    " f_drv_group, f_sGROUP_NO, f_s_nm, f_e_nm, f_e_lon, f_e_lat, f_e_cust_nm, f_order_type ,f_kgrp_no, f_cust_tel,"
    " f_cust_hp, f_etc, f_icom_tel ,f_last_time, f_last_date, f_status, f_wait_cd, f_in_date, f_cust_tot_amt,"
    " f_cust_add_amt,"
    " f_kmc_auto, f_icom_no, f_icoms_no, f_igrp_no, f_no";

bool RefreshBoardRow(BoardModel &model, DbConnection &db, int row, const QString &orderNo, bool reload, bool redraw,
                     BoardFocusedOrder &focused) {
  if (model.rowCount() == 0 || row < 0 || row >= model.rowCount()) return false;
  bool found = false;
  if (reload) {
    bool numeric = false;
    const qlonglong no = orderNo.trimmed().toLongLong(&numeric);
    if (!numeric) return false;
    const int kind = model.cells(row).value(kBoardColSource).toInt();
    const Dialect d = db.dialect();
    const QString listTable = kind == 0 ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
    const SqlFragment list = BoardSelectListFor(model.selectList(d), listTable);
    DbQuery q(db, QStringLiteral("RefreshBoardRow"));
    const QString sql = QStringLiteral("SELECT ") + list.sql + QLatin1String(kFocusedOrderColumns) +
                        QStringLiteral(", COALESCE((SELECT f_kmc_no FROM ") +
                        d.mainTable(QStringLiteral("q_kmc_order")) + QStringLiteral(" kmc") + d.noLock() +
                        QStringLiteral(" WHERE kmc.f_no = ") + listTable +
                        QStringLiteral(".f_no), '') AS KMC_ORDID FROM") + ProcessTableName(kind, true, d) +
                        QStringLiteral("WHERE f_no = ?");
    // The select list's values are bound first because its placeholders stand before the one in
    // WHERE.
    if (!q.exec(sql, list.values + QVariantList{no}) || !q.next()) return false;
    // Filled apart and moved into focused once complete, so that a failed query keeps the earlier
    // order.
    BoardFocusedOrder read;
    read.tableKind = kind;
    const int fields = q.fieldCount();
    read.rowValues.reserve(fields);
    for (int i = 0; i < fields; ++i) read.rowValues << q.value(i);
    read.record = RecordFromRow(q.row());
    focused = std::move(read);
    found = true;
    if (!redraw) return true;
  } else if (!redraw || !focused.found()) {
    return false;
  }
  BoardRow values;
  values.values = focused.rowValues;
  values.source = focused.tableKind;
  model.refreshRow(row, values);
  // Tells whether this call read the order: a redraw from the kept order rewrites the row and
  // still gives false.
  return found;
}

}  // namespace drav
