-- The company settings row (q_init_val) as the settings window edits it: the columns of its four
-- tabs that earlier files did not add, and the procedures that carry a saved row down to the
-- companies below it. Rows already there take the defaults ("00" for a yes/no, 0, empty text).
-- A notice to the branches of a company the settings row bars from sharing marks its branch code
-- with "-" ("100-").
ALTER TABLE q_vacant_h ALTER COLUMN f_coms_no TYPE varchar(4);

ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area1 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area2 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area3 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area4 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area5 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area6 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area7 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area8 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area9 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area10 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area11 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area12 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area13 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area14 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area15 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_area16 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area1 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area1_cd varchar(8) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area2 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area2_cd varchar(8) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area3 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area3_cd varchar(8) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area4 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area4_cd varchar(8) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area5 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_frt_area5_cd varchar(8) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_EmptyCarCharge bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_emptycar_AutoSearch varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_drv_interest smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_drv_interest_repay_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_Baecha_delay1 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_Baecha_delay2 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_Baecha_delay3 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_int_order_auto smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_resv_order_auto_wide varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_happy_sms varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_happy_msg varchar(100) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_baecha_SMS_auto_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_finish_SMS_auto_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_int_s_time varchar(5) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_int_e_time varchar(5) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_cancel_auto_min integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_cancel_auto_gubun varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_distrit_spos_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_out_limit bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_allatcard_out_limit bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_1_rate bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2_rate bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_3_rate bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_4_rate bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt1 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt2 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt1d integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt2d integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt1t bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt2t bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt1tt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt2tt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt1Bt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt2Bt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt1sub integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt2sub integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt1day integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_serv_amt2day integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt1run integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_serv_amt2run integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_sangjo_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_group_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_use_amt_month bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_use_amt_per bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_unit_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_gong_amt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_amt_penalty bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt1 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt2 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt3 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt4 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt6 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_fee_com_no varchar(4) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_fee_coms_no varchar(3) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_fee_ratio integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_sunija double precision DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_GongYu_alert varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_4all varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_same_CallCenter_PrcFee_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_okcashbag varchar(1) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_okcashbag_dir_order double precision DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_okcashbag_int_order double precision DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_cashout_self_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_run_fee bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_refund_rate double precision DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_OrderPassFee_Jasa varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_P numeric(4, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt1_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt2_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt3_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt4_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt5_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt6_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt7_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt8_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t1_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t2_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t3_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t4_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t5_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t6_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t7_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t8_P numeric(3, 1) DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amtR bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_carAmt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_carAmtR bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt1 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt1R bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt2 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt2R bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt3 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt3R bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt5 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt5r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt4 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_amt4R bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt01 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt02 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt03 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt04 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt05 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt06 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt07 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt_auto_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_1 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_1r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_2 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_2r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_3 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_3r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_4 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_4r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_1_1t bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_1_1tr bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_1_1etc bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_1_1etcr bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_5 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt5_5r bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_callcenter_fee_recalcYN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt7 double precision DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_penalty_amt7_cd varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_amt_limit varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_coupone_amt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_calc_wait_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_PDA_amtdisp varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_PDA_drv_locale_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_DC_amt_disp_rate smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_e_time1 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_e_time2 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_e_time3 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_e_time4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_e_time5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_e_time6 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pickup_fin_1min integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pickup_fin_1cnt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pickup_fin_2min integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pickup_fin_2cnt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_h_amt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_m_amt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_amt integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_amt4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_amt5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_amt7 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_amt6 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_h_ptime integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_m_ptime integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_ptime integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_ptime4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_ptime5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_ptime7 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_ptime6 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_h_vtime integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_m_vtime integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_vtime integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_vtime4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_vtime5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_vtime7 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_l_vtime6 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_IntOrder_AutoAmt varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_IntOrder_AutoShow varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_card_drv_use varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_baecha_cancel_min integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_DRV_award_limit bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_callstar varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_tr_rate integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_JJ_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_run_com_comision integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_run_com_comision_Damas integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_run_com_comision_Van integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_run_com_comisionTruck integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_run_com_comision_Cargo integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_run_com_comision_Subway integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_run_com_comision_Day integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_recalcYN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_adjustYN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_adjustKND varchar(1) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec1 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio1 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt1 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt1 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec2 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio2 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt2 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt2 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec3 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio3 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt3 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt3 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec4 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio4 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt4 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec5 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio5 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt5 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec6 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio6 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt6 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt6 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Sec7 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Ratio7 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_Amt7 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_delay_PerCnt7 smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_card_riwon_ApiKey varchar(32) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_card_spc_id varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_loan_stat varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_GRP_fee1 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_GRP_fee2 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_GRP_fee3 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_GRP_fee4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_GRP_fee5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_cond varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_collerID varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_map_area smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_PDA_msg varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_PDA_rate integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_PDA_car varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_PDA_dc varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_int_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_com_account bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt1 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt2 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt3 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt4 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt5 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt6 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t1 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t2 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t3 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t4 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t5 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_call_amt_t6 bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pri_area1 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pri_area2 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pri_area3 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pri_area4 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pri_area5 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_last_update varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_time_zone1 varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_time_zone2 varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_time_zone3 varchar(10) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_CID_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_view_cond varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pickup_limit_min integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pda_chg_time integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_cancel_delay_min smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_ACCPT_type varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_main_cid varchar(4) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_board_All_Set varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_board_Grp_Set varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_mapfee_per integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_sec integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_pd_avr_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_through_fee bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_sms varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_order_change_min smallint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_2job_amt bigint DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_PDA_refresh_sec integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pda_view_car1 varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pda_view_car2 varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pda_view_car3 varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pda_view_car4 varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pda_view_car5 varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS F_pda_view_car6 varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_1 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_2 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_3 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_4 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_5 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_6 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_7 integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_order_share_fee_to_com varchar(7) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay1 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay2 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay3 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay4 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay5 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay6 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay7 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay8 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay9 varchar(50) DEFAULT '';
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_pay10 varchar(50) DEFAULT '';

-- The copies below fill a row made with its keys alone (never saved: no f_update_date) with every
-- setting of the row above except its card payment (merchant, keys, approving company, fee) and its
-- fee-split company, and stamp it; in every row below they then set the settings a member company
-- cannot change itself (limits, fees, handset and grade rules) from the row above.

-- "c = s.c, ..." for the columns named (unquoted names, as the table was made with).
CREATE OR REPLACE FUNCTION init_val_set_list(p_columns text[])
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT string_agg(format('%1$I = s.%1$I', lower(c)), ', ') FROM unnest(p_columns) AS c
$$;

-- The row `p_com_no`/`p_coms_no` copied into the rows of the companies whose keys
-- (f_com_no || f_coms_no) are listed in `p_keys`.
CREATE OR REPLACE FUNCTION init_val_copy_rows(p_com_no varchar, p_coms_no varchar, p_keys varchar[])
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  -- The settings a member company cannot change itself: carried to every row below at each copy.
  locked CONSTANT text[] := ARRAY[
    'F_drv_interest', 'F_drv_interest_repay_YN', 'f_com_out_limit', 'f_1_rate', 'f_2_rate', 'f_3_rate',
    'f_4_rate', 'f_com_limit', 'f_drv_limit', 'F_sangjo_amt', 'F_group_amt', 'f_use_amt_month',
    'f_use_amt_per', 'F_gong_amt', 'f_drv_amt_penalty', 'f_drv_penalty_amt1', 'f_drv_penalty_amt2',
    'f_drv_penalty_amt3', 'f_drv_penalty_amt4', 'f_drv_penalty_amt6', 'f_sunija', 'f_share_permit_YN',
    'f_GongYu_alert', 'f_share_limit_amt', 'f_order_share_fee', 'f_order_share_fee_4all',
    'f_same_CallCenter_PrcFee_YN', 'f_pda_amt', 'f_pda_amtR', 'f_pda_amt1', 'f_pda_amt1R', 'f_pda_amt2',
    'f_pda_amt2R', 'f_pda_amt3', 'f_pda_amt3R', 'f_drv_penalty_amt5', 'f_drv_penalty_amt5r',
    'f_drv_penalty_amt5_1', 'f_drv_penalty_amt5_1r', 'f_drv_penalty_amt5_2', 'f_drv_penalty_amt5_2r',
    'f_drv_penalty_amt5_3', 'f_drv_penalty_amt5_3r', 'f_drv_penalty_amt5_4', 'f_drv_penalty_amt5_4r',
    'f_drv_penalty_amt5_1_1t', 'f_drv_penalty_amt5_1_1tr', 'f_drv_penalty_amt5_1_1etc',
    'f_drv_penalty_amt5_1_1etcr', 'f_drv_penalty_amt5_5', 'f_drv_penalty_amt5_5r', 'f_orderpass_fee_0',
    'f_orderpass_fee_1', 'f_orderpass_fee_2', 'f_orderpass_fee_3', 'f_orderpass_fee_4', 'f_orderpass_fee_5',
    'f_orderpass_fee_6', 'f_PDA_amtdisp', 'F_PDA_drv_locale_YN', 'F_DC_amt_disp_rate', 'f_e_time1',
    'f_e_time2', 'f_e_time3', 'f_e_time4', 'f_e_time5', 'f_e_time6', 'F_pickup_fin_1min',
    'F_pickup_fin_1cnt', 'F_pickup_fin_2min', 'F_pickup_fin_2cnt', 'f_h_amt', 'f_m_amt', 'f_l_amt',
    'f_l_amt4', 'f_l_amt5', 'f_l_amt7', 'f_l_amt6', 'f_h_ptime', 'f_m_ptime', 'f_l_ptime', 'f_l_ptime4',
    'f_l_ptime5', 'f_l_ptime7', 'f_l_ptime6', 'f_h_vtime', 'f_m_vtime', 'f_l_vtime', 'f_l_vtime4',
    'f_l_vtime5', 'f_l_vtime7', 'f_l_vtime6', 'F_drv_g1_km', 'F_drv_g2_km', 'F_drv_g3_km', 'F_drv_g4_km',
    'F_drv_g5_km', 'F_drv_g6_km', 'F_drv_g7_km', 'f_baecha_cancel_min', 'f_order_trans_YN',
    'f_DRV_award_limit', 'f_callstar', 'f_order_tr_rate', 'f_JJ_YN', 'f_run_com_comision',
    'F_run_com_comision_Damas', 'F_run_com_comision_Van', 'F_run_com_comisionTruck',
    'F_run_com_comision_Cargo', 'F_run_com_comision_Subway', 'F_run_com_comision_Day', 'f_drv_delay_Sec1',
    'f_drv_delay_Sec2', 'f_drv_delay_Sec3', 'f_drv_delay_Sec4', 'f_drv_delay_Sec5', 'f_drv_delay_Sec6',
    'f_drv_delay_Sec7', 'f_loan_stat', 'f_GRP_fee1', 'f_GRP_fee2', 'f_GRP_fee3', 'f_GRP_fee4', 'f_GRP_fee5'];
  -- The other settings: carried only into a row that has never been saved.
  others CONSTANT text[] := ARRAY[
    'f_etcord_color', 'f_dly_color1', 'f_dly_color2', 'f_dly_color3', 'f_color1', 'f_color2', 'f_color3',
    'f_color4', 'f_color5', 'f_int_beep1', 'f_int_beep2', 'f_drv_beep', 'f_ext_beep', 'f_area1',
    'f_area1_cd', 'f_area2', 'f_area2_cd', 'f_area3', 'f_area3_cd', 'f_area4', 'f_area4_cd', 'f_area5',
    'f_area5_cd', 'f_area6', 'f_area6_cd', 'f_area7', 'f_area7_cd', 'f_area8', 'f_area8_cd', 'f_area9',
    'f_area9_cd', 'f_area10', 'f_area10_cd', 'f_area11', 'f_area11_cd', 'f_area12', 'f_area12_cd',
    'f_area13', 'f_area13_cd', 'f_area14', 'f_area14_cd', 'f_area15', 'f_area15_cd', 'f_area16',
    'f_area16_cd', 'f_frt_area1', 'f_frt_area1_cd', 'f_frt_area2', 'f_frt_area2_cd', 'f_frt_area3',
    'f_frt_area3_cd', 'f_frt_area4', 'f_frt_area4_cd', 'f_frt_area5', 'f_frt_area5_cd', 'f_EmptyCarCharge',
    'f_emptycar_AutoSearch', 'F_Baecha_delay1', 'F_Baecha_delay2', 'F_Baecha_delay3',
    'f_use_TimeZone_rate_YN', 'f_TimeZone1', 'f_time_zone1_e', 'f_rate1', 'f_TimeZone2', 'f_time_zone2_e',
    'f_rate2', 'f_TimeZone3', 'f_time_zone3_e', 'f_rate3', 'f_rapid_rate', 'f_dflt_amt_use_YN',
    'F_int_order_auto', 'F_resv_order_auto', 'F_resv_order_auto_wide', 'F_happy_sms', 'F_happy_msg',
    'f_baecha_SMS_auto_YN', 'f_finish_SMS_auto_YN', 'f_int_s_time', 'f_int_e_time', 'f_drv_cancel_auto_min',
    'f_drv_cancel_auto_gubun', 'f_distrit_spos_YN', 'f_weather_gb', 'f_rain_cost', 'f_snow_cost',
    'f_motor_sat', 'f_motor_sun', 'f_car_sat', 'f_car_sun', 'f_drv_out_limit', 'f_allatcard_out_limit',
    'f_drv_limit_owner', 'f_serv_amt1', 'f_serv_amt2', 'F_serv_amt1d', 'F_serv_amt2d', 'f_serv_amt1t',
    'f_serv_amt2t', 'f_serv_amt1tt', 'F_serv_amt2tt', 'f_serv_amt1Bt', 'f_serv_amt2Bt', 'F_serv_amt1sub',
    'F_serv_amt2sub', 'F_serv_amt1day', 'F_serv_amt2day', 'f_serv_amt1run', 'f_serv_amt2run',
    'f_tr_rate_credit', 'f_tr_rate_cash', 'f_unit_amt', 'f_okcashbag', 'f_okcashbag_dir_order',
    'f_okcashbag_int_order', 'f_cashout_self_YN', 'f_call_run_fee', 'f_call_amt_refund_rate',
    'f_OrderPassFee_Jasa', 'f_call_amt_P', 'f_call_amt1_P', 'f_call_amt2_P', 'f_call_amt3_P',
    'f_call_amt4_P', 'f_call_amt5_P', 'f_call_amt6_P', 'f_call_amt7_P', 'f_call_amt8_P', 'f_call_amt_t_P',
    'f_call_amt_t1_P', 'f_call_amt_t2_P', 'f_call_amt_t3_P', 'f_call_amt_t4_P', 'f_call_amt_t5_P',
    'f_call_amt_t6_P', 'f_call_amt_t7_P', 'f_call_amt_t8_P', 'f_drv_acc_grp_nm1', 'f_drv_acc_grp_month1',
    'f_drv_acc_grp_cash1', 'f_drv_acc_grp_credit1', 'f_drv_acc_grp_coupon1', 'f_drv_acc_grp_outdate1',
    'f_drv_acc_grp_nm2', 'f_drv_acc_grp_month2', 'f_drv_acc_grp_cash2', 'f_drv_acc_grp_credit2',
    'f_drv_acc_grp_coupon2', 'f_drv_acc_grp_outdate2', 'f_drv_acc_grp_nm3', 'f_drv_acc_grp_month3',
    'f_drv_acc_grp_cash3', 'f_drv_acc_grp_credit3', 'f_drv_acc_grp_coupon3', 'f_drv_acc_grp_outdate3',
    'f_drv_acc_grp_nm4', 'f_drv_acc_grp_month4', 'f_drv_acc_grp_cash4', 'f_drv_acc_grp_credit4',
    'f_drv_acc_grp_coupon4', 'f_drv_acc_grp_outdate4', 'f_drv_acc_grp_nm5', 'f_drv_acc_grp_month5',
    'f_drv_acc_grp_cash5', 'f_drv_acc_grp_credit5', 'f_drv_acc_grp_coupon5', 'f_drv_acc_grp_outdate5',
    'f_drv_acc_grp_nm6', 'f_drv_acc_grp_month6', 'f_drv_acc_grp_cash6', 'f_drv_acc_grp_credit6',
    'f_drv_acc_grp_coupon6', 'f_drv_acc_grp_outdate6', 'f_drv_acc_grp_nm7', 'f_drv_acc_grp_month7',
    'f_drv_acc_grp_cash7', 'f_drv_acc_grp_credit7', 'f_drv_acc_grp_coupon7', 'f_drv_acc_grp_outdate7',
    'f_drv_acc_grp_nm8', 'f_drv_acc_grp_month8', 'f_drv_acc_grp_cash8', 'f_drv_acc_grp_credit8',
    'f_drv_acc_grp_coupon8', 'f_drv_acc_grp_outdate8', 'f_drv_acc_grp_nm9', 'f_drv_acc_grp_month9',
    'f_drv_acc_grp_cash9', 'f_drv_acc_grp_credit9', 'f_drv_acc_grp_coupon9', 'f_drv_acc_grp_outdate9',
    'f_drv_acc_grp_nm10', 'f_drv_acc_grp_month10', 'f_drv_acc_grp_cash10', 'f_drv_acc_grp_credit10',
    'f_drv_acc_grp_coupon10', 'f_drv_acc_grp_outdate10', 'f_pda_carAmt', 'f_pda_carAmtR', 'f_pda_amt5',
    'f_pda_amt5r', 'f_pda_amt4', 'f_pda_amt4R', 'f_2job_amt01', 'f_2job_amt02', 'f_2job_amt03',
    'f_2job_amt04', 'f_2job_amt05', 'f_2job_amt06', 'f_2job_amt07', 'f_2job_amt_auto_YN',
    'f_callcenter_fee_useYN', 'f_callcenter_fee_recalcYN', 'f_orderpass_fee_7', 'f_drv_penalty_amt7',
    'f_drv_penalty_amt7_cd', 'f_drv_amt_limit', 'f_drv_coupone_amt', 'f_calc_wait_YN', 'f_sms_txt',
    'f_all2GRP_min', 'f_Jasa2all_min', 'f_Jasa2SG_min', 'f_IntOrder_AutoAmt', 'f_IntOrder_AutoShow',
    'f_ban_list', 'f_ban_drv_list', 'f_drv_group_auto_sel', 'f_drv_group_auto_sel_Damas',
    'f_drv_group_auto_sel_Van', 'f_drv_group_auto_sel_Truck', 'f_drv_group_auto_sel_Subway',
    'f_drv_group_auto_sel_Etc', 'f_drv_group_auto_St_Time', 'f_drv_group_auto_End_Time', 'f_boundry_limit',
    'f_card_drv_use', 'f_drv_delay_controlYN', 'f_drv_delay_recalcYN', 'f_drv_delay_adjustYN',
    'f_drv_delay_adjustKND', 'f_drv_delay_Ratio1', 'f_drv_delay_Amt1', 'f_drv_delay_PerCnt1',
    'f_drv_delay_Ratio2', 'f_drv_delay_Amt2', 'f_drv_delay_PerCnt2', 'f_drv_delay_Ratio3',
    'f_drv_delay_Amt3', 'f_drv_delay_PerCnt3', 'f_drv_delay_Ratio4', 'f_drv_delay_Amt4',
    'f_drv_delay_PerCnt4', 'f_drv_delay_Ratio5', 'f_drv_delay_Amt5', 'f_drv_delay_PerCnt5',
    'f_drv_delay_Ratio6', 'f_drv_delay_Amt6', 'f_drv_delay_PerCnt6', 'f_drv_delay_Ratio7',
    'f_drv_delay_Amt7', 'f_drv_delay_PerCnt7', 'f_coupon_amt_limit', 'f_coupon_peri_limit', 'f_call_cond',
    'f_collerID', 'f_map_area', 'f_PDA_msg', 'f_PDA_rate', 'f_PDA_car', 'f_PDA_dc', 'f_int_YN',
    'f_com_account', 'f_call_amt', 'f_call_amt1', 'f_call_amt2', 'f_call_amt3', 'f_call_amt4',
    'f_call_amt5', 'f_call_amt6', 'f_call_amt_t', 'f_call_amt_t1', 'f_call_amt_t2', 'f_call_amt_t3',
    'f_call_amt_t4', 'f_call_amt_t5', 'f_call_amt_t6', 'f_pri_area1', 'f_pri_area2', 'f_pri_area3',
    'f_pri_area4', 'f_pri_area5', 'f_last_update', 'f_time_zone1', 'f_time_zone2', 'f_time_zone3',
    'f_CID_YN', 'f_view_cond', 'f_pickup_limit_min', 'f_pda_chg_time', 'f_cancel_delay_min', 'f_ACCPT_type',
    'f_main_cid', 'f_board_All_Set', 'f_board_Grp_Set', 'f_order_mapfee_per', 'f_drv_sec', 'f_pd_avr_amt',
    'f_through_fee', 'f_sms', 'F_order_change_min', 'f_2job_amt', 'F_PDA_refresh_sec', 'F_pda_view_car1',
    'F_pda_view_car2', 'F_pda_view_car3', 'F_pda_view_car4', 'F_pda_view_car5', 'F_pda_view_car6',
    'f_order_share_fee_1', 'f_order_share_fee_2', 'f_order_share_fee_3', 'f_order_share_fee_4',
    'f_order_share_fee_5', 'f_order_share_fee_6', 'f_order_share_fee_7', 'f_order_share_fee_to_com',
    'f_drv_pay1', 'f_drv_pay2', 'f_drv_pay3', 'f_drv_pay4', 'f_drv_pay5', 'f_drv_pay6', 'f_drv_pay7',
    'f_drv_pay8', 'f_drv_pay9', 'f_drv_pay10'];
  source_and_targets CONSTANT text :=
    ' FROM q_init_val s WHERE s.f_com_no = $1 AND s.f_coms_no = $2'
    ' AND t.f_com_no || t.f_coms_no = ANY ($3) AND NOT (t.f_com_no = $1 AND t.f_coms_no = $2)';
BEGIN
  EXECUTE 'UPDATE q_init_val t SET ' || init_val_set_list(others || locked)
          || ', f_update_date = LOCALTIMESTAMP(0)' || source_and_targets || ' AND t.f_update_date IS NULL'
    USING p_com_no, p_coms_no, p_keys;
  EXECUTE 'UPDATE q_init_val t SET ' || init_val_set_list(locked) || source_and_targets
    USING p_com_no, p_coms_no, p_keys;
END $$;

-- The association's settings to every company.
CREATE OR REPLACE FUNCTION Init_Val_Copy_All_Batch()
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM init_val_copy_rows('0000', '000',
    ARRAY(SELECT c.f_com_no || c.f_coms_no FROM q_company c WHERE c.f_com_no <> '0000')::varchar[]);
END $$;

-- A work-group manager's settings to the companies of its group.
CREATE OR REPLACE FUNCTION Init_Val_Copy_Grp_Batch(p_com_no varchar, p_coms_no varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM init_val_copy_rows(p_com_no, p_coms_no,
    ARRAY(SELECT c.f_com_no || c.f_coms_no FROM q_company c
           WHERE c.f_grp_no = (SELECT m.f_grp_no FROM q_company m
                                WHERE m.f_com_no = p_com_no AND m.f_coms_no = p_coms_no)
             AND c.f_com_no <> '0000')::varchar[]);
END $$;

-- A call centre's settings to the member companies whose calls it takes.
CREATE OR REPLACE FUNCTION Init_Val_Copy_CallCenter_Batch(p_com_no varchar, p_coms_no varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM init_val_copy_rows(p_com_no, p_coms_no,
    ARRAY(SELECT c.f_com_no || c.f_coms_no FROM q_company c
           WHERE c.f_call_Xfer_YN = '01' AND c.f_call_com_no = p_com_no AND c.f_call_coms_no = p_coms_no)::varchar[]);
END $$;
