// The SQL Server scripts of db/sqlserver read as text against the PostgreSQL schema of db/postgres:
// every table, column, routine and trigger that the client added to the original schema has its
// counterpart, the routines the client calls take the arguments it sends, and the scripts can be
// applied again.
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include "support/sql_scripts.h"
#include "support/test_main.h"

#include <QtTest>

#include <algorithm>

using namespace drav::test;

namespace {

// Objects of the original schema that db/postgres creates because a PostgreSQL database starts
// empty; a real SQL Server database has them already.
const QSet<QString> kOriginalObjects = {
    // tables
    "q_init_val", "q_common", "q_car_code_info", "q_bank_code", "q_sms_txt_define", "q_camp_cost", "q_process_h",
    "q_process_hx", "mv002.q_process_hx", "q_work_group", "q_swork_group", "q_company", "q_user", "q_group",
    "q_customer", "q_tel_h", "q_add_code1", "q_add_code2", "q_addrcd_newb", "q_kmc_order", "q_chk_order_open",
    "q_order_history", "q_std_fee_2", "q_std_fee_1", "q_std_fee", "q_ex_fee", "q_distansamt", "q_feetableimgfileinfo",
    "q_user_log", "q_cid_dnis", "q_in_tel_ht", "q_in_tel_h", "q_vbank_no", "q_company_agree", "q_copy_order",
    "q_cid_dnis", "q_in_tel_ht", "q_in_tel_h", "q_vbank_no", "q_user_ext", "q_deny_drv", "q_drvgroupaddr_map",
    "q_sms_h", "q_vacant_h", "q_datapass", "q_pda_sign", "q_addr_map", "q_transfer_map", "q_customer_etc_txt",
    "q_drv_memo", "q_bank_history",
    // the drivers' clock-in and clock-out events, written by the handsets' service
    "q_user_drv_inout",
    // the customers' account history (coupon payouts)
    "q_cust_acc_h",
    // an order's overseas shipment and its item lines, made outside the client
    "q_process_h_global", "q_process_h_item",
    // the second database's card requests, read by the card issuer's process
    "q_shinhan_card_chargerequest",
    // the ledgers of charge money, and the procedures that keep them and hand out driver accounts
    // (stand-ins here: a real database has its own; acc6_move_com_drv is the stand-ins' shared body)
    "q_user_acc_h", "q_com_acc_h", "svr_get_drv_vbankno", "acc6_comtodrv_calc", "acc6_drvtocom_calc",
    "acc6_move_com_drv",
    // the card vendors' rows and their recording procedures (stand-ins here; svr2_card_record is
    // the stand-ins' shared body), and the log of refused card calls
    "q_credit_history_new", "q_card_err_log", "svr2_smartro_card_insert", "svr2_smartro_card_insert_cancel",
    "svr2_onoff_card_insert", "svr2_onoff_card_insert_cancel", "svr2_card_record",
    // routines
    "svr_get_company_update", "fnchkinsungpermit", "svr_get_env", "svr_get_comname_f", "svr_get_com_cur_acc3",
    "svr_chk_grp_mst2", "fngetdate", "svr_append_userlogin2", "svr_append_intelt2", "svr_drv_cid_chek2",
    "svr_copy_order_1", "svr_copy_order_2", "svr_set_tel_list", "svr_addr_find", "svr_seek_drv_settle",
    "svr_set_qry_drv_info2", "svr_set_qry_drv_info_cnt", "svr_set_qry_drv_info_cnt_2", "svr_set_qry_drv_info_cnt_3",
    // the registration of a route of the base-fee table (the bulk fee generation)
    "svr_insert_fee_data",
    // the name functions of a vehicle code, an amount and a payment code the picker's order list shows
    "fngetcarname", "fncostcomma", "fngetpayment",
    // the procedures that carry a saved settings row down to the companies below it (stand-ins here;
    // init_val_copy_rows is the stand-ins' shared body, init_val_set_list its SET lists)
    "init_val_copy_all_batch", "init_val_copy_grp_batch", "init_val_copy_callcenter_batch", "init_val_copy_rows",
    "init_val_set_list",
    // the address parts of an address code, and the settlement functions of the order copy of the
    // customer settlement (stand-ins here)
    "q_add_gugun", "fn_f_in_date", "fndateadd", "fn_f_s_pos_drv", "fn_f_spec",
    // the trigger function of PostgreSQL; each SQL Server trigger carries its body
    "q_process_stamp_last_date", "q_process_record_deletions"};

// Columns of original tables that db/postgres adds in a later file than the table's, by table.
const QHash<QString, QString> kOriginalColumns = {
    // the card error log's columns that the client writes for a failed ONOFF call
    {"q_card_err_log", "f_cardnum f_user_nm f_user_hp f_cancel f_err_code f_err_msg"},
    // the settings columns, and two that only the PostgreSQL stand-in of fnChkInsungPermit reads
    {"q_init_val",
     "f_com_limit f_drv_limit_owner f_drv_limit f_ban_drv_list f_com_out_limit f_share_limit_amt f_share_permit_yn "
     "f_coupon_peri_limit f_coupon_amt_limit f_boundry_limit f_sms_txt f_resv_order_auto f_card_smilepay_id f_vendor "
     "f_card_app_com_no f_card_app_coms_no f_card_app_fee f_area1_cd f_area2_cd f_area3_cd f_area4_cd f_area5_cd "
     "f_area6_cd "
     "f_area7_cd f_area8_cd f_area9_cd f_area10_cd f_area11_cd f_area12_cd f_area13_cd f_area14_cd f_area15_cd "
     "f_area16_cd f_dflt_amt_use_yn f_callcenter_fee_useyn f_use_timezone_rate_yn f_timezone1 f_timezone2 "
     "f_timezone3 f_time_zone1_e f_time_zone2_e f_time_zone3_e f_rate1 f_rate2 f_rate3 f_weather_gb f_rain_cost "
     "f_snow_cost f_motor_sat f_motor_sun f_car_sat f_car_sun f_rapid_rate f_limit_drvlevel f_grid_amt_limit "
     "f_drv_group_auto_sel f_drv_group_auto_sel_damas f_drv_group_auto_sel_van f_drv_group_auto_sel_truck "
     "f_drv_group_auto_sel_subway f_drv_group_auto_sel_etc f_drv_group_auto_st_time f_drv_group_auto_end_time "
     "f_insung_permit_yn f_insung_deny_cars f_ban_list "
     "f_drv_acc_grp_nm1 f_drv_acc_grp_nm2 f_drv_acc_grp_nm3 f_drv_acc_grp_nm4 f_drv_acc_grp_nm5 "
     "f_drv_acc_grp_nm6 f_drv_acc_grp_nm7 f_drv_acc_grp_nm8 f_drv_acc_grp_nm9 f_drv_acc_grp_nm10 "
     "f_drv_acc_grp_month1 f_drv_acc_grp_month2 f_drv_acc_grp_month3 f_drv_acc_grp_month4 "
     "f_drv_acc_grp_month5 f_drv_acc_grp_month6 f_drv_acc_grp_month7 f_drv_acc_grp_month8 "
     "f_drv_acc_grp_month9 f_drv_acc_grp_month10 f_drv_acc_grp_cash1 f_drv_acc_grp_cash2 "
     "f_drv_acc_grp_cash3 f_drv_acc_grp_cash4 f_drv_acc_grp_cash5 f_drv_acc_grp_cash6 f_drv_acc_grp_cash7 "
     "f_drv_acc_grp_cash8 f_drv_acc_grp_cash9 f_drv_acc_grp_cash10 f_drv_acc_grp_credit1 "
     "f_drv_acc_grp_credit2 f_drv_acc_grp_credit3 f_drv_acc_grp_credit4 f_drv_acc_grp_credit5 "
     "f_drv_acc_grp_credit6 f_drv_acc_grp_credit7 f_drv_acc_grp_credit8 f_drv_acc_grp_credit9 "
     "f_drv_acc_grp_credit10 f_drv_acc_grp_coupon1 f_drv_acc_grp_coupon2 f_drv_acc_grp_coupon3 "
     "f_drv_acc_grp_coupon4 f_drv_acc_grp_coupon5 f_drv_acc_grp_coupon6 f_drv_acc_grp_coupon7 "
     "f_drv_acc_grp_coupon8 f_drv_acc_grp_coupon9 f_drv_acc_grp_coupon10 f_drv_acc_grp_outdate1 "
     "f_drv_acc_grp_outdate2 f_drv_acc_grp_outdate3 f_drv_acc_grp_outdate4 f_drv_acc_grp_outdate5 "
     "f_drv_acc_grp_outdate6 f_drv_acc_grp_outdate7 f_drv_acc_grp_outdate8 f_drv_acc_grp_outdate9 "
     "f_drv_acc_grp_outdate10 "
     // the settings window's columns
     "f_area1 f_area2 f_area3 f_area4 f_area5 f_area6 f_area7 f_area8 f_area9 f_area10 f_area11 f_area12 "
     "f_area13 f_area14 f_area15 f_area16 f_frt_area1 f_frt_area1_cd f_frt_area2 f_frt_area2_cd f_frt_area3 "
     "f_frt_area3_cd f_frt_area4 f_frt_area4_cd f_frt_area5 f_frt_area5_cd f_emptycarcharge "
     "f_emptycar_autosearch f_drv_interest f_drv_interest_repay_yn f_baecha_delay1 f_baecha_delay2 "
     "f_baecha_delay3 f_int_order_auto f_resv_order_auto_wide f_happy_sms f_happy_msg f_baecha_sms_auto_yn "
     "f_finish_sms_auto_yn f_int_s_time f_int_e_time f_drv_cancel_auto_min f_drv_cancel_auto_gubun "
     "f_distrit_spos_yn f_drv_out_limit f_allatcard_out_limit f_1_rate f_2_rate f_3_rate f_4_rate f_serv_amt1 "
     "f_serv_amt2 f_serv_amt1d f_serv_amt2d f_serv_amt1t f_serv_amt2t f_serv_amt1tt f_serv_amt2tt f_serv_amt1bt "
     "f_serv_amt2bt f_serv_amt1sub f_serv_amt2sub f_serv_amt1day f_serv_amt2day f_serv_amt1run f_serv_amt2run "
     "f_sangjo_amt f_group_amt f_use_amt_month f_use_amt_per f_unit_amt f_gong_amt f_drv_amt_penalty "
     "f_drv_penalty_amt1 f_drv_penalty_amt2 f_drv_penalty_amt3 f_drv_penalty_amt4 f_drv_penalty_amt6 "
     "f_fee_com_no f_fee_coms_no f_fee_ratio f_sunija f_gongyu_alert f_order_share_fee f_order_share_fee_4all "
     "f_same_callcenter_prcfee_yn f_okcashbag f_okcashbag_dir_order f_okcashbag_int_order f_cashout_self_yn "
     "f_call_run_fee f_call_amt_refund_rate f_orderpassfee_jasa f_call_amt_p f_call_amt1_p f_call_amt2_p "
     "f_call_amt3_p f_call_amt4_p f_call_amt5_p f_call_amt6_p f_call_amt7_p f_call_amt8_p f_call_amt_t_p "
     "f_call_amt_t1_p f_call_amt_t2_p f_call_amt_t3_p f_call_amt_t4_p f_call_amt_t5_p f_call_amt_t6_p "
     "f_call_amt_t7_p f_call_amt_t8_p f_pda_amt f_pda_amtr f_pda_caramt f_pda_caramtr f_pda_amt1 f_pda_amt1r "
     "f_pda_amt2 f_pda_amt2r f_pda_amt3 f_pda_amt3r f_pda_amt5 f_pda_amt5r f_pda_amt4 f_pda_amt4r f_2job_amt01 "
     "f_2job_amt02 f_2job_amt03 f_2job_amt04 f_2job_amt05 f_2job_amt06 f_2job_amt07 f_2job_amt_auto_yn "
     "f_drv_penalty_amt5 f_drv_penalty_amt5r f_drv_penalty_amt5_1 f_drv_penalty_amt5_1r f_drv_penalty_amt5_2 "
     "f_drv_penalty_amt5_2r f_drv_penalty_amt5_3 f_drv_penalty_amt5_3r f_drv_penalty_amt5_4 "
     "f_drv_penalty_amt5_4r f_drv_penalty_amt5_1_1t f_drv_penalty_amt5_1_1tr f_drv_penalty_amt5_1_1etc "
     "f_drv_penalty_amt5_1_1etcr f_drv_penalty_amt5_5 f_drv_penalty_amt5_5r f_callcenter_fee_recalcyn "
     "f_drv_penalty_amt7 f_drv_penalty_amt7_cd f_drv_amt_limit f_drv_coupone_amt f_calc_wait_yn f_pda_amtdisp "
     "f_pda_drv_locale_yn f_dc_amt_disp_rate f_e_time1 f_e_time2 f_e_time3 f_e_time4 f_e_time5 f_e_time6 "
     "f_pickup_fin_1min f_pickup_fin_1cnt f_pickup_fin_2min f_pickup_fin_2cnt f_h_amt f_m_amt f_l_amt f_l_amt4 "
     "f_l_amt5 f_l_amt7 f_l_amt6 f_h_ptime f_m_ptime f_l_ptime f_l_ptime4 f_l_ptime5 f_l_ptime7 f_l_ptime6 "
     "f_h_vtime f_m_vtime f_l_vtime f_l_vtime4 f_l_vtime5 f_l_vtime7 f_l_vtime6 f_intorder_autoamt "
     "f_intorder_autoshow f_card_drv_use f_baecha_cancel_min f_drv_award_limit f_callstar f_order_tr_rate "
     "f_jj_yn f_run_com_comision f_run_com_comision_damas f_run_com_comision_van f_run_com_comisiontruck "
     "f_run_com_comision_cargo f_run_com_comision_subway f_run_com_comision_day f_drv_delay_recalcyn "
     "f_drv_delay_adjustyn f_drv_delay_adjustknd f_drv_delay_sec1 f_drv_delay_ratio1 f_drv_delay_amt1 "
     "f_drv_delay_percnt1 f_drv_delay_sec2 f_drv_delay_ratio2 f_drv_delay_amt2 f_drv_delay_percnt2 "
     "f_drv_delay_sec3 f_drv_delay_ratio3 f_drv_delay_amt3 f_drv_delay_percnt3 f_drv_delay_sec4 "
     "f_drv_delay_ratio4 f_drv_delay_amt4 f_drv_delay_percnt4 f_drv_delay_sec5 f_drv_delay_ratio5 "
     "f_drv_delay_amt5 f_drv_delay_percnt5 f_drv_delay_sec6 f_drv_delay_ratio6 f_drv_delay_amt6 "
     "f_drv_delay_percnt6 f_drv_delay_sec7 f_drv_delay_ratio7 f_drv_delay_amt7 f_drv_delay_percnt7 "
     "f_card_riwon_apikey f_card_spc_id f_loan_stat f_grp_fee1 f_grp_fee2 f_grp_fee3 f_grp_fee4 f_grp_fee5 "
     "f_call_cond f_collerid f_map_area f_pda_msg f_pda_rate f_pda_car f_pda_dc f_int_yn f_com_account "
     "f_call_amt f_call_amt1 f_call_amt2 f_call_amt3 f_call_amt4 f_call_amt5 f_call_amt6 f_call_amt_t "
     "f_call_amt_t1 f_call_amt_t2 f_call_amt_t3 f_call_amt_t4 f_call_amt_t5 f_call_amt_t6 f_pri_area1 "
     "f_pri_area2 f_pri_area3 f_pri_area4 f_pri_area5 f_last_update f_time_zone1 f_time_zone2 f_time_zone3 "
     "f_cid_yn f_view_cond f_pickup_limit_min f_pda_chg_time f_cancel_delay_min f_accpt_type f_main_cid "
     "f_board_all_set f_board_grp_set f_order_mapfee_per f_drv_sec f_pd_avr_amt f_through_fee f_sms "
     "f_order_change_min f_2job_amt f_pda_refresh_sec f_pda_view_car1 f_pda_view_car2 f_pda_view_car3 "
     "f_pda_view_car4 f_pda_view_car5 f_pda_view_car6 f_order_share_fee_1 f_order_share_fee_2 "
     "f_order_share_fee_3 f_order_share_fee_4 f_order_share_fee_5 f_order_share_fee_6 f_order_share_fee_7 "
     "f_order_share_fee_to_com f_drv_pay1 f_drv_pay2 f_drv_pay3 f_drv_pay4 f_drv_pay5 f_drv_pay6 f_drv_pay7 "
     "f_drv_pay8 f_drv_pay9 f_drv_pay10 "
     "f_use_amt_fee_tocoms f_use_amt_fee_tocomr f_use_amt_fee_tocoms_2 f_use_amt_fee_tocomr_2 "
     "f_order_share_fee_tocoms f_order_share_fee_tocomr f_order_share_fee_tocoms_2 f_order_share_fee_tocomr_2 "
     "f_account_auto_trans"},
    {"q_company",
     "f_in_date f_hp f_area f_vat_com_name f_ssno f_b_ssno f_area_cd f_address f_datacheck_date f_fee_file_yn "
     // the member-company row as its administration edits it, and the columns carried with it
     "f_fax f_mail f_addr_memo f_url2 f_url3 f_url4 f_fee_page f_main_area f_open_date f_bank_nm f_bank_acc "
     "f_bank_owner f_ex_bank_nm f_ex_bank_acc f_ex_bank_owner f_h_bank_nm f_h_bank_acc f_h_bank_owner f_cnt "
     "f_scale_cd f_drv_acc_out_yn f_small_boss f_callcenter_yn f_callcenter_run_fee_yn f_order_share_fee_yn "
     "f_monthly_yn f_direct_cnt f_sgroup_nm f_swg_member_code f_tel_customer f_uptae f_upjong f_comment "
     "f_con_com_1 f_call_com_nm f_addr_cd f_drv_amt f_ofc_w f_order_amt f_main_cd f_etc f_basic_addr f_svc_fee "
     "f_maint_per f_maint_month f_call_fee f_com_fee f_branch_union f_auto_calc_yn f_auto_fee_yn f_rebate "
     "f_drv_acnt f_con_com_4"},
    {"q_work_group", "f_acc_control_yn"},
    // the note of a code (the driver groups' picker shows it)
    {"q_common", "f_etc"},
    // the partner platform's processing step and the partner network's hand-over fields
    {"q_kmc_order", "f_process f_sign_img f_photo_img"},
    // the member's name, remark and area names of a company taking passed orders of an area
    {"q_addr_map", "f_coms_nm f_etc f_addr_nm f_addr_sido f_addr_gugun"},
    {"q_datapass", "pass_yn ins_ordno ins_state cancel"},
    {"q_user",
     "f_accpt_yn f_int_accpt_yn f_now_cd f_rnd_no f_ip f_real_ip f_line f_cid_yn f_cpu_info f_system_info f_drv_no "
     "f_in_date "
     "f_tel f_addr_cd f_address f_mail f_ssno f_ssno2 f_out_date f_ex_date f_etc f_marige_yn f_sh_card_no "
     "f_bank_1 f_bank_name_1 f_bank_no_1"},
    // the driver's row as the driver register reads and writes it
    {"q_user_ext",
     "f_user_no f_dev_gubun f_pda_date f_car_no f_lic_no f_ofc_tel f_ins2_yn f_ins2_month f_ins1_yn "
     "f_ins1_month f_fault_drv f_drv_penalty f_drv_memo f_ord_select f_permit_cd f_bank f_bank_no "
     "f_bank_name f_up_date f_up_com_no f_up_coms_no f_cur_pos f_ssno f_1t_yn f_auto_calc f_cancel_date "
     "f_cancel_time f_curr_pos_txt f_active f_pda_support_amt f_pda_support_month f_pda_support_count f_gps_x f_gps_y "
     "f_gps_yn f_2job_fee f_exception f_drv_group f_auto_location f_drv_acc_grp f_drv_acc_grp_no "
     "f_drv_acc_out_yn f_vbank_no f_manfeeenddate_1 f_manfeeenddate_2 f_empty_car_yn f_spc_no_1 "
     "f_allatcard_key f_drv_acc_grp_month f_drv_acc_grp_cash f_drv_acc_grp_credit f_drv_acc_grp_coupon "
     "f_drv_acc_grp_outdate f_drv_group1 f_drv_group2 f_drv_group3 f_drv_group4 f_time_delay_level "
     "f_jasaorder_yn f_card_payment_yn f_ins1_yn_etc f_managementfee_1 f_managementfee_2 f_man_add_fee "
     "f_pda_control_yn f_drv_receipt_yn f_sh_card_key f_sh_card_autocharge f_allatcard_no "
     "f_alltatcard_charyn f_per_commissiondrv f_penalty_date f_ssno_chk_date f_phone_lease_date "
     "f_phone_lease_amt f_phone_lease_rebate f_phone_lease_sum f_phone_lease_cnt f_phone_lease_etc "
     "f_grp_ord_yn f_today_cnt f_today_amt"},
    {"q_process_h", "f_bill_yn f_drv_pick f_memo_ext"},
    {"q_process_hx", "f_bill_yn f_drv_pick f_memo_ext"},
    {"mv002.q_process_hx", "f_bill_yn f_drv_pick f_memo_ext"},
    {"q_group",
     "f_groups_cd f_discount_ratio f_group_txt f_payment_cd f_pw f_etc f_boss_nm f_company_nm f_ssno f_upjong "
     "f_uptae f_zip f_address f_acc_date f_start_day f_month_term f_grp_no f_close_cd"}};

constexpr auto kCi = QRegularExpression::CaseInsensitiveOption;

// A table name as SQL Server writes it: "dbo." optional, an archive table with its database.
QString SqlServerTable(const QString &pgTable) {
  const int dot = pgTable.indexOf(QLatin1Char('.'));
  if (dot < 0) return QStringLiteral("(?:dbo\\.)?") + QRegularExpression::escape(pgTable);
  return QRegularExpression::escape(pgTable.left(dot)) + QStringLiteral("\\.(?:dbo)?\\.") +
         QRegularExpression::escape(pgTable.mid(dot + 1));
}

bool Has(const QString &text, const QString &pattern) {
  return QRegularExpression(pattern, kCi | QRegularExpression::DotMatchesEverythingOption).match(text).hasMatch();
}

// The number of arguments of a PostgreSQL function (-1 when it is not there).
int PgArgs(const QString &pg, const QString &name) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("\\bCREATE\\s+(?:OR\\s+REPLACE\\s+)?FUNCTION\\s+(?:dbo\\.)?%1\\s*\\(([^)]*)\\)")
                             .arg(QRegularExpression::escape(name)),
                         kCi)
          .match(pg);
  if (!m.hasMatch()) return -1;
  const QString args = m.captured(1).trimmed();
  return args.isEmpty() ? 0 : static_cast<int>(args.count(QLatin1Char(','))) + 1;
}

