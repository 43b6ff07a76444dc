/*
 * Gives the program typed handles for the columns of three database tables, so that code can write
 * QCustomer::f_cust_no instead of a bare string. The structs have static members only: an instance
 * would carry no row data, so there is no reason to create one. A column object describes one
 * column by itself, while def() hands out the description of the whole table. These are
 * declarations, so a column that is used also needs one definition in a source file. Many names
 * repeat between the structs, and the struct in front decides which table is meant.
 */
#pragma once
// Shared tables, declared once. Customers, customer groups (billing accounts) and the customers' telephone numbers.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A customer of a company.
struct QCustomer {
  // Returns a reference, so bind the result to a const reference; a plain auto variable would copy
  // the table description.
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_cust_no;
  static const ColumnDef f_cust_nm;
  static const ColumnDef f_cust_part;
  static const ColumnDef f_cust_name;
  static const ColumnDef f_cust_tel;
  static const ColumnDef f_cust_xtel;
  static const ColumnDef f_cust_hp;
  static const ColumnDef f_cust_mail;
  static const ColumnDef f_area_cd;
  static const ColumnDef f_address;
  static const ColumnDef f_cust_type;
  static const ColumnDef f_in_date;
  static const ColumnDef f_spec;
  static const ColumnDef f_sales_no;
  static const ColumnDef f_cust_ID;
  static const ColumnDef f_cust_PW;
  static const ColumnDef f_cust_account;
  static const ColumnDef f_etc;
  static const ColumnDef f_zip;
  static const ColumnDef f_addr_ext;
  // Upper and lower case are part of these names. This one starts with a capital F, whereas QGroup
  // spells its own f_payment_cd, so a name cannot be carried from one struct to the other
  // unchecked.
  static const ColumnDef F_payment_cd;
  static const ColumnDef F_jangbu_cd;
  static const ColumnDef F_pay_day1;
  static const ColumnDef F_pay_day2;
  static const ColumnDef F_dc_rate;
  static const ColumnDef F_IIway_rate;
  static const ColumnDef F_car_rate;
  static const ColumnDef F_dc_min_amt;
  static const ColumnDef F_dc_amt;
  static const ColumnDef F_coupon_min;
  static const ColumnDef F_coupon_cnt;
  static const ColumnDef f_coupon_cnt_limit;
  static const ColumnDef F_coupon_amt;
  static const ColumnDef f_coupon_amt_tot;
  static const ColumnDef f_coupon_unit;
  static const ColumnDef f_coupon_gubun;
  static const ColumnDef f_coupon_pay;
  static const ColumnDef F_int_YN;
  static const ColumnDef F_cust_grade;
  static const ColumnDef F_upjong;
  static const ColumnDef F_home_page;
  static const ColumnDef F_bank_acnt;
  static const ColumnDef F_bank_nm;
  static const ColumnDef F_bank_name;
  static const ColumnDef F_SMS_YN;
  static const ColumnDef f_s_point;
  static const ColumnDef f_s_point_cd;
  static const ColumnDef f_pic_pos;
  static const ColumnDef f_cust_fax;
  static const ColumnDef f_c_cust_no;
  // f_group_cd, f_groups_cd and f_group_code look alike but are three separate columns. QGroup
  // declares the same three with the same spelling, so compare the names in full when relating the
  // two tables.
  static const ColumnDef f_group_cd;
  static const ColumnDef f_group_level;
  static const ColumnDef f_groups_cd;
  static const ColumnDef f_group_code;
  static const ColumnDef f_guarantee;
  static const ColumnDef f_last_date;
  static const ColumnDef f_status;
  static const ColumnDef f_last_ord_date;
  static const ColumnDef f_live;
  static const ColumnDef f_const_DC;
  static const ColumnDef f_lat;
  static const ColumnDef f_lon;
  static const ColumnDef f_SMS_B_YN;
  static const ColumnDef f_okcashbag_no;
  static const ColumnDef f_const_add_rate;
  static const ColumnDef f_deduction_cd;
  static const ColumnDef f_ded_cap_no01;
  static const ColumnDef f_ded_com_lic_no02;
  static const ColumnDef f_ded_phone_no03;
  static const ColumnDef f_ded_kind;
  static const ColumnDef f_DRV_add_rate;
  // Numbered columns are separate members, not an array, so code that walks them has to list them.
  // The runs differ in length: f_cust_nm goes up to _9, f_cust_name to _1, f_cust_part to _4,
  // f_cust_tel and f_cust_hp to _2.
  static const ColumnDef f_cust_nm_1;
  static const ColumnDef f_cust_nm_2;
  static const ColumnDef f_cust_nm_3;
  static const ColumnDef f_cust_nm_4;
  static const ColumnDef f_cust_nm_5;
  static const ColumnDef f_cust_nm_6;
  static const ColumnDef f_cust_nm_7;
  static const ColumnDef f_cust_nm_8;
  static const ColumnDef f_cust_nm_9;
  static const ColumnDef f_cust_name_1;
  static const ColumnDef f_cust_part_1;
  static const ColumnDef f_cust_part_2;
  static const ColumnDef f_cust_part_3;
  static const ColumnDef f_cust_part_4;
  static const ColumnDef f_cust_tel_1;
  static const ColumnDef f_cust_tel_2;
  static const ColumnDef f_cust_hp_1;
  static const ColumnDef f_cust_hp_2;
  static const ColumnDef f_cust_fee_type;
  static const ColumnDef f_coupone_to_userno;
  static const ColumnDef f_const_DC_limit;
  static const ColumnDef f_order_etc;
  static const ColumnDef f_e_cust_sms;
  static const ColumnDef f_MunseoSubal;
  // From here on, four names differ from earlier members only in the capital F, for example
  // F_coupon_unit and f_coupon_unit. They are distinct objects to the compiler, so a slip in case
  // still builds and picks the other one.
  static const ColumnDef F_coupon_cnt_limit;
  static const ColumnDef F_coupon_unit;
  static const ColumnDef F_coupon_gubun;
  static const ColumnDef F_coupon_pay;
};

