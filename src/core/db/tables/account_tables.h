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
  static const ColumnDef f_no;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_act_date;
  static const ColumnDef f_act_time;
  static const ColumnDef f_act_gubun;
  static const ColumnDef f_ord_no;
  static const ColumnDef f_tcom_no;
  static const ColumnDef f_tcoms_no;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_in_amount;
  static const ColumnDef f_out_amount;
  static const ColumnDef f_etc;
  static const ColumnDef f_in_cd;
  static const ColumnDef f_out_cd;
  static const ColumnDef f_com_amount;
  static const ColumnDef f_old_amt;
  static const ColumnDef f_comision;
  static const ColumnDef f_que;
};

// A movement of a driver's charge money: as a company's, with the balance after it in f_drv_amount
// and the commission taken.
struct QUserAccH {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_act_date;
  static const ColumnDef f_act_time;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_ord_no;
  static const ColumnDef f_in_cd;
  static const ColumnDef f_out_cd;
  static const ColumnDef f_comision;
  static const ColumnDef f_in_amount;
  static const ColumnDef f_out_amount;
  static const ColumnDef f_old_amt;
  static const ColumnDef f_drv_amount;
  static const ColumnDef f_etc;
};

}  // namespace drav
