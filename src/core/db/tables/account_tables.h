#pragma once
// Shared tables, declared once. The ledgers of charge money: a company's movements (q_com_acc_h) and
// a driver's (q_user_acc_h), each row one movement with the balance before and after it.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A movement of a company's charge money: what came in or went out, the order it belongs to and the
// balance after it (f_com_amount) and before it (f_old_amt).
struct QComAccH {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_act_date{.name = QStringLiteral("f_act_date"), .maxLength = 10};
  static inline const ColumnDef f_act_time{.name = QStringLiteral("f_act_time"), .maxLength = 10};
  static inline const ColumnDef f_act_gubun{.name = QStringLiteral("f_act_gubun"), .maxLength = 2};
  static inline const ColumnDef f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_tcom_no{.name = QStringLiteral("f_tcom_no"), .maxLength = 4};
  static inline const ColumnDef f_tcoms_no{.name = QStringLiteral("f_tcoms_no"), .maxLength = 3};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_in_amount{.name = QStringLiteral("f_in_amount"), .type = ColumnType::Int64};
  static inline const ColumnDef f_out_amount{.name = QStringLiteral("f_out_amount"), .type = ColumnType::Int64};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 150};
  static inline const ColumnDef f_in_cd{.name = QStringLiteral("f_in_cd"), .maxLength = 2};
  static inline const ColumnDef f_out_cd{.name = QStringLiteral("f_out_cd"), .maxLength = 2};
  static inline const ColumnDef f_com_amount{.name = QStringLiteral("f_com_amount"), .type = ColumnType::Int64};
  static inline const ColumnDef f_old_amt{.name = QStringLiteral("f_old_amt"), .type = ColumnType::Int64};
  static inline const ColumnDef f_comision{.name = QStringLiteral("f_comision"), .type = ColumnType::Int64};
  static inline const ColumnDef f_que{.name = QStringLiteral("f_que"), .type = ColumnType::Int};
};

// A movement of a driver's charge money: as a company's, with the balance after it in f_drv_amount
// and the commission taken.
struct QUserAccH {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_act_date{.name = QStringLiteral("f_act_date"), .maxLength = 10};
  static inline const ColumnDef f_act_time{.name = QStringLiteral("f_act_time"), .maxLength = 10};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_in_cd{.name = QStringLiteral("f_in_cd"), .maxLength = 2};
  static inline const ColumnDef f_out_cd{.name = QStringLiteral("f_out_cd"), .maxLength = 2};
  static inline const ColumnDef f_comision{.name = QStringLiteral("f_comision"), .type = ColumnType::Int64};
  static inline const ColumnDef f_in_amount{.name = QStringLiteral("f_in_amount"), .type = ColumnType::Int64};
  static inline const ColumnDef f_out_amount{.name = QStringLiteral("f_out_amount"), .type = ColumnType::Int64};
  static inline const ColumnDef f_old_amt{.name = QStringLiteral("f_old_amt"), .type = ColumnType::Int64};
  static inline const ColumnDef f_drv_amount{.name = QStringLiteral("f_drv_amount"), .type = ColumnType::Int64};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 150};
};

}  // namespace drav
