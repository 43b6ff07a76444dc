-- The organisation: work groups, small groups, member companies, their users and customer groups,
-- and the per-company settings columns the client reads.

CREATE TABLE q_WORK_GROUP (
  f_grp_no smallint PRIMARY KEY,
  f_grp_nm varchar(40),
  f_com_no varchar(4),          -- the master company of the group
  f_coms_no varchar(3),
  f_active_YN varchar(2) DEFAULT '01'
);

CREATE TABLE q_sWORK_GROUP (
  f_grp_no smallint NOT NULL,
  f_sGROUP_NO smallint NOT NULL,
  f_sGROUP_NM varchar(40),
  f_com_no varchar(4),          -- the master company of the small group
  f_coms_no varchar(3),
  f_active_YN varchar(2) DEFAULT '01',
  PRIMARY KEY (f_grp_no, f_sGROUP_NO)
);

CREATE TABLE q_company (
  f_grp_no smallint NOT NULL DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_com_nm varchar(40),
  f_coms_nm varchar(40),
  f_tel varchar(30),
  f_stat varchar(2) DEFAULT '01',              -- "01" active
  f_sGROUP_NO smallint DEFAULT 0,
  f_sWG_code varchar(10) DEFAULT '',
  f_call_center_YN varchar(2) DEFAULT '00',
  f_call_Xfer_YN varchar(2) DEFAULT '00',      -- calls transferred to f_call_com_no / f_call_coms_no
  f_call_com_no varchar(4) DEFAULT '',
  f_call_coms_no varchar(3) DEFAULT '',
  f_tmp_callXfer_YN varchar(2) DEFAULT '00',   -- temporary transfer to f_tmp_callXfer_com_cd (7-character key)
  f_tmp_callXfer_com_cd varchar(7) DEFAULT '',
  f_drv_v_acnt_YN varchar(2) DEFAULT '00',
  f_round_YN varchar(2) DEFAULT '00',
  f_jasa_YN varchar(2) DEFAULT '00',
  f_v_account bigint DEFAULT 0,                -- a work-group master's virtual-account amount
  f_com_amount bigint DEFAULT 0,               -- prepaid charge balance
  f_sms_cnt integer DEFAULT 0,
  f_allatcard_restamt integer DEFAULT 0,
  f_int_accpt_yn varchar(2) DEFAULT '00',
  f_url varchar(100) DEFAULT '',
  f_acpt_amt integer DEFAULT 0,
  f_login_amt integer DEFAULT 0,
  f_MunseoSubal varchar(2) DEFAULT '00',
  f_MunseoSubal_cd varchar(10) DEFAULT '',
  f_GRP_fee_pay_YN varchar(2) DEFAULT '00',
  f_boss varchar(20) DEFAULT '',
  PRIMARY KEY (f_com_no, f_coms_no)
);

-- Staff and drivers of a company. f_duty_cd: "00" representative, "01" manager, "02" order taker,
-- "03" driver, "04" sales, "05" other. f_stat_cd "00" active.
CREATE TABLE q_user (
  f_grp_no smallint DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_user_no varchar(10) NOT NULL,
  f_user_ID varchar(20),
  f_user_nm varchar(20),
  f_user_PW varchar(100),
  f_duty_cd varchar(2),
  f_stat_cd varchar(2) DEFAULT '00',
  f_hp varchar(30) DEFAULT '',
  f_con_com_list varchar(4000) DEFAULT '',     -- the member companies this user has hidden (keys)
  f_x1 varchar(2) DEFAULT '00', f_x2 varchar(2) DEFAULT '00', f_x3 varchar(2) DEFAULT '00',
  f_x4 varchar(2) DEFAULT '00', f_x5 varchar(2) DEFAULT '00', f_x6 varchar(2) DEFAULT '00',
  f_x7 varchar(2) DEFAULT '00', f_x8 varchar(2) DEFAULT '00',
  PRIMARY KEY (f_com_no, f_coms_no, f_user_no)
);
CREATE INDEX q_user_id ON q_user (f_user_ID);

-- Customer groups (billing accounts) with a master customer and a monthly payment limit.
CREATE TABLE q_group (
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_group_cd integer NOT NULL,
  f_group_code varchar(50),
  f_group_nm varchar(50),
  f_group_level integer DEFAULT 1,
  f_mst_no integer,
  f_mst_nm varchar(50),
  f_lmt_amt_payment integer DEFAULT 0,
  f_lmt_sum_month integer DEFAULT 0
);
CREATE INDEX q_group_code ON q_group (f_com_no, f_coms_no, f_group_code);

