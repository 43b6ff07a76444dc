#include "core/db/tables/customer_tables.h"

namespace drav {

const TableDef &QCustomer::def() {
  static const TableDef table{
      .table = QStringLiteral("q_customer"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_part, f_cust_name, f_cust_tel, f_cust_xtel, f_cust_hp, f_cust_mail, f_area_cd, f_address, f_cust_type, f_in_date, f_spec, f_sales_no, f_cust_ID, f_cust_PW, f_cust_account, f_etc, f_zip, f_addr_ext, F_payment_cd, F_jangbu_cd, F_pay_day1, F_pay_day2, F_dc_rate, F_IIway_rate, F_car_rate, F_dc_min_amt, F_dc_amt, F_coupon_min, F_coupon_cnt, f_coupon_cnt_limit, F_coupon_amt, f_coupon_amt_tot, f_coupon_unit, f_coupon_gubun, f_coupon_pay, F_int_YN, F_cust_grade, F_upjong, F_home_page, F_bank_acnt, F_bank_nm, F_bank_name, F_SMS_YN, f_s_point, f_s_point_cd, f_pic_pos, f_cust_fax, f_c_cust_no, f_group_cd, f_group_level, f_groups_cd, f_group_code, f_guarantee, f_last_date, f_status, f_last_ord_date, f_live, f_const_DC, f_lat, f_lon, f_SMS_B_YN, f_okcashbag_no, f_const_add_rate, f_deduction_cd, f_ded_cap_no01, f_ded_com_lic_no02, f_ded_phone_no03, f_ded_kind, f_DRV_add_rate, f_cust_nm_1, f_cust_nm_2, f_cust_nm_3, f_cust_nm_4, f_cust_nm_5, f_cust_nm_6, f_cust_nm_7, f_cust_nm_8, f_cust_nm_9, f_cust_name_1, f_cust_part_1, f_cust_part_2, f_cust_part_3, f_cust_part_4, f_cust_tel_1, f_cust_tel_2, f_cust_hp_1, f_cust_hp_2, f_cust_fee_type, f_coupone_to_userno, f_const_DC_limit, f_order_etc, f_e_cust_sms, f_MunseoSubal},
      .keys = {QStringLiteral("f_cust_no")},
  };
  return table;
}

const TableDef &QGroup::def() {
  static const TableDef table{
      .table = QStringLiteral("q_group"),
      .columns = {f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm, f_group_level, f_mst_no, f_mst_nm, f_lmt_amt_payment, f_lmt_sum_month},
      .keys = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"), QStringLiteral("f_group_cd")},
  };
  return table;
}

const TableDef &QTelH::def() {
  static const TableDef table{
      .table = QStringLiteral("q_tel_h"),
      .columns = {f_GRP_NO, f_com_no, f_coms_no, f_tel, f_cust_no, f_cust_nm, f_cid_YN, f_tel_1, f_tel_2, f_check},
      .keys = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"), QStringLiteral("f_cust_no"), QStringLiteral("f_tel")},
  };
  return table;
}

}  // namespace drav
