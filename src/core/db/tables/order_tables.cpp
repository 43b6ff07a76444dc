/*
 * Describes the q_process_h and q_process_hx database tables as data. Each column is a constant
 * holding its name plus either a type or a length limit, and def() gathers these constants into
 * one TableDef with the table name, the column list and the key. That TableDef is built on the
 * first call and the same object is handed back afterwards. QProcessHx defines no columns here:
 * its def() calls QProcessH::def() and takes the columns and key from there, so a change to that
 * list reaches both tables. The constants are filled during static initialisation, so def() must
 * not be called from a global initialiser in another source file.
 */
#include "core/db/tables/order_tables.h"

namespace drav {

// Designated initialisers must follow the order in which ColumnDef declares its fields, and a
// field left out takes its default. Numeric columns here set .type and leave .maxLength alone,
// while text columns set .maxLength and rely on the default of .type. Changing either default in
// ColumnDef would therefore change the meaning of most lines below. This column is also the sole
// key in def().
const ColumnDef QProcessH::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_igrp_no{.name = QStringLiteral("f_igrp_no"), .type = ColumnType::Int};
// Kept as text, so leading zeros count: "0012" and "12" are two different values, and converting
// through a number would lose the difference. The limit is 4 here and 3 for f_icoms_no, so the two
// cannot share one width constant.
const ColumnDef QProcessH::f_icom_no{.name = QStringLiteral("f_icom_no"), .maxLength = 4};
const ColumnDef QProcessH::f_icoms_no{.name = QStringLiteral("f_icoms_no"), .maxLength = 3};
// The f_xgrp_no, f_xcom_no, f_xcoms_no trio repeats the types and limits of the f_igrp_no,
// f_icom_no, f_icoms_no trio (Int, 4, 3). A value can thus move from one trio to the other without
// outgrowing its column; widen both together to keep that true.
const ColumnDef QProcessH::f_xgrp_no{.name = QStringLiteral("f_xgrp_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_xcom_no{.name = QStringLiteral("f_xcom_no"), .maxLength = 4};
const ColumnDef QProcessH::f_xcoms_no{.name = QStringLiteral("f_xcoms_no"), .maxLength = 3};
// Dates in this table are text, not a date type, so the format is up to whoever writes the value.
// The form yyyy-MM-dd takes exactly the 10 places allowed and also sorts in calendar order as
// plain text. A combined yyyy-MM-dd HH:mm:ss needs 19 and does not fit.
const ColumnDef QProcessH::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
// Text like the date column above, so two times compare correctly as strings only if both are
// zero-padded: "09:30:00" sorts before "10:00:00", but "9:30:00" sorts after it. HH:mm:ss uses 8
// of the 10 places.
const ColumnDef QProcessH::f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 10};
const ColumnDef QProcessH::f_s_time{.name = QStringLiteral("f_s_time"), .maxLength = 10};
const ColumnDef QProcessH::f_p_time{.name = QStringLiteral("f_p_time"), .maxLength = 10};
const ColumnDef QProcessH::f_e_time{.name = QStringLiteral("f_e_time"), .maxLength = 10};
// The next few code columns have a limit of 2 and are text, so compare them as strings: "01" is
// not equal to "1".
const ColumnDef QProcessH::f_order_type{.name = QStringLiteral("f_order_type"), .maxLength = 2};
const ColumnDef QProcessH::f_car{.name = QStringLiteral("f_car"), .maxLength = 2};
const ColumnDef QProcessH::f_box{.name = QStringLiteral("f_box"), .maxLength = 2};
const ColumnDef QProcessH::f_payment{.name = QStringLiteral("f_payment"), .maxLength = 2};
// Numeric, whereas f_cust_ID further down is text with a limit of 10. The two are separate columns
// of different types, so a value or filter meant for one cannot simply be bound to the other.
const ColumnDef QProcessH::f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_part{.name = QStringLiteral("f_cust_part"), .maxLength = 50};
// Easy to confuse with f_cust_nm: that column allows 50 and this one 20. Both constants are
// ColumnDef objects, so the compiler accepts either one in place of the other, and a 35-character
// value would fit the first but not the second.
const ColumnDef QProcessH::f_cust_name{.name = QStringLiteral("f_cust_name"), .maxLength = 20};
const ColumnDef QProcessH::f_cust_tel{.name = QStringLiteral("f_cust_tel"), .maxLength = 30};
// Limited to 10, while f_cust_tel, f_cust_hp and f_cust_fax allow 30. A full number that fits
// those columns may be too long for this one.
const ColumnDef QProcessH::f_cust_xtel{.name = QStringLiteral("f_cust_xtel"), .maxLength = 10};
const ColumnDef QProcessH::f_cust_hp{.name = QStringLiteral("f_cust_hp"), .maxLength = 30};
const ColumnDef QProcessH::f_cust_fax{.name = QStringLiteral("f_cust_fax"), .maxLength = 30};
const ColumnDef QProcessH::f_cust_mail{.name = QStringLiteral("f_cust_mail"), .maxLength = 50};
// f_s_pos and f_e_pos share the limit of 30 with f_s_pos_drv and f_e_pos_drv, so a text can be
// carried between these four columns without being cut.
const ColumnDef QProcessH::f_s_pos{.name = QStringLiteral("f_s_pos"), .maxLength = 30};
const ColumnDef QProcessH::f_e_pos{.name = QStringLiteral("f_e_pos"), .maxLength = 30};
// A 64-bit whole number. A signed 32-bit integer ends at 2,147,483,647, so reading this column
// into a plain int can overflow; keep sums over it in 64 bits too. It has no fractional part.
const ColumnDef QProcessH::f_amount{.name = QStringLiteral("f_amount"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_address{.name = QStringLiteral("f_address"), .maxLength = 100};
// Allows 255 against 100 for f_address. Copying from this column to f_address can exceed the limit
// by up to 155, while the opposite direction always fits.
const ColumnDef QProcessH::f_addr_x{.name = QStringLiteral("f_addr_x"), .maxLength = 255};
const ColumnDef QProcessH::f_spec{.name = QStringLiteral("f_spec"), .maxLength = 100};
const ColumnDef QProcessH::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_drv_nm{.name = QStringLiteral("f_drv_nm"), .maxLength = 20};
const ColumnDef QProcessH::f_wait_cd{.name = QStringLiteral("f_wait_cd"), .maxLength = 2};
const ColumnDef QProcessH::f_status{.name = QStringLiteral("f_status"), .maxLength = 2};
const ColumnDef QProcessH::f_accepter{.name = QStringLiteral("f_accepter"), .maxLength = 20};
const ColumnDef QProcessH::f_sales_no{.name = QStringLiteral("f_sales_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_reserve{.name = QStringLiteral("f_reserve"), .maxLength = 2};
const ColumnDef QProcessH::f_ex_pay{.name = QStringLiteral("f_ex_pay"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_j_type{.name = QStringLiteral("f_j_type"), .maxLength = 2};
const ColumnDef QProcessH::f_discount{.name = QStringLiteral("f_discount"), .type = ColumnType::Int64};
// The identifier and the string use the same spelling on purpose of lookup: the string is what
// goes into the TableDef as the column name. Respelling the identifier affects C++ code alone, but
// respelling the string makes the description name a different column.
const ColumnDef QProcessH::f_coupone{.name = QStringLiteral("f_coupone"), .type = ColumnType::Int};
// The mixed case is part of the name. QString comparison is case-sensitive by default, so
// "f_cnc_time" does not equal this name even on a database that ignores case in identifiers.
const ColumnDef QProcessH::f_cNc_time{.name = QStringLiteral("f_cNc_time"), .maxLength = 10};
// Begins with a capital F, unlike most of its neighbours; F_int_YN, F_PER_DRV_REASON, F_SMS_B and
// F_SMS_P do the same. Code that builds a column name by adding a lower-case "f_" would not match
// these five in a case-sensitive comparison.
const ColumnDef QProcessH::F_SMS{.name = QStringLiteral("F_SMS"), .maxLength = 2};
const ColumnDef QProcessH::f_resv_date{.name = QStringLiteral("f_resv_date"), .maxLength = 10};
const ColumnDef QProcessH::f_resv_time{.name = QStringLiteral("f_resv_time"), .maxLength = 10};
const ColumnDef QProcessH::f_cancel_cd{.name = QStringLiteral("f_cancel_cd"), .maxLength = 2};
const ColumnDef QProcessH::f_cancel_txt{.name = QStringLiteral("f_cancel_txt"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_ID{.name = QStringLiteral("f_cust_ID"), .maxLength = 10};
// The columns with YN in their name have a limit of 2, so a one-letter value leaves a place spare.
// If a value comes back padded to the full width, trim it before comparing, because "Y " and "Y"
// are different strings.
const ColumnDef QProcessH::f_rapid_YN{.name = QStringLiteral("f_rapid_YN"), .maxLength = 2};
const ColumnDef QProcessH::f_night_YN{.name = QStringLiteral("f_night_YN"), .maxLength = 2};
const ColumnDef QProcessH::f_per_no{.name = QStringLiteral("f_per_no"), .type = ColumnType::Int};
// Text, not a number, so a code such as "01234" keeps its first zero. The limit of 8 also leaves
// room for a separator in longer codes.
const ColumnDef QProcessH::f_zip{.name = QStringLiteral("f_zip"), .maxLength = 8};
// Allows 255, but f_s_etc and f_e_etc allow 100 each. A 180-character text that is fine here is 80
// too long for either of those.
const ColumnDef QProcessH::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 255};
const ColumnDef QProcessH::F_int_YN{.name = QStringLiteral("F_int_YN"), .maxLength = 2};
const ColumnDef QProcessH::f_add_amt{.name = QStringLiteral("f_add_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_ext_amt{.name = QStringLiteral("f_ext_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_tot_amt{.name = QStringLiteral("f_tot_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_s_pos_drv{.name = QStringLiteral("f_s_pos_drv"), .maxLength = 30};
const ColumnDef QProcessH::f_e_pos_drv{.name = QStringLiteral("f_e_pos_drv"), .maxLength = 30};
const ColumnDef QProcessH::f_disp_date{.name = QStringLiteral("f_disp_date"), .maxLength = 10};
const ColumnDef QProcessH::f_s_tel{.name = QStringLiteral("f_s_tel"), .maxLength = 30};
const ColumnDef QProcessH::f_s_nm{.name = QStringLiteral("f_s_nm"), .maxLength = 50};
const ColumnDef QProcessH::f_s_no{.name = QStringLiteral("f_s_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_s_dong_cd{.name = QStringLiteral("f_s_dong_cd"), .maxLength = 8};
// Not the same column as f_s_address, which allows 100; this one allows 30. f_e_addr and
// f_e_address differ in the same way, so check which of the two a caller means before swapping
// them.
const ColumnDef QProcessH::f_s_addr{.name = QStringLiteral("f_s_addr"), .maxLength = 30};
const ColumnDef QProcessH::f_e_tel{.name = QStringLiteral("f_e_tel"), .maxLength = 30};
const ColumnDef QProcessH::f_e_nm{.name = QStringLiteral("f_e_nm"), .maxLength = 50};
const ColumnDef QProcessH::f_e_no{.name = QStringLiteral("f_e_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_e_dong_cd{.name = QStringLiteral("f_e_dong_cd"), .maxLength = 8};
const ColumnDef QProcessH::f_e_addr{.name = QStringLiteral("f_e_addr"), .maxLength = 30};
const ColumnDef QProcessH::f_xxxxx{.name = QStringLiteral("f_xxxxx"), .maxLength = 50};
const ColumnDef QProcessH::f_aply_amt{.name = QStringLiteral("f_aply_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_order_date{.name = QStringLiteral("f_order_date"), .maxLength = 10};
const ColumnDef QProcessH::f_order_time{.name = QStringLiteral("f_order_time"), .maxLength = 10};
const ColumnDef QProcessH::f_s_cust_nm{.name = QStringLiteral("f_s_cust_nm"), .maxLength = 50};
const ColumnDef QProcessH::f_e_cust_nm{.name = QStringLiteral("f_e_cust_nm"), .maxLength = 50};
const ColumnDef QProcessH::f_pic_pos{.name = QStringLiteral("f_pic_pos"), .maxLength = 30};
// Int like f_drv_no, so a number taken from that column can be stored here without conversion. The
// two are separate columns, and writing one leaves the other as it was.
const ColumnDef QProcessH::f_cancel_drv_no{.name = QStringLiteral("f_cancel_drv_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_ord_PDA{.name = QStringLiteral("f_ord_PDA"), .maxLength = 10};
const ColumnDef QProcessH::f_xxxxx_cd{.name = QStringLiteral("f_xxxxx_cd"), .maxLength = 8};
const ColumnDef QProcessH::f_wait_text{.name = QStringLiteral("f_wait_text"), .maxLength = 10};
const ColumnDef QProcessH::f_today_no{.name = QStringLiteral("f_today_no"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cancel_user{.name = QStringLiteral("f_cancel_user"), .maxLength = 20};
const ColumnDef QProcessH::f_penalty_YN{.name = QStringLiteral("f_penalty_YN"), .maxLength = 2};
const ColumnDef QProcessH::f_list_order{.name = QStringLiteral("f_list_order"), .maxLength = 2};
const ColumnDef QProcessH::f_icom_tel{.name = QStringLiteral("f_icom_tel"), .maxLength = 30};
const ColumnDef QProcessH::f_calc_YN1{.name = QStringLiteral("f_calc_YN1"), .maxLength = 2};
const ColumnDef QProcessH::f_calc_YN2{.name = QStringLiteral("f_calc_YN2"), .maxLength = 2};
const ColumnDef QProcessH::f_calc_YN3{.name = QStringLiteral("f_calc_YN3"), .maxLength = 2};
// Three names here differ by a few letters but not in meaning to the compiler: f_cust_group_cd and
// f_cust_groups_cd are Int, while f_cust_group_code is text with a limit of 50. Mixing up the
// first two raises no type error, so check the extra "s" when editing.
const ColumnDef QProcessH::f_cust_group_cd{.name = QStringLiteral("f_cust_group_cd"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cust_group_level{.name = QStringLiteral("f_cust_group_level"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cust_groups_cd{.name = QStringLiteral("f_cust_groups_cd"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cust_group_code{.name = QStringLiteral("f_cust_group_code"), .maxLength = 50};
const ColumnDef QProcessH::f_last_time{.name = QStringLiteral("f_last_time"), .maxLength = 10};
const ColumnDef QProcessH::f_settle_YN{.name = QStringLiteral("f_settle_YN"), .maxLength = 2};
// This column and f_cust_tot_amt are Int, whereas f_add_amt and f_tot_amt are Int64. Code that
// copies an amount from the Int64 pair to this pair narrows it and needs a range check first.
const ColumnDef QProcessH::f_cust_add_amt{.name = QStringLiteral("f_cust_add_amt"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cust_tot_amt{.name = QStringLiteral("f_cust_tot_amt"), .type = ColumnType::Int};
// From here to f_s_etc the columns mirror the run from f_e_part to f_e_etc with equal limits: 50,
// 10, 100, 255, 100, 100. Code that swaps or copies one run to the other relies on that match, so
// change a limit in both runs.
const ColumnDef QProcessH::f_s_part{.name = QStringLiteral("f_s_part"), .maxLength = 50};
const ColumnDef QProcessH::f_s_xtel{.name = QStringLiteral("f_s_xtel"), .maxLength = 10};
const ColumnDef QProcessH::f_s_address{.name = QStringLiteral("f_s_address"), .maxLength = 100};
const ColumnDef QProcessH::f_s_addr_x{.name = QStringLiteral("f_s_addr_x"), .maxLength = 255};
const ColumnDef QProcessH::f_s_spec{.name = QStringLiteral("f_s_spec"), .maxLength = 100};
const ColumnDef QProcessH::f_s_etc{.name = QStringLiteral("f_s_etc"), .maxLength = 100};
const ColumnDef QProcessH::f_e_part{.name = QStringLiteral("f_e_part"), .maxLength = 50};
const ColumnDef QProcessH::f_e_xtel{.name = QStringLiteral("f_e_xtel"), .maxLength = 10};
const ColumnDef QProcessH::f_e_address{.name = QStringLiteral("f_e_address"), .maxLength = 100};
const ColumnDef QProcessH::f_e_addr_x{.name = QStringLiteral("f_e_addr_x"), .maxLength = 255};
const ColumnDef QProcessH::f_e_spec{.name = QStringLiteral("f_e_spec"), .maxLength = 100};
const ColumnDef QProcessH::f_e_etc{.name = QStringLiteral("f_e_etc"), .maxLength = 100};
const ColumnDef QProcessH::f_pda_order_permit{.name = QStringLiteral("f_pda_order_permit"), .maxLength = 2};
const ColumnDef QProcessH::f_secu_memo{.name = QStringLiteral("f_secu_memo"), .maxLength = 100};
// Int, although f_coupon_check and f_amt_limit_check are text with a limit of 2. The shared word
// in the names says nothing about the type, so a test for a letter value works on those two but
// not on this one.
const ColumnDef QProcessH::f_acept_check{.name = QStringLiteral("f_acept_check"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_drv_group{.name = QStringLiteral("f_drv_group"), .maxLength = 2};
const ColumnDef QProcessH::f_halin_amt{.name = QStringLiteral("f_halin_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::F_PER_DRV_REASON{.name = QStringLiteral("F_PER_DRV_REASON"), .maxLength = 100};
// Int64 to match f_ex_pay, so an amount can be carried from one to the other at full range.
const ColumnDef QProcessH::f_ex_pay_before{.name = QStringLiteral("f_ex_pay_before"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_boundary{.name = QStringLiteral("f_boundary"), .type = ColumnType::Int};
// The two name columns allow 80, as does f_kcom_nm, so one name fits in whichever of the three it
// is written to.
const ColumnDef QProcessH::f_icom_nm{.name = QStringLiteral("f_icom_nm"), .maxLength = 80};
const ColumnDef QProcessH::f_xcom_nm{.name = QStringLiteral("f_xcom_nm"), .maxLength = 80};
// A whole number: a value such as 12.5 cannot be held and would lose its half on conversion.
// f_k_susuryo, f_k_susuryo_drvwo and f_drv_susuryo are Int as well, so round on purpose before
// storing a computed result.
const ColumnDef QProcessH::f_susuryoyul{.name = QStringLiteral("f_susuryoyul"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_cust_ip{.name = QStringLiteral("f_cust_ip"), .maxLength = 15};
const ColumnDef QProcessH::f_car_code{.name = QStringLiteral("f_car_code"), .maxLength = 2};
// Text with a limit of 10 despite the "no" ending, which elsewhere often marks an Int column
// (f_cust_no, f_drv_no). f_acpt_user_no is text in the same way, so bind both as strings.
const ColumnDef QProcessH::f_drct_user_no{.name = QStringLiteral("f_drct_user_no"), .maxLength = 10};
const ColumnDef QProcessH::f_2way_YN{.name = QStringLiteral("f_2way_YN"), .maxLength = 2};
// Three coordinate pairs follow, each with the lat column before the lon column. Double is a
// binary fraction, so compare positions with a tolerance instead of testing for equality.
const ColumnDef QProcessH::f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_s_lat{.name = QStringLiteral("f_s_lat"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_s_lon{.name = QStringLiteral("f_s_lon"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_e_lat{.name = QStringLiteral("f_e_lat"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_e_lon{.name = QStringLiteral("f_e_lon"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_spc_code{.name = QStringLiteral("f_spc_code"), .maxLength = 20};
const ColumnDef QProcessH::F_SMS_B{.name = QStringLiteral("F_SMS_B"), .maxLength = 2};
// One place, where the YN columns have two. The f_card_status1 to f_card_status3 columns are also
// limited to 1, so a two-character code does not fit in any of these.
const ColumnDef QProcessH::f_checked{.name = QStringLiteral("f_checked"), .maxLength = 1};
// Limited to 7, one less than f_s_dong_cd and f_e_dong_cd with 8. A full 8-character code from
// those columns is one too long here.
const ColumnDef QProcessH::f_LGT_addr_code{.name = QStringLiteral("f_LGT_addr_code"), .maxLength = 7};
const ColumnDef QProcessH::f_sGROUP_NO{.name = QStringLiteral("f_sGROUP_NO"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_sGROUP_NM{.name = QStringLiteral("f_sGROUP_NM"), .maxLength = 40};
// The f_kGRP_NO, f_kcom_no, f_kcoms_no set has the same types and limits as the i and x sets at
// the top (Int, 4, 3). Note the upper-case GRP_NO, which the other two sets write in lower case.
const ColumnDef QProcessH::f_kGRP_NO{.name = QStringLiteral("f_kGRP_NO"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_kcom_no{.name = QStringLiteral("f_kcom_no"), .maxLength = 4};
const ColumnDef QProcessH::f_kcoms_no{.name = QStringLiteral("f_kcoms_no"), .maxLength = 3};
const ColumnDef QProcessH::f_kcom_nm{.name = QStringLiteral("f_kcom_nm"), .maxLength = 80};
const ColumnDef QProcessH::f_k_cd{.name = QStringLiteral("f_k_cd"), .maxLength = 2};
// The limit applies to the whole text, not to the number of entries in it. Longer entries mean
// that fewer fit, so check the finished string against 30 before it is saved.
const ColumnDef QProcessH::f_ban_drv_list{.name = QStringLiteral("f_ban_drv_list"), .maxLength = 30};
const ColumnDef QProcessH::f_apoint_amt{.name = QStringLiteral("f_apoint_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_card_status1{.name = QStringLiteral("f_card_status1"), .maxLength = 1};
const ColumnDef QProcessH::f_card_status2{.name = QStringLiteral("f_card_status2"), .maxLength = 1};
const ColumnDef QProcessH::f_card_status3{.name = QStringLiteral("f_card_status3"), .maxLength = 1};
const ColumnDef QProcessH::f_DRV_add_amt{.name = QStringLiteral("f_DRV_add_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_acpt_GRP_NO{.name = QStringLiteral("f_acpt_GRP_NO"), .type = ColumnType::Int};
// The limit of 7 equals the 4 of f_icom_no plus the 3 of f_icoms_no, so those two values joined
// without a separator would just fit, while adding a dash would make 8.
const ColumnDef QProcessH::f_acpt_com_cd{.name = QStringLiteral("f_acpt_com_cd"), .maxLength = 7};
const ColumnDef QProcessH::f_trans_YN{.name = QStringLiteral("f_trans_YN"), .maxLength = 2};
// Nine numbered columns, f_cust_nm_1 to f_cust_nm_9, share the limit of f_cust_nm. They are
// separate constants, not an array, so a loop over them needs its own list, and a tenth would need
// a new constant and a new entry in def().
const ColumnDef QProcessH::f_cust_nm_1{.name = QStringLiteral("f_cust_nm_1"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_2{.name = QStringLiteral("f_cust_nm_2"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_3{.name = QStringLiteral("f_cust_nm_3"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_4{.name = QStringLiteral("f_cust_nm_4"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_5{.name = QStringLiteral("f_cust_nm_5"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_6{.name = QStringLiteral("f_cust_nm_6"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_7{.name = QStringLiteral("f_cust_nm_7"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_8{.name = QStringLiteral("f_cust_nm_8"), .maxLength = 50};
const ColumnDef QProcessH::f_cust_nm_9{.name = QStringLiteral("f_cust_nm_9"), .maxLength = 50};
// Follows f_cust_name with its limit of 20, not the f_cust_nm_1 to f_cust_nm_9 run with 50. The
// similar numbering makes it easy to take it for part of that run.
const ColumnDef QProcessH::f_cust_name_1{.name = QStringLiteral("f_cust_name_1"), .maxLength = 20};
const ColumnDef QProcessH::f_will_changetime{.name = QStringLiteral("f_will_changetime"), .maxLength = 10};
const ColumnDef QProcessH::f_acpt_user_no{.name = QStringLiteral("f_acpt_user_no"), .maxLength = 10};
const ColumnDef QProcessH::f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 10};
const ColumnDef QProcessH::f_per_ID{.name = QStringLiteral("f_per_ID"), .maxLength = 10};
const ColumnDef QProcessH::f_sign_p{.name = QStringLiteral("f_sign_p"), .maxLength = 2};
const ColumnDef QProcessH::f_reserve_alarm{.name = QStringLiteral("f_reserve_alarm"), .maxLength = 10};
const ColumnDef QProcessH::f_cust_fee_type{.name = QStringLiteral("f_cust_fee_type"), .maxLength = 2};
const ColumnDef QProcessH::f_w_time{.name = QStringLiteral("f_w_time"), .maxLength = 10};
const ColumnDef QProcessH::f_time_delay_YN{.name = QStringLiteral("f_time_delay_YN"), .maxLength = 2};
const ColumnDef QProcessH::f_cust_tel_1{.name = QStringLiteral("f_cust_tel_1"), .maxLength = 30};
const ColumnDef QProcessH::f_cust_tel_2{.name = QStringLiteral("f_cust_tel_2"), .maxLength = 30};
const ColumnDef QProcessH::f_cust_hp_1{.name = QStringLiteral("f_cust_hp_1"), .maxLength = 30};
const ColumnDef QProcessH::f_cust_hp_2{.name = QStringLiteral("f_cust_hp_2"), .maxLength = 30};
// Twice the limit of f_car and f_car_code, which is 2. A value from this column can therefore be
// too long for either of them.
const ColumnDef QProcessH::f_car_sub{.name = QStringLiteral("f_car_sub"), .maxLength = 4};
const ColumnDef QProcessH::f_car_option{.name = QStringLiteral("f_car_option"), .maxLength = 5};
// The ending is lower-case "yn2", while f_settle_YN has capitals. Both are separate columns with a
// limit of 2, and the difference in case matters wherever names are compared exactly.
const ColumnDef QProcessH::f_settle_yn2{.name = QStringLiteral("f_settle_yn2"), .maxLength = 2};
const ColumnDef QProcessH::f_drv_coupone_amt{.name = QStringLiteral("f_drv_coupone_amt"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_k_susuryo{.name = QStringLiteral("f_k_susuryo"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_k_orderFee_TransYN{.name = QStringLiteral("f_k_orderFee_TransYN"), .maxLength = 2};
const ColumnDef QProcessH::f_coupon_check{.name = QStringLiteral("f_coupon_check"), .maxLength = 2};
// f_tmp_icom_no and f_tmp_icoms_no repeat the limits 4 and 3 of f_icom_no and f_icoms_no, so
// values can be parked here and copied back unchanged. Keep the pairs equal if either is widened.
const ColumnDef QProcessH::f_tmp_icom_no{.name = QStringLiteral("f_tmp_icom_no"), .maxLength = 4};
const ColumnDef QProcessH::f_tmp_icoms_no{.name = QStringLiteral("f_tmp_icoms_no"), .maxLength = 3};
const ColumnDef QProcessH::f_calc_cnt{.name = QStringLiteral("f_calc_cnt"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_drvno_eval{.name = QStringLiteral("f_drvno_eval"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_custom_callno{.name = QStringLiteral("f_custom_callno"), .maxLength = 30};
const ColumnDef QProcessH::f_baecha_alarm{.name = QStringLiteral("f_baecha_alarm"), .maxLength = 2};
const ColumnDef QProcessH::f_intran_gubun{.name = QStringLiteral("f_intran_gubun"), .maxLength = 2};
const ColumnDef QProcessH::f_k_susuryo_drvwo{.name = QStringLiteral("f_k_susuryo_drvwo"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_card_process_sno{.name = QStringLiteral("f_card_process_sno"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_e_per_no{.name = QStringLiteral("f_e_per_no"), .type = ColumnType::Int};
// Int64, whereas f_e_per_no before it and f_e_per_set after it are Int. Treating the three as one
// block of equal types would narrow this value.
const ColumnDef QProcessH::f_e_per_no_charge{.name = QStringLiteral("f_e_per_no_charge"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_e_per_set{.name = QStringLiteral("f_e_per_set"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_credit_amt{.name = QStringLiteral("f_credit_amt"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_card_drv_only{.name = QStringLiteral("f_card_drv_only"), .maxLength = 2};
// Int, while f_spc_code is text with a limit of 20. The second is not just another slot for the
// first: a code with letters or leading zeros fits f_spc_code but cannot be represented here.
const ColumnDef QProcessH::f_spc_code_2{.name = QStringLiteral("f_spc_code_2"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_money_trans{.name = QStringLiteral("f_money_trans"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_receipt_drv{.name = QStringLiteral("f_receipt_drv"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_limit_drvlevel{.name = QStringLiteral("f_limit_drvlevel"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_amt_limit_check{.name = QStringLiteral("f_amt_limit_check"), .maxLength = 2};
const ColumnDef QProcessH::f_order_gubun{.name = QStringLiteral("f_order_gubun"), .maxLength = 2};
const ColumnDef QProcessH::f_calc_type{.name = QStringLiteral("f_calc_type"), .maxLength = 2};
const ColumnDef QProcessH::f_card_app{.name = QStringLiteral("f_card_app"), .maxLength = 2};
const ColumnDef QProcessH::F_SMS_P{.name = QStringLiteral("F_SMS_P"), .maxLength = 2};
const ColumnDef QProcessH::f_insung_sync{.name = QStringLiteral("f_insung_sync"), .type = ColumnType::Int};
// Limited to 8, where the other time columns have 10. HH:mm:ss fills it completely, so a value
// with fractions of a second, such as "12:30:45.5", takes 10 and does not fit.
const ColumnDef QProcessH::f_share_time{.name = QStringLiteral("f_share_time"), .maxLength = 8};
const ColumnDef QProcessH::f_share_none{.name = QStringLiteral("f_share_none"), .type = ColumnType::Int};
// Int, unlike f_money_trans and f_extra_amt, which are Int64. Check the range before moving an
// amount from those columns into this one.
const ColumnDef QProcessH::f_Bank_in_amt{.name = QStringLiteral("f_Bank_in_amt"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_vBankNo{.name = QStringLiteral("f_vBankNo"), .maxLength = 20};
const ColumnDef QProcessH::f_order_memo{.name = QStringLiteral("f_order_memo"), .maxLength = 255};
const ColumnDef QProcessH::f_track_no{.name = QStringLiteral("f_track_no"), .maxLength = 20};
const ColumnDef QProcessH::f_mallName{.name = QStringLiteral("f_mallName"), .maxLength = 30};
const ColumnDef QProcessH::f_mallOrdNo{.name = QStringLiteral("f_mallOrdNo"), .maxLength = 20};
const ColumnDef QProcessH::f_rtnOrdDate{.name = QStringLiteral("f_rtnOrdDate"), .maxLength = 10};
const ColumnDef QProcessH::f_call_cnt{.name = QStringLiteral("f_call_cnt"), .type = ColumnType::Int};
// Limited to 240, slightly under the 255 of f_order_memo. A text checked only against 255 can
// still be up to 15 too long here.
const ColumnDef QProcessH::f_track_memo{.name = QStringLiteral("f_track_memo"), .maxLength = 240};
const ColumnDef QProcessH::f_reason{.name = QStringLiteral("f_reason"), .maxLength = 50};
const ColumnDef QProcessH::f_e_rev_nm{.name = QStringLiteral("f_e_rev_nm"), .maxLength = 50};
// Double, so fractions are kept, and sums of many values can carry small rounding errors. Round
// when displaying and avoid exact equality tests.
const ColumnDef QProcessH::f_distans{.name = QStringLiteral("f_distans"), .type = ColumnType::Double};
const ColumnDef QProcessH::f_wds_cancel{.name = QStringLiteral("f_wds_cancel"), .maxLength = 4};
const ColumnDef QProcessH::f_drv_telnum{.name = QStringLiteral("f_drv_telnum"), .maxLength = 30};
const ColumnDef QProcessH::f_addcost_txt{.name = QStringLiteral("f_addcost_txt"), .maxLength = 10};
const ColumnDef QProcessH::f_extra_amt{.name = QStringLiteral("f_extra_amt"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_e_cust_sms{.name = QStringLiteral("f_e_cust_sms"), .maxLength = 2};
const ColumnDef QProcessH::f_box_count{.name = QStringLiteral("f_box_count"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_kmc_auto{.name = QStringLiteral("f_kmc_auto"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_actual_expenses_type{.name = QStringLiteral("f_actual_expenses_type"),
                                                  .type = ColumnType::Int};
const ColumnDef QProcessH::f_extra_fares_type{.name = QStringLiteral("f_extra_fares_type"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_drv_susuryo{.name = QStringLiteral("f_drv_susuryo"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_auto_baecha{.name = QStringLiteral("f_auto_baecha"), .maxLength = 2};
const ColumnDef QProcessH::f_AutoPass{.name = QStringLiteral("f_AutoPass"), .maxLength = 2};
const ColumnDef QProcessH::f_bill_YN{.name = QStringLiteral("f_bill_YN"), .maxLength = 2};
// Stored as a 64-bit number, while f_last_date and f_last_time are text. It cannot be compared
// with those two directly, and a 32-bit variable may be too small for it.
const ColumnDef QProcessH::f_change_stamp{.name = QStringLiteral("f_change_stamp"), .type = ColumnType::Int64};
const ColumnDef QProcessH::f_drv_pick{.name = QStringLiteral("f_drv_pick"), .type = ColumnType::Int};
const ColumnDef QProcessH::f_last_date{.name = QStringLiteral("f_last_date"), .maxLength = 10};
const ColumnDef QProcessH::f_msg_send_cnt{.name = QStringLiteral("f_msg_send_cnt"), .type = ColumnType::Int};

// Lists the 236 column constants in the order in which they are defined above. Adding a constant
// without adding it to this list still compiles, but the table description then lacks the column,
// so make both edits together. The key is taken from f_no.name instead of being typed again, which
// keeps it equal to the column name. No identity is set here, so that field keeps its default.
const TableDef &QProcessH::def() {
  // A function-local static is initialised once, when control first reaches it, and C++ makes
  // threads that arrive meanwhile wait for it to finish. The list reads the constants at that
  // moment, so they must already be initialised. The object lives until program exit, which is why
  // a reference to it can be returned and kept.
  static const TableDef table{
      .table = QStringLiteral("q_process_h"),
      .columns = {f_no,
                  f_igrp_no,
                  f_icom_no,
                  f_icoms_no,
                  f_xgrp_no,
                  f_xcom_no,
                  f_xcoms_no,
                  f_in_date,
                  f_in_time,
                  f_s_time,
                  f_p_time,
                  f_e_time,
                  f_order_type,
                  f_car,
                  f_box,
                  f_payment,
                  f_cust_no,
                  f_cust_nm,
                  f_cust_part,
                  f_cust_name,
                  f_cust_tel,
                  f_cust_xtel,
                  f_cust_hp,
                  f_cust_fax,
                  f_cust_mail,
                  f_s_pos,
                  f_e_pos,
                  f_amount,
                  f_address,
                  f_addr_x,
                  f_spec,
                  f_drv_no,
                  f_drv_nm,
                  f_wait_cd,
                  f_status,
                  f_accepter,
                  f_sales_no,
                  f_reserve,
                  f_ex_pay,
                  f_j_type,
                  f_discount,
                  f_coupone,
                  f_cNc_time,
                  F_SMS,
                  f_resv_date,
                  f_resv_time,
                  f_cancel_cd,
                  f_cancel_txt,
                  f_cust_ID,
                  f_rapid_YN,
                  f_night_YN,
                  f_per_no,
                  f_zip,
                  f_etc,
                  F_int_YN,
                  f_add_amt,
                  f_ext_amt,
                  f_tot_amt,
                  f_s_pos_drv,
                  f_e_pos_drv,
                  f_disp_date,
                  f_s_tel,
                  f_s_nm,
                  f_s_no,
                  f_s_dong_cd,
                  f_s_addr,
                  f_e_tel,
                  f_e_nm,
                  f_e_no,
                  f_e_dong_cd,
                  f_e_addr,
                  f_xxxxx,
                  f_aply_amt,
                  f_order_date,
                  f_order_time,
                  f_s_cust_nm,
                  f_e_cust_nm,
                  f_pic_pos,
                  f_cancel_drv_no,
                  f_ord_PDA,
                  f_xxxxx_cd,
                  f_wait_text,
                  f_today_no,
                  f_cancel_user,
                  f_penalty_YN,
                  f_list_order,
                  f_icom_tel,
                  f_calc_YN1,
                  f_calc_YN2,
                  f_calc_YN3,
                  f_cust_group_cd,
                  f_cust_group_level,
                  f_cust_groups_cd,
                  f_cust_group_code,
                  f_last_time,
                  f_settle_YN,
                  f_cust_add_amt,
                  f_cust_tot_amt,
                  f_s_part,
                  f_s_xtel,
                  f_s_address,
                  f_s_addr_x,
                  f_s_spec,
                  f_s_etc,
                  f_e_part,
                  f_e_xtel,
                  f_e_address,
                  f_e_addr_x,
                  f_e_spec,
                  f_e_etc,
                  f_pda_order_permit,
                  f_secu_memo,
                  f_acept_check,
                  f_drv_group,
                  f_halin_amt,
                  F_PER_DRV_REASON,
                  f_ex_pay_before,
                  f_boundary,
                  f_icom_nm,
                  f_xcom_nm,
                  f_susuryoyul,
                  f_cust_ip,
                  f_car_code,
                  f_drct_user_no,
                  f_2way_YN,
                  f_lat,
                  f_lon,
                  f_s_lat,
                  f_s_lon,
                  f_e_lat,
                  f_e_lon,
                  f_spc_code,
                  F_SMS_B,
                  f_checked,
                  f_LGT_addr_code,
                  f_sGROUP_NO,
                  f_sGROUP_NM,
                  f_kGRP_NO,
                  f_kcom_no,
                  f_kcoms_no,
                  f_kcom_nm,
                  f_k_cd,
                  f_ban_drv_list,
                  f_apoint_amt,
                  f_card_status1,
                  f_card_status2,
                  f_card_status3,
                  f_DRV_add_amt,
                  f_acpt_GRP_NO,
                  f_acpt_com_cd,
                  f_trans_YN,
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
                  f_will_changetime,
                  f_acpt_user_no,
                  f_drv_ID,
                  f_per_ID,
                  f_sign_p,
                  f_reserve_alarm,
                  f_cust_fee_type,
                  f_w_time,
                  f_time_delay_YN,
                  f_cust_tel_1,
                  f_cust_tel_2,
                  f_cust_hp_1,
                  f_cust_hp_2,
                  f_car_sub,
                  f_car_option,
                  f_settle_yn2,
                  f_drv_coupone_amt,
                  f_k_susuryo,
                  f_k_orderFee_TransYN,
                  f_coupon_check,
                  f_tmp_icom_no,
                  f_tmp_icoms_no,
                  f_calc_cnt,
                  f_drvno_eval,
                  f_custom_callno,
                  f_baecha_alarm,
                  f_intran_gubun,
                  f_k_susuryo_drvwo,
                  f_card_process_sno,
                  f_e_per_no,
                  f_e_per_no_charge,
                  f_e_per_set,
                  f_credit_amt,
                  f_card_drv_only,
                  f_spc_code_2,
                  f_money_trans,
                  f_receipt_drv,
                  f_limit_drvlevel,
                  f_amt_limit_check,
                  f_order_gubun,
                  f_calc_type,
                  f_card_app,
                  F_SMS_P,
                  f_insung_sync,
                  f_share_time,
                  f_share_none,
                  f_Bank_in_amt,
                  f_vBankNo,
                  f_order_memo,
                  f_track_no,
                  f_mallName,
                  f_mallOrdNo,
                  f_rtnOrdDate,
                  f_call_cnt,
                  f_track_memo,
                  f_reason,
                  f_e_rev_nm,
                  f_distans,
                  f_wds_cancel,
                  f_drv_telnum,
                  f_addcost_txt,
                  f_extra_amt,
                  f_e_cust_sms,
                  f_box_count,
                  f_kmc_auto,
                  f_actual_expenses_type,
                  f_extra_fares_type,
                  f_drv_susuryo,
                  f_auto_baecha,
                  f_AutoPass,
                  f_bill_YN,
                  f_change_stamp,
                  f_drv_pick,
                  f_last_date,
                  f_msg_send_cnt},
      .keys = {f_no.name},
  };
  return table;
}

// Describes a second table with the same columns and key as q_process_h; just the table name
// differs. A column added to QProcessH::def() therefore has to exist in q_process_hx too, or this
// description no longer matches the database. To refer to a column of this table, use the
// constants of QProcessH.
const TableDef &QProcessHx::def() {
  // The first call here also triggers the building of the QProcessH table if that has not happened
  // yet. The dependency runs one way: if QProcessH::def() ever called back into this function, the
  // static would be re-entered during its own initialisation, which is undefined behaviour.
  static const TableDef table{
      .table = QStringLiteral("q_process_hx"),
      .columns = QProcessH::def().columns,
      .keys = QProcessH::def().keys,
  };
  return table;
}

}  // namespace drav
