/*
 * Holds the column and table definitions of the two charge-money ledgers. Each column is one
 * static object with its name and either a type or a length, and def() gathers those objects into
 * the table the first time it is called, returning the same table from then on. Since def() reads
 * the columns, its first call belongs after the statics here are initialized, not in a static
 * initializer of another file, because the language leaves the order between files open.
 */
#include "core/db/tables/account_tables.h"

namespace drav {

const ColumnDef QComAccH::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QComAccH::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QComAccH::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QComAccH::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QComAccH::f_act_date{.name = QStringLiteral("f_act_date"), .maxLength = 10};
const ColumnDef QComAccH::f_act_time{.name = QStringLiteral("f_act_time"), .maxLength = 10};
const ColumnDef QComAccH::f_act_gubun{.name = QStringLiteral("f_act_gubun"), .maxLength = 2};
const ColumnDef QComAccH::f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
// f_tcom_no and f_tcoms_no take the same 4 and 3 characters as f_com_no and f_coms_no, so a second
// company's numbers fit the row in full.
const ColumnDef QComAccH::f_tcom_no{.name = QStringLiteral("f_tcom_no"), .maxLength = 4};
const ColumnDef QComAccH::f_tcoms_no{.name = QStringLiteral("f_tcoms_no"), .maxLength = 3};
const ColumnDef QComAccH::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QComAccH::f_in_amount{.name = QStringLiteral("f_in_amount"), .type = ColumnType::Int64};
const ColumnDef QComAccH::f_out_amount{.name = QStringLiteral("f_out_amount"), .type = ColumnType::Int64};
const ColumnDef QComAccH::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 150};
const ColumnDef QComAccH::f_in_cd{.name = QStringLiteral("f_in_cd"), .maxLength = 2};
const ColumnDef QComAccH::f_out_cd{.name = QStringLiteral("f_out_cd"), .maxLength = 2};
// This balance and f_old_amt are columns of their own; the definition does not derive one from the
// other, so whoever writes a row has to supply both.
const ColumnDef QComAccH::f_com_amount{.name = QStringLiteral("f_com_amount"), .type = ColumnType::Int64};
const ColumnDef QComAccH::f_old_amt{.name = QStringLiteral("f_old_amt"), .type = ColumnType::Int64};
const ColumnDef QComAccH::f_comision{.name = QStringLiteral("f_comision"), .type = ColumnType::Int64};
const ColumnDef QComAccH::f_que{.name = QStringLiteral("f_que"), .type = ColumnType::Int};

const ColumnDef QUserAccH::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QUserAccH::f_act_date{.name = QStringLiteral("f_act_date"), .maxLength = 10};
const ColumnDef QUserAccH::f_act_time{.name = QStringLiteral("f_act_time"), .maxLength = 10};
const ColumnDef QUserAccH::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QUserAccH::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QUserAccH::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QUserAccH::f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
const ColumnDef QUserAccH::f_in_cd{.name = QStringLiteral("f_in_cd"), .maxLength = 2};
const ColumnDef QUserAccH::f_out_cd{.name = QStringLiteral("f_out_cd"), .maxLength = 2};
const ColumnDef QUserAccH::f_comision{.name = QStringLiteral("f_comision"), .type = ColumnType::Int64};
const ColumnDef QUserAccH::f_in_amount{.name = QStringLiteral("f_in_amount"), .type = ColumnType::Int64};
const ColumnDef QUserAccH::f_out_amount{.name = QStringLiteral("f_out_amount"), .type = ColumnType::Int64};
const ColumnDef QUserAccH::f_old_amt{.name = QStringLiteral("f_old_amt"), .type = ColumnType::Int64};
const ColumnDef QUserAccH::f_drv_amount{.name = QStringLiteral("f_drv_amount"), .type = ColumnType::Int64};
const ColumnDef QUserAccH::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 150};

// The local static is built once, even when several threads make the first call together, and
// lives until the program ends, so a caller may keep the reference. Taking f_no.name for the key
// and the identity means a rename of f_no reaches both.
const TableDef &QComAccH::def() {
  static const TableDef table{
      .table = QStringLiteral("q_com_acc_h"),
      .columns = {f_no,     f_grp_no,  f_com_no,     f_coms_no, f_act_date,  f_act_time,   f_act_gubun,
                  f_ord_no, f_tcom_no, f_tcoms_no,   f_drv_no,  f_in_amount, f_out_amount, f_etc,
                  f_in_cd,  f_out_cd,  f_com_amount, f_old_amt, f_comision,  f_que},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

// A column defined above but left out of this list still compiles and is just absent from the
// table; a new one needs its declaration, its definition and its place here.
const TableDef &QUserAccH::def() {
  static const TableDef table{
      .table = QStringLiteral("q_user_acc_h"),
      .columns = {f_no, f_act_date, f_act_time, f_drv_no, f_com_no, f_coms_no, f_ord_no, f_in_cd, f_out_cd, f_comision,
                  f_in_amount, f_out_amount, f_old_amt, f_drv_amount, f_etc},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

}  // namespace drav
