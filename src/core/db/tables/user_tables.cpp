/*
 * Describes two database tables, q_user and q_user_ext, as data that other code can read by name.
 * The static ColumnDef members hold name, type and length; def() gathers them on its first call
 * into one TableDef with the table's name and keys, and returns that same object from then on. A
 * new column therefore needs three edits: the declaration in the struct, the definition here and
 * an entry in def()'s list. The members are set up during static initialisation, whose order
 * between source files is not fixed, so def() should not be called from another file's static
 * initialiser.
 */
#include "core/db/tables/user_tables.h"

namespace drav {

// The initialisers name their fields, and C++ requires these names in the order ColumnDef declares
// them: name, then type, then maxLength, then the write settings. A field left out takes
// ColumnDef's default, so the number columns here give a type and no length, and the text columns
// a length and no type.
const ColumnDef QUser::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
// Company numbers are text, so leading zeros count: "0012" and "12" are different values, and
// turning one into a number and back would lose the match. f_com_no has 4 characters and f_coms_no
// 3, here and in q_user_ext; the lengths must stay equal for values to pass between the two
// tables.
const ColumnDef QUser::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QUser::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// Last part of the table's key, after f_com_no and f_coms_no. It is text of up to 10 characters
// and has the same length in q_user_ext, where a row repeats it to name its user.
const ColumnDef QUser::f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
const ColumnDef QUser::f_user_ID{.name = QStringLiteral("f_user_ID"), .maxLength = 20};
const ColumnDef QUser::f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
// The one column in either table with write settings: it is marked write-only and names
// fnHashUserPw as the function for writing. Both are only data in the ColumnDef and nothing is
// hashed here, so code that builds a write must apply writeFunction, or the text would be stored
// as given. Keep the two settings together when changing this entry.
const ColumnDef QUser::f_user_PW{.name = QStringLiteral("f_user_PW"),
                                 .maxLength = 100,
                                 .writeOnly = true,
                                 .writeFunction = QStringLiteral("fnHashUserPw")};
const ColumnDef QUser::f_duty_cd{.name = QStringLiteral("f_duty_cd"), .maxLength = 2};
const ColumnDef QUser::f_stat_cd{.name = QStringLiteral("f_stat_cd"), .maxLength = 2};
const ColumnDef QUser::f_hp{.name = QStringLiteral("f_hp"), .maxLength = 30};
// By far the longest text in the two tables. The whole list shares one value, so the 4000
// characters limit all entries and their separators together, not a single entry.
const ColumnDef QUser::f_con_com_list{.name = QStringLiteral("f_con_com_list"), .maxLength = 4000};
// f_x1 to f_x8 are eight separate columns of the same length, not an array. Code that handles them
// as a set has to name all eight, and def() lists them one by one.
const ColumnDef QUser::f_x1{.name = QStringLiteral("f_x1"), .maxLength = 2};
const ColumnDef QUser::f_x2{.name = QStringLiteral("f_x2"), .maxLength = 2};
const ColumnDef QUser::f_x3{.name = QStringLiteral("f_x3"), .maxLength = 2};
const ColumnDef QUser::f_x4{.name = QStringLiteral("f_x4"), .maxLength = 2};
const ColumnDef QUser::f_x5{.name = QStringLiteral("f_x5"), .maxLength = 2};
const ColumnDef QUser::f_x6{.name = QStringLiteral("f_x6"), .maxLength = 2};
const ColumnDef QUser::f_x7{.name = QStringLiteral("f_x7"), .maxLength = 2};
const ColumnDef QUser::f_x8{.name = QStringLiteral("f_x8"), .maxLength = 2};
const ColumnDef QUser::f_accpt_yn{.name = QStringLiteral("f_accpt_yn"), .maxLength = 2};
const ColumnDef QUser::f_int_accpt_yn{.name = QStringLiteral("f_int_accpt_yn"), .maxLength = 2};
const ColumnDef QUser::f_now_cd{.name = QStringLiteral("f_now_cd"), .maxLength = 2};
const ColumnDef QUser::f_rnd_no{.name = QStringLiteral("f_rnd_no"), .type = ColumnType::Int};
// Twenty characters are enough for an IPv4 address in dotted form, which takes at most 15. A fully
// written IPv6 address takes 39 and would not fit in this column or in f_real_ip.
const ColumnDef QUser::f_IP{.name = QStringLiteral("f_IP"), .maxLength = 20};
const ColumnDef QUser::f_real_ip{.name = QStringLiteral("f_real_ip"), .maxLength = 20};
const ColumnDef QUser::f_line{.name = QStringLiteral("f_line"), .maxLength = 30};
const ColumnDef QUser::f_cid_YN{.name = QStringLiteral("f_cid_YN"), .maxLength = 2};
const ColumnDef QUser::f_cpu_info{.name = QStringLiteral("f_cpu_info"), .maxLength = 100};
const ColumnDef QUser::f_system_info{.name = QStringLiteral("f_system_info"), .maxLength = 200};
// A number here and in q_user_ext, unlike f_user_no, which is text in both. The two are not
// interchangeable in a comparison or a bound value.
const ColumnDef QUser::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QUser::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QUser::f_tel{.name = QStringLiteral("f_tel"), .maxLength = 30};
// Eight characters, the length of a full area code made of district and neighbourhood codes. A
// shorter district code also fits, so the length alone does not show that a value is complete.
const ColumnDef QUser::f_addr_cd{.name = QStringLiteral("f_addr_cd"), .maxLength = 8};
const ColumnDef QUser::f_address{.name = QStringLiteral("f_address"), .maxLength = 100};
const ColumnDef QUser::f_mail{.name = QStringLiteral("f_mail"), .maxLength = 250};
// Shorter than the column of the same name in q_user_ext, which takes 20. A value of 18 characters
// fits there but not here, so check the length before copying from that table to this one.
const ColumnDef QUser::f_ssno{.name = QStringLiteral("f_ssno"), .maxLength = 15};
const ColumnDef QUser::f_ssno2{.name = QStringLiteral("f_ssno2"), .maxLength = 8};
const ColumnDef QUser::f_out_date{.name = QStringLiteral("f_out_date"), .maxLength = 10};
const ColumnDef QUser::f_ex_date{.name = QStringLiteral("f_ex_date"), .maxLength = 10};
const ColumnDef QUser::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 50};
const ColumnDef QUser::f_marige_YN{.name = QStringLiteral("f_marige_YN"), .maxLength = 2};
const ColumnDef QUser::f_sh_card_no{.name = QStringLiteral("f_sh_card_no"), .maxLength = 20};
const ColumnDef QUser::f_bank_1{.name = QStringLiteral("f_bank_1"), .maxLength = 30};
// Takes 30 characters, while f_bank_name in q_user_ext takes 20: a name of 25 fits here and is too
// long there. The other two bank columns have equal lengths in both tables, 30 and 20.
const ColumnDef QUser::f_bank_name_1{.name = QStringLiteral("f_bank_name_1"), .maxLength = 30};
const ColumnDef QUser::f_bank_no_1{.name = QStringLiteral("f_bank_no_1"), .maxLength = 20};

