#include "core/db/tables/user_tables.h"

namespace drav {

const TableDef &QUser::def() {
  static const TableDef table{
      .table = QStringLiteral("q_user"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_user_PW, f_duty_cd, f_stat_cd, f_hp, f_con_com_list, f_x1, f_x2, f_x3, f_x4, f_x5, f_x6, f_x7, f_x8, f_accpt_yn, f_int_accpt_yn, f_now_cd, f_rnd_no, f_IP, f_real_ip, f_line, f_cid_YN, f_cpu_info, f_system_info, f_drv_no, f_in_date, f_tel, f_addr_cd, f_address, f_mail, f_ssno, f_ssno2, f_out_date, f_ex_date, f_etc, f_marige_YN, f_sh_card_no, f_bank_1, f_bank_name_1, f_bank_no_1},
      .keys = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"), QStringLiteral("f_user_no")},
  };
  return table;
}

const TableDef &QUserExt::def() {
  static const TableDef table{
      .table = QStringLiteral("q_user_ext"),
      .columns = {f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_duty_cd, f_car_cd, f_car_code, f_car_name, f_grade_cd, f_drv_area, f_pda, f_drv_account, f_settle_YN, f_DirectOrder_Allow, f_drv_level, f_user_no, f_dev_gubun, f_pda_date, f_car_no, f_lic_no, f_ofc_tel, f_ins2_YN, f_ins2_month, f_ins1_YN, f_ins1_month, f_fault_drv, f_drv_penalty, f_drv_memo, f_ord_select, f_permit_cd, f_bank, f_bank_no, f_bank_name, f_up_date, f_up_com_no, f_up_coms_no, f_cur_pos, f_ssno, f_1t_YN, f_auto_calc, f_cancel_date, f_cancel_time, f_active, f_PDA_support_amt, f_PDA_support_month, f_PDA_support_count, f_gps_X, f_gps_Y, f_gps_YN, f_2JOB_fee, f_exception, f_drv_group, f_auto_location, f_drv_acc_grp, f_drv_acc_grp_no, f_drv_acc_out_YN, f_vbank_no, f_manFeeEndDate_1, f_manFeeEndDate_2, f_empty_car_YN, f_spc_no_1, f_allatcard_key, f_drv_acc_grp_month, f_drv_acc_grp_cash, f_drv_acc_grp_credit, f_drv_acc_grp_coupon, f_drv_acc_grp_outdate, f_drv_group1, f_drv_group2, f_drv_group3, f_drv_group4, f_time_delay_level, f_JasaOrder_YN, f_card_payment_YN, f_ins1_YN_etc, f_managementFee_1, f_managementFee_2, f_man_add_fee, f_PDA_control_YN, f_drv_receipt_YN, f_sh_card_key, f_sh_card_autocharge, f_allatcard_no, f_alltatcard_charYN, f_per_commissiondrv, f_penalty_date, f_ssno_chk_date, f_Phone_Lease_Date, f_Phone_Lease_Amt, f_Phone_Lease_Rebate, f_Phone_Lease_Sum, f_Phone_Lease_Cnt, f_Phone_Lease_Etc, f_grp_ord_YN, f_today_cnt, f_today_amt},
      .keys = {QStringLiteral("f_no")},
      .identity = QStringLiteral("f_no"),
  };
  return table;
}

}  // namespace drav