// The number of parameters of a SQL Server procedure or function (-1 when it is not there).
int SqlServerArgs(const QString &tsql, const QString &name) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("\\bCREATE\\s+(?:OR\\s+ALTER\\s+)?(?:PROCEDURE|PROC|FUNCTION)\\s+"
                                        "(?:dbo\\.)?%1\\b(.*?)\\b(?:AS|RETURNS)\\b")
                             .arg(QRegularExpression::escape(name)),
                         kCi | QRegularExpression::DotMatchesEverythingOption)
          .match(tsql);
  if (!m.hasMatch()) return -1;
  return static_cast<int>(m.captured(1).count(QLatin1Char('@')));
}

}  // namespace

class TstSqlServerSchema : public QObject {
  Q_OBJECT

  QString pg_, tsql_;

 private slots:
  void initTestCase() {
    pg_ = ReadSqlScripts(QStringLiteral("postgres"));
    tsql_ = ReadSqlScripts(QStringLiteral("sqlserver"));
    QVERIFY2(pg_.contains(QLatin1String("q_process_h")), "db/postgres not found: DRAV2_SOURCE_DIR");
    QVERIFY2(!tsql_.trimmed().isEmpty(), "db/sqlserver is empty");
  }

  // Each table, routine, trigger and column db/postgres creates beyond the original schema is
  // found in db/sqlserver.
  void everyAdditionHasItsCounterpart() {
    QStringList missing;
    int additions = 0;
    auto original = [](const QString &name) { return kOriginalObjects.contains(name.toLower()); };

    QRegularExpression table(QStringLiteral("\\bCREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([\\w.]+)"), kCi);
    for (auto it = table.globalMatch(pg_); it.hasNext();) {
      const QString name = it.next().captured(1);
      if (original(name)) continue;
      ++additions;
      if (!Has(tsql_, QStringLiteral("\\bCREATE\\s+TABLE\\s+%1\\s*\\(").arg(SqlServerTable(name))))
        missing << QStringLiteral("table ") + name;
    }

    QRegularExpression routine(QStringLiteral("\\bCREATE\\s+(?:OR\\s+REPLACE\\s+)?FUNCTION\\s+(?:dbo\\.)?(\\w+)"), kCi);
    for (auto it = routine.globalMatch(pg_); it.hasNext();) {
      const QString name = it.next().captured(1);
      if (original(name)) continue;
      ++additions;
      if (SqlServerArgs(tsql_, name) < 0) missing << QStringLiteral("routine ") + name;
    }

    // A trigger on an archive table is created in the archive database.
    const QStringList batches = SqlServerBatches(tsql_);
    QRegularExpression trigger(QStringLiteral("\\bCREATE\\s+TRIGGER\\s+(\\w+)\\s[^;]*?\\bON\\s+([\\w.]+)"), kCi);
    for (auto it = trigger.globalMatch(pg_); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString name = m.captured(1), on = m.captured(2);
      ++additions;
      const int dot = on.indexOf(QLatin1Char('.'));
      const QString database = dot < 0 ? QString() : on.left(dot);
      const QString create = QStringLiteral("\\bCREATE\\s+(?:OR\\s+ALTER\\s+)?TRIGGER\\s+(?:dbo\\.)?%1\\s+ON\\s+%2\\b")
                                 .arg(QRegularExpression::escape(name), SqlServerTable(on.mid(dot + 1)));
      const QString elsewhere = QStringLiteral("\\b(?:\\w+\\.sys\\.sp_executesql|USE\\s+\\w+)\\b");
      const QString there =
          QStringLiteral("\\b(?:%1\\.sys\\.sp_executesql|USE\\s+%1)\\b").arg(QRegularExpression::escape(database));
      const bool found = std::any_of(batches.begin(), batches.end(), [&](const QString &b) {
        return Has(b, create) && (database.isEmpty() ? !Has(b, elsewhere) : Has(b, there));
      });
      if (!found) missing << QStringLiteral("trigger %1 on %2").arg(name, on);
    }

    QRegularExpression alter(QStringLiteral("\\bALTER\\s+TABLE\\s+(?:IF\\s+EXISTS\\s+)?([\\w.]+)\\s([^;]*);"), kCi);
    QRegularExpression addColumn(QStringLiteral("\\bADD\\s+COLUMN\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)"), kCi);
    for (auto it = alter.globalMatch(pg_); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString on = m.captured(1);
      const QStringList kept = kOriginalColumns.value(on.toLower()).split(QLatin1Char(' '));
      for (auto col = addColumn.globalMatch(m.captured(2)); col.hasNext();) {
        const QString name = col.next().captured(1);
        if (kept.contains(name.toLower())) continue;
        ++additions;
        if (!Has(tsql_, QStringLiteral("\\bALTER\\s+TABLE\\s+%1\\s+ADD\\s+(?:[^;]*?,\\s*)?%2\\b")
                            .arg(SqlServerTable(on), QRegularExpression::escape(name))))
          missing << QStringLiteral("column %1.%2").arg(on, name);
      }
    }

    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("db/postgres adds what db/sqlserver lacks (give it its "
                                                          "counterpart, or list it here as original): ") +
                                           missing.join(QStringLiteral(", "))));
    // The additions known when this was written (the parse must keep finding them).
    QVERIFY2(additions >= 38, qPrintable(QString::number(additions)));
  }

  // The routines the client calls take the arguments it sends, on both engines.
  void routinesTakeWhatTheClientSends_data() {
    QTest::addColumn<QString>("routine");
    QTest::addColumn<int>("args");
    QTest::newRow("svr_get_ORDERno") << "svr_get_ORDERno" << 0;
    QTest::newRow("svr_get_ORDERno_today2") << "svr_get_ORDERno_today2" << 3;
    QTest::newRow("svr_get_ORDERno_pastday") << "svr_get_ORDERno_pastday" << 3;
    QTest::newRow("svr_get_new_custno") << "svr_get_new_custno" << 0;
    QTest::newRow("svr_get_new_userno") << "svr_get_new_userno" << 2;
    QTest::newRow("svr_get_MAX_CUSTno") << "svr_get_MAX_CUSTno" << 0;
    QTest::newRow("fnChkUserPw") << "fnChkUserPw" << 2;
    QTest::newRow("fnHashUserPw") << "fnHashUserPw" << 1;
  }
  void routinesTakeWhatTheClientSends() {
    QFETCH(QString, routine);
    QFETCH(int, args);
    QCOMPARE(PgArgs(pg_, routine), args);
    QCOMPARE(SqlServerArgs(tsql_, routine), args);
  }

  // The order lock table is keyed by order on both engines.
  void lockTableKeyedByOrder() {
    QVERIFY(Has(pg_, QStringLiteral("\\bCREATE\\s+TABLE\\s+q_chk_order_open\\s*\\(\\s*f_ord_no\\s[^,]*"
                                    "PRIMARY\\s+KEY")));
    QVERIFY(Has(tsql_, QStringLiteral("\\bUNIQUE\\s+(?:\\w+\\s+)?INDEX\\s+\\w+\\s+ON\\s+(?:dbo\\.)?"
                                      "q_chk_order_open\\s*\\(\\s*f_ord_no\\s*\\)|"
                                      "\\bALTER\\s+TABLE\\s+(?:dbo\\.)?q_chk_order_open\\s+ADD\\s+CONSTRAINT\\s+"
                                      "\\w+\\s+(?:PRIMARY\\s+KEY|UNIQUE)\\s*(?:\\w+\\s*)?\\(\\s*f_ord_no\\s*\\)")));
  }

  // The scripts can be applied again: tables, indexes and columns are created under a check of
  // the same batch, routines, triggers and views with CREATE OR ALTER.
  void scriptsCanBeAppliedAgain() {
    QRegularExpression guarded(QStringLiteral("\\b(?:CREATE\\s+TABLE|CREATE\\s+(?:UNIQUE\\s+)?(?:\\w+\\s+)?INDEX|"
                                              "ALTER\\s+TABLE\\s+[\\w.]+\\s+ADD)\\b"),
                               kCi);
    QRegularExpression replaced(
        QStringLiteral("\\bCREATE\\s+(?!OR\\s+ALTER\\b)(PROCEDURE|PROC|FUNCTION|TRIGGER|VIEW)\\b"), kCi);
    QRegularExpression check(QStringLiteral("\\bIF\\b"), kCi);
    QStringList unguarded;
    for (const QString &batch : SqlServerBatches(tsql_)) {
      for (auto it = guarded.globalMatch(batch); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!check.match(batch.left(m.capturedStart())).hasMatch()) unguarded << batch.mid(m.capturedStart(), 60);
      }
      for (auto it = replaced.globalMatch(batch); it.hasNext();) unguarded << it.next().captured(0);
    }
    QVERIFY2(unguarded.isEmpty(), qPrintable(unguarded.join(QStringLiteral(" | "))));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstSqlServerSchema)
#include "tst_sqlserver_schema.moc"