// The row's own number, and both the key and the identity column of q_user_ext. It says nothing
// about the user; that link is held by f_com_no, f_coms_no and f_user_no.
const ColumnDef QUserExt::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QUserExt::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QUserExt::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_duty_cd{.name = QStringLiteral("f_duty_cd"), .maxLength = 2};
const ColumnDef QUserExt::f_car_cd{.name = QStringLiteral("f_car_cd"), .maxLength = 2};
const ColumnDef QUserExt::f_car_code{.name = QStringLiteral("f_car_code"), .maxLength = 2};
const ColumnDef QUserExt::f_car_name{.name = QStringLiteral("f_car_name"), .maxLength = 40};
const ColumnDef QUserExt::f_grade_cd{.name = QStringLiteral("f_grade_cd"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_area{.name = QStringLiteral("f_drv_area"), .maxLength = 40};
const ColumnDef QUserExt::f_pda{.name = QStringLiteral("f_pda"), .maxLength = 30};
const ColumnDef QUserExt::f_drv_account{.name = QStringLiteral("f_drv_account"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_settle_YN{.name = QStringLiteral("f_settle_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_DirectOrder_Allow{.name = QStringLiteral("f_DirectOrder_Allow"), .maxLength = 2};
// A number, while f_time_delay_level further down is text of 2 characters. The difference matters
// for order: as numbers 9 comes before 10, but as text "10" sorts before "9".
const ColumnDef QUserExt::f_drv_level{.name = QStringLiteral("f_drv_level"), .type = ColumnType::Int};
// Together with f_com_no and f_coms_no this holds the same three values that form the key of
// q_user, with the same lengths. Here they are ordinary columns, so the definition does not
// promise that they find a single row.
const ColumnDef QUserExt::f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
const ColumnDef QUserExt::f_dev_gubun{.name = QStringLiteral("f_dev_gubun"), .maxLength = 2};
const ColumnDef QUserExt::f_pda_date{.name = QStringLiteral("f_pda_date"), .maxLength = 10};
const ColumnDef QUserExt::f_car_no{.name = QStringLiteral("f_car_no"), .maxLength = 20};
const ColumnDef QUserExt::f_lic_no{.name = QStringLiteral("f_lic_no"), .maxLength = 20};
const ColumnDef QUserExt::f_ofc_tel{.name = QStringLiteral("f_ofc_tel"), .maxLength = 30};
const ColumnDef QUserExt::f_ins2_YN{.name = QStringLiteral("f_ins2_YN"), .maxLength = 2};
// Text of 10 characters despite the month in its name, as is f_ins1_month. f_PDA_support_month and
// f_drv_acc_grp_month are integers, so month values cannot be handled alike across this table.
const ColumnDef QUserExt::f_ins2_month{.name = QStringLiteral("f_ins2_month"), .maxLength = 10};
const ColumnDef QUserExt::f_ins1_YN{.name = QStringLiteral("f_ins1_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_ins1_month{.name = QStringLiteral("f_ins1_month"), .maxLength = 10};
const ColumnDef QUserExt::f_fault_drv{.name = QStringLiteral("f_fault_drv"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_penalty{.name = QStringLiteral("f_drv_penalty"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_memo{.name = QStringLiteral("f_drv_memo"), .maxLength = 255};
const ColumnDef QUserExt::f_ord_select{.name = QStringLiteral("f_ord_select"), .maxLength = 2};
const ColumnDef QUserExt::f_permit_cd{.name = QStringLiteral("f_permit_cd"), .maxLength = 2};
const ColumnDef QUserExt::f_bank{.name = QStringLiteral("f_bank"), .maxLength = 30};
const ColumnDef QUserExt::f_bank_no{.name = QStringLiteral("f_bank_no"), .maxLength = 20};
const ColumnDef QUserExt::f_bank_name{.name = QStringLiteral("f_bank_name"), .maxLength = 20};
const ColumnDef QUserExt::f_up_date{.name = QStringLiteral("f_up_date"), .maxLength = 10};
// The f_up_ pair repeats the lengths of f_com_no and f_coms_no, 4 and 3, so a company's two
// numbers can be stored here unshortened. They belong together: one without the other does not
// identify the same key parts.
const ColumnDef QUserExt::f_up_com_no{.name = QStringLiteral("f_up_com_no"), .maxLength = 4};
const ColumnDef QUserExt::f_up_coms_no{.name = QStringLiteral("f_up_coms_no"), .maxLength = 3};
const ColumnDef QUserExt::f_cur_pos{.name = QStringLiteral("f_cur_pos"), .maxLength = 8};
const ColumnDef QUserExt::f_ssno{.name = QStringLiteral("f_ssno"), .maxLength = 20};
const ColumnDef QUserExt::f_1t_YN{.name = QStringLiteral("f_1t_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_auto_calc{.name = QStringLiteral("f_auto_calc"), .maxLength = 2};
const ColumnDef QUserExt::f_cancel_date{.name = QStringLiteral("f_cancel_date"), .maxLength = 10};
const ColumnDef QUserExt::f_cancel_time{.name = QStringLiteral("f_cancel_time"), .maxLength = 10};
// An integer, unlike the flags ending in YN, which are text of up to 2 characters. A test written
// for those flags does not work on this column.
const ColumnDef QUserExt::f_active{.name = QStringLiteral("f_active"), .type = ColumnType::Int};
// A 64-bit amount, so it can exceed 2,147,483,647, the most a 32-bit integer holds. Read it into a
// 64-bit variable; the month and count beside it are plain integers.
const ColumnDef QUserExt::f_PDA_support_amt{.name = QStringLiteral("f_PDA_support_amt"), .type = ColumnType::Int64};
const ColumnDef QUserExt::f_PDA_support_month{.name = QStringLiteral("f_PDA_support_month"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_PDA_support_count{.name = QStringLiteral("f_PDA_support_count"), .type = ColumnType::Int};
// f_gps_X and f_gps_Y are the only floating-point columns in the two tables. Compare them within a
// tolerance rather than for equality, as a decimal fraction is usually rounded when stored in
// binary.
const ColumnDef QUserExt::f_gps_X{.name = QStringLiteral("f_gps_X"), .type = ColumnType::Double};
const ColumnDef QUserExt::f_gps_Y{.name = QStringLiteral("f_gps_Y"), .type = ColumnType::Double};
const ColumnDef QUserExt::f_gps_YN{.name = QStringLiteral("f_gps_YN"), .maxLength = 2};
// Text of 2 characters, not an amount, although the name speaks of a fee. It cannot be summed, and
// a figure of three digits would not fit.
const ColumnDef QUserExt::f_2JOB_fee{.name = QStringLiteral("f_2JOB_fee"), .maxLength = 2};
const ColumnDef QUserExt::f_exception{.name = QStringLiteral("f_exception"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_group{.name = QStringLiteral("f_drv_group"), .maxLength = 2};
const ColumnDef QUserExt::f_auto_location{.name = QStringLiteral("f_auto_location"), .maxLength = 2};
// Text of 10 characters, while f_drv_acc_grp_no next to it is an integer. They are two columns
// with separate values, so writing one leaves the other as it was.
const ColumnDef QUserExt::f_drv_acc_grp{.name = QStringLiteral("f_drv_acc_grp"), .maxLength = 10};
const ColumnDef QUserExt::f_drv_acc_grp_no{.name = QStringLiteral("f_drv_acc_grp_no"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_drv_acc_out_YN{.name = QStringLiteral("f_drv_acc_out_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_vbank_no{.name = QStringLiteral("f_vbank_no"), .maxLength = 20};
const ColumnDef QUserExt::f_manFeeEndDate_1{.name = QStringLiteral("f_manFeeEndDate_1"), .maxLength = 10};
const ColumnDef QUserExt::f_manFeeEndDate_2{.name = QStringLiteral("f_manFeeEndDate_2"), .maxLength = 10};
const ColumnDef QUserExt::f_empty_car_YN{.name = QStringLiteral("f_empty_car_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_spc_no_1{.name = QStringLiteral("f_spc_no_1"), .maxLength = 10};
const ColumnDef QUserExt::f_allatcard_key{.name = QStringLiteral("f_allatcard_key"), .maxLength = 10};
// This column and the next four are all integers, including f_drv_acc_grp_outdate. That one
// therefore cannot take the 10-character text used by f_out_date in q_user.
const ColumnDef QUserExt::f_drv_acc_grp_month{.name = QStringLiteral("f_drv_acc_grp_month"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_drv_acc_grp_cash{.name = QStringLiteral("f_drv_acc_grp_cash"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_drv_acc_grp_credit{.name = QStringLiteral("f_drv_acc_grp_credit"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_drv_acc_grp_coupon{.name = QStringLiteral("f_drv_acc_grp_coupon"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_drv_acc_grp_outdate{.name = QStringLiteral("f_drv_acc_grp_outdate"),
                                                .type = ColumnType::Int};
// f_drv_group1 to f_drv_group4 are columns in addition to f_drv_group, not a replacement for it.
// All five have their own entry in def()'s list.
const ColumnDef QUserExt::f_drv_group1{.name = QStringLiteral("f_drv_group1"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_group2{.name = QStringLiteral("f_drv_group2"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_group3{.name = QStringLiteral("f_drv_group3"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_group4{.name = QStringLiteral("f_drv_group4"), .maxLength = 2};
const ColumnDef QUserExt::f_time_delay_level{.name = QStringLiteral("f_time_delay_level"), .maxLength = 2};
const ColumnDef QUserExt::f_JasaOrder_YN{.name = QStringLiteral("f_JasaOrder_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_card_payment_YN{.name = QStringLiteral("f_card_payment_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_ins1_YN_etc{.name = QStringLiteral("f_ins1_YN_etc"), .maxLength = 2};
// Both f_managementFee columns are text of 2 characters, so they do not hold sums of money. The
// amount that follows them, f_man_add_fee, is a 64-bit integer.
const ColumnDef QUserExt::f_managementFee_1{.name = QStringLiteral("f_managementFee_1"), .maxLength = 2};
const ColumnDef QUserExt::f_managementFee_2{.name = QStringLiteral("f_managementFee_2"), .maxLength = 2};
const ColumnDef QUserExt::f_man_add_fee{.name = QStringLiteral("f_man_add_fee"), .type = ColumnType::Int64};
const ColumnDef QUserExt::f_PDA_control_YN{.name = QStringLiteral("f_PDA_control_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_drv_receipt_YN{.name = QStringLiteral("f_drv_receipt_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_sh_card_key{.name = QStringLiteral("f_sh_card_key"), .maxLength = 10};
const ColumnDef QUserExt::f_sh_card_autocharge{.name = QStringLiteral("f_sh_card_autocharge"), .maxLength = 2};
const ColumnDef QUserExt::f_allatcard_no{.name = QStringLiteral("f_allatcard_no"), .maxLength = 19};
const ColumnDef QUserExt::f_alltatcard_charYN{.name = QStringLiteral("f_alltatcard_charYN"), .maxLength = 2};
// An integer, so only whole numbers can be kept: 12.5 would lose its half.
const ColumnDef QUserExt::f_per_commissiondrv{.name = QStringLiteral("f_per_commissiondrv"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_penalty_date{.name = QStringLiteral("f_penalty_date"), .maxLength = 10};
// Takes 25 characters where the other text dates in this table take 10. A value that uses the full
// length has to be shortened before it goes into one of those.
const ColumnDef QUserExt::f_ssno_chk_date{.name = QStringLiteral("f_ssno_chk_date"), .maxLength = 25};
const ColumnDef QUserExt::f_Phone_Lease_Date{.name = QStringLiteral("f_Phone_Lease_Date"), .maxLength = 10};
// The lease amounts, f_Phone_Lease_Sum included, are plain integers, unlike f_PDA_support_amt and
// f_today_amt. Adding several of them is better done in 64 bits, because a total above
// 2,147,483,647 does not fit a 32-bit integer.
const ColumnDef QUserExt::f_Phone_Lease_Amt{.name = QStringLiteral("f_Phone_Lease_Amt"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_Phone_Lease_Rebate{.name = QStringLiteral("f_Phone_Lease_Rebate"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_Phone_Lease_Sum{.name = QStringLiteral("f_Phone_Lease_Sum"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_Phone_Lease_Cnt{.name = QStringLiteral("f_Phone_Lease_Cnt"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_Phone_Lease_Etc{.name = QStringLiteral("f_Phone_Lease_Etc"), .maxLength = 50};
const ColumnDef QUserExt::f_grp_ord_YN{.name = QStringLiteral("f_grp_ord_YN"), .maxLength = 2};
const ColumnDef QUserExt::f_today_cnt{.name = QStringLiteral("f_today_cnt"), .type = ColumnType::Int};
const ColumnDef QUserExt::f_today_amt{.name = QStringLiteral("f_today_amt"), .type = ColumnType::Int64};

// Returns a reference to an object that lives until the program ends, so callers may keep it and
// need not free it. C++ builds a local static once even when several threads make the first call
// together.
const TableDef &QUser::def() {
  // The list holds all 45 columns defined above, in the same order. The compiler does not notice a
  // column that is defined but left out here; it would simply be absent from the TableDef. The
  // keys are given as strings and must match the columns' names exactly, as a misspelling would
  // also compile. f_grp_no is a column but not a key part, and no identity is named.
  static const TableDef table{
      .table = QStringLiteral("q_user"),
      .columns = {f_grp_no,      f_com_no,      f_coms_no,  f_user_no,      f_user_ID, f_user_nm,   f_user_PW,
                  f_duty_cd,     f_stat_cd,     f_hp,       f_con_com_list, f_x1,      f_x2,        f_x3,
                  f_x4,          f_x5,          f_x6,       f_x7,           f_x8,      f_accpt_yn,  f_int_accpt_yn,
                  f_now_cd,      f_rnd_no,      f_IP,       f_real_ip,      f_line,    f_cid_YN,    f_cpu_info,
                  f_system_info, f_drv_no,      f_in_date,  f_tel,          f_addr_cd, f_address,   f_mail,
                  f_ssno,        f_ssno2,       f_out_date, f_ex_date,      f_etc,     f_marige_YN, f_sh_card_no,
                  f_bank_1,      f_bank_name_1, f_bank_no_1},
      .keys = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"), QStringLiteral("f_user_no")},
  };
  return table;
}

// Works like QUser::def(), with its own static object: calling one does not build the other.
const TableDef &QUserExt::def() {
  // Lists all 97 columns in the order of their definitions, one to a line. f_no appears three
  // times with different roles: as a column, as the only key and as the identity. The last two are
  // separate strings, so renaming the column means changing its definition and both of them.
  static const TableDef table{
      .table = QStringLiteral("q_user_ext"),
      .columns = {f_no,
                  f_grp_no,
                  f_com_no,
                  f_coms_no,
                  f_drv_no,
                  f_duty_cd,
                  f_car_cd,
                  f_car_code,
                  f_car_name,
                  f_grade_cd,
                  f_drv_area,
                  f_pda,
                  f_drv_account,
                  f_settle_YN,
                  f_DirectOrder_Allow,
                  f_drv_level,
                  f_user_no,
                  f_dev_gubun,
                  f_pda_date,
                  f_car_no,
                  f_lic_no,
                  f_ofc_tel,
                  f_ins2_YN,
                  f_ins2_month,
                  f_ins1_YN,
                  f_ins1_month,
                  f_fault_drv,
                  f_drv_penalty,
                  f_drv_memo,
                  f_ord_select,
                  f_permit_cd,
                  f_bank,
                  f_bank_no,
                  f_bank_name,
                  f_up_date,
                  f_up_com_no,
                  f_up_coms_no,
                  f_cur_pos,
                  f_ssno,
                  f_1t_YN,
                  f_auto_calc,
                  f_cancel_date,
                  f_cancel_time,
                  f_active,
                  f_PDA_support_amt,
                  f_PDA_support_month,
                  f_PDA_support_count,
                  f_gps_X,
                  f_gps_Y,
                  f_gps_YN,
                  f_2JOB_fee,
                  f_exception,
                  f_drv_group,
                  f_auto_location,
                  f_drv_acc_grp,
                  f_drv_acc_grp_no,
                  f_drv_acc_out_YN,
                  f_vbank_no,
                  f_manFeeEndDate_1,
                  f_manFeeEndDate_2,
                  f_empty_car_YN,
                  f_spc_no_1,
                  f_allatcard_key,
                  f_drv_acc_grp_month,
                  f_drv_acc_grp_cash,
                  f_drv_acc_grp_credit,
                  f_drv_acc_grp_coupon,
                  f_drv_acc_grp_outdate,
                  f_drv_group1,
                  f_drv_group2,
                  f_drv_group3,
                  f_drv_group4,
                  f_time_delay_level,
                  f_JasaOrder_YN,
                  f_card_payment_YN,
                  f_ins1_YN_etc,
                  f_managementFee_1,
                  f_managementFee_2,
                  f_man_add_fee,
                  f_PDA_control_YN,
                  f_drv_receipt_YN,
                  f_sh_card_key,
                  f_sh_card_autocharge,
                  f_allatcard_no,
                  f_alltatcard_charYN,
                  f_per_commissiondrv,
                  f_penalty_date,
                  f_ssno_chk_date,
                  f_Phone_Lease_Date,
                  f_Phone_Lease_Amt,
                  f_Phone_Lease_Rebate,
                  f_Phone_Lease_Sum,
                  f_Phone_Lease_Cnt,
                  f_Phone_Lease_Etc,
                  f_grp_ord_YN,
                  f_today_cnt,
                  f_today_amt},
      .keys = {QStringLiteral("f_no")},
      .identity = QStringLiteral("f_no"),
  };
  return table;
}

}  // namespace drav