-- Settings and limits of a company.
ALTER TABLE q_init_val
  ADD COLUMN f_com_limit integer DEFAULT 0,
  ADD COLUMN f_drv_limit_owner integer DEFAULT 0,
  ADD COLUMN f_drv_limit integer DEFAULT 0,
  ADD COLUMN f_ban_drv_list varchar(255) DEFAULT '',
  ADD COLUMN f_com_out_limit integer DEFAULT 0,
  ADD COLUMN f_share_limit_amt integer DEFAULT 0,
  ADD COLUMN f_share_permit_YN varchar(2) DEFAULT '00',
  ADD COLUMN f_coupon_peri_limit integer DEFAULT 0,
  ADD COLUMN f_coupon_amt_limit integer DEFAULT 0,
  ADD COLUMN f_boundry_limit integer DEFAULT 0,
  ADD COLUMN f_sms_txt varchar(100) DEFAULT '',
  ADD COLUMN F_resv_order_auto integer DEFAULT 0,
  ADD COLUMN f_card_smilepay_id varchar(30) DEFAULT '',
  ADD COLUMN f_vendor varchar(20) DEFAULT '',
  ADD COLUMN f_card_app_com_no varchar(4) DEFAULT '',
  ADD COLUMN f_card_app_coms_no varchar(3) DEFAULT '',
  ADD COLUMN f_area1_cd varchar(10) DEFAULT '', ADD COLUMN f_area2_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area3_cd varchar(10) DEFAULT '', ADD COLUMN f_area4_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area5_cd varchar(10) DEFAULT '', ADD COLUMN f_area6_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area7_cd varchar(10) DEFAULT '', ADD COLUMN f_area8_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area9_cd varchar(10) DEFAULT '', ADD COLUMN f_area10_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area11_cd varchar(10) DEFAULT '', ADD COLUMN f_area12_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area13_cd varchar(10) DEFAULT '', ADD COLUMN f_area14_cd varchar(10) DEFAULT '',
  ADD COLUMN f_area15_cd varchar(10) DEFAULT '', ADD COLUMN f_area16_cd varchar(10) DEFAULT '',
  ADD COLUMN f_dflt_amt_use_YN varchar(2) DEFAULT '00',
  ADD COLUMN f_callcenter_fee_useYN varchar(2) DEFAULT '00',
  ADD COLUMN f_use_TimeZone_rate_YN varchar(2) DEFAULT '00',
  ADD COLUMN f_TimeZone1 varchar(5) DEFAULT '', ADD COLUMN f_TimeZone2 varchar(5) DEFAULT '',
  ADD COLUMN f_TimeZone3 varchar(5) DEFAULT '',
  ADD COLUMN f_time_zone1_e varchar(5) DEFAULT '', ADD COLUMN f_time_zone2_e varchar(5) DEFAULT '',
  ADD COLUMN f_time_zone3_e varchar(5) DEFAULT '',
  ADD COLUMN f_rate1 integer DEFAULT 0, ADD COLUMN f_rate2 integer DEFAULT 0, ADD COLUMN f_rate3 integer DEFAULT 0,
  ADD COLUMN f_weather_gb integer DEFAULT 0,
  ADD COLUMN f_rain_cost integer DEFAULT 0,
  ADD COLUMN f_snow_cost integer DEFAULT 0,
  ADD COLUMN f_motor_sat integer DEFAULT 0, ADD COLUMN f_motor_sun integer DEFAULT 0,
  ADD COLUMN f_car_sat integer DEFAULT 0, ADD COLUMN f_car_sun integer DEFAULT 0,
  ADD COLUMN f_rapid_rate integer DEFAULT 0,
  ADD COLUMN f_limit_drvlevel integer DEFAULT 0,
  ADD COLUMN f_grid_amt_limit integer DEFAULT 0,
  ADD COLUMN f_drv_group_auto_sel smallint DEFAULT 0,
  ADD COLUMN f_drv_group_auto_sel_Damas smallint DEFAULT 0,
  ADD COLUMN f_drv_group_auto_sel_Van smallint DEFAULT 0,
  ADD COLUMN f_drv_group_auto_sel_Truck smallint DEFAULT 0,
  ADD COLUMN f_drv_group_auto_sel_Subway smallint DEFAULT 0,
  ADD COLUMN f_drv_group_auto_sel_Etc smallint DEFAULT 0,
  ADD COLUMN f_drv_group_auto_St_Time integer DEFAULT 0,
  ADD COLUMN f_drv_group_auto_End_Time integer DEFAULT 0;

-- The archive database of the original installation; here a schema of the same database.
CREATE SCHEMA IF NOT EXISTS mv002;
CREATE TABLE mv002.q_process_hx (LIKE q_process_h INCLUDING ALL);
