/*
 * Defines the column descriptors of three database tables and bundles them into one table
 * description each: q_customer, q_group and q_tel_h. The static members give callers a typed
 * handle on a single column, while def() hands out the whole table with its columns and key names.
 * Each def() builds its description from those members on first use and returns the same object
 * afterwards. A description therefore depends on the column constants being initialised first, so
 * def() must not be called from the static initialiser of another source file.
 */
#include "core/db/tables/customer_tables.h"

namespace drav {

// Columns with a number type set .type and leave out .maxLength; the others set .maxLength and
// leave out .type. A left-out member takes the default that ColumnDef declares, so changing such a
// default alters every column here that relies on it. C++ also requires designated initialisers to
// follow the declaration order of the struct.
const ColumnDef QCustomer::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
// f_com_no is limited to 4 and f_coms_no to 3 in all three tables. Keep these limits equal when
// editing: both columns belong to the keys of q_group and q_tel_h, and a value that fits one table
// must fit the others.
const ColumnDef QCustomer::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QCustomer::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// This is the only key column of q_customer. QTelH declares a column of the same name with the
// same Int type, so a value can be compared between the two tables without conversion.
const ColumnDef QCustomer::f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
// The limit of 50 matches f_cust_nm in QTelH, but the numbered columns f_cust_nm_1 to f_cust_nm_9
// below allow only 20. A name of length 35 fits here and in q_tel_h, yet is too long for any of
// the numbered ones.
const ColumnDef QCustomer::f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
const ColumnDef QCustomer::f_cust_part{.name = QStringLiteral("f_cust_part"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_name{.name = QStringLiteral("f_cust_name"), .maxLength = 20};
// The limit here is 30, while f_tel, f_tel_1 and f_tel_2 in QTelH stop at 20. A text of length 24
// fits this column but exceeds the limit there, so check the length before carrying a value
// across.
const ColumnDef QCustomer::f_cust_tel{.name = QStringLiteral("f_cust_tel"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_xtel{.name = QStringLiteral("f_cust_xtel"), .maxLength = 10};
const ColumnDef QCustomer::f_cust_hp{.name = QStringLiteral("f_cust_hp"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_mail{.name = QStringLiteral("f_cust_mail"), .maxLength = 50};
const ColumnDef QCustomer::f_area_cd{.name = QStringLiteral("f_area_cd"), .maxLength = 8};
const ColumnDef QCustomer::f_address{.name = QStringLiteral("f_address"), .maxLength = 100};
const ColumnDef QCustomer::f_cust_type{.name = QStringLiteral("f_cust_type"), .maxLength = 2};
// Held as text of at most 10, not as a date type; a form such as YYYY-MM-DD fills it exactly.
// Adding a time of day would go past the limit. The same holds for f_last_date and f_last_ord_date
// further down.
const ColumnDef QCustomer::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QCustomer::f_spec{.name = QStringLiteral("f_spec"), .maxLength = 100};
const ColumnDef QCustomer::f_sales_no{.name = QStringLiteral("f_sales_no"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_cust_ID{.name = QStringLiteral("f_cust_ID"), .maxLength = 10};
const ColumnDef QCustomer::f_cust_PW{.name = QStringLiteral("f_cust_PW"), .maxLength = 10};
// Being Int64, this column cannot keep leading zeros or separators: 00123 would come back as 123.
// F_bank_acnt below is text with a limit of 30 and does keep them, so the two are not
// interchangeable.
const ColumnDef QCustomer::f_cust_account{.name = QStringLiteral("f_cust_account"), .type = ColumnType::Int64};
const ColumnDef QCustomer::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 255};
// The limit is 8 here but 10 for f_zip in QGroup. A value of length 9 or 10 taken from a group row
// does not fit a customer row.
const ColumnDef QCustomer::f_zip{.name = QStringLiteral("f_zip"), .maxLength = 8};
const ColumnDef QCustomer::f_addr_ext{.name = QStringLiteral("f_addr_ext"), .maxLength = 255};
const ColumnDef QCustomer::F_payment_cd{.name = QStringLiteral("F_payment_cd"), .maxLength = 2};
const ColumnDef QCustomer::F_jangbu_cd{.name = QStringLiteral("F_jangbu_cd"), .maxLength = 2};
const ColumnDef QCustomer::F_pay_day1{.name = QStringLiteral("F_pay_day1"), .maxLength = 10};
const ColumnDef QCustomer::F_pay_day2{.name = QStringLiteral("F_pay_day2"), .maxLength = 10};
// The three rate columns are Int, so a fraction such as 2.5 cannot be stored in them.
// f_discount_ratio in QGroup is Double and can hold it, which matters when a rate is moved from
// one table to the other.
const ColumnDef QCustomer::F_dc_rate{.name = QStringLiteral("F_dc_rate"), .type = ColumnType::Int};
const ColumnDef QCustomer::F_IIway_rate{.name = QStringLiteral("F_IIway_rate"), .type = ColumnType::Int};
const ColumnDef QCustomer::F_car_rate{.name = QStringLiteral("F_car_rate"), .type = ColumnType::Int};
// Amounts in this block use Int64 while the counts and count limits use Int. Keep amount values in
// a 64-bit variable on the way in and out, or large sums may be cut down before they reach the
// column.
const ColumnDef QCustomer::F_dc_min_amt{.name = QStringLiteral("F_dc_min_amt"), .type = ColumnType::Int64};
const ColumnDef QCustomer::F_dc_amt{.name = QStringLiteral("F_dc_amt"), .type = ColumnType::Int64};
const ColumnDef QCustomer::F_coupon_min{.name = QStringLiteral("F_coupon_min"), .type = ColumnType::Int64};
const ColumnDef QCustomer::F_coupon_cnt{.name = QStringLiteral("F_coupon_cnt"), .type = ColumnType::Int};
// The prefix changes between f_ and F_ within the coupon columns. The case is part of both the C++
// member name and the .name text, and four of these columns have a counterpart at the end of the
// QCustomer block that differs in the first letter alone.
const ColumnDef QCustomer::f_coupon_cnt_limit{.name = QStringLiteral("f_coupon_cnt_limit"), .type = ColumnType::Int};
const ColumnDef QCustomer::F_coupon_amt{.name = QStringLiteral("F_coupon_amt"), .type = ColumnType::Int64};
const ColumnDef QCustomer::f_coupon_amt_tot{.name = QStringLiteral("f_coupon_amt_tot"), .type = ColumnType::Int64};
const ColumnDef QCustomer::f_coupon_unit{.name = QStringLiteral("f_coupon_unit"), .type = ColumnType::Int64};
const ColumnDef QCustomer::f_coupon_gubun{.name = QStringLiteral("f_coupon_gubun"), .maxLength = 2};
const ColumnDef QCustomer::f_coupon_pay{.name = QStringLiteral("f_coupon_pay"), .maxLength = 2};
const ColumnDef QCustomer::F_int_YN{.name = QStringLiteral("F_int_YN"), .maxLength = 2};
const ColumnDef QCustomer::F_cust_grade{.name = QStringLiteral("F_cust_grade"), .maxLength = 2};
// Limited to 30 here, whereas f_upjong in QGroup allows 100. Text copied from a group row may need
// shortening first.
const ColumnDef QCustomer::F_upjong{.name = QStringLiteral("F_upjong"), .maxLength = 30};
const ColumnDef QCustomer::F_home_page{.name = QStringLiteral("F_home_page"), .maxLength = 50};
const ColumnDef QCustomer::F_bank_acnt{.name = QStringLiteral("F_bank_acnt"), .maxLength = 30};
const ColumnDef QCustomer::F_bank_nm{.name = QStringLiteral("F_bank_nm"), .maxLength = 30};
const ColumnDef QCustomer::F_bank_name{.name = QStringLiteral("F_bank_name"), .maxLength = 30};
const ColumnDef QCustomer::F_SMS_YN{.name = QStringLiteral("F_SMS_YN"), .maxLength = 2};
const ColumnDef QCustomer::f_s_point{.name = QStringLiteral("f_s_point"), .maxLength = 30};
const ColumnDef QCustomer::f_s_point_cd{.name = QStringLiteral("f_s_point_cd"), .maxLength = 8};
const ColumnDef QCustomer::f_pic_pos{.name = QStringLiteral("f_pic_pos"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_fax{.name = QStringLiteral("f_cust_fax"), .maxLength = 30};
const ColumnDef QCustomer::f_c_cust_no{.name = QStringLiteral("f_c_cust_no"), .type = ColumnType::Int};
// f_group_cd, f_group_level and f_groups_cd are Int and f_group_code is text of up to 50, exactly
// as in QGroup. A type or limit changed on one side should be changed on the other too.
const ColumnDef QCustomer::f_group_cd{.name = QStringLiteral("f_group_cd"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_group_level{.name = QStringLiteral("f_group_level"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_groups_cd{.name = QStringLiteral("f_groups_cd"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_group_code{.name = QStringLiteral("f_group_code"), .maxLength = 50};
const ColumnDef QCustomer::f_guarantee{.name = QStringLiteral("f_guarantee"), .maxLength = 7};
const ColumnDef QCustomer::f_last_date{.name = QStringLiteral("f_last_date"), .maxLength = 10};
const ColumnDef QCustomer::f_status{.name = QStringLiteral("f_status"), .maxLength = 2};
const ColumnDef QCustomer::f_last_ord_date{.name = QStringLiteral("f_last_ord_date"), .maxLength = 10};
// This limit is 1, unlike the 2 given to f_status and to the columns ending in YN, so a two-letter
// code does not fit.
const ColumnDef QCustomer::f_live{.name = QStringLiteral("f_live"), .maxLength = 1};
const ColumnDef QCustomer::f_const_DC{.name = QStringLiteral("f_const_DC"), .type = ColumnType::Int64};
// Latitude and longitude are Double to keep their fractions; an Int would turn 37.5665 into 37, an
// error of tens of kilometres.
const ColumnDef QCustomer::f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
const ColumnDef QCustomer::f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};
const ColumnDef QCustomer::f_SMS_B_YN{.name = QStringLiteral("f_SMS_B_YN"), .maxLength = 2};
const ColumnDef QCustomer::f_okcashbag_no{.name = QStringLiteral("f_okcashbag_no"), .maxLength = 16};
const ColumnDef QCustomer::f_const_add_rate{.name = QStringLiteral("f_const_add_rate"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_deduction_cd{.name = QStringLiteral("f_deduction_cd"), .type = ColumnType::Int};
// The three numbered f_ded columns are text although their names end in a number, so leading zeros
// survive: 010 stays 010 instead of becoming 10. Their limits differ, 15, 10 and 15, so a value
// valid for the first or third can be too long for the second.
const ColumnDef QCustomer::f_ded_cap_no01{.name = QStringLiteral("f_ded_cap_no01"), .maxLength = 15};
const ColumnDef QCustomer::f_ded_com_lic_no02{.name = QStringLiteral("f_ded_com_lic_no02"), .maxLength = 10};
const ColumnDef QCustomer::f_ded_phone_no03{.name = QStringLiteral("f_ded_phone_no03"), .maxLength = 15};
const ColumnDef QCustomer::f_ded_kind{.name = QStringLiteral("f_ded_kind"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_DRV_add_rate{.name = QStringLiteral("f_DRV_add_rate"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_cust_nm_1{.name = QStringLiteral("f_cust_nm_1"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_2{.name = QStringLiteral("f_cust_nm_2"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_3{.name = QStringLiteral("f_cust_nm_3"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_4{.name = QStringLiteral("f_cust_nm_4"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_5{.name = QStringLiteral("f_cust_nm_5"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_6{.name = QStringLiteral("f_cust_nm_6"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_7{.name = QStringLiteral("f_cust_nm_7"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_8{.name = QStringLiteral("f_cust_nm_8"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_nm_9{.name = QStringLiteral("f_cust_nm_9"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_name_1{.name = QStringLiteral("f_cust_name_1"), .maxLength = 20};
const ColumnDef QCustomer::f_cust_part_1{.name = QStringLiteral("f_cust_part_1"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_part_2{.name = QStringLiteral("f_cust_part_2"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_part_3{.name = QStringLiteral("f_cust_part_3"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_part_4{.name = QStringLiteral("f_cust_part_4"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_tel_1{.name = QStringLiteral("f_cust_tel_1"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_tel_2{.name = QStringLiteral("f_cust_tel_2"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_hp_1{.name = QStringLiteral("f_cust_hp_1"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_hp_2{.name = QStringLiteral("f_cust_hp_2"), .maxLength = 30};
const ColumnDef QCustomer::f_cust_fee_type{.name = QStringLiteral("f_cust_fee_type"), .maxLength = 2};
const ColumnDef QCustomer::f_coupone_to_userno{.name = QStringLiteral("f_coupone_to_userno"), .type = ColumnType::Int};
// This is Int, while f_const_DC above is Int64. Compare the two in 64 bits so that the larger type
// is not narrowed.
const ColumnDef QCustomer::f_const_DC_limit{.name = QStringLiteral("f_const_DC_limit"), .type = ColumnType::Int};
const ColumnDef QCustomer::f_order_etc{.name = QStringLiteral("f_order_etc"), .maxLength = 150};
const ColumnDef QCustomer::f_e_cust_sms{.name = QStringLiteral("f_e_cust_sms"), .maxLength = 2};
const ColumnDef QCustomer::f_MunseoSubal{.name = QStringLiteral("f_MunseoSubal"), .maxLength = 2};
// These four members differ from f_coupon_cnt_limit, f_coupon_unit, f_coupon_gubun and
// f_coupon_pay only in the capital F. C++ treats them as separate objects, and each pair has equal
// type and limit, so picking the wrong one still compiles. Code that looks up columns by name must
// compare case-sensitively to tell them apart.
const ColumnDef QCustomer::F_coupon_cnt_limit{.name = QStringLiteral("F_coupon_cnt_limit"), .type = ColumnType::Int};
const ColumnDef QCustomer::F_coupon_unit{.name = QStringLiteral("F_coupon_unit"), .type = ColumnType::Int64};
const ColumnDef QCustomer::F_coupon_gubun{.name = QStringLiteral("F_coupon_gubun"), .maxLength = 2};
const ColumnDef QCustomer::F_coupon_pay{.name = QStringLiteral("F_coupon_pay"), .maxLength = 2};

const ColumnDef QGroup::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QGroup::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// Together with f_com_no and f_coms_no this forms the key of q_group. The number alone does not
// identify a group, since the same f_group_cd may appear under another f_com_no or f_coms_no.
const ColumnDef QGroup::f_group_cd{.name = QStringLiteral("f_group_cd"), .type = ColumnType::Int};
const ColumnDef QGroup::f_group_code{.name = QStringLiteral("f_group_code"), .maxLength = 50};
const ColumnDef QGroup::f_group_nm{.name = QStringLiteral("f_group_nm"), .maxLength = 50};
const ColumnDef QGroup::f_group_level{.name = QStringLiteral("f_group_level"), .type = ColumnType::Int};
const ColumnDef QGroup::f_mst_no{.name = QStringLiteral("f_mst_no"), .type = ColumnType::Int};
const ColumnDef QGroup::f_mst_nm{.name = QStringLiteral("f_mst_nm"), .maxLength = 50};
// Both limit columns are Int, not Int64 like the amounts in QCustomer, so their range has to be
// respected when an Int64 amount is written here.
const ColumnDef QGroup::f_lmt_amt_payment{.name = QStringLiteral("f_lmt_amt_payment"), .type = ColumnType::Int};
const ColumnDef QGroup::f_lmt_sum_month{.name = QStringLiteral("f_lmt_sum_month"), .type = ColumnType::Int};
const ColumnDef QGroup::f_GRP_NO{.name = QStringLiteral("f_GRP_NO"), .type = ColumnType::Int};
const ColumnDef QGroup::f_groups_cd{.name = QStringLiteral("f_groups_cd"), .type = ColumnType::Int};
const ColumnDef QGroup::f_group_txt{.name = QStringLiteral("f_group_txt"), .maxLength = 100};
const ColumnDef QGroup::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 255};
const ColumnDef QGroup::f_payment_cd{.name = QStringLiteral("f_payment_cd"), .maxLength = 2};
// The only Double in this table, so a ratio can carry a fraction.
const ColumnDef QGroup::f_discount_ratio{.name = QStringLiteral("f_discount_ratio"), .type = ColumnType::Double};
const ColumnDef QGroup::f_close_cd{.name = QStringLiteral("f_close_cd"), .maxLength = 2};
const ColumnDef QGroup::f_start_day{.name = QStringLiteral("f_start_day"), .maxLength = 10};
const ColumnDef QGroup::f_month_term{.name = QStringLiteral("f_month_term"), .type = ColumnType::Int};
const ColumnDef QGroup::f_acc_date{.name = QStringLiteral("f_acc_date"), .maxLength = 10};
const ColumnDef QGroup::f_company_nm{.name = QStringLiteral("f_company_nm"), .maxLength = 50};
const ColumnDef QGroup::f_boss_nm{.name = QStringLiteral("f_boss_nm"), .maxLength = 30};
const ColumnDef QGroup::f_ssno{.name = QStringLiteral("f_ssno"), .maxLength = 20};
const ColumnDef QGroup::f_upjong{.name = QStringLiteral("f_upjong"), .maxLength = 100};
const ColumnDef QGroup::f_uptae{.name = QStringLiteral("f_uptae"), .maxLength = 50};
const ColumnDef QGroup::f_zip{.name = QStringLiteral("f_zip"), .maxLength = 10};
const ColumnDef QGroup::f_address{.name = QStringLiteral("f_address"), .maxLength = 100};

// Spelled with capitals here and in QGroup, but f_grp_no in QCustomer. Use the descriptor of the
// table being queried instead of reusing one text for all three.
const ColumnDef QTelH::f_GRP_NO{.name = QStringLiteral("f_GRP_NO"), .type = ColumnType::Int};
const ColumnDef QTelH::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QTelH::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// This column is part of the key of q_tel_h, so the same number written with and without dashes
// counts as two different keys. f_tel_1 and f_tel_2 share its limit of 20 but are not in the key.
const ColumnDef QTelH::f_tel{.name = QStringLiteral("f_tel"), .maxLength = 20};
const ColumnDef QTelH::f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
const ColumnDef QTelH::f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
const ColumnDef QTelH::f_cid_YN{.name = QStringLiteral("f_cid_YN"), .maxLength = 2};
const ColumnDef QTelH::f_tel_1{.name = QStringLiteral("f_tel_1"), .maxLength = 20};
const ColumnDef QTelH::f_tel_2{.name = QStringLiteral("f_tel_2"), .maxLength = 20};
const ColumnDef QTelH::f_check{.name = QStringLiteral("f_check"), .type = ColumnType::Int};

// Lists the columns in the same order as their definitions above. A new column needs a declaration
// in the class, a definition above and an entry in this list; if the entry is forgotten the code
// still compiles, but the description lacks the column.
const TableDef &QCustomer::def() {
  // Built once, on the first call, and C++ makes that first construction thread-safe. The key is
  // given as text, so the compiler does not check it against the column: renaming f_cust_no means
  // changing both places. Since f_cust_no stands alone, rows with f_cust_no 57 under two different
  // f_com_no values would have the same key.
  static const TableDef table{
      .table = QStringLiteral("q_customer"),
      .columns = {f_grp_no,
                  f_com_no,
                  f_coms_no,
                  f_cust_no,
                  f_cust_nm,
                  f_cust_part,
                  f_cust_name,
                  f_cust_tel,
                  f_cust_xtel,
                  f_cust_hp,
                  f_cust_mail,
                  f_area_cd,
                  f_address,
                  f_cust_type,
                  f_in_date,
                  f_spec,
                  f_sales_no,
                  f_cust_ID,
                  f_cust_PW,
                  f_cust_account,
                  f_etc,
                  f_zip,
                  f_addr_ext,
                  F_payment_cd,
                  F_jangbu_cd,
                  F_pay_day1,
                  F_pay_day2,
                  F_dc_rate,
                  F_IIway_rate,
                  F_car_rate,
                  F_dc_min_amt,
                  F_dc_amt,
                  F_coupon_min,
                  F_coupon_cnt,
                  f_coupon_cnt_limit,
                  F_coupon_amt,
                  f_coupon_amt_tot,
                  f_coupon_unit,
                  f_coupon_gubun,
                  f_coupon_pay,
                  F_int_YN,
                  F_cust_grade,
                  F_upjong,
                  F_home_page,
                  F_bank_acnt,
                  F_bank_nm,
                  F_bank_name,
                  F_SMS_YN,
                  f_s_point,
                  f_s_point_cd,
                  f_pic_pos,
                  f_cust_fax,
                  f_c_cust_no,
                  f_group_cd,
                  f_group_level,
                  f_groups_cd,
                  f_group_code,
                  f_guarantee,
                  f_last_date,
                  f_status,
                  f_last_ord_date,
                  f_live,
                  f_const_DC,
                  f_lat,
                  f_lon,
                  f_SMS_B_YN,
                  f_okcashbag_no,
                  f_const_add_rate,
                  f_deduction_cd,
                  f_ded_cap_no01,
                  f_ded_com_lic_no02,
                  f_ded_phone_no03,
                  f_ded_kind,
                  f_DRV_add_rate,
                  f_cust_nm_1,
                  f_cust_nm_2,
                  f_cust_nm_3,
                  f_cust_nm_4,
                  f_cust_nm_5,
                  f_cust_nm_6,
                  f_cust_nm_7,
                  f_cust_nm_8,
                  f_cust_nm_9,
                  f_cust_name_1,
                  f_cust_part_1,
                  f_cust_part_2,
                  f_cust_part_3,
                  f_cust_part_4,
                  f_cust_tel_1,
                  f_cust_tel_2,
                  f_cust_hp_1,
                  f_cust_hp_2,
                  f_cust_fee_type,
                  f_coupone_to_userno,
                  f_const_DC_limit,
                  f_order_etc,
                  f_e_cust_sms,
                  f_MunseoSubal,

                  F_coupon_cnt_limit,
                  F_coupon_unit,
                  F_coupon_gubun,
                  F_coupon_pay},
      .keys = {QStringLiteral("f_cust_no")},
  };
  // The reference stays valid until static objects are destroyed at program exit, and the caller
  // must not delete it.
  return table;
}

const TableDef &QGroup::def() {
  // The key has three parts, unlike the single one of q_customer: group 5 under two different
  // f_coms_no values gives two separate keys. f_GRP_NO is an ordinary column and plays no part in
  // it.
  static const TableDef table{
      .table = QStringLiteral("q_group"),
      .columns = {f_com_no,     f_coms_no,  f_group_cd,        f_group_code,     f_group_nm, f_group_level,
                  f_mst_no,     f_mst_nm,   f_lmt_amt_payment, f_lmt_sum_month,  f_GRP_NO,   f_groups_cd,
                  f_group_txt,  f_etc,      f_payment_cd,      f_discount_ratio, f_close_cd, f_start_day,
                  f_month_term, f_acc_date, f_company_nm,      f_boss_nm,        f_ssno,     f_upjong,
                  f_uptae,      f_zip,      f_address},
      .keys = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"), QStringLiteral("f_group_cd")},
  };
  return table;
}

const TableDef &QTelH::def() {
  // With f_tel as the fourth key part, one customer can have several rows: customer 57 with two
  // numbers gives two keys. Leaving f_tel out of a key match would select all the rows of that
  // customer within the same f_com_no and f_coms_no. The key order puts f_cust_no before f_tel,
  // the reverse of the column order, so match parts by name and not by position.
  static const TableDef table{
      .table = QStringLiteral("q_tel_h"),
      .columns = {f_GRP_NO, f_com_no, f_coms_no, f_tel, f_cust_no, f_cust_nm, f_cid_YN, f_tel_1, f_tel_2, f_check},
      .keys = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"), QStringLiteral("f_cust_no"),
               QStringLiteral("f_tel")},
  };
  return table;
}

}  // namespace drav
