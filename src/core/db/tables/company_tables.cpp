/*
 * Defines the columns and tables of q_company, which describes a company, and q_init_val, a much
 * wider row of settings under the same two-part key. The columns are static objects with a name
 * and, but for two dates, a type or a length; QCompany::def() and QInitVal::def() collect them
 * into a table on their first call and return that table afterwards. The QInitVal columns stand in
 * three blocks around QCompany::def(), which makes no difference to the table, as both functions
 * look at the columns only when they run. That first run has to come after the columns are
 * initialized.
 */
#include "core/db/tables/company_tables.h"

namespace drav {

// Part of the row but not of the key: def() names only f_com_no and f_coms_no there. A lookup by
// key therefore needs no group, and the group alone does not single out a company.
const ColumnDef QCompany::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
// The first half of the key. Its 4 characters and the 3 of f_coms_no recur in other columns that
// take a company's two numbers, among them f_call_com_no here and f_card_app_com_no and
// f_fee_com_no in q_init_val with their partners. A change to either limit has to be carried over
// to those as well.
const ColumnDef QCompany::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
// Limited by length, so a value such as 001 keeps its zeros. An Int would turn it into 1, which as
// text no longer equals the 001 in a key.
const ColumnDef QCompany::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QCompany::f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 50};
const ColumnDef QCompany::f_coms_nm{.name = QStringLiteral("f_coms_nm"), .maxLength = 50};
// Given a length rather than a number type, as are f_hp and f_fax: a leading 0 and any dashes stay
// as typed. The 50 characters leave room for more than one number, so do not expect exactly one.
const ColumnDef QCompany::f_tel{.name = QStringLiteral("f_tel"), .maxLength = 50};
const ColumnDef QCompany::f_stat{.name = QStringLiteral("f_stat"), .maxLength = 2};
// Not the same column as f_grp_no, although both are Int. The matching f_sGROUP_NM, with 40
// characters, is defined much further down, so the two are not neighbours in the table.
const ColumnDef QCompany::f_sGROUP_NO{.name = QStringLiteral("f_sGROUP_NO"), .type = ColumnType::Int};
const ColumnDef QCompany::f_sWG_code{.name = QStringLiteral("f_sWG_code"), .maxLength = 10};
// Easily taken for f_callcenter_YN, which is another column of this same table. The names differ
// by one underscore, both take 2 characters and the compiler accepts either, so a mix-up shows
// only in the data.
const ColumnDef QCompany::f_call_center_YN{.name = QStringLiteral("f_call_center_YN"), .maxLength = 2};
const ColumnDef QCompany::f_call_Xfer_YN{.name = QStringLiteral("f_call_Xfer_YN"), .maxLength = 2};
// Together with f_call_coms_no this has the widths of the key, 4 and 3, so the pair can hold the
// key of another company. f_call_com_nm stores a name of up to 50 characters as well, as many as
// f_com_nm; nothing in the definition keeps a stored name equal to that company's own.
const ColumnDef QCompany::f_call_com_no{.name = QStringLiteral("f_call_com_no"), .maxLength = 4};
const ColumnDef QCompany::f_call_coms_no{.name = QStringLiteral("f_call_coms_no"), .maxLength = 3};
const ColumnDef QCompany::f_tmp_callXfer_YN{.name = QStringLiteral("f_tmp_callXfer_YN"), .maxLength = 2};
// Seven characters, the sum of the 4 of f_com_no and the 3 of f_coms_no. For example, 0012 and 003
// joined as 0012003 fill the column exactly, while a separator between them would make eight and
// no longer fit.
const ColumnDef QCompany::f_tmp_callXfer_com_cd{.name = QStringLiteral("f_tmp_callXfer_com_cd"), .maxLength = 7};
const ColumnDef QCompany::f_drv_v_acnt_YN{.name = QStringLiteral("f_drv_v_acnt_YN"), .maxLength = 2};
const ColumnDef QCompany::f_round_YN{.name = QStringLiteral("f_round_YN"), .maxLength = 2};
const ColumnDef QCompany::f_jasa_YN{.name = QStringLiteral("f_jasa_YN"), .maxLength = 2};
// Int64, so only digits go in and zeros in front are not kept: 00123 would come back as 123.
// f_drv_acnt, near the end of these columns, is limited by length instead (30) and can hold zeros
// and dashes as typed.
const ColumnDef QCompany::f_v_account{.name = QStringLiteral("f_v_account"), .type = ColumnType::Int64};
// Same name and type as the balance after a movement in q_com_acc_h, so a balance passes between
// the two tables without a conversion. The definitions themselves do not link the two columns.
const ColumnDef QCompany::f_com_amount{.name = QStringLiteral("f_com_amount"), .type = ColumnType::Int64};
const ColumnDef QCompany::f_sms_cnt{.name = QStringLiteral("f_sms_cnt"), .type = ColumnType::Int};
// Int, where f_com_amount and f_v_account above are Int64. A sum that mixes them has to be worked
// out in the wider type, or a large balance may not fit the result.
const ColumnDef QCompany::f_allatcard_restamt{.name = QStringLiteral("f_allatcard_restamt"), .type = ColumnType::Int};
// The suffix is lower-case here, unlike that of f_round_YN or f_jasa_YN, so a case-sensitive
// search for _YN passes this column by.
const ColumnDef QCompany::f_int_accpt_yn{.name = QStringLiteral("f_int_accpt_yn"), .maxLength = 2};
// The first of four columns of 50 characters. The other three are upper-case and numbered from 2,
// f_URL2 to f_URL4; there is no f_URL1, and a name put together from a number reaches only those
// three.
const ColumnDef QCompany::f_url{.name = QStringLiteral("f_url"), .maxLength = 50};
const ColumnDef QCompany::f_acpt_amt{.name = QStringLiteral("f_acpt_amt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_login_amt{.name = QStringLiteral("f_login_amt"), .type = ColumnType::Int};
// The two names differ only by the ending, but the sizes do not match: 2 characters here and 10 in
// f_MunseoSubal_cd. A code of three characters or more fits just the second.
const ColumnDef QCompany::f_MunseoSubal{.name = QStringLiteral("f_MunseoSubal"), .maxLength = 2};
const ColumnDef QCompany::f_MunseoSubal_cd{.name = QStringLiteral("f_MunseoSubal_cd"), .maxLength = 10};
const ColumnDef QCompany::f_GRP_fee_pay_YN{.name = QStringLiteral("f_GRP_fee_pay_YN"), .maxLength = 2};
const ColumnDef QCompany::f_boss{.name = QStringLiteral("f_boss"), .maxLength = 50};
// A date with a four-digit year and two separators takes 4 + 1 + 2 + 1 + 2 = 10 characters, which
// fills the column and leaves no room for a time. f_open_date has the same limit.
const ColumnDef QCompany::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QCompany::f_hp{.name = QStringLiteral("f_hp"), .maxLength = 50};
const ColumnDef QCompany::f_multi_open_YN{.name = QStringLiteral("f_multi_open_YN"), .maxLength = 2};
const ColumnDef QCompany::f_area{.name = QStringLiteral("f_area"), .maxLength = 50};
// A company name of its own beside f_com_nm. Both have 50 characters, so the one can be copied
// into the other uncut, but a later change of f_com_nm does not reach this column through the
// definition.
const ColumnDef QCompany::f_VAT_com_name{.name = QStringLiteral("f_VAT_com_name"), .maxLength = 50};
const ColumnDef QCompany::f_ssno{.name = QStringLiteral("f_ssno"), .maxLength = 50};
const ColumnDef QCompany::f_b_ssno{.name = QStringLiteral("f_b_ssno"), .maxLength = 50};
// Eight characters, whereas the numbered f_area1_cd to f_area16_cd of q_init_val take 10. A code
// copied from there can be too long for this column; one copied the other way fits.
const ColumnDef QCompany::f_area_cd{.name = QStringLiteral("f_area_cd"), .maxLength = 8};
const ColumnDef QCompany::f_address{.name = QStringLiteral("f_address"), .maxLength = 100};
// Neither a type nor a length is given, so both stay at the defaults of ColumnDef. It is the only
// column of this table defined that way; in q_init_val the only one is f_update_date. Do not take
// it for the 10-character form of f_in_date and f_open_date.
const ColumnDef QCompany::f_datacheck_date{.name = QStringLiteral("f_datacheck_date")};
const ColumnDef QCompany::f_fee_file_YN{.name = QStringLiteral("f_fee_file_YN"), .maxLength = 2};
const ColumnDef QCompany::f_fax{.name = QStringLiteral("f_fax"), .maxLength = 50};
const ColumnDef QCompany::f_mail{.name = QStringLiteral("f_mail"), .maxLength = 50};
const ColumnDef QCompany::f_addr_memo{.name = QStringLiteral("f_addr_memo"), .maxLength = 100};
const ColumnDef QCompany::f_URL2{.name = QStringLiteral("f_URL2"), .maxLength = 50};
const ColumnDef QCompany::f_URL3{.name = QStringLiteral("f_URL3"), .maxLength = 50};
const ColumnDef QCompany::f_URL4{.name = QStringLiteral("f_URL4"), .maxLength = 50};
const ColumnDef QCompany::f_fee_page{.name = QStringLiteral("f_fee_page"), .maxLength = 100};
const ColumnDef QCompany::f_main_area{.name = QStringLiteral("f_main_area"), .maxLength = 10};
const ColumnDef QCompany::f_open_date{.name = QStringLiteral("f_open_date"), .maxLength = 10};
// Three sets of bank name, account and owner begin here, and only this first set has 50
// characters; the f_ex_bank and f_h_bank sets have 30. An owner's name of 40 characters fits
// f_bank_owner but neither of the other two, so copying between the sets needs a length check.
const ColumnDef QCompany::f_bank_nm{.name = QStringLiteral("f_bank_nm"), .maxLength = 50};
const ColumnDef QCompany::f_bank_acc{.name = QStringLiteral("f_bank_acc"), .maxLength = 50};
const ColumnDef QCompany::f_bank_owner{.name = QStringLiteral("f_bank_owner"), .maxLength = 50};
const ColumnDef QCompany::f_ex_bank_nm{.name = QStringLiteral("f_ex_bank_nm"), .maxLength = 30};
const ColumnDef QCompany::f_ex_bank_acc{.name = QStringLiteral("f_ex_bank_acc"), .maxLength = 30};
const ColumnDef QCompany::f_ex_bank_owner{.name = QStringLiteral("f_ex_bank_owner"), .maxLength = 30};
const ColumnDef QCompany::f_h_bank_nm{.name = QStringLiteral("f_h_bank_nm"), .maxLength = 30};
const ColumnDef QCompany::f_h_bank_acc{.name = QStringLiteral("f_h_bank_acc"), .maxLength = 30};
const ColumnDef QCompany::f_h_bank_owner{.name = QStringLiteral("f_h_bank_owner"), .maxLength = 30};
const ColumnDef QCompany::f_cnt{.name = QStringLiteral("f_cnt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_scale_cd{.name = QStringLiteral("f_scale_cd"), .maxLength = 2};
const ColumnDef QCompany::f_drv_acc_out_YN{.name = QStringLiteral("f_drv_acc_out_YN"), .maxLength = 2};
// Two characters, so despite its likeness to f_boss, which has 50, this is no place for a person's
// name. It is as wide as the YN columns around it.
const ColumnDef QCompany::f_small_boss{.name = QStringLiteral("f_small_boss"), .maxLength = 2};
const ColumnDef QCompany::f_callcenter_YN{.name = QStringLiteral("f_callcenter_YN"), .maxLength = 2};
const ColumnDef QCompany::f_callcenter_run_fee_YN{.name = QStringLiteral("f_callcenter_run_fee_YN"), .maxLength = 2};
const ColumnDef QCompany::f_order_share_fee_YN{.name = QStringLiteral("f_order_share_fee_YN"), .maxLength = 2};
const ColumnDef QCompany::f_monthly_YN{.name = QStringLiteral("f_monthly_YN"), .maxLength = 2};
const ColumnDef QCompany::f_direct_cnt{.name = QStringLiteral("f_direct_cnt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_sGROUP_NM{.name = QStringLiteral("f_sGROUP_NM"), .maxLength = 40};
const ColumnDef QCompany::f_sWG_member_code{.name = QStringLiteral("f_sWG_member_code"), .maxLength = 10};
// 30 characters where f_tel has 50, so an entry that fits f_tel, such as several numbers in a row,
// can be too long here.
const ColumnDef QCompany::f_tel_customer{.name = QStringLiteral("f_tel_customer"), .maxLength = 30};
const ColumnDef QCompany::f_uptae{.name = QStringLiteral("f_uptae"), .maxLength = 50};
// Stands next to f_uptae but is twice as long, 100 against 50. Code that handles the two as a pair
// has to keep a limit for each and not reuse one for both.
const ColumnDef QCompany::f_upjong{.name = QStringLiteral("f_upjong"), .maxLength = 100};
// At 500 characters the longest column in this table. The next longest have 100: f_address,
// f_addr_memo, f_fee_page, f_upjong, f_etc and f_basic_addr.
const ColumnDef QCompany::f_comment{.name = QStringLiteral("f_comment"), .maxLength = 500};
// This series has only a 1 and a 4: f_con_com_4 is defined last in this table and there is no 2 or
// 3, so a loop over the numbers 1 to 4 would ask for two columns that are not in the definition.
// The 7 characters again equal the 4 and 3 of a company's two numbers joined.
const ColumnDef QCompany::f_con_com_1{.name = QStringLiteral("f_con_com_1"), .maxLength = 7};
const ColumnDef QCompany::f_call_com_nm{.name = QStringLiteral("f_call_com_nm"), .maxLength = 50};
// One of two similar names: f_area_cd, defined above, has 8 characters and this has 10. A value of
// nine or ten characters fits only here.
const ColumnDef QCompany::f_addr_cd{.name = QStringLiteral("f_addr_cd"), .maxLength = 10};
// Double, although the amounts of the ledgers are Int64, and so is f_order_amt below. Sums of such
// values pick up rounding, as 0.1 + 0.2 is not exactly 0.3, so round or allow a tolerance before
// testing two of them for equality.
const ColumnDef QCompany::f_drv_amt{.name = QStringLiteral("f_drv_amt"), .type = ColumnType::Double};
const ColumnDef QCompany::f_ofc_w{.name = QStringLiteral("f_ofc_w"), .maxLength = 2};
const ColumnDef QCompany::f_order_amt{.name = QStringLiteral("f_order_amt"), .type = ColumnType::Double};
const ColumnDef QCompany::f_main_cd{.name = QStringLiteral("f_main_cd"), .maxLength = 10};
// 100 characters here, but 150 in the f_etc of both ledgers. The struct in front of the name
// decides the limit: a note of 120 characters fits QComAccH::f_etc and not QCompany::f_etc.
const ColumnDef QCompany::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};
const ColumnDef QCompany::f_basic_addr{.name = QStringLiteral("f_basic_addr"), .maxLength = 100};
// From here to f_com_fee the columns are Double, so a fraction such as 2.5 is kept. Fees in
// q_init_val such as f_order_share_fee are Int, and a value taken over from here would lose its
// half there.
const ColumnDef QCompany::f_svc_fee{.name = QStringLiteral("f_svc_fee"), .type = ColumnType::Double};
const ColumnDef QCompany::f_maint_per{.name = QStringLiteral("f_maint_per"), .type = ColumnType::Double};
const ColumnDef QCompany::f_maint_month{.name = QStringLiteral("f_maint_month"), .type = ColumnType::Double};
const ColumnDef QCompany::f_call_fee{.name = QStringLiteral("f_call_fee"), .type = ColumnType::Double};
const ColumnDef QCompany::f_com_fee{.name = QStringLiteral("f_com_fee"), .type = ColumnType::Double};
const ColumnDef QCompany::f_branch_union{.name = QStringLiteral("f_branch_union"), .maxLength = 2};
const ColumnDef QCompany::f_auto_calc_YN{.name = QStringLiteral("f_auto_calc_YN"), .maxLength = 2};
const ColumnDef QCompany::f_auto_fee_YN{.name = QStringLiteral("f_auto_fee_YN"), .maxLength = 2};
const ColumnDef QCompany::f_rebate{.name = QStringLiteral("f_rebate"), .type = ColumnType::Double};
const ColumnDef QCompany::f_drv_acnt{.name = QStringLiteral("f_drv_acnt"), .maxLength = 30};
// Last in the list of def() too. Definitions and list follow the same order throughout this table,
// which lets the two be compared side by side; a new column is best added at the same place in
// both.
const ColumnDef QCompany::f_con_com_4{.name = QStringLiteral("f_con_com_4"), .maxLength = 7};

// The first three columns repeat those of q_company, with the same names, types and lengths. That
// is what lets the same pair f_com_no and f_coms_no find a company's row in either table.
const ColumnDef QInitVal::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QInitVal::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// Two columns have similar names: this one, left at the default type and length of ColumnDef, and
// f_last_update, defined far below with 10 characters. Code written for the one does not suit the
// other without a look at the definition.
const ColumnDef QInitVal::f_update_date{.name = QStringLiteral("f_update_date")};
// This series counts from 0 to 7, eight fees, while f_order_share_fee_1 to f_order_share_fee_7
// counts from 1. The third fee is therefore number 2 here and number 3 there, and a loop shared by
// both would start or end at the wrong column.
const ColumnDef QInitVal::f_orderpass_fee_0{.name = QStringLiteral("f_orderpass_fee_0"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_1{.name = QStringLiteral("f_orderpass_fee_1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_2{.name = QStringLiteral("f_orderpass_fee_2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_3{.name = QStringLiteral("f_orderpass_fee_3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_4{.name = QStringLiteral("f_orderpass_fee_4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_5{.name = QStringLiteral("f_orderpass_fee_5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_6{.name = QStringLiteral("f_orderpass_fee_6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_7{.name = QStringLiteral("f_orderpass_fee_7"), .type = ColumnType::Int};
// The suffix is YN without an underscore, as in f_callcenter_fee_useYN, while f_share_permit_YN
// has one. Member and string both have to keep the exact form, and a search for _YN does not find
// this kind.
const ColumnDef QInitVal::f_drv_delay_controlYN{.name = QStringLiteral("f_drv_delay_controlYN"), .maxLength = 2};
// Int, so a rate is a whole number: 3.5 has no place here or in f_tr_rate_credit. Nothing in the
// definition states the scale, so a finer rate would need a change of type and not just a new
// value.
const ColumnDef QInitVal::f_tr_rate_cash{.name = QStringLiteral("f_tr_rate_cash"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_tr_rate_credit{.name = QStringLiteral("f_tr_rate_credit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_insung_permit_yn{.name = QStringLiteral("f_insung_permit_yn"), .maxLength = 2};
const ColumnDef QInitVal::f_insung_deny_cars{.name = QStringLiteral("f_insung_deny_cars"), .maxLength = 40};
// The limits are not of one type. f_com_limit, f_drv_limit and f_com_out_limit are Int, but
// f_drv_out_limit and f_DRV_award_limit further down are Int64. A function that takes any of them
// has to work in the wider type.
const ColumnDef QInitVal::f_com_limit{.name = QStringLiteral("f_com_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_limit_owner{.name = QStringLiteral("f_drv_limit_owner"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_limit{.name = QStringLiteral("f_drv_limit"), .type = ColumnType::Int};
// A whole list in one column, so the length caps how many entries it can take. With entries of 7
// characters, for example, and one separator between them, 32 fit exactly: 32 times 7 is 224, plus
// 31 separators makes 255. A longer list has to be refused or cut by whole entries.
const ColumnDef QInitVal::f_ban_drv_list{.name = QStringLiteral("f_ban_drv_list"), .maxLength = 255};
const ColumnDef QInitVal::f_com_out_limit{.name = QStringLiteral("f_com_out_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_share_limit_amt{.name = QStringLiteral("f_share_limit_amt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_share_permit_YN{.name = QStringLiteral("f_share_permit_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_coupon_peri_limit{.name = QStringLiteral("f_coupon_peri_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_coupon_amt_limit{.name = QStringLiteral("f_coupon_amt_limit"), .type = ColumnType::Int};
// The spelling boundry is the column's name in the string as well as the member. Changing only the
// string would make the definition name a different column without any complaint from the
// compiler.
const ColumnDef QInitVal::f_boundry_limit{.name = QStringLiteral("f_boundry_limit"), .type = ColumnType::Int};
// The text itself, up to 100 characters. f_sms, defined near the end, takes only 2 and so is no
// place for a message, although its name is nearly the same.
const ColumnDef QInitVal::f_sms_txt{.name = QStringLiteral("f_sms_txt"), .maxLength = 100};
// The first member here with a capital F. C++ tells F_ from f_, so f_resv_order_auto would not
// compile, and the string carries the same capital. More such names are mixed in among the columns
// further down.
const ColumnDef QInitVal::F_resv_order_auto{.name = QStringLiteral("F_resv_order_auto"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_card_smilepay_id{.name = QStringLiteral("f_card_smilepay_id"), .maxLength = 30};
const ColumnDef QInitVal::f_vendor{.name = QStringLiteral("f_vendor"), .maxLength = 20};
// The 4 and 3 characters of a company's key, so this pair can point to a company other than the
// one the row belongs to. Both parts have to be set together, as neither is a full key.
const ColumnDef QInitVal::f_card_app_com_no{.name = QStringLiteral("f_card_app_com_no"), .maxLength = 4};
const ColumnDef QInitVal::f_card_app_coms_no{.name = QStringLiteral("f_card_app_coms_no"), .maxLength = 3};
// Sixteen codes, numbered without a leading zero. Their partners f_area1 to f_area16 are defined
// after QCompany::def() and stand much later in the table too, so only the number joins them:
// f_area3_cd and f_area3, for example. Moving an area to another slot means moving both columns.
const ColumnDef QInitVal::f_area1_cd{.name = QStringLiteral("f_area1_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area2_cd{.name = QStringLiteral("f_area2_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area3_cd{.name = QStringLiteral("f_area3_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area4_cd{.name = QStringLiteral("f_area4_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area5_cd{.name = QStringLiteral("f_area5_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area6_cd{.name = QStringLiteral("f_area6_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area7_cd{.name = QStringLiteral("f_area7_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area8_cd{.name = QStringLiteral("f_area8_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area9_cd{.name = QStringLiteral("f_area9_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area10_cd{.name = QStringLiteral("f_area10_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area11_cd{.name = QStringLiteral("f_area11_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area12_cd{.name = QStringLiteral("f_area12_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area13_cd{.name = QStringLiteral("f_area13_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area14_cd{.name = QStringLiteral("f_area14_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area15_cd{.name = QStringLiteral("f_area15_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_area16_cd{.name = QStringLiteral("f_area16_cd"), .maxLength = 10};
const ColumnDef QInitVal::f_dflt_amt_use_YN{.name = QStringLiteral("f_dflt_amt_use_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_callcenter_fee_useYN{.name = QStringLiteral("f_callcenter_fee_useYN"), .maxLength = 2};
const ColumnDef QInitVal::f_use_TimeZone_rate_YN{.name = QStringLiteral("f_use_TimeZone_rate_YN"), .maxLength = 2};
// One of three families with nearly the same name. f_TimeZone1 to f_TimeZone3 and f_time_zone1_e
// to f_time_zone3_e have 5 characters, while f_time_zone1 to f_time_zone3, much further down, have
// 10. Hours and minutes with a colon take 2 + 1 + 2 = 5, which fills the first two kinds. The
// wrong family still compiles, so check the spelling and not just the number.
const ColumnDef QInitVal::f_TimeZone1{.name = QStringLiteral("f_TimeZone1"), .maxLength = 5};
const ColumnDef QInitVal::f_TimeZone2{.name = QStringLiteral("f_TimeZone2"), .maxLength = 5};
const ColumnDef QInitVal::f_TimeZone3{.name = QStringLiteral("f_TimeZone3"), .maxLength = 5};
const ColumnDef QInitVal::f_time_zone1_e{.name = QStringLiteral("f_time_zone1_e"), .maxLength = 5};
const ColumnDef QInitVal::f_time_zone2_e{.name = QStringLiteral("f_time_zone2_e"), .maxLength = 5};
const ColumnDef QInitVal::f_time_zone3_e{.name = QStringLiteral("f_time_zone3_e"), .maxLength = 5};
// Three rates, numbered like the time columns above. Nothing but that digit ties a rate to its
// times, so if the zones are put in another order, each rate has to move with its own zone.
const ColumnDef QInitVal::f_rate1{.name = QStringLiteral("f_rate1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rate2{.name = QStringLiteral("f_rate2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rate3{.name = QStringLiteral("f_rate3"), .type = ColumnType::Int};
// Int, although other short codes such as f_drv_cancel_auto_gubun take 2 characters. Its value is
// to be compared with a number and not with text.
const ColumnDef QInitVal::f_weather_gb{.name = QStringLiteral("f_weather_gb"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rain_cost{.name = QStringLiteral("f_rain_cost"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_snow_cost{.name = QStringLiteral("f_snow_cost"), .type = ColumnType::Int};
// Two vehicles by two days, motor and car, sat and sun, give four columns. Because each
// combination is a column, a third vehicle would mean two more of them and a third day also two.
const ColumnDef QInitVal::f_motor_sat{.name = QStringLiteral("f_motor_sat"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_motor_sun{.name = QStringLiteral("f_motor_sun"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_car_sat{.name = QStringLiteral("f_car_sat"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_car_sun{.name = QStringLiteral("f_car_sun"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rapid_rate{.name = QStringLiteral("f_rapid_rate"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_limit_drvlevel{.name = QStringLiteral("f_limit_drvlevel"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_grid_amt_limit{.name = QStringLiteral("f_grid_amt_limit"), .type = ColumnType::Int};
// Int, so no place for a Y or N. Five columns with a suffix follow, the last of them ending in
// Etc, and this one without a suffix is stored by itself: the definition does not make it a
// default or a total of the five.
const ColumnDef QInitVal::f_drv_group_auto_sel{.name = QStringLiteral("f_drv_group_auto_sel"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_sel_Damas{.name = QStringLiteral("f_drv_group_auto_sel_Damas"),
                                                     .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_sel_Van{.name = QStringLiteral("f_drv_group_auto_sel_Van"),
                                                   .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_sel_Truck{.name = QStringLiteral("f_drv_group_auto_sel_Truck"),
                                                     .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_sel_Subway{.name = QStringLiteral("f_drv_group_auto_sel_Subway"),
                                                      .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_sel_Etc{.name = QStringLiteral("f_drv_group_auto_sel_Etc"),
                                                   .type = ColumnType::Int};
// Int, while f_int_s_time and f_int_e_time further down have 5 characters. A value like 09:30 fits
// those but not an integer, so the two kinds of time cannot share one edit or one conversion.
const ColumnDef QInitVal::f_drv_group_auto_St_Time{.name = QStringLiteral("f_drv_group_auto_St_Time"),
                                                   .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_End_Time{.name = QStringLiteral("f_drv_group_auto_End_Time"),
                                                    .type = ColumnType::Int};
// The first of nine colour columns, all with 6 characters. Six hexadecimal digits fill one
// exactly, and a leading # would be the seventh character, so it has to be left off before storing
// and put back where it is needed.
const ColumnDef QInitVal::f_etcord_color{.name = QStringLiteral("f_etcord_color"), .maxLength = 6};
const ColumnDef QInitVal::f_color1{.name = QStringLiteral("f_color1"), .maxLength = 6};
const ColumnDef QInitVal::f_color2{.name = QStringLiteral("f_color2"), .maxLength = 6};
const ColumnDef QInitVal::f_color3{.name = QStringLiteral("f_color3"), .maxLength = 6};
const ColumnDef QInitVal::f_color4{.name = QStringLiteral("f_color4"), .maxLength = 6};
const ColumnDef QInitVal::f_color5{.name = QStringLiteral("f_color5"), .maxLength = 6};
const ColumnDef QInitVal::f_dly_color1{.name = QStringLiteral("f_dly_color1"), .maxLength = 6};
const ColumnDef QInitVal::f_dly_color2{.name = QStringLiteral("f_dly_color2"), .maxLength = 6};
const ColumnDef QInitVal::f_dly_color3{.name = QStringLiteral("f_dly_color3"), .maxLength = 6};
const ColumnDef QInitVal::f_int_beep1{.name = QStringLiteral("f_int_beep1"), .maxLength = 50};
const ColumnDef QInitVal::f_int_beep2{.name = QStringLiteral("f_int_beep2"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_beep{.name = QStringLiteral("f_drv_beep"), .maxLength = 50};
const ColumnDef QInitVal::f_ext_beep{.name = QStringLiteral("f_ext_beep"), .maxLength = 50};
const ColumnDef QInitVal::f_order_trans_YN{.name = QStringLiteral("f_order_trans_YN"), .maxLength = 2};
// Limited by length although the name ends in _min, where f_drv_cancel_auto_min is an Int. The
// same goes for f_Jasa2all_min and f_Jasa2SG_min. Convert these values before comparing them: as
// characters, 10 comes before 9.
const ColumnDef QInitVal::f_all2GRP_min{.name = QStringLiteral("f_all2GRP_min"), .maxLength = 5};
const ColumnDef QInitVal::f_Jasa2all_min{.name = QStringLiteral("f_Jasa2all_min"), .maxLength = 5};
const ColumnDef QInitVal::f_Jasa2SG_min{.name = QStringLiteral("f_Jasa2SG_min"), .maxLength = 5};
// Differs from f_ban_drv_list only by the missing drv and has the same 255 characters, so neither
// the compiler nor the length reveals that the wrong list was taken.
const ColumnDef QInitVal::f_ban_list{.name = QStringLiteral("f_ban_list"), .maxLength = 255};
// Ten groups are spread over six families of columns, nm, month, cash, credit, coupon and outdate,
// which makes 60. They are laid out family by family, so the columns of one group lie ten places
// apart: f_drv_acc_grp_cash1 stands 20 places after f_drv_acc_grp_nm1. Read a group by its number
// and not as a run of neighbours.
const ColumnDef QInitVal::f_drv_acc_grp_nm1{.name = QStringLiteral("f_drv_acc_grp_nm1"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm2{.name = QStringLiteral("f_drv_acc_grp_nm2"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm3{.name = QStringLiteral("f_drv_acc_grp_nm3"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm4{.name = QStringLiteral("f_drv_acc_grp_nm4"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm5{.name = QStringLiteral("f_drv_acc_grp_nm5"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm6{.name = QStringLiteral("f_drv_acc_grp_nm6"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm7{.name = QStringLiteral("f_drv_acc_grp_nm7"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm8{.name = QStringLiteral("f_drv_acc_grp_nm8"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm9{.name = QStringLiteral("f_drv_acc_grp_nm9"), .maxLength = 10};
// The number has no leading zero, so in a list sorted by name this comes right after
// f_drv_acc_grp_nm1 and before f_drv_acc_grp_nm2. Code that builds the names from a number has to
// write 1 and not 01.
const ColumnDef QInitVal::f_drv_acc_grp_nm10{.name = QStringLiteral("f_drv_acc_grp_nm10"), .maxLength = 10};
// From here on the group columns are Int; of the six families only the names have a length. A
// month count or an amount with a fraction cannot be stored in them.
const ColumnDef QInitVal::f_drv_acc_grp_month1{.name = QStringLiteral("f_drv_acc_grp_month1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month2{.name = QStringLiteral("f_drv_acc_grp_month2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month3{.name = QStringLiteral("f_drv_acc_grp_month3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month4{.name = QStringLiteral("f_drv_acc_grp_month4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month5{.name = QStringLiteral("f_drv_acc_grp_month5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month6{.name = QStringLiteral("f_drv_acc_grp_month6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month7{.name = QStringLiteral("f_drv_acc_grp_month7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month8{.name = QStringLiteral("f_drv_acc_grp_month8"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month9{.name = QStringLiteral("f_drv_acc_grp_month9"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_month10{.name = QStringLiteral("f_drv_acc_grp_month10"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash1{.name = QStringLiteral("f_drv_acc_grp_cash1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash2{.name = QStringLiteral("f_drv_acc_grp_cash2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash3{.name = QStringLiteral("f_drv_acc_grp_cash3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash4{.name = QStringLiteral("f_drv_acc_grp_cash4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash5{.name = QStringLiteral("f_drv_acc_grp_cash5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash6{.name = QStringLiteral("f_drv_acc_grp_cash6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash7{.name = QStringLiteral("f_drv_acc_grp_cash7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash8{.name = QStringLiteral("f_drv_acc_grp_cash8"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash9{.name = QStringLiteral("f_drv_acc_grp_cash9"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_cash10{.name = QStringLiteral("f_drv_acc_grp_cash10"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit1{.name = QStringLiteral("f_drv_acc_grp_credit1"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit2{.name = QStringLiteral("f_drv_acc_grp_credit2"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit3{.name = QStringLiteral("f_drv_acc_grp_credit3"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit4{.name = QStringLiteral("f_drv_acc_grp_credit4"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit5{.name = QStringLiteral("f_drv_acc_grp_credit5"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit6{.name = QStringLiteral("f_drv_acc_grp_credit6"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit7{.name = QStringLiteral("f_drv_acc_grp_credit7"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit8{.name = QStringLiteral("f_drv_acc_grp_credit8"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit9{.name = QStringLiteral("f_drv_acc_grp_credit9"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_credit10{.name = QStringLiteral("f_drv_acc_grp_credit10"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon1{.name = QStringLiteral("f_drv_acc_grp_coupon1"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon2{.name = QStringLiteral("f_drv_acc_grp_coupon2"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon3{.name = QStringLiteral("f_drv_acc_grp_coupon3"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon4{.name = QStringLiteral("f_drv_acc_grp_coupon4"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon5{.name = QStringLiteral("f_drv_acc_grp_coupon5"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon6{.name = QStringLiteral("f_drv_acc_grp_coupon6"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon7{.name = QStringLiteral("f_drv_acc_grp_coupon7"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon8{.name = QStringLiteral("f_drv_acc_grp_coupon8"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon9{.name = QStringLiteral("f_drv_acc_grp_coupon9"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_coupon10{.name = QStringLiteral("f_drv_acc_grp_coupon10"),
                                                 .type = ColumnType::Int};
// Despite the date in the name this is an Int, like the other nine of its family, so it takes a
// plain number and not a written date.
const ColumnDef QInitVal::f_drv_acc_grp_outdate1{.name = QStringLiteral("f_drv_acc_grp_outdate1"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate2{.name = QStringLiteral("f_drv_acc_grp_outdate2"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate3{.name = QStringLiteral("f_drv_acc_grp_outdate3"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate4{.name = QStringLiteral("f_drv_acc_grp_outdate4"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate5{.name = QStringLiteral("f_drv_acc_grp_outdate5"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate6{.name = QStringLiteral("f_drv_acc_grp_outdate6"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate7{.name = QStringLiteral("f_drv_acc_grp_outdate7"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate8{.name = QStringLiteral("f_drv_acc_grp_outdate8"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_acc_grp_outdate9{.name = QStringLiteral("f_drv_acc_grp_outdate9"),
                                                 .type = ColumnType::Int};
// The last column of the tenth group. An eleventh group would need six new columns, one in each
// family, and each of them a declaration, a definition and an entry in def().
const ColumnDef QInitVal::f_drv_acc_grp_outdate10{.name = QStringLiteral("f_drv_acc_grp_outdate10"),
                                                  .type = ColumnType::Int};
// A Double with Int columns on both sides, so this fee may have a fraction. Reading it the way its
// neighbours are read would make 2 out of 2.5.
const ColumnDef QInitVal::f_card_app_fee{.name = QStringLiteral("f_card_app_fee"), .type = ColumnType::Double};
// Seven distances, g1 to g7, in whole numbers. Half a kilometre cannot be stored as such, so a
// finer step would call for another type in all seven.
const ColumnDef QInitVal::f_drv_g1_km{.name = QStringLiteral("f_drv_g1_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g2_km{.name = QStringLiteral("f_drv_g2_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g3_km{.name = QStringLiteral("f_drv_g3_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g4_km{.name = QStringLiteral("f_drv_g4_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g5_km{.name = QStringLiteral("f_drv_g5_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g6_km{.name = QStringLiteral("f_drv_g6_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g7_km{.name = QStringLiteral("f_drv_g7_km"), .type = ColumnType::Int};

// Assembles the 94 columns defined above. The key is the pair f_com_no and f_coms_no, and neither
// is enough alone: companies may share the first and differ in the second. Both are taken from the
// columns' own names, so the key follows a rename. Unlike the two ledgers, this table names no
// identity, so that member keeps its default.
const TableDef &QCompany::def() {
  // Static because the caller gets a reference: an ordinary local would be gone once the function
  // returned. The designated initializers have to keep the order in which TableDef declares its
  // members, so .keys cannot be moved in front of .columns.
  static const TableDef table{
      .table = QStringLiteral("q_company"),
      .columns = {f_grp_no,
                  f_com_no,
                  f_coms_no,
                  f_com_nm,
                  f_coms_nm,
                  f_tel,
                  f_stat,
                  f_sGROUP_NO,
                  f_sWG_code,
                  f_call_center_YN,
                  f_call_Xfer_YN,
                  f_call_com_no,
                  f_call_coms_no,
                  f_tmp_callXfer_YN,
                  f_tmp_callXfer_com_cd,
                  f_drv_v_acnt_YN,
                  f_round_YN,
                  f_jasa_YN,
                  f_v_account,
                  f_com_amount,
                  f_sms_cnt,
                  f_allatcard_restamt,
                  f_int_accpt_yn,
                  f_url,
                  f_acpt_amt,
                  f_login_amt,
                  f_MunseoSubal,
                  f_MunseoSubal_cd,
                  f_GRP_fee_pay_YN,
                  f_boss,
                  f_in_date,
                  f_hp,
                  f_multi_open_YN,
                  f_area,
                  f_VAT_com_name,
                  f_ssno,
                  f_b_ssno,
                  f_area_cd,
                  f_address,
                  f_datacheck_date,
                  f_fee_file_YN,
                  f_fax,
                  f_mail,
                  f_addr_memo,
                  f_URL2,
                  f_URL3,
                  f_URL4,
                  f_fee_page,
                  f_main_area,
                  f_open_date,
                  f_bank_nm,
                  f_bank_acc,
                  f_bank_owner,
                  f_ex_bank_nm,
                  f_ex_bank_acc,
                  f_ex_bank_owner,
                  f_h_bank_nm,
                  f_h_bank_acc,
                  f_h_bank_owner,
                  f_cnt,
                  f_scale_cd,
                  f_drv_acc_out_YN,
                  f_small_boss,
                  f_callcenter_YN,
                  f_callcenter_run_fee_YN,
                  f_order_share_fee_YN,
                  f_monthly_YN,
                  f_direct_cnt,
                  f_sGROUP_NM,
                  f_sWG_member_code,
                  f_tel_customer,
                  f_uptae,
                  f_upjong,
                  f_comment,
                  f_con_com_1,
                  f_call_com_nm,
                  f_addr_cd,
                  f_drv_amt,
                  f_ofc_w,
                  f_order_amt,
                  f_main_cd,
                  f_etc,
                  f_basic_addr,
                  f_svc_fee,
                  f_maint_per,
                  f_maint_month,
                  f_call_fee,
                  f_com_fee,
                  f_branch_union,
                  f_auto_calc_YN,
                  f_auto_fee_YN,
                  f_rebate,
                  f_drv_acnt,
                  f_con_com_4},
      .keys = {f_com_no.name, f_coms_no.name},
  };
  // The same const object goes to all callers and stays until the statics are destroyed at the end
  // of the program, so it can be kept by reference, and its address can serve as well.
  return table;
}

// The second block of QInitVal columns. It may stand below QCompany::def(), since QInitVal::def()
// comes after it and reads the columns only when called. These areas have 50 characters and their
// codes 10, so the two cannot share a limit.
const ColumnDef QInitVal::f_area1{.name = QStringLiteral("f_area1"), .maxLength = 50};
const ColumnDef QInitVal::f_area2{.name = QStringLiteral("f_area2"), .maxLength = 50};
const ColumnDef QInitVal::f_area3{.name = QStringLiteral("f_area3"), .maxLength = 50};
const ColumnDef QInitVal::f_area4{.name = QStringLiteral("f_area4"), .maxLength = 50};
const ColumnDef QInitVal::f_area5{.name = QStringLiteral("f_area5"), .maxLength = 50};
const ColumnDef QInitVal::f_area6{.name = QStringLiteral("f_area6"), .maxLength = 50};
const ColumnDef QInitVal::f_area7{.name = QStringLiteral("f_area7"), .maxLength = 50};
const ColumnDef QInitVal::f_area8{.name = QStringLiteral("f_area8"), .maxLength = 50};
const ColumnDef QInitVal::f_area9{.name = QStringLiteral("f_area9"), .maxLength = 50};
const ColumnDef QInitVal::f_area10{.name = QStringLiteral("f_area10"), .maxLength = 50};
const ColumnDef QInitVal::f_area11{.name = QStringLiteral("f_area11"), .maxLength = 50};
const ColumnDef QInitVal::f_area12{.name = QStringLiteral("f_area12"), .maxLength = 50};
const ColumnDef QInitVal::f_area13{.name = QStringLiteral("f_area13"), .maxLength = 50};
const ColumnDef QInitVal::f_area14{.name = QStringLiteral("f_area14"), .maxLength = 50};
const ColumnDef QInitVal::f_area15{.name = QStringLiteral("f_area15"), .maxLength = 50};
const ColumnDef QInitVal::f_area16{.name = QStringLiteral("f_area16"), .maxLength = 50};
// Here each area is followed directly by its code, unlike the sixteen above, whose codes form a
// block of their own. The codes are also shorter, 8 characters against 10, so a full-length code
// from f_area1_cd does not fit f_frt_area1_cd.
const ColumnDef QInitVal::f_frt_area1{.name = QStringLiteral("f_frt_area1"), .maxLength = 50};
const ColumnDef QInitVal::f_frt_area1_cd{.name = QStringLiteral("f_frt_area1_cd"), .maxLength = 8};
const ColumnDef QInitVal::f_frt_area2{.name = QStringLiteral("f_frt_area2"), .maxLength = 50};
const ColumnDef QInitVal::f_frt_area2_cd{.name = QStringLiteral("f_frt_area2_cd"), .maxLength = 8};
const ColumnDef QInitVal::f_frt_area3{.name = QStringLiteral("f_frt_area3"), .maxLength = 50};
const ColumnDef QInitVal::f_frt_area3_cd{.name = QStringLiteral("f_frt_area3_cd"), .maxLength = 8};
const ColumnDef QInitVal::f_frt_area4{.name = QStringLiteral("f_frt_area4"), .maxLength = 50};
const ColumnDef QInitVal::f_frt_area4_cd{.name = QStringLiteral("f_frt_area4_cd"), .maxLength = 8};
const ColumnDef QInitVal::f_frt_area5{.name = QStringLiteral("f_frt_area5"), .maxLength = 50};
const ColumnDef QInitVal::f_frt_area5_cd{.name = QStringLiteral("f_frt_area5_cd"), .maxLength = 8};
// The spelling changes from one column to the next, EmptyCar here and emptycar in
// f_emptycar_AutoSearch. So does the kind of value: this is an Int64 amount, the other has 2
// characters.
const ColumnDef QInitVal::f_EmptyCarCharge{.name = QStringLiteral("f_EmptyCarCharge"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_emptycar_AutoSearch{.name = QStringLiteral("f_emptycar_AutoSearch"), .maxLength = 2};
// A whole number, so an interest of 1.5 cannot be stored. Its companion F_drv_interest_repay_YN
// has 2 characters, and both start with the capital F.
const ColumnDef QInitVal::F_drv_interest{.name = QStringLiteral("F_drv_interest"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_drv_interest_repay_YN{.name = QStringLiteral("F_drv_interest_repay_YN"), .maxLength = 2};
// Three delays, 1 to 3, without a unit in the name or the definition. Anyone adding a label or a
// limit has to find out the unit first and not take it from the _min and _sec columns elsewhere in
// the struct.
const ColumnDef QInitVal::F_Baecha_delay1{.name = QStringLiteral("F_Baecha_delay1"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_Baecha_delay2{.name = QStringLiteral("F_Baecha_delay2"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_Baecha_delay3{.name = QStringLiteral("F_Baecha_delay3"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_int_order_auto{.name = QStringLiteral("F_int_order_auto"), .type = ColumnType::Int};
// The ending changes the kind of value: F_resv_order_auto is an Int and this has 2 characters.
// Both are ColumnDef objects, so passing the one where the other is meant compiles.
const ColumnDef QInitVal::F_resv_order_auto_wide{.name = QStringLiteral("F_resv_order_auto_wide"), .maxLength = 2};
// F_happy_sms has 2 characters and F_happy_msg has 100, and the names are easy to swap. A message
// bound to the first by mistake would be held to two characters.
const ColumnDef QInitVal::F_happy_sms{.name = QStringLiteral("F_happy_sms"), .maxLength = 2};
const ColumnDef QInitVal::F_happy_msg{.name = QStringLiteral("F_happy_msg"), .maxLength = 100};
const ColumnDef QInitVal::f_baecha_SMS_auto_YN{.name = QStringLiteral("f_baecha_SMS_auto_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_finish_SMS_auto_YN{.name = QStringLiteral("f_finish_SMS_auto_YN"), .maxLength = 2};
// Five characters, the length of a time such as 09:30. Times of this form can be compared as text
// only if the zero is there: 9:30 would sort after 10:00. f_int_e_time has the same form and needs
// the same care.
const ColumnDef QInitVal::f_int_s_time{.name = QStringLiteral("f_int_s_time"), .maxLength = 5};
const ColumnDef QInitVal::f_int_e_time{.name = QStringLiteral("f_int_e_time"), .maxLength = 5};
// The minutes are an Int, but f_drv_cancel_auto_gubun, which shares the rest of the name, has 2
// characters. The pair is therefore read and bound in two different ways.
const ColumnDef QInitVal::f_drv_cancel_auto_min{.name = QStringLiteral("f_drv_cancel_auto_min"),
                                                .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_cancel_auto_gubun{.name = QStringLiteral("f_drv_cancel_auto_gubun"), .maxLength = 2};
const ColumnDef QInitVal::f_distrit_spos_YN{.name = QStringLiteral("f_distrit_spos_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_drv_out_limit{.name = QStringLiteral("f_drv_out_limit"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_allatcard_out_limit{.name = QStringLiteral("f_allatcard_out_limit"),
                                                .type = ColumnType::Int64};
// The digit stands before the word here. f_1_rate to f_4_rate are Int64, and they are not f_rate1
// to f_rate3, which are Int and defined above. With four on this side and three on the other, the
// two sets cannot be matched one to one.
const ColumnDef QInitVal::f_1_rate{.name = QStringLiteral("f_1_rate"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2_rate{.name = QStringLiteral("f_2_rate"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_3_rate{.name = QStringLiteral("f_3_rate"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_4_rate{.name = QStringLiteral("f_4_rate"), .type = ColumnType::Int64};
// Eight pairs begin here, each with a 1 and a 2, told apart by the ending: none, d, t, tt, Bt,
// sub, day and run. Only the pair without an ending and the t pair are Int64; the other six are
// Int. The ending has to be read to know the type.
const ColumnDef QInitVal::f_serv_amt1{.name = QStringLiteral("f_serv_amt1"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_serv_amt2{.name = QStringLiteral("f_serv_amt2"), .type = ColumnType::Int64};
const ColumnDef QInitVal::F_serv_amt1d{.name = QStringLiteral("F_serv_amt1d"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_serv_amt2d{.name = QStringLiteral("F_serv_amt2d"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_serv_amt1t{.name = QStringLiteral("f_serv_amt1t"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_serv_amt2t{.name = QStringLiteral("f_serv_amt2t"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_serv_amt1tt{.name = QStringLiteral("f_serv_amt1tt"), .type = ColumnType::Int};
// This pair mixes its prefixes, f_serv_amt1tt but F_serv_amt2tt. Changing the 1 into a 2 is
// therefore not enough to get from one name to the other, in the member or in the string.
const ColumnDef QInitVal::F_serv_amt2tt{.name = QStringLiteral("F_serv_amt2tt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_serv_amt1Bt{.name = QStringLiteral("f_serv_amt1Bt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_serv_amt2Bt{.name = QStringLiteral("f_serv_amt2Bt"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_serv_amt1sub{.name = QStringLiteral("F_serv_amt1sub"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_serv_amt2sub{.name = QStringLiteral("F_serv_amt2sub"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_serv_amt1day{.name = QStringLiteral("F_serv_amt1day"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_serv_amt2day{.name = QStringLiteral("F_serv_amt2day"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_serv_amt1run{.name = QStringLiteral("f_serv_amt1run"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_serv_amt2run{.name = QStringLiteral("f_serv_amt2run"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_sangjo_amt{.name = QStringLiteral("F_sangjo_amt"), .type = ColumnType::Int64};
const ColumnDef QInitVal::F_group_amt{.name = QStringLiteral("F_group_amt"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_use_amt_month{.name = QStringLiteral("f_use_amt_month"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_use_amt_per{.name = QStringLiteral("f_use_amt_per"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_unit_amt{.name = QStringLiteral("f_unit_amt"), .type = ColumnType::Int64};
// Int, while the amounts around it are Int64: F_sangjo_amt to f_unit_amt before it and
// f_drv_amt_penalty after it. Code that goes through this stretch cannot assume one type.
const ColumnDef QInitVal::F_gong_amt{.name = QStringLiteral("F_gong_amt"), .type = ColumnType::Int};
// Not one of the numbered penalties. Here the word penalty comes last, while in f_drv_penalty_amt1
// and those after it amt does, and both forms are Int64, so the order of the words is the only
// sign.
const ColumnDef QInitVal::f_drv_amt_penalty{.name = QStringLiteral("f_drv_amt_penalty"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt1{.name = QStringLiteral("f_drv_penalty_amt1"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt2{.name = QStringLiteral("f_drv_penalty_amt2"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt3{.name = QStringLiteral("f_drv_penalty_amt3"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt4{.name = QStringLiteral("f_drv_penalty_amt4"), .type = ColumnType::Int64};
// Number 5 is left out at this place: f_drv_penalty_amt5 and its variants are defined after the
// f_2job columns, and number 7 after those. The position in the table thus says nothing about the
// number, so pick these by name.
const ColumnDef QInitVal::f_drv_penalty_amt6{.name = QStringLiteral("f_drv_penalty_amt6"), .type = ColumnType::Int64};
// A company's two numbers again, 4 and 3 characters, and after them f_fee_ratio as a whole number.
// A joined number has to be split before it is stored here: 0012003 becomes 0012 and 003.
const ColumnDef QInitVal::f_fee_com_no{.name = QStringLiteral("f_fee_com_no"), .maxLength = 4};
const ColumnDef QInitVal::f_fee_coms_no{.name = QStringLiteral("f_fee_coms_no"), .maxLength = 3};
const ColumnDef QInitVal::f_fee_ratio{.name = QStringLiteral("f_fee_ratio"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_sunija{.name = QStringLiteral("f_sunija"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_GongYu_alert{.name = QStringLiteral("f_GongYu_alert"), .maxLength = 2};
const ColumnDef QInitVal::f_order_share_fee{.name = QStringLiteral("f_order_share_fee"), .type = ColumnType::Int};
// Not the fourth share fee. With 2 characters this has the size of a flag, while
// f_order_share_fee_4 is an Int, defined near the end of this block. Only the ending all tells the
// names apart.
const ColumnDef QInitVal::f_order_share_fee_4all{.name = QStringLiteral("f_order_share_fee_4all"), .maxLength = 2};
const ColumnDef QInitVal::f_same_CallCenter_PrcFee_YN{.name = QStringLiteral("f_same_CallCenter_PrcFee_YN"),
                                                      .maxLength = 2};
// One character, where the YN columns take 2, so a value that fits one of those can be too long
// here. The two columns that extend this name, for dir_order and int_order, are Double and keep
// fractions.
const ColumnDef QInitVal::f_okcashbag{.name = QStringLiteral("f_okcashbag"), .maxLength = 1};
const ColumnDef QInitVal::f_okcashbag_dir_order{.name = QStringLiteral("f_okcashbag_dir_order"),
                                                .type = ColumnType::Double};
const ColumnDef QInitVal::f_okcashbag_int_order{.name = QStringLiteral("f_okcashbag_int_order"),
                                                .type = ColumnType::Double};
const ColumnDef QInitVal::f_cashout_self_YN{.name = QStringLiteral("f_cashout_self_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_call_run_fee{.name = QStringLiteral("f_call_run_fee"), .type = ColumnType::Int64};
// Double, so a fractional rate is kept, unlike in f_tr_rate_cash or f_fee_ratio, which are Int.
// Neither name nor type states the scale: five percent could stand as 0.05 or as 5, a factor of
// 100, so settle that before multiplying an amount by it.
const ColumnDef QInitVal::f_call_amt_refund_rate{.name = QStringLiteral("f_call_amt_refund_rate"),
                                                 .type = ColumnType::Double};
// Two characters, so no fee is stored here in spite of the name. The amounts are in
// f_orderpass_fee_0 to f_orderpass_fee_7, which are also spelled differently, in lower case and
// with underscores.
const ColumnDef QInitVal::f_OrderPassFee_Jasa{.name = QStringLiteral("f_OrderPassFee_Jasa"), .maxLength = 2};
// The columns ending in _P are Double; the same names without it, defined near the end, are Int64.
// The two sets do not run equally far: with _P the numbers go up to 8, without it only to 6, so 7
// and 8 have no Int64 partner. The series with t below is built the same way.
const ColumnDef QInitVal::f_call_amt_P{.name = QStringLiteral("f_call_amt_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt1_P{.name = QStringLiteral("f_call_amt1_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt2_P{.name = QStringLiteral("f_call_amt2_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt3_P{.name = QStringLiteral("f_call_amt3_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt4_P{.name = QStringLiteral("f_call_amt4_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt5_P{.name = QStringLiteral("f_call_amt5_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt6_P{.name = QStringLiteral("f_call_amt6_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt7_P{.name = QStringLiteral("f_call_amt7_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt8_P{.name = QStringLiteral("f_call_amt8_P"), .type = ColumnType::Double};
// The t series repeats the nine columns above, one without a number and 1 to 8. Both are in the
// same order, so a column and its t partner lie nine places apart: f_call_amt3_P and
// f_call_amt_t3_P, for example.
const ColumnDef QInitVal::f_call_amt_t_P{.name = QStringLiteral("f_call_amt_t_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t1_P{.name = QStringLiteral("f_call_amt_t1_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t2_P{.name = QStringLiteral("f_call_amt_t2_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t3_P{.name = QStringLiteral("f_call_amt_t3_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t4_P{.name = QStringLiteral("f_call_amt_t4_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t5_P{.name = QStringLiteral("f_call_amt_t5_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t6_P{.name = QStringLiteral("f_call_amt_t6_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t7_P{.name = QStringLiteral("f_call_amt_t7_P"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_call_amt_t8_P{.name = QStringLiteral("f_call_amt_t8_P"), .type = ColumnType::Double};
// Each amount from here to f_pda_amt4R is followed by a column of the same name with an R at the
// end, both Int64. The numbers are not in order, as 5 comes before 4, so these are to be found by
// name and not by counting.
const ColumnDef QInitVal::f_pda_amt{.name = QStringLiteral("f_pda_amt"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amtR{.name = QStringLiteral("f_pda_amtR"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_carAmt{.name = QStringLiteral("f_pda_carAmt"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_carAmtR{.name = QStringLiteral("f_pda_carAmtR"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt1{.name = QStringLiteral("f_pda_amt1"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt1R{.name = QStringLiteral("f_pda_amt1R"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt2{.name = QStringLiteral("f_pda_amt2"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt2R{.name = QStringLiteral("f_pda_amt2R"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt3{.name = QStringLiteral("f_pda_amt3"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt3R{.name = QStringLiteral("f_pda_amt3R"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt5{.name = QStringLiteral("f_pda_amt5"), .type = ColumnType::Int64};
// A small r, where the other pairs of this series end in a capital R. f_pda_amt5R would not
// compile, and a name put together from f_pda_amt, a number and R misses this one.
const ColumnDef QInitVal::f_pda_amt5r{.name = QStringLiteral("f_pda_amt5r"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt4{.name = QStringLiteral("f_pda_amt4"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_pda_amt4R{.name = QStringLiteral("f_pda_amt4R"), .type = ColumnType::Int64};
// Numbered with a leading zero, 01 to 07, unlike f_pda_amt1 or f_area1, so a name built from a
// number needs two digits here. f_2job_amt without a number is a separate Int64 column defined
// much further down.
const ColumnDef QInitVal::f_2job_amt01{.name = QStringLiteral("f_2job_amt01"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt02{.name = QStringLiteral("f_2job_amt02"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt03{.name = QStringLiteral("f_2job_amt03"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt04{.name = QStringLiteral("f_2job_amt04"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt05{.name = QStringLiteral("f_2job_amt05"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt06{.name = QStringLiteral("f_2job_amt06"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt07{.name = QStringLiteral("f_2job_amt07"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_2job_amt_auto_YN{.name = QStringLiteral("f_2job_amt_auto_YN"), .maxLength = 2};
// Penalty 5 is split further into 16 columns, eight amounts that each have a partner ending in a
// small r. The parts 1 to 5 follow an underscore, and part 5 comes last, after the longer names
// that start with part 1. All of them are Int64.
const ColumnDef QInitVal::f_drv_penalty_amt5{.name = QStringLiteral("f_drv_penalty_amt5"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5r{.name = QStringLiteral("f_drv_penalty_amt5r"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_1{.name = QStringLiteral("f_drv_penalty_amt5_1"),
                                               .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_1r{.name = QStringLiteral("f_drv_penalty_amt5_1r"),
                                                .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_2{.name = QStringLiteral("f_drv_penalty_amt5_2"),
                                               .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_2r{.name = QStringLiteral("f_drv_penalty_amt5_2r"),
                                                .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_3{.name = QStringLiteral("f_drv_penalty_amt5_3"),
                                               .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_3r{.name = QStringLiteral("f_drv_penalty_amt5_3r"),
                                                .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_4{.name = QStringLiteral("f_drv_penalty_amt5_4"),
                                               .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_4r{.name = QStringLiteral("f_drv_penalty_amt5_4r"),
                                                .type = ColumnType::Int64};
// The t at the end belongs to the amount and does not mark a partner. The partner adds its r after
// it, which gives 1_1tr, just as 1_1etc has 1_1etcr. Stripping a final r leads back to the amount
// in both cases.
const ColumnDef QInitVal::f_drv_penalty_amt5_1_1t{.name = QStringLiteral("f_drv_penalty_amt5_1_1t"),
                                                  .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_1_1tr{.name = QStringLiteral("f_drv_penalty_amt5_1_1tr"),
                                                   .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_1_1etc{.name = QStringLiteral("f_drv_penalty_amt5_1_1etc"),
                                                    .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_1_1etcr{.name = QStringLiteral("f_drv_penalty_amt5_1_1etcr"),
                                                     .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_5{.name = QStringLiteral("f_drv_penalty_amt5_5"),
                                               .type = ColumnType::Int64};
const ColumnDef QInitVal::f_drv_penalty_amt5_5r{.name = QStringLiteral("f_drv_penalty_amt5_5r"),
                                                .type = ColumnType::Int64};
const ColumnDef QInitVal::f_callcenter_fee_recalcYN{.name = QStringLiteral("f_callcenter_fee_recalcYN"),
                                                    .maxLength = 2};
// The one Double among the numbered penalties; 1 to 6 are Int64. A sum over all seven numbers has
// to be worked out as Double or rounded first. f_drv_penalty_amt7_cd beside it has 2 characters,
// and no other number has such a code.
const ColumnDef QInitVal::f_drv_penalty_amt7{.name = QStringLiteral("f_drv_penalty_amt7"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_drv_penalty_amt7_cd{.name = QStringLiteral("f_drv_penalty_amt7_cd"), .maxLength = 2};
// Two characters, so this cannot be the amount of a limit: 50000 would already need five. It is as
// wide as the YN columns near it, and code that expects a number here would go wrong.
const ColumnDef QInitVal::f_drv_amt_limit{.name = QStringLiteral("f_drv_amt_limit"), .maxLength = 2};
const ColumnDef QInitVal::f_drv_coupone_amt{.name = QStringLiteral("f_drv_coupone_amt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_calc_wait_YN{.name = QStringLiteral("f_calc_wait_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_PDA_amtdisp{.name = QStringLiteral("f_PDA_amtdisp"), .maxLength = 2};
const ColumnDef QInitVal::F_PDA_drv_locale_YN{.name = QStringLiteral("F_PDA_drv_locale_YN"), .maxLength = 2};
const ColumnDef QInitVal::F_DC_amt_disp_rate{.name = QStringLiteral("F_DC_amt_disp_rate"), .type = ColumnType::Int};
// Six Int columns, although f_int_e_time, with a similar name, has 5 characters. A time written
// with a colon fits that one and none of these.
const ColumnDef QInitVal::f_e_time1{.name = QStringLiteral("f_e_time1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_e_time2{.name = QStringLiteral("f_e_time2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_e_time3{.name = QStringLiteral("f_e_time3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_e_time4{.name = QStringLiteral("f_e_time4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_e_time5{.name = QStringLiteral("f_e_time5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_e_time6{.name = QStringLiteral("f_e_time6"), .type = ColumnType::Int};
// The number stands in the middle, before min or cnt, so F_pickup_fin_1min goes with
// F_pickup_fin_1cnt. There are two such pairs, one after the other, and a change to one threshold
// usually needs a look at both of its columns.
const ColumnDef QInitVal::F_pickup_fin_1min{.name = QStringLiteral("F_pickup_fin_1min"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_pickup_fin_1cnt{.name = QStringLiteral("F_pickup_fin_1cnt"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_pickup_fin_2min{.name = QStringLiteral("F_pickup_fin_2min"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_pickup_fin_2cnt{.name = QStringLiteral("F_pickup_fin_2cnt"), .type = ColumnType::Int};
// Three series of seven begin here, amt, ptime and vtime, 21 Int columns in all. They keep the
// same inner order, so the matching column of the next series is seven places on: f_m_amt,
// f_m_ptime and f_m_vtime, for example.
const ColumnDef QInitVal::f_h_amt{.name = QStringLiteral("f_h_amt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_m_amt{.name = QStringLiteral("f_m_amt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_amt{.name = QStringLiteral("f_l_amt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_amt4{.name = QStringLiteral("f_l_amt4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_amt5{.name = QStringLiteral("f_l_amt5"), .type = ColumnType::Int};
// The number 7 stands before 6 here, and the ptime and vtime series and the list in def() do the
// same. Putting just one of them in numeric order would undo the match between the three.
const ColumnDef QInitVal::f_l_amt7{.name = QStringLiteral("f_l_amt7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_amt6{.name = QStringLiteral("f_l_amt6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_h_ptime{.name = QStringLiteral("f_h_ptime"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_m_ptime{.name = QStringLiteral("f_m_ptime"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_ptime{.name = QStringLiteral("f_l_ptime"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_ptime4{.name = QStringLiteral("f_l_ptime4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_ptime5{.name = QStringLiteral("f_l_ptime5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_ptime7{.name = QStringLiteral("f_l_ptime7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_ptime6{.name = QStringLiteral("f_l_ptime6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_h_vtime{.name = QStringLiteral("f_h_vtime"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_m_vtime{.name = QStringLiteral("f_m_vtime"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_vtime{.name = QStringLiteral("f_l_vtime"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_vtime4{.name = QStringLiteral("f_l_vtime4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_vtime5{.name = QStringLiteral("f_l_vtime5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_vtime7{.name = QStringLiteral("f_l_vtime7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_l_vtime6{.name = QStringLiteral("f_l_vtime6"), .type = ColumnType::Int};
// Two characters in spite of the Amt in the name, the same as f_IntOrder_AutoShow, so there is no
// sum of money in it.
const ColumnDef QInitVal::f_IntOrder_AutoAmt{.name = QStringLiteral("f_IntOrder_AutoAmt"), .maxLength = 2};
const ColumnDef QInitVal::f_IntOrder_AutoShow{.name = QStringLiteral("f_IntOrder_AutoShow"), .maxLength = 2};
const ColumnDef QInitVal::f_card_drv_use{.name = QStringLiteral("f_card_drv_use"), .maxLength = 2};
// One of three similar names, with f_drv_cancel_auto_min above and f_cancel_delay_min below. All
// three are Int, so neither the compiler nor the type points out that the wrong one was used.
const ColumnDef QInitVal::f_baecha_cancel_min{.name = QStringLiteral("f_baecha_cancel_min"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_DRV_award_limit{.name = QStringLiteral("f_DRV_award_limit"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_callstar{.name = QStringLiteral("f_callstar"), .maxLength = 2};
const ColumnDef QInitVal::f_order_tr_rate{.name = QStringLiteral("f_order_tr_rate"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_JJ_YN{.name = QStringLiteral("f_JJ_YN"), .maxLength = 2};
// The commission without an ending is followed by six with one, all Int. Those six start with a
// capital F, and the Truck column has no underscore before its ending, so the names cannot be put
// together from one pattern and have to be written out.
const ColumnDef QInitVal::f_run_com_comision{.name = QStringLiteral("f_run_com_comision"), .type = ColumnType::Int};
const ColumnDef QInitVal::F_run_com_comision_Damas{.name = QStringLiteral("F_run_com_comision_Damas"),
                                                   .type = ColumnType::Int};
const ColumnDef QInitVal::F_run_com_comision_Van{.name = QStringLiteral("F_run_com_comision_Van"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::F_run_com_comisionTruck{.name = QStringLiteral("F_run_com_comisionTruck"),
                                                  .type = ColumnType::Int};
const ColumnDef QInitVal::F_run_com_comision_Cargo{.name = QStringLiteral("F_run_com_comision_Cargo"),
                                                   .type = ColumnType::Int};
const ColumnDef QInitVal::F_run_com_comision_Subway{.name = QStringLiteral("F_run_com_comision_Subway"),
                                                    .type = ColumnType::Int};
const ColumnDef QInitVal::F_run_com_comision_Day{.name = QStringLiteral("F_run_com_comision_Day"),
                                                 .type = ColumnType::Int};
// The switches of the delay columns are not all alike. This one and f_drv_delay_adjustYN have 2
// characters, f_drv_delay_adjustKND has only 1, and f_drv_delay_controlYN is defined far above,
// near the start of the struct.
const ColumnDef QInitVal::f_drv_delay_recalcYN{.name = QStringLiteral("f_drv_delay_recalcYN"), .maxLength = 2};
const ColumnDef QInitVal::f_drv_delay_adjustYN{.name = QStringLiteral("f_drv_delay_adjustYN"), .maxLength = 2};
const ColumnDef QInitVal::f_drv_delay_adjustKND{.name = QStringLiteral("f_drv_delay_adjustKND"), .maxLength = 1};
// Seven steps of four Int columns each, Sec, Ratio, Amt and PerCnt. They are laid out step by
// step, the other way round from the f_drv_acc_grp families, so the same column of the next step
// is four places on: f_drv_delay_Sec3 stands 2 times 4, or 8, places after f_drv_delay_Sec1.
const ColumnDef QInitVal::f_drv_delay_Sec1{.name = QStringLiteral("f_drv_delay_Sec1"), .type = ColumnType::Int};
// As an Int the ratio takes whole numbers only, so 12.5 would have to be rounded. Each step has an
// Amt column as well, and the definition does not say which of the two counts for a step.
const ColumnDef QInitVal::f_drv_delay_Ratio1{.name = QStringLiteral("f_drv_delay_Ratio1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt1{.name = QStringLiteral("f_drv_delay_Amt1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt1{.name = QStringLiteral("f_drv_delay_PerCnt1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Sec2{.name = QStringLiteral("f_drv_delay_Sec2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Ratio2{.name = QStringLiteral("f_drv_delay_Ratio2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt2{.name = QStringLiteral("f_drv_delay_Amt2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt2{.name = QStringLiteral("f_drv_delay_PerCnt2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Sec3{.name = QStringLiteral("f_drv_delay_Sec3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Ratio3{.name = QStringLiteral("f_drv_delay_Ratio3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt3{.name = QStringLiteral("f_drv_delay_Amt3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt3{.name = QStringLiteral("f_drv_delay_PerCnt3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Sec4{.name = QStringLiteral("f_drv_delay_Sec4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Ratio4{.name = QStringLiteral("f_drv_delay_Ratio4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt4{.name = QStringLiteral("f_drv_delay_Amt4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt4{.name = QStringLiteral("f_drv_delay_PerCnt4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Sec5{.name = QStringLiteral("f_drv_delay_Sec5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Ratio5{.name = QStringLiteral("f_drv_delay_Ratio5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt5{.name = QStringLiteral("f_drv_delay_Amt5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt5{.name = QStringLiteral("f_drv_delay_PerCnt5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Sec6{.name = QStringLiteral("f_drv_delay_Sec6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Ratio6{.name = QStringLiteral("f_drv_delay_Ratio6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt6{.name = QStringLiteral("f_drv_delay_Amt6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt6{.name = QStringLiteral("f_drv_delay_PerCnt6"), .type = ColumnType::Int};
// The seventh and last step. An eighth would need four columns, each with its declaration, its
// definition here and its entry in def().
const ColumnDef QInitVal::f_drv_delay_Sec7{.name = QStringLiteral("f_drv_delay_Sec7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Ratio7{.name = QStringLiteral("f_drv_delay_Ratio7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_Amt7{.name = QStringLiteral("f_drv_delay_Amt7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_PerCnt7{.name = QStringLiteral("f_drv_delay_PerCnt7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_card_riwon_ApiKey{.name = QStringLiteral("f_card_riwon_ApiKey"), .maxLength = 32};
const ColumnDef QInitVal::f_card_spc_id{.name = QStringLiteral("f_card_spc_id"), .maxLength = 10};
const ColumnDef QInitVal::f_loan_stat{.name = QStringLiteral("f_loan_stat"), .maxLength = 2};
// Five fees in whole numbers. The column with the like name, f_GRP_fee_pay_YN, is in q_company and
// not in this table, so code that needs both has to read two rows, found by the same key.
const ColumnDef QInitVal::f_GRP_fee1{.name = QStringLiteral("f_GRP_fee1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_GRP_fee2{.name = QStringLiteral("f_GRP_fee2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_GRP_fee3{.name = QStringLiteral("f_GRP_fee3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_GRP_fee4{.name = QStringLiteral("f_GRP_fee4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_GRP_fee5{.name = QStringLiteral("f_GRP_fee5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_call_cond{.name = QStringLiteral("f_call_cond"), .maxLength = 10};
const ColumnDef QInitVal::f_collerID{.name = QStringLiteral("f_collerID"), .maxLength = 10};
const ColumnDef QInitVal::f_map_area{.name = QStringLiteral("f_map_area"), .type = ColumnType::Int};
// 50 characters, half of what f_sms_txt and F_happy_msg take, so a text that fits those may be too
// long for this one.
const ColumnDef QInitVal::f_PDA_msg{.name = QStringLiteral("f_PDA_msg"), .maxLength = 50};
const ColumnDef QInitVal::f_PDA_rate{.name = QStringLiteral("f_PDA_rate"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_PDA_car{.name = QStringLiteral("f_PDA_car"), .maxLength = 2};
const ColumnDef QInitVal::f_PDA_dc{.name = QStringLiteral("f_PDA_dc"), .maxLength = 2};
const ColumnDef QInitVal::f_int_YN{.name = QStringLiteral("f_int_YN"), .maxLength = 2};
// An account held as Int64, like f_v_account of q_company: zeros in front are lost and dashes
// cannot be stored. The name is close to f_com_amount, also an Int64, which is the balance and
// belongs to q_company.
const ColumnDef QInitVal::f_com_account{.name = QStringLiteral("f_com_account"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt{.name = QStringLiteral("f_call_amt"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt1{.name = QStringLiteral("f_call_amt1"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt2{.name = QStringLiteral("f_call_amt2"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt3{.name = QStringLiteral("f_call_amt3"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt4{.name = QStringLiteral("f_call_amt4"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt5{.name = QStringLiteral("f_call_amt5"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt6{.name = QStringLiteral("f_call_amt6"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t{.name = QStringLiteral("f_call_amt_t"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t1{.name = QStringLiteral("f_call_amt_t1"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t2{.name = QStringLiteral("f_call_amt_t2"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t3{.name = QStringLiteral("f_call_amt_t3"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t4{.name = QStringLiteral("f_call_amt_t4"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t5{.name = QStringLiteral("f_call_amt_t5"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_call_amt_t6{.name = QStringLiteral("f_call_amt_t6"), .type = ColumnType::Int64};
// Five areas of 50 characters without a code column, unlike f_area1 or f_frt_area1. The text
// itself is all there is to match on, so a different spelling counts as a different area.
const ColumnDef QInitVal::f_pri_area1{.name = QStringLiteral("f_pri_area1"), .maxLength = 50};
const ColumnDef QInitVal::f_pri_area2{.name = QStringLiteral("f_pri_area2"), .maxLength = 50};
const ColumnDef QInitVal::f_pri_area3{.name = QStringLiteral("f_pri_area3"), .maxLength = 50};
const ColumnDef QInitVal::f_pri_area4{.name = QStringLiteral("f_pri_area4"), .maxLength = 50};
const ColumnDef QInitVal::f_pri_area5{.name = QStringLiteral("f_pri_area5"), .maxLength = 50};
// Ten characters hold a date with its separators but no time of day, so two changes on the same
// day cannot be told apart or put in order by this column.
const ColumnDef QInitVal::f_last_update{.name = QStringLiteral("f_last_update"), .maxLength = 10};
// Ten characters, where f_TimeZone1 and f_time_zone1_e have 5. Two times of five characters would
// fill it completely and leave no room for a separator between them, and a value taken from here
// may not fit the shorter columns.
const ColumnDef QInitVal::f_time_zone1{.name = QStringLiteral("f_time_zone1"), .maxLength = 10};
const ColumnDef QInitVal::f_time_zone2{.name = QStringLiteral("f_time_zone2"), .maxLength = 10};
const ColumnDef QInitVal::f_time_zone3{.name = QStringLiteral("f_time_zone3"), .maxLength = 10};
const ColumnDef QInitVal::f_CID_YN{.name = QStringLiteral("f_CID_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_view_cond{.name = QStringLiteral("f_view_cond"), .maxLength = 2};
const ColumnDef QInitVal::f_pickup_limit_min{.name = QStringLiteral("f_pickup_limit_min"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_pda_chg_time{.name = QStringLiteral("f_pda_chg_time"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_cancel_delay_min{.name = QStringLiteral("f_cancel_delay_min"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_ACCPT_type{.name = QStringLiteral("f_ACCPT_type"), .maxLength = 2};
const ColumnDef QInitVal::f_main_cid{.name = QStringLiteral("f_main_cid"), .maxLength = 4};
const ColumnDef QInitVal::f_board_All_Set{.name = QStringLiteral("f_board_All_Set"), .maxLength = 2};
const ColumnDef QInitVal::f_board_Grp_Set{.name = QStringLiteral("f_board_Grp_Set"), .maxLength = 2};
const ColumnDef QInitVal::f_order_mapfee_per{.name = QStringLiteral("f_order_mapfee_per"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_sec{.name = QStringLiteral("f_drv_sec"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_pd_avr_amt{.name = QStringLiteral("f_pd_avr_amt"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_through_fee{.name = QStringLiteral("f_through_fee"), .type = ColumnType::Int64};
const ColumnDef QInitVal::f_sms{.name = QStringLiteral("f_sms"), .maxLength = 2};
const ColumnDef QInitVal::F_order_change_min{.name = QStringLiteral("F_order_change_min"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_2job_amt{.name = QStringLiteral("f_2job_amt"), .type = ColumnType::Int64};
// A column in seconds, as is f_drv_sec above, among others whose names end in _min. All are plain
// Int, so the unit is only in the name: 2 minutes have to become 120 before they are stored here.
const ColumnDef QInitVal::F_PDA_refresh_sec{.name = QStringLiteral("F_PDA_refresh_sec"), .type = ColumnType::Int};
// Six columns of 2 characters, car1 to car6. Here pda is in lower case after the capital F_, while
// F_PDA_refresh_sec just above has it in capitals, so copying the beginning of that name does not
// work.
const ColumnDef QInitVal::F_pda_view_car1{.name = QStringLiteral("F_pda_view_car1"), .maxLength = 2};
const ColumnDef QInitVal::F_pda_view_car2{.name = QStringLiteral("F_pda_view_car2"), .maxLength = 2};
const ColumnDef QInitVal::F_pda_view_car3{.name = QStringLiteral("F_pda_view_car3"), .maxLength = 2};
const ColumnDef QInitVal::F_pda_view_car4{.name = QStringLiteral("F_pda_view_car4"), .maxLength = 2};
const ColumnDef QInitVal::F_pda_view_car5{.name = QStringLiteral("F_pda_view_car5"), .maxLength = 2};
const ColumnDef QInitVal::F_pda_view_car6{.name = QStringLiteral("F_pda_view_car6"), .maxLength = 2};
// Seven fees, 1 to 7, besides f_order_share_fee without a number, which is defined further up; all
// eight are Int. There is no number 0 in this series.
const ColumnDef QInitVal::f_order_share_fee_1{.name = QStringLiteral("f_order_share_fee_1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_2{.name = QStringLiteral("f_order_share_fee_2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_3{.name = QStringLiteral("f_order_share_fee_3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_4{.name = QStringLiteral("f_order_share_fee_4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_5{.name = QStringLiteral("f_order_share_fee_5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_6{.name = QStringLiteral("f_order_share_fee_6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_7{.name = QStringLiteral("f_order_share_fee_7"), .type = ColumnType::Int};
// Seven characters, enough for a company's two numbers joined, 4 and 3. f_order_share_fee_toComs
// in the next block has only 4, so the joined form that fits here does not fit there.
const ColumnDef QInitVal::f_order_share_fee_to_com{.name = QStringLiteral("f_order_share_fee_to_com"), .maxLength = 7};
// Ten columns with 50 characters each and no number type, in spite of the pay in the name. A total
// over them would first have to turn each text into a number and decide what an empty one counts
// as.
const ColumnDef QInitVal::f_drv_pay1{.name = QStringLiteral("f_drv_pay1"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay2{.name = QStringLiteral("f_drv_pay2"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay3{.name = QStringLiteral("f_drv_pay3"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay4{.name = QStringLiteral("f_drv_pay4"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay5{.name = QStringLiteral("f_drv_pay5"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay6{.name = QStringLiteral("f_drv_pay6"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay7{.name = QStringLiteral("f_drv_pay7"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay8{.name = QStringLiteral("f_drv_pay8"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay9{.name = QStringLiteral("f_drv_pay9"), .maxLength = 50};
const ColumnDef QInitVal::f_drv_pay10{.name = QStringLiteral("f_drv_pay10"), .maxLength = 50};

// The third block of QInitVal columns. Four pairs come first, a toComs with 4 characters and a
// toComR as Int: two for f_use_amt_fee and two for f_order_share_fee. The second pair of each has
// _2 at the end of the name.
const ColumnDef QInitVal::f_use_amt_fee_toComs{.name = QStringLiteral("f_use_amt_fee_toComs"), .maxLength = 4};
// The last letter alone tells this name from f_use_amt_fee_toComs, but the kind of value differs:
// a whole number here, up to 4 characters there. A share such as 2.5 cannot be stored.
const ColumnDef QInitVal::f_use_amt_fee_toComR{.name = QStringLiteral("f_use_amt_fee_toComR"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_use_amt_fee_toComs_2{.name = QStringLiteral("f_use_amt_fee_toComs_2"), .maxLength = 4};
const ColumnDef QInitVal::f_use_amt_fee_toComR_2{.name = QStringLiteral("f_use_amt_fee_toComR_2"),
                                                 .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_toComs{.name = QStringLiteral("f_order_share_fee_toComs"), .maxLength = 4};
const ColumnDef QInitVal::f_order_share_fee_toComR{.name = QStringLiteral("f_order_share_fee_toComR"),
                                                   .type = ColumnType::Int};
const ColumnDef QInitVal::f_order_share_fee_toComs_2{.name = QStringLiteral("f_order_share_fee_toComs_2"),
                                                     .maxLength = 4};
const ColumnDef QInitVal::f_order_share_fee_toComR_2{.name = QStringLiteral("f_order_share_fee_toComR_2"),
                                                     .type = ColumnType::Int};
const ColumnDef QInitVal::f_account_auto_trans{.name = QStringLiteral("f_account_auto_trans"), .maxLength = 2};

// Builds the table of 490 columns. The list keeps the order of the three blocks of definitions, so
// f_area1 follows f_drv_g7_km directly although QCompany::def() stands between them above. In a
// list of this length a forgotten entry is easy to miss: it compiles and the column is simply not
// in the table. The key is the same pair as in q_company, so a row of settings belongs to one
// company, and no identity is named.
const TableDef &QInitVal::def() {
  // C++ runs this initialization once. If several threads arrive together, one builds the table
  // and the others wait for it, so none of them sees a list that is only partly filled.
  static const TableDef table{
      .table = QStringLiteral("q_init_val"),
      .columns = {f_grp_no,
                  f_com_no,
                  f_coms_no,
                  f_update_date,
                  f_orderpass_fee_0,
                  f_orderpass_fee_1,
                  f_orderpass_fee_2,
                  f_orderpass_fee_3,
                  f_orderpass_fee_4,
                  f_orderpass_fee_5,
                  f_orderpass_fee_6,
                  f_orderpass_fee_7,
                  f_drv_delay_controlYN,
                  f_tr_rate_cash,
                  f_tr_rate_credit,
                  f_insung_permit_yn,
                  f_insung_deny_cars,
                  f_com_limit,
                  f_drv_limit_owner,
                  f_drv_limit,
                  f_ban_drv_list,
                  f_com_out_limit,
                  f_share_limit_amt,
                  f_share_permit_YN,
                  f_coupon_peri_limit,
                  f_coupon_amt_limit,
                  f_boundry_limit,
                  f_sms_txt,
                  F_resv_order_auto,
                  f_card_smilepay_id,
                  f_vendor,
                  f_card_app_com_no,
                  f_card_app_coms_no,
                  f_area1_cd,
                  f_area2_cd,
                  f_area3_cd,
                  f_area4_cd,
                  f_area5_cd,
                  f_area6_cd,
                  f_area7_cd,
                  f_area8_cd,
                  f_area9_cd,
                  f_area10_cd,
                  f_area11_cd,
                  f_area12_cd,
                  f_area13_cd,
                  f_area14_cd,
                  f_area15_cd,
                  f_area16_cd,
                  f_dflt_amt_use_YN,
                  f_callcenter_fee_useYN,
                  f_use_TimeZone_rate_YN,
                  f_TimeZone1,
                  f_TimeZone2,
                  f_TimeZone3,
                  f_time_zone1_e,
                  f_time_zone2_e,
                  f_time_zone3_e,
                  f_rate1,
                  f_rate2,
                  f_rate3,
                  f_weather_gb,
                  f_rain_cost,
                  f_snow_cost,
                  f_motor_sat,
                  f_motor_sun,
                  f_car_sat,
                  f_car_sun,
                  f_rapid_rate,
                  f_limit_drvlevel,
                  f_grid_amt_limit,
                  f_drv_group_auto_sel,
                  f_drv_group_auto_sel_Damas,
                  f_drv_group_auto_sel_Van,
                  f_drv_group_auto_sel_Truck,
                  f_drv_group_auto_sel_Subway,
                  f_drv_group_auto_sel_Etc,
                  f_drv_group_auto_St_Time,
                  f_drv_group_auto_End_Time,
                  f_etcord_color,
                  f_color1,
                  f_color2,
                  f_color3,
                  f_color4,
                  f_color5,
                  f_dly_color1,
                  f_dly_color2,
                  f_dly_color3,
                  f_int_beep1,
                  f_int_beep2,
                  f_drv_beep,
                  f_ext_beep,
                  f_order_trans_YN,
                  f_all2GRP_min,
                  f_Jasa2all_min,
                  f_Jasa2SG_min,
                  f_ban_list,
                  f_drv_acc_grp_nm1,
                  f_drv_acc_grp_nm2,
                  f_drv_acc_grp_nm3,
                  f_drv_acc_grp_nm4,
                  f_drv_acc_grp_nm5,
                  f_drv_acc_grp_nm6,
                  f_drv_acc_grp_nm7,
                  f_drv_acc_grp_nm8,
                  f_drv_acc_grp_nm9,
                  f_drv_acc_grp_nm10,
                  f_drv_acc_grp_month1,
                  f_drv_acc_grp_month2,
                  f_drv_acc_grp_month3,
                  f_drv_acc_grp_month4,
                  f_drv_acc_grp_month5,
                  f_drv_acc_grp_month6,
                  f_drv_acc_grp_month7,
                  f_drv_acc_grp_month8,
                  f_drv_acc_grp_month9,
                  f_drv_acc_grp_month10,
                  f_drv_acc_grp_cash1,
                  f_drv_acc_grp_cash2,
                  f_drv_acc_grp_cash3,
                  f_drv_acc_grp_cash4,
                  f_drv_acc_grp_cash5,
                  f_drv_acc_grp_cash6,
                  f_drv_acc_grp_cash7,
                  f_drv_acc_grp_cash8,
                  f_drv_acc_grp_cash9,
                  f_drv_acc_grp_cash10,
                  f_drv_acc_grp_credit1,
                  f_drv_acc_grp_credit2,
                  f_drv_acc_grp_credit3,
                  f_drv_acc_grp_credit4,
                  f_drv_acc_grp_credit5,
                  f_drv_acc_grp_credit6,
                  f_drv_acc_grp_credit7,
                  f_drv_acc_grp_credit8,
                  f_drv_acc_grp_credit9,
                  f_drv_acc_grp_credit10,
                  f_drv_acc_grp_coupon1,
                  f_drv_acc_grp_coupon2,
                  f_drv_acc_grp_coupon3,
                  f_drv_acc_grp_coupon4,
                  f_drv_acc_grp_coupon5,
                  f_drv_acc_grp_coupon6,
                  f_drv_acc_grp_coupon7,
                  f_drv_acc_grp_coupon8,
                  f_drv_acc_grp_coupon9,
                  f_drv_acc_grp_coupon10,
                  f_drv_acc_grp_outdate1,
                  f_drv_acc_grp_outdate2,
                  f_drv_acc_grp_outdate3,
                  f_drv_acc_grp_outdate4,
                  f_drv_acc_grp_outdate5,
                  f_drv_acc_grp_outdate6,
                  f_drv_acc_grp_outdate7,
                  f_drv_acc_grp_outdate8,
                  f_drv_acc_grp_outdate9,
                  f_drv_acc_grp_outdate10,
                  f_card_app_fee,
                  f_drv_g1_km,
                  f_drv_g2_km,
                  f_drv_g3_km,
                  f_drv_g4_km,
                  f_drv_g5_km,
                  f_drv_g6_km,
                  f_drv_g7_km,
                  f_area1,
                  f_area2,
                  f_area3,
                  f_area4,
                  f_area5,
                  f_area6,
                  f_area7,
                  f_area8,
                  f_area9,
                  f_area10,
                  f_area11,
                  f_area12,
                  f_area13,
                  f_area14,
                  f_area15,
                  f_area16,
                  f_frt_area1,
                  f_frt_area1_cd,
                  f_frt_area2,
                  f_frt_area2_cd,
                  f_frt_area3,
                  f_frt_area3_cd,
                  f_frt_area4,
                  f_frt_area4_cd,
                  f_frt_area5,
                  f_frt_area5_cd,
                  f_EmptyCarCharge,
                  f_emptycar_AutoSearch,
                  F_drv_interest,
                  F_drv_interest_repay_YN,
                  F_Baecha_delay1,
                  F_Baecha_delay2,
                  F_Baecha_delay3,
                  F_int_order_auto,
                  F_resv_order_auto_wide,
                  F_happy_sms,
                  F_happy_msg,
                  f_baecha_SMS_auto_YN,
                  f_finish_SMS_auto_YN,
                  f_int_s_time,
                  f_int_e_time,
                  f_drv_cancel_auto_min,
                  f_drv_cancel_auto_gubun,
                  f_distrit_spos_YN,
                  f_drv_out_limit,
                  f_allatcard_out_limit,
                  f_1_rate,
                  f_2_rate,
                  f_3_rate,
                  f_4_rate,
                  f_serv_amt1,
                  f_serv_amt2,
                  F_serv_amt1d,
                  F_serv_amt2d,
                  f_serv_amt1t,
                  f_serv_amt2t,
                  f_serv_amt1tt,
                  F_serv_amt2tt,
                  f_serv_amt1Bt,
                  f_serv_amt2Bt,
                  F_serv_amt1sub,
                  F_serv_amt2sub,
                  F_serv_amt1day,
                  F_serv_amt2day,
                  f_serv_amt1run,
                  f_serv_amt2run,
                  F_sangjo_amt,
                  F_group_amt,
                  f_use_amt_month,
                  f_use_amt_per,
                  f_unit_amt,
                  F_gong_amt,
                  f_drv_amt_penalty,
                  f_drv_penalty_amt1,
                  f_drv_penalty_amt2,
                  f_drv_penalty_amt3,
                  f_drv_penalty_amt4,
                  f_drv_penalty_amt6,
                  f_fee_com_no,
                  f_fee_coms_no,
                  f_fee_ratio,
                  f_sunija,
                  f_GongYu_alert,
                  f_order_share_fee,
                  f_order_share_fee_4all,
                  f_same_CallCenter_PrcFee_YN,
                  f_okcashbag,
                  f_okcashbag_dir_order,
                  f_okcashbag_int_order,
                  f_cashout_self_YN,
                  f_call_run_fee,
                  f_call_amt_refund_rate,
                  f_OrderPassFee_Jasa,
                  f_call_amt_P,
                  f_call_amt1_P,
                  f_call_amt2_P,
                  f_call_amt3_P,
                  f_call_amt4_P,
                  f_call_amt5_P,
                  f_call_amt6_P,
                  f_call_amt7_P,
                  f_call_amt8_P,
                  f_call_amt_t_P,
                  f_call_amt_t1_P,
                  f_call_amt_t2_P,
                  f_call_amt_t3_P,
                  f_call_amt_t4_P,
                  f_call_amt_t5_P,
                  f_call_amt_t6_P,
                  f_call_amt_t7_P,
                  f_call_amt_t8_P,
                  f_pda_amt,
                  f_pda_amtR,
                  f_pda_carAmt,
                  f_pda_carAmtR,
                  f_pda_amt1,
                  f_pda_amt1R,
                  f_pda_amt2,
                  f_pda_amt2R,
                  f_pda_amt3,
                  f_pda_amt3R,
                  f_pda_amt5,
                  f_pda_amt5r,
                  f_pda_amt4,
                  f_pda_amt4R,
                  f_2job_amt01,
                  f_2job_amt02,
                  f_2job_amt03,
                  f_2job_amt04,
                  f_2job_amt05,
                  f_2job_amt06,
                  f_2job_amt07,
                  f_2job_amt_auto_YN,
                  f_drv_penalty_amt5,
                  f_drv_penalty_amt5r,
                  f_drv_penalty_amt5_1,
                  f_drv_penalty_amt5_1r,
                  f_drv_penalty_amt5_2,
                  f_drv_penalty_amt5_2r,
                  f_drv_penalty_amt5_3,
                  f_drv_penalty_amt5_3r,
                  f_drv_penalty_amt5_4,
                  f_drv_penalty_amt5_4r,
                  f_drv_penalty_amt5_1_1t,
                  f_drv_penalty_amt5_1_1tr,
                  f_drv_penalty_amt5_1_1etc,
                  f_drv_penalty_amt5_1_1etcr,
                  f_drv_penalty_amt5_5,
                  f_drv_penalty_amt5_5r,
                  f_callcenter_fee_recalcYN,
                  f_drv_penalty_amt7,
                  f_drv_penalty_amt7_cd,
                  f_drv_amt_limit,
                  f_drv_coupone_amt,
                  f_calc_wait_YN,
                  f_PDA_amtdisp,
                  F_PDA_drv_locale_YN,
                  F_DC_amt_disp_rate,
                  f_e_time1,
                  f_e_time2,
                  f_e_time3,
                  f_e_time4,
                  f_e_time5,
                  f_e_time6,
                  F_pickup_fin_1min,
                  F_pickup_fin_1cnt,
                  F_pickup_fin_2min,
                  F_pickup_fin_2cnt,
                  f_h_amt,
                  f_m_amt,
                  f_l_amt,
                  f_l_amt4,
                  f_l_amt5,
                  f_l_amt7,
                  f_l_amt6,
                  f_h_ptime,
                  f_m_ptime,
                  f_l_ptime,
                  f_l_ptime4,
                  f_l_ptime5,
                  f_l_ptime7,
                  f_l_ptime6,
                  f_h_vtime,
                  f_m_vtime,
                  f_l_vtime,
                  f_l_vtime4,
                  f_l_vtime5,
                  f_l_vtime7,
                  f_l_vtime6,
                  f_IntOrder_AutoAmt,
                  f_IntOrder_AutoShow,
                  f_card_drv_use,
                  f_baecha_cancel_min,
                  f_DRV_award_limit,
                  f_callstar,
                  f_order_tr_rate,
                  f_JJ_YN,
                  f_run_com_comision,
                  F_run_com_comision_Damas,
                  F_run_com_comision_Van,
                  F_run_com_comisionTruck,
                  F_run_com_comision_Cargo,
                  F_run_com_comision_Subway,
                  F_run_com_comision_Day,
                  f_drv_delay_recalcYN,
                  f_drv_delay_adjustYN,
                  f_drv_delay_adjustKND,
                  f_drv_delay_Sec1,
                  f_drv_delay_Ratio1,
                  f_drv_delay_Amt1,
                  f_drv_delay_PerCnt1,
                  f_drv_delay_Sec2,
                  f_drv_delay_Ratio2,
                  f_drv_delay_Amt2,
                  f_drv_delay_PerCnt2,
                  f_drv_delay_Sec3,
                  f_drv_delay_Ratio3,
                  f_drv_delay_Amt3,
                  f_drv_delay_PerCnt3,
                  f_drv_delay_Sec4,
                  f_drv_delay_Ratio4,
                  f_drv_delay_Amt4,
                  f_drv_delay_PerCnt4,
                  f_drv_delay_Sec5,
                  f_drv_delay_Ratio5,
                  f_drv_delay_Amt5,
                  f_drv_delay_PerCnt5,
                  f_drv_delay_Sec6,
                  f_drv_delay_Ratio6,
                  f_drv_delay_Amt6,
                  f_drv_delay_PerCnt6,
                  f_drv_delay_Sec7,
                  f_drv_delay_Ratio7,
                  f_drv_delay_Amt7,
                  f_drv_delay_PerCnt7,
                  f_card_riwon_ApiKey,
                  f_card_spc_id,
                  f_loan_stat,
                  f_GRP_fee1,
                  f_GRP_fee2,
                  f_GRP_fee3,
                  f_GRP_fee4,
                  f_GRP_fee5,
                  f_call_cond,
                  f_collerID,
                  f_map_area,
                  f_PDA_msg,
                  f_PDA_rate,
                  f_PDA_car,
                  f_PDA_dc,
                  f_int_YN,
                  f_com_account,
                  f_call_amt,
                  f_call_amt1,
                  f_call_amt2,
                  f_call_amt3,
                  f_call_amt4,
                  f_call_amt5,
                  f_call_amt6,
                  f_call_amt_t,
                  f_call_amt_t1,
                  f_call_amt_t2,
                  f_call_amt_t3,
                  f_call_amt_t4,
                  f_call_amt_t5,
                  f_call_amt_t6,
                  f_pri_area1,
                  f_pri_area2,
                  f_pri_area3,
                  f_pri_area4,
                  f_pri_area5,
                  f_last_update,
                  f_time_zone1,
                  f_time_zone2,
                  f_time_zone3,
                  f_CID_YN,
                  f_view_cond,
                  f_pickup_limit_min,
                  f_pda_chg_time,
                  f_cancel_delay_min,
                  f_ACCPT_type,
                  f_main_cid,
                  f_board_All_Set,
                  f_board_Grp_Set,
                  f_order_mapfee_per,
                  f_drv_sec,
                  f_pd_avr_amt,
                  f_through_fee,
                  f_sms,
                  F_order_change_min,
                  f_2job_amt,
                  F_PDA_refresh_sec,
                  F_pda_view_car1,
                  F_pda_view_car2,
                  F_pda_view_car3,
                  F_pda_view_car4,
                  F_pda_view_car5,
                  F_pda_view_car6,
                  f_order_share_fee_1,
                  f_order_share_fee_2,
                  f_order_share_fee_3,
                  f_order_share_fee_4,
                  f_order_share_fee_5,
                  f_order_share_fee_6,
                  f_order_share_fee_7,
                  f_order_share_fee_to_com,
                  f_drv_pay1,
                  f_drv_pay2,
                  f_drv_pay3,
                  f_drv_pay4,
                  f_drv_pay5,
                  f_drv_pay6,
                  f_drv_pay7,
                  f_drv_pay8,
                  f_drv_pay9,
                  f_drv_pay10,
                  f_use_amt_fee_toComs,
                  f_use_amt_fee_toComR,
                  f_use_amt_fee_toComs_2,
                  f_use_amt_fee_toComR_2,
                  f_order_share_fee_toComs,
                  f_order_share_fee_toComR,
                  f_order_share_fee_toComs_2,
                  f_order_share_fee_toComR_2,
                  f_account_auto_trans},
      .keys = {f_com_no.name, f_coms_no.name},
  };
  // Returned by reference, since handing out a copy would duplicate a definition of 490 columns at
  // each call. Being const, it cannot be altered by one caller for the others.
  return table;
}

}  // namespace drav
