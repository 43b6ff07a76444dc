#include "core/db/tables/order_record_tables.h"

namespace drav {

const TableDef &QOrderHistory::def() {
  static const TableDef table{
      .table = QStringLiteral("q_order_history"),
      .columns = {f_idx,      f_order_no, f_date,    f_time,    f_drv_no, f_drv_ID,    f_drv_nm,
                  f_drv_hp,   f_status,   f_com_no,  f_coms_no, f_com_nm, f_coms_nm,   f_xcom_no,
                  f_xcoms_no, f_user,     f_user_cd, f_memo,    f_etc,    f_cancel_cd, f_cancel_txt},
      .keys = {f_idx.name},
      .identity = f_idx.name,
  };
  return table;
}

const TableDef &QCreditHistoryNew::def() {
  static const TableDef table{
      .table = QStringLiteral("q_credit_history_new"),
      .columns = {f_no,
                  f_order_no,
                  f_in_date,
                  f_in_time,
                  f_vender,
                  f_process_date,
                  f_appr_no,
                  f_tmp_key,
                  f_org_appr_no,
                  f_tid,
                  f_seq_no,
                  f_service_gubun,
                  f_service_send_str,
                  f_service_recv_str,
                  f_balance,
                  f_in_amt,
                  f_out_amt,
                  f_org_in_amt,
                  f_org_out_amt,
                  f_card_fee,
                  f_without_fee,
                  f_app_gubun,
                  f_drv_no,
                  f_drv_ID,
                  f_user_no,
                  f_user_name,
                  f_grp_no,
                  f_com_no,
                  f_coms_no,
                  f_discount,
                  f_card_com_id,
                  f_card_com_nm,
                  f_in_grp_no,
                  f_in_com_no,
                  f_in_coms_no,
                  f_app_grp_no,
                  f_app_com_no,
                  f_app_coms_no,
                  f_etc,
                  f_mkey},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QKmcOrder::def() {
  static const TableDef table{
      .table = QStringLiteral("q_kmc_order"),
      .columns = {f_no, f_kmc_no, f_ord_state, f_picker_name, f_picker_tel, f_picker_id, f_process, f_sign_img,
                  f_photo_img, f_picker_lat, f_picker_lon},
      .keys = {f_no.name},
  };
  return table;
}

const TableDef &QDatapass::def() {
  static const TableDef table{
      .table = QStringLiteral("q_datapass"),
      .columns = {f_idx, f_no, s_time, drv_num, drv_name, drv_tel, pass_yn, ins_ordno, ins_state, cancel, drv_lat,
                  drv_lon},
      .keys = {f_idx.name},
      .identity = f_idx.name,
  };
  return table;
}

const TableDef &QCopyOrder::def() {
  static const TableDef table{
      .table = QStringLiteral("q_copy_order"),
      .columns = {f_grp_no,       f_com_no,      f_coms_no,   f_ord_no,      f_sunday_YN, f_monday_YN, f_tuesday_YN,
                  f_wednesday_YN, f_thursday_YN, f_friday_YN, f_saturday_YN, f_use_YN,    f_date_to,   f_copy_time,
                  f_memo,         f_cust_no,     f_cust_nm,   f_cust_part,   f_cust_name, f_cust_tel,  f_icom_no,
                  f_icoms_no,     f_icom_nm,     f_s_pos_drv, f_e_pos_drv,   f_mode,      f_last_date, f_per_no},
      .keys = {f_ord_no.name},
  };
  return table;
}

}  // namespace drav