// A customer group of a company.
struct QGroup {
  static const TableDef &def();
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_group_cd;
  static const ColumnDef f_group_code;
  static const ColumnDef f_group_nm;
  static const ColumnDef f_group_level;
  static const ColumnDef f_mst_no;
  static const ColumnDef f_mst_nm;
  static const ColumnDef f_lmt_amt_payment;
  static const ColumnDef f_lmt_sum_month;
  // Written in capitals here and in QTelH, but as f_grp_no in QCustomer.
  static const ColumnDef f_GRP_NO;
  static const ColumnDef f_groups_cd;
  static const ColumnDef f_group_txt;
  static const ColumnDef f_etc;
  static const ColumnDef f_payment_cd;
  static const ColumnDef f_discount_ratio;
  static const ColumnDef f_close_cd;
  static const ColumnDef f_start_day;
  static const ColumnDef f_month_term;
  static const ColumnDef f_acc_date;
  static const ColumnDef f_company_nm;
  static const ColumnDef f_boss_nm;
  static const ColumnDef f_ssno;
  static const ColumnDef f_upjong;
  static const ColumnDef f_uptae;
  static const ColumnDef f_zip;
  static const ColumnDef f_address;
};

// A telephone number a customer calls from.
struct QTelH {
  static const TableDef &def();
  static const ColumnDef f_GRP_NO;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_tel;
  static const ColumnDef f_cust_no;
  static const ColumnDef f_cust_nm;
  static const ColumnDef f_cid_YN;
  static const ColumnDef f_tel_1;
  static const ColumnDef f_tel_2;
  static const ColumnDef f_check;
};

}  // namespace drav
