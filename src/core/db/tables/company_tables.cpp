#include "core/db/tables/company_tables.h"

namespace drav {

const ColumnDef QCompany::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QCompany::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QCompany::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QCompany::f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 40};
const ColumnDef QCompany::f_coms_nm{.name = QStringLiteral("f_coms_nm"), .maxLength = 40};
const ColumnDef QCompany::f_tel{.name = QStringLiteral("f_tel"), .maxLength = 30};
const ColumnDef QCompany::f_stat{.name = QStringLiteral("f_stat"), .maxLength = 2};
const ColumnDef QCompany::f_sGROUP_NO{.name = QStringLiteral("f_sGROUP_NO"), .type = ColumnType::Int};
const ColumnDef QCompany::f_sWG_code{.name = QStringLiteral("f_sWG_code"), .maxLength = 10};
const ColumnDef QCompany::f_call_center_YN{.name = QStringLiteral("f_call_center_YN"), .maxLength = 2};
const ColumnDef QCompany::f_call_Xfer_YN{.name = QStringLiteral("f_call_Xfer_YN"), .maxLength = 2};
const ColumnDef QCompany::f_call_com_no{.name = QStringLiteral("f_call_com_no"), .maxLength = 4};
const ColumnDef QCompany::f_call_coms_no{.name = QStringLiteral("f_call_coms_no"), .maxLength = 3};
const ColumnDef QCompany::f_tmp_callXfer_YN{.name = QStringLiteral("f_tmp_callXfer_YN"), .maxLength = 2};
const ColumnDef QCompany::f_tmp_callXfer_com_cd{.name = QStringLiteral("f_tmp_callXfer_com_cd"), .maxLength = 7};
const ColumnDef QCompany::f_drv_v_acnt_YN{.name = QStringLiteral("f_drv_v_acnt_YN"), .maxLength = 2};
const ColumnDef QCompany::f_round_YN{.name = QStringLiteral("f_round_YN"), .maxLength = 2};
const ColumnDef QCompany::f_jasa_YN{.name = QStringLiteral("f_jasa_YN"), .maxLength = 2};
const ColumnDef QCompany::f_v_account{.name = QStringLiteral("f_v_account"), .type = ColumnType::Int64};
const ColumnDef QCompany::f_com_amount{.name = QStringLiteral("f_com_amount"), .type = ColumnType::Int64};
const ColumnDef QCompany::f_sms_cnt{.name = QStringLiteral("f_sms_cnt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_allatcard_restamt{.name = QStringLiteral("f_allatcard_restamt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_int_accpt_yn{.name = QStringLiteral("f_int_accpt_yn"), .maxLength = 2};
const ColumnDef QCompany::f_url{.name = QStringLiteral("f_url"), .maxLength = 100};
const ColumnDef QCompany::f_acpt_amt{.name = QStringLiteral("f_acpt_amt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_login_amt{.name = QStringLiteral("f_login_amt"), .type = ColumnType::Int};
const ColumnDef QCompany::f_MunseoSubal{.name = QStringLiteral("f_MunseoSubal"), .maxLength = 2};
const ColumnDef QCompany::f_MunseoSubal_cd{.name = QStringLiteral("f_MunseoSubal_cd"), .maxLength = 10};
const ColumnDef QCompany::f_GRP_fee_pay_YN{.name = QStringLiteral("f_GRP_fee_pay_YN"), .maxLength = 2};
const ColumnDef QCompany::f_boss{.name = QStringLiteral("f_boss"), .maxLength = 20};
const ColumnDef QCompany::f_bssno{.name = QStringLiteral("f_bssno"), .maxLength = 20};
const ColumnDef QCompany::f_addr{.name = QStringLiteral("f_addr"), .maxLength = 100};
const ColumnDef QCompany::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QCompany::f_hp{.name = QStringLiteral("f_hp"), .maxLength = 30};
const ColumnDef QCompany::f_multi_open_YN{.name = QStringLiteral("f_multi_open_YN"), .maxLength = 2};
const ColumnDef QCompany::f_area{.name = QStringLiteral("f_area"), .maxLength = 40};
const ColumnDef QCompany::f_VAT_com_name{.name = QStringLiteral("f_VAT_com_name"), .maxLength = 50};
const ColumnDef QCompany::f_ssno{.name = QStringLiteral("f_ssno"), .maxLength = 20};
const ColumnDef QCompany::f_b_ssno{.name = QStringLiteral("f_b_ssno"), .maxLength = 20};
const ColumnDef QCompany::f_area_cd{.name = QStringLiteral("f_area_cd"), .maxLength = 8};
const ColumnDef QCompany::f_address{.name = QStringLiteral("f_address"), .maxLength = 100};
const ColumnDef QCompany::f_datacheck_date{.name = QStringLiteral("f_datacheck_date")};
const ColumnDef QCompany::f_fee_file_YN{.name = QStringLiteral("f_fee_file_YN"), .maxLength = 2};

const ColumnDef QInitVal::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QInitVal::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QInitVal::f_update_date{.name = QStringLiteral("f_update_date")};
const ColumnDef QInitVal::f_orderpass_fee_0{.name = QStringLiteral("f_orderpass_fee_0"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_1{.name = QStringLiteral("f_orderpass_fee_1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_2{.name = QStringLiteral("f_orderpass_fee_2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_3{.name = QStringLiteral("f_orderpass_fee_3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_4{.name = QStringLiteral("f_orderpass_fee_4"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_5{.name = QStringLiteral("f_orderpass_fee_5"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_6{.name = QStringLiteral("f_orderpass_fee_6"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_orderpass_fee_7{.name = QStringLiteral("f_orderpass_fee_7"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_delay_controlYN{.name = QStringLiteral("f_drv_delay_controlYN"), .maxLength = 2};
const ColumnDef QInitVal::f_tr_rate_cash{.name = QStringLiteral("f_tr_rate_cash"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_tr_rate_credit{.name = QStringLiteral("f_tr_rate_credit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_insung_permit_yn{.name = QStringLiteral("f_insung_permit_yn"), .maxLength = 2};
const ColumnDef QInitVal::f_insung_deny_cars{.name = QStringLiteral("f_insung_deny_cars"), .maxLength = 40};
const ColumnDef QInitVal::f_com_limit{.name = QStringLiteral("f_com_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_limit_owner{.name = QStringLiteral("f_drv_limit_owner"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_limit{.name = QStringLiteral("f_drv_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_ban_drv_list{.name = QStringLiteral("f_ban_drv_list"), .maxLength = 255};
const ColumnDef QInitVal::f_com_out_limit{.name = QStringLiteral("f_com_out_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_share_limit_amt{.name = QStringLiteral("f_share_limit_amt"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_share_permit_YN{.name = QStringLiteral("f_share_permit_YN"), .maxLength = 2};
const ColumnDef QInitVal::f_coupon_peri_limit{.name = QStringLiteral("f_coupon_peri_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_coupon_amt_limit{.name = QStringLiteral("f_coupon_amt_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_boundry_limit{.name = QStringLiteral("f_boundry_limit"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_sms_txt{.name = QStringLiteral("f_sms_txt"), .maxLength = 100};
const ColumnDef QInitVal::F_resv_order_auto{.name = QStringLiteral("F_resv_order_auto"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_card_smilepay_id{.name = QStringLiteral("f_card_smilepay_id"), .maxLength = 30};
const ColumnDef QInitVal::f_vendor{.name = QStringLiteral("f_vendor"), .maxLength = 20};
const ColumnDef QInitVal::f_card_app_com_no{.name = QStringLiteral("f_card_app_com_no"), .maxLength = 4};
const ColumnDef QInitVal::f_card_app_coms_no{.name = QStringLiteral("f_card_app_coms_no"), .maxLength = 3};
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
const ColumnDef QInitVal::f_TimeZone1{.name = QStringLiteral("f_TimeZone1"), .maxLength = 5};
const ColumnDef QInitVal::f_TimeZone2{.name = QStringLiteral("f_TimeZone2"), .maxLength = 5};
const ColumnDef QInitVal::f_TimeZone3{.name = QStringLiteral("f_TimeZone3"), .maxLength = 5};
const ColumnDef QInitVal::f_time_zone1_e{.name = QStringLiteral("f_time_zone1_e"), .maxLength = 5};
const ColumnDef QInitVal::f_time_zone2_e{.name = QStringLiteral("f_time_zone2_e"), .maxLength = 5};
const ColumnDef QInitVal::f_time_zone3_e{.name = QStringLiteral("f_time_zone3_e"), .maxLength = 5};
const ColumnDef QInitVal::f_rate1{.name = QStringLiteral("f_rate1"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rate2{.name = QStringLiteral("f_rate2"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rate3{.name = QStringLiteral("f_rate3"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_weather_gb{.name = QStringLiteral("f_weather_gb"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rain_cost{.name = QStringLiteral("f_rain_cost"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_snow_cost{.name = QStringLiteral("f_snow_cost"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_motor_sat{.name = QStringLiteral("f_motor_sat"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_motor_sun{.name = QStringLiteral("f_motor_sun"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_car_sat{.name = QStringLiteral("f_car_sat"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_car_sun{.name = QStringLiteral("f_car_sun"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_rapid_rate{.name = QStringLiteral("f_rapid_rate"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_limit_drvlevel{.name = QStringLiteral("f_limit_drvlevel"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_grid_amt_limit{.name = QStringLiteral("f_grid_amt_limit"), .type = ColumnType::Int};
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
const ColumnDef QInitVal::f_drv_group_auto_St_Time{.name = QStringLiteral("f_drv_group_auto_St_Time"),
                                                   .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_group_auto_End_Time{.name = QStringLiteral("f_drv_group_auto_End_Time"),
                                                    .type = ColumnType::Int};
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
const ColumnDef QInitVal::f_all2GRP_min{.name = QStringLiteral("f_all2GRP_min"), .maxLength = 5};
const ColumnDef QInitVal::f_Jasa2all_min{.name = QStringLiteral("f_Jasa2all_min"), .maxLength = 5};
const ColumnDef QInitVal::f_Jasa2SG_min{.name = QStringLiteral("f_Jasa2SG_min"), .maxLength = 5};
const ColumnDef QInitVal::f_ban_list{.name = QStringLiteral("f_ban_list"), .maxLength = 255};
const ColumnDef QInitVal::f_drv_acc_grp_nm1{.name = QStringLiteral("f_drv_acc_grp_nm1"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm2{.name = QStringLiteral("f_drv_acc_grp_nm2"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm3{.name = QStringLiteral("f_drv_acc_grp_nm3"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm4{.name = QStringLiteral("f_drv_acc_grp_nm4"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm5{.name = QStringLiteral("f_drv_acc_grp_nm5"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm6{.name = QStringLiteral("f_drv_acc_grp_nm6"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm7{.name = QStringLiteral("f_drv_acc_grp_nm7"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm8{.name = QStringLiteral("f_drv_acc_grp_nm8"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm9{.name = QStringLiteral("f_drv_acc_grp_nm9"), .maxLength = 10};
const ColumnDef QInitVal::f_drv_acc_grp_nm10{.name = QStringLiteral("f_drv_acc_grp_nm10"), .maxLength = 10};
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
const ColumnDef QInitVal::f_drv_acc_grp_outdate10{.name = QStringLiteral("f_drv_acc_grp_outdate10"),
                                                  .type = ColumnType::Int};
const ColumnDef QInitVal::f_card_app_fee{.name = QStringLiteral("f_card_app_fee"), .type = ColumnType::Double};
const ColumnDef QInitVal::f_drv_g1_km{.name = QStringLiteral("f_drv_g1_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g2_km{.name = QStringLiteral("f_drv_g2_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g3_km{.name = QStringLiteral("f_drv_g3_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g4_km{.name = QStringLiteral("f_drv_g4_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g5_km{.name = QStringLiteral("f_drv_g5_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g6_km{.name = QStringLiteral("f_drv_g6_km"), .type = ColumnType::Int};
const ColumnDef QInitVal::f_drv_g7_km{.name = QStringLiteral("f_drv_g7_km"), .type = ColumnType::Int};

const TableDef &QCompany::def() {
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
                  f_bssno,
                  f_addr,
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
                  f_fee_file_YN},
      .keys = {f_com_no.name, f_coms_no.name},
  };
  return table;
}

const TableDef &QInitVal::def() {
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
                  f_drv_g7_km},
      .keys = {f_com_no.name, f_coms_no.name},
  };
  return table;
}

}  // namespace drav
