#include "core/db/tables/driver_tables.h"

namespace drav {

const TableDef &QDrvMemo::def() {
  static const TableDef table{
      .table = QStringLiteral("q_drv_memo"),
      .columns = {f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo, f_user, f_R_Only},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QDenyDrv::def() {
  static const TableDef table{
      .table = QStringLiteral("Q_deny_drv"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_drv_no, f_com_nm, f_date, f_txt},
      .keys = {f_com_no.name, f_coms_no.name, f_drv_no.name},
  };
  return table;
}

const TableDef &QVacantH::def() {
  static const TableDef table{
      .table = QStringLiteral("q_vacant_h"),
      .columns = {f_no, f_com_no, f_coms_no, f_grp_no, f_up_date, f_up_Time, f_user_no, f_user_nm, f_drv_no, f_title,
                  f_txt, f_up_cd, f_file_YN, f_file_loc, f_etc},
      .keys = {f_no.name},
  };
  return table;
}

const TableDef &QUserLog::def() {
  static const TableDef table{
      .table = QStringLiteral("q_user_log"),
      .columns = {f_no, f_grp_no, f_com_no, f_coms_no, f_com_nm, f_user_no, f_user_ID, f_user_nm, f_in_date, f_in_time,
                  f_out_date, f_out_time, f_out_code},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QSmsTxtDefine::def() {
  static const TableDef table{
      .table = QStringLiteral("q_SMS_txt_define"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_t1,  f_t2,  f_t3,    f_t4,      f_t5,  f_t6,
                  f_t7,     f_t8,     f_t9,      f_t10, f_t11, f_t12,   f_t13,     f_t14, f_t15,
                  f_t16,    f_t17,    f_t18,     f_t19, f_t20, f_gubun, f_CallerID},
      .keys = {f_com_no.name, f_coms_no.name, f_gubun.name},
  };
  return table;
}

const TableDef &QInTelHT::def() {
  static const TableDef table{
      .table = QStringLiteral("Q_in_tel_hT"),
      .columns = {f_no,      f_in_date, f_in_time,  f_tel_no,  f_grp_no, f_com_no, f_coms_no,
                  f_cust_no, f_cust_nm, f_drv_no,   f_drv_nm,  f_drv_ID, f_cid,    f_in_telno,
                  f_user_no, f_user_nm, f_cid_time, f_acpt_YN, f_ch_no,  f_trk_no, f_ord_no},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QVBankNo::def() {
  static const TableDef table{
      .table = QStringLiteral("q_vBank_No"),
      .columns = {f_acc_no, f_gubun, f_new, f_OrderNO, f_grp_no, f_com_no, f_coms_no, f_use_YN},
      .keys = {f_acc_no.name},
  };
  return table;
}

}  // namespace drav
