-- Stored procedures of the company entries, company settings, balances and customer-group masters.

-- A company's settings row (q_init_val): every column the client's settings loader reads.
CREATE FUNCTION svr_Get_Env(p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (
  f_grp_no smallint, f_com_no varchar, f_coms_no varchar, f_update_date timestamp,
  f_com_limit integer, f_drv_limit_owner integer, f_drv_limit integer, f_ban_drv_list varchar,
  f_com_out_limit integer, f_share_limit_amt integer, f_share_permit_YN varchar,
  f_coupon_peri_limit integer, f_coupon_amt_limit integer, f_boundry_limit integer,
  f_sms_txt varchar, F_resv_order_auto integer,
  f_card_smilepay_id varchar, f_vendor varchar, f_card_app_com_no varchar, f_card_app_coms_no varchar,
  f_area1_cd varchar, f_area2_cd varchar, f_area3_cd varchar, f_area4_cd varchar,
  f_area5_cd varchar, f_area6_cd varchar, f_area7_cd varchar, f_area8_cd varchar,
  f_area9_cd varchar, f_area10_cd varchar, f_area11_cd varchar, f_area12_cd varchar,
  f_area13_cd varchar, f_area14_cd varchar, f_area15_cd varchar, f_area16_cd varchar,
  f_dflt_amt_use_YN varchar, f_callcenter_fee_useYN varchar, f_use_TimeZone_rate_YN varchar,
  f_TimeZone1 varchar, f_TimeZone2 varchar, f_TimeZone3 varchar,
  f_time_zone1_e varchar, f_time_zone2_e varchar, f_time_zone3_e varchar,
  f_rate1 integer, f_rate2 integer, f_rate3 integer,
  f_weather_gb integer, f_rain_cost integer, f_snow_cost integer,
  f_motor_sat integer, f_motor_sun integer, f_car_sat integer, f_car_sun integer,
  f_rapid_rate integer, f_limit_drvlevel integer, f_grid_amt_limit integer,
  f_drv_group_auto_sel smallint, f_drv_group_auto_sel_Damas smallint, f_drv_group_auto_sel_Van smallint,
  f_drv_group_auto_sel_Truck smallint, f_drv_group_auto_sel_Subway smallint, f_drv_group_auto_sel_Etc smallint,
  f_drv_group_auto_St_Time integer, f_drv_group_auto_End_Time integer)
LANGUAGE sql STABLE AS $$
  SELECT i.f_grp_no, i.f_com_no, i.f_coms_no, i.f_update_date,
         i.f_com_limit, i.f_drv_limit_owner, i.f_drv_limit, i.f_ban_drv_list,
         i.f_com_out_limit, i.f_share_limit_amt, i.f_share_permit_YN,
         i.f_coupon_peri_limit, i.f_coupon_amt_limit, i.f_boundry_limit,
         i.f_sms_txt, i.F_resv_order_auto,
         i.f_card_smilepay_id, i.f_vendor, i.f_card_app_com_no, i.f_card_app_coms_no,
         i.f_area1_cd, i.f_area2_cd, i.f_area3_cd, i.f_area4_cd,
         i.f_area5_cd, i.f_area6_cd, i.f_area7_cd, i.f_area8_cd,
         i.f_area9_cd, i.f_area10_cd, i.f_area11_cd, i.f_area12_cd,
         i.f_area13_cd, i.f_area14_cd, i.f_area15_cd, i.f_area16_cd,
         i.f_dflt_amt_use_YN, i.f_callcenter_fee_useYN, i.f_use_TimeZone_rate_YN,
         i.f_TimeZone1, i.f_TimeZone2, i.f_TimeZone3,
         i.f_time_zone1_e, i.f_time_zone2_e, i.f_time_zone3_e,
         i.f_rate1, i.f_rate2, i.f_rate3,
         i.f_weather_gb, i.f_rain_cost, i.f_snow_cost,
         i.f_motor_sat, i.f_motor_sun, i.f_car_sat, i.f_car_sun,
         i.f_rapid_rate, i.f_limit_drvlevel, i.f_grid_amt_limit,
         i.f_drv_group_auto_sel, i.f_drv_group_auto_sel_Damas, i.f_drv_group_auto_sel_Van,
         i.f_drv_group_auto_sel_Truck, i.f_drv_group_auto_sel_Subway, i.f_drv_group_auto_sel_Etc,
         i.f_drv_group_auto_St_Time, i.f_drv_group_auto_End_Time
    FROM q_init_val i
   WHERE i.f_com_no = p_com_no AND i.f_coms_no = p_coms_no
$$;

-- The label of a company: "company name-branch name".
CREATE FUNCTION svr_Get_COMname_f(p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (f_company varchar)
LANGUAGE sql STABLE AS $$
  SELECT CONCAT(TRIM(c.f_com_nm), '-', TRIM(c.f_coms_nm))::varchar
    FROM q_company c
   WHERE c.f_com_no = p_com_no AND c.f_coms_no = p_coms_no
$$;

-- A company's charge balance and virtual-account amount. GrpComNo is the company code when this
-- company and branch is the master of a work group, else empty.
CREATE FUNCTION svr_get_com_cur_acc3(p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (f_com_amount bigint, f_v_account bigint, GrpComNo varchar)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(c.f_com_amount, 0), COALESCE(c.f_v_account, 0),
         COALESCE((SELECT MIN(g.f_com_no) FROM q_WORK_GROUP g
                    WHERE g.f_com_no = c.f_com_no AND g.f_coms_no = c.f_coms_no), '')::varchar
    FROM q_company c
   WHERE c.f_com_no = p_com_no AND c.f_coms_no = p_coms_no
$$;

-- The customer group of a company with that text code, when the customer is its master.
CREATE FUNCTION svr_Chk_Grp_Mst2(p_com_no varchar, p_coms_no varchar, p_cust_no integer, p_group_code varchar)
RETURNS TABLE (f_group_cd integer, f_group_code varchar, f_mst_no integer, f_mst_nm varchar)
LANGUAGE sql STABLE AS $$
  SELECT g.f_group_cd, g.f_group_code, g.f_mst_no, g.f_mst_nm
    FROM q_group g
   WHERE g.f_com_no = p_com_no AND g.f_coms_no = p_coms_no
     AND g.f_group_code = p_group_code AND g.f_mst_no = p_cust_no
$$;
