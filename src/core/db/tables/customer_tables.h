#pragma once
// Shared tables, declared once. Customers, customer groups (billing accounts) and the customers' telephone numbers.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A customer of a company.
struct QCustomer {
  static const TableDef &def();
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
  static inline const ColumnDef f_cust_part{.name = QStringLiteral("f_cust_part"), .maxLength = 30};
  static inline const ColumnDef f_cust_name{.name = QStringLiteral("f_cust_name"), .maxLength = 20};
  static inline const ColumnDef f_cust_tel{.name = QStringLiteral("f_cust_tel"), .maxLength = 30};
  static inline const ColumnDef f_cust_xtel{.name = QStringLiteral("f_cust_xtel"), .maxLength = 10};
  static inline const ColumnDef f_cust_hp{.name = QStringLiteral("f_cust_hp"), .maxLength = 30};
  static inline const ColumnDef f_cust_mail{.name = QStringLiteral("f_cust_mail"), .maxLength = 50};
  static inline const ColumnDef f_area_cd{.name = QStringLiteral("f_area_cd"), .maxLength = 8};
  static inline const ColumnDef f_address{.name = QStringLiteral("f_address"), .maxLength = 100};
  static inline const ColumnDef f_cust_type{.name = QStringLiteral("f_cust_type"), .maxLength = 2};
  static inline const ColumnDef f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
  static inline const ColumnDef f_spec{.name = QStringLiteral("f_spec"), .maxLength = 100};
  static inline const ColumnDef f_sales_no{.name = QStringLiteral("f_sales_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_cust_ID{.name = QStringLiteral("f_cust_ID"), .maxLength = 10};
  static inline const ColumnDef f_cust_PW{.name = QStringLiteral("f_cust_PW"), .maxLength = 10};
  static inline const ColumnDef f_cust_account{.name = QStringLiteral("f_cust_account"), .type = ColumnType::Int64};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 255};
  static inline const ColumnDef f_zip{.name = QStringLiteral("f_zip"), .maxLength = 8};
  static inline const ColumnDef f_addr_ext{.name = QStringLiteral("f_addr_ext"), .maxLength = 255};
  static inline const ColumnDef F_payment_cd{.name = QStringLiteral("F_payment_cd"), .maxLength = 2};
  static inline const ColumnDef F_jangbu_cd{.name = QStringLiteral("F_jangbu_cd"), .maxLength = 2};
  static inline const ColumnDef F_pay_day1{.name = QStringLiteral("F_pay_day1"), .maxLength = 10};
  static inline const ColumnDef F_pay_day2{.name = QStringLiteral("F_pay_day2"), .maxLength = 10};
  static inline const ColumnDef F_dc_rate{.name = QStringLiteral("F_dc_rate"), .type = ColumnType::Int};
  static inline const ColumnDef F_IIway_rate{.name = QStringLiteral("F_IIway_rate"), .type = ColumnType::Int};
  static inline const ColumnDef F_car_rate{.name = QStringLiteral("F_car_rate"), .type = ColumnType::Int};
  static inline const ColumnDef F_dc_min_amt{.name = QStringLiteral("F_dc_min_amt"), .type = ColumnType::Int64};
  static inline const ColumnDef F_dc_amt{.name = QStringLiteral("F_dc_amt"), .type = ColumnType::Int64};
  static inline const ColumnDef F_coupon_min{.name = QStringLiteral("F_coupon_min"), .type = ColumnType::Int64};
  static inline const ColumnDef F_coupon_cnt{.name = QStringLiteral("F_coupon_cnt"), .type = ColumnType::Int};
  static inline const ColumnDef f_coupon_cnt_limit{.name = QStringLiteral("f_coupon_cnt_limit"), .type = ColumnType::Int};
  static inline const ColumnDef F_coupon_amt{.name = QStringLiteral("F_coupon_amt"), .type = ColumnType::Int64};
  static inline const ColumnDef f_coupon_amt_tot{.name = QStringLiteral("f_coupon_amt_tot"), .type = ColumnType::Int64};
  static inline const ColumnDef f_coupon_unit{.name = QStringLiteral("f_coupon_unit"), .type = ColumnType::Int64};
  static inline const ColumnDef f_coupon_gubun{.name = QStringLiteral("f_coupon_gubun"), .maxLength = 2};
  static inline const ColumnDef f_coupon_pay{.name = QStringLiteral("f_coupon_pay"), .maxLength = 2};
  static inline const ColumnDef F_int_YN{.name = QStringLiteral("F_int_YN"), .maxLength = 2};
  static inline const ColumnDef F_cust_grade{.name = QStringLiteral("F_cust_grade"), .maxLength = 2};
  static inline const ColumnDef F_upjong{.name = QStringLiteral("F_upjong"), .maxLength = 30};
  static inline const ColumnDef F_home_page{.name = QStringLiteral("F_home_page"), .maxLength = 50};
  static inline const ColumnDef F_bank_acnt{.name = QStringLiteral("F_bank_acnt"), .maxLength = 30};
  static inline const ColumnDef F_bank_nm{.name = QStringLiteral("F_bank_nm"), .maxLength = 30};
  static inline const ColumnDef F_bank_name{.name = QStringLiteral("F_bank_name"), .maxLength = 30};
  static inline const ColumnDef F_SMS_YN{.name = QStringLiteral("F_SMS_YN"), .maxLength = 2};
  static inline const ColumnDef f_s_point{.name = QStringLiteral("f_s_point"), .maxLength = 30};
  static inline const ColumnDef f_s_point_cd{.name = QStringLiteral("f_s_point_cd"), .maxLength = 8};
  static inline const ColumnDef f_pic_pos{.name = QStringLiteral("f_pic_pos"), .maxLength = 30};
  static inline const ColumnDef f_cust_fax{.name = QStringLiteral("f_cust_fax"), .maxLength = 30};
  static inline const ColumnDef f_c_cust_no{.name = QStringLiteral("f_c_cust_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_group_cd{.name = QStringLiteral("f_group_cd"), .type = ColumnType::Int};
  static inline const ColumnDef f_group_level{.name = QStringLiteral("f_group_level"), .type = ColumnType::Int};
  static inline const ColumnDef f_groups_cd{.name = QStringLiteral("f_groups_cd"), .type = ColumnType::Int};
  static inline const ColumnDef f_group_code{.name = QStringLiteral("f_group_code"), .maxLength = 50};
  static inline const ColumnDef f_guarantee{.name = QStringLiteral("f_guarantee"), .maxLength = 7};
  static inline const ColumnDef f_last_date{.name = QStringLiteral("f_last_date"), .maxLength = 10};
  static inline const ColumnDef f_status{.name = QStringLiteral("f_status"), .maxLength = 2};
  static inline const ColumnDef f_last_ord_date{.name = QStringLiteral("f_last_ord_date"), .maxLength = 10};
  static inline const ColumnDef f_live{.name = QStringLiteral("f_live"), .maxLength = 1};
  static inline const ColumnDef f_const_DC{.name = QStringLiteral("f_const_DC"), .type = ColumnType::Int64};
  static inline const ColumnDef f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
  static inline const ColumnDef f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};
  static inline const ColumnDef f_SMS_B_YN{.name = QStringLiteral("f_SMS_B_YN"), .maxLength = 2};
  static inline const ColumnDef f_okcashbag_no{.name = QStringLiteral("f_okcashbag_no"), .maxLength = 16};
  static inline const ColumnDef f_const_add_rate{.name = QStringLiteral("f_const_add_rate"), .type = ColumnType::Int};
  static inline const ColumnDef f_deduction_cd{.name = QStringLiteral("f_deduction_cd"), .type = ColumnType::Int};
  static inline const ColumnDef f_ded_cap_no01{.name = QStringLiteral("f_ded_cap_no01"), .maxLength = 15};
  static inline const ColumnDef f_ded_com_lic_no02{.name = QStringLiteral("f_ded_com_lic_no02"), .maxLength = 10};
  static inline const ColumnDef f_ded_phone_no03{.name = QStringLiteral("f_ded_phone_no03"), .maxLength = 15};
  static inline const ColumnDef f_ded_kind{.name = QStringLiteral("f_ded_kind"), .type = ColumnType::Int};
  static inline const ColumnDef f_DRV_add_rate{.name = QStringLiteral("f_DRV_add_rate"), .type = ColumnType::Int};
  static inline const ColumnDef f_cust_nm_1{.name = QStringLiteral("f_cust_nm_1"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_2{.name = QStringLiteral("f_cust_nm_2"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_3{.name = QStringLiteral("f_cust_nm_3"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_4{.name = QStringLiteral("f_cust_nm_4"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_5{.name = QStringLiteral("f_cust_nm_5"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_6{.name = QStringLiteral("f_cust_nm_6"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_7{.name = QStringLiteral("f_cust_nm_7"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_8{.name = QStringLiteral("f_cust_nm_8"), .maxLength = 20};
  static inline const ColumnDef f_cust_nm_9{.name = QStringLiteral("f_cust_nm_9"), .maxLength = 20};
  static inline const ColumnDef f_cust_name_1{.name = QStringLiteral("f_cust_name_1"), .maxLength = 20};
  static inline const ColumnDef f_cust_part_1{.name = QStringLiteral("f_cust_part_1"), .maxLength = 30};
  static inline const ColumnDef f_cust_part_2{.name = QStringLiteral("f_cust_part_2"), .maxLength = 30};
  static inline const ColumnDef f_cust_part_3{.name = QStringLiteral("f_cust_part_3"), .maxLength = 30};
  static inline const ColumnDef f_cust_part_4{.name = QStringLiteral("f_cust_part_4"), .maxLength = 30};
  static inline const ColumnDef f_cust_tel_1{.name = QStringLiteral("f_cust_tel_1"), .maxLength = 30};
  static inline const ColumnDef f_cust_tel_2{.name = QStringLiteral("f_cust_tel_2"), .maxLength = 30};
  static inline const ColumnDef f_cust_hp_1{.name = QStringLiteral("f_cust_hp_1"), .maxLength = 30};
  static inline const ColumnDef f_cust_hp_2{.name = QStringLiteral("f_cust_hp_2"), .maxLength = 30};
  static inline const ColumnDef f_cust_fee_type{.name = QStringLiteral("f_cust_fee_type"), .maxLength = 2};
  static inline const ColumnDef f_coupone_to_userno{.name = QStringLiteral("f_coupone_to_userno"), .type = ColumnType::Int};
  static inline const ColumnDef f_const_DC_limit{.name = QStringLiteral("f_const_DC_limit"), .type = ColumnType::Int};
  static inline const ColumnDef f_order_etc{.name = QStringLiteral("f_order_etc"), .maxLength = 150};
  static inline const ColumnDef f_e_cust_sms{.name = QStringLiteral("f_e_cust_sms"), .maxLength = 2};
  static inline const ColumnDef f_MunseoSubal{.name = QStringLiteral("f_MunseoSubal"), .maxLength = 2};
};

// A customer group of a company.
struct QGroup {
  static const TableDef &def();
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_group_cd{.name = QStringLiteral("f_group_cd"), .type = ColumnType::Int};
  static inline const ColumnDef f_group_code{.name = QStringLiteral("f_group_code"), .maxLength = 50};
  static inline const ColumnDef f_group_nm{.name = QStringLiteral("f_group_nm"), .maxLength = 50};
  static inline const ColumnDef f_group_level{.name = QStringLiteral("f_group_level"), .type = ColumnType::Int};
  static inline const ColumnDef f_mst_no{.name = QStringLiteral("f_mst_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_mst_nm{.name = QStringLiteral("f_mst_nm"), .maxLength = 50};
  static inline const ColumnDef f_lmt_amt_payment{.name = QStringLiteral("f_lmt_amt_payment"), .type = ColumnType::Int};
  static inline const ColumnDef f_lmt_sum_month{.name = QStringLiteral("f_lmt_sum_month"), .type = ColumnType::Int};
};

// A telephone number a customer calls from.
struct QTelH {
  static const TableDef &def();
  static inline const ColumnDef f_GRP_NO{.name = QStringLiteral("f_GRP_NO"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_tel{.name = QStringLiteral("f_tel"), .maxLength = 20};
  static inline const ColumnDef f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
  static inline const ColumnDef f_cid_YN{.name = QStringLiteral("f_cid_YN"), .maxLength = 2};
  static inline const ColumnDef f_tel_1{.name = QStringLiteral("f_tel_1"), .maxLength = 20};
  static inline const ColumnDef f_tel_2{.name = QStringLiteral("f_tel_2"), .maxLength = 20};
  static inline const ColumnDef f_check{.name = QStringLiteral("f_check"), .type = ColumnType::Int};
};

}  // namespace drav
