#include "core/db/tables/account_tables.h"

namespace drav {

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
