-- Customers of the member companies with their extra phone numbers, the area-code tables and the
-- road-address register, and the numbering of new customers and users.

-- The customer register. Customer numbers are unique over all companies (they are handed out by
-- svr_get_new_custno). The *_1 .. *_9 columns are search keys kept by the client: the name, department
-- and contact without their first 1, 2, ... characters, and the phone numbers after their first and last
-- dash. A customer group is f_group_cd / f_group_level / f_groups_cd / f_group_code (0, 0, 0, '' none).
CREATE TABLE q_customer (
  f_grp_no smallint DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_cust_no integer NOT NULL PRIMARY KEY,
  f_cust_nm varchar(50) DEFAULT '',
  f_cust_part varchar(30) DEFAULT '',
  f_cust_name varchar(20) DEFAULT '',
  f_cust_tel varchar(30) DEFAULT '',
  f_cust_xtel varchar(10) DEFAULT '',
  f_cust_hp varchar(30) DEFAULT '',
  f_cust_mail varchar(50) DEFAULT '',
  f_area_cd varchar(8) DEFAULT '',
  f_address varchar(100) DEFAULT '',
  f_cust_type varchar(2) DEFAULT '00',
  f_in_date varchar(10) DEFAULT '',
  f_spec varchar(100) DEFAULT '',
  f_sales_no integer DEFAULT 0,
  f_cust_ID varchar(10) DEFAULT '',
  f_cust_PW varchar(10) DEFAULT '',
  f_cust_account bigint DEFAULT 0,
  f_etc varchar(255) DEFAULT '',
  f_zip varchar(8) DEFAULT '',
  f_addr_ext varchar(255) DEFAULT '',
  F_payment_cd varchar(2) DEFAULT '00',
  F_jangbu_cd varchar(2) DEFAULT '00',
  F_pay_day1 varchar(10) DEFAULT '',
  F_pay_day2 varchar(10) DEFAULT '',
  F_dc_rate smallint DEFAULT 0,
  F_IIway_rate smallint DEFAULT 0,
  F_car_rate smallint DEFAULT 0,
  F_dc_min_amt bigint DEFAULT 0,
  F_dc_amt bigint DEFAULT 0,
  F_coupon_min bigint DEFAULT 0,
  F_coupon_cnt smallint DEFAULT 0,
  f_coupon_cnt_limit smallint DEFAULT 0,
  F_coupon_amt bigint DEFAULT 0,
  f_coupon_amt_tot bigint DEFAULT 0,
  f_coupon_unit bigint DEFAULT 0,
  f_coupon_gubun varchar(2) DEFAULT '00',
  f_coupon_pay varchar(2) DEFAULT '00',
  F_int_YN varchar(2) DEFAULT '00',
  F_cust_grade varchar(2) DEFAULT '00',
  F_upjong varchar(30) DEFAULT '',
  F_home_page varchar(50) DEFAULT '',
  F_bank_acnt varchar(30) DEFAULT '',
  F_bank_nm varchar(30) DEFAULT '',
  F_bank_name varchar(30) DEFAULT '',
  F_SMS_YN varchar(2) DEFAULT '00',
  f_s_point varchar(30) DEFAULT '',
  f_s_point_cd varchar(8) DEFAULT '',
  f_pic_pos varchar(30) DEFAULT '',
  f_cust_fax varchar(30) DEFAULT '',
  f_c_cust_no integer DEFAULT 0,
  f_group_cd integer DEFAULT 0,
  f_group_level integer DEFAULT 0,
  f_groups_cd integer DEFAULT 0,
  f_group_code varchar(50) DEFAULT '',
  f_guarantee varchar(7) DEFAULT '',
  f_last_date varchar(10) DEFAULT '',
  f_status varchar(2) DEFAULT '00',
  f_last_ord_date varchar(10) DEFAULT '2008-01-01',
  f_live varchar(1) DEFAULT '',
  f_const_DC bigint DEFAULT 0,
  f_lat double precision DEFAULT 0,
  f_lon double precision DEFAULT 0,
  f_SMS_B_YN varchar(2) DEFAULT '00',
  f_okcashbag_no varchar(16) DEFAULT '',
  f_const_add_rate smallint DEFAULT 0,
  f_deduction_cd smallint DEFAULT 0,
  f_ded_cap_no01 varchar(15) DEFAULT '',
  f_ded_com_lic_no02 varchar(10) DEFAULT '',
  f_ded_phone_no03 varchar(15) DEFAULT '',
  f_ded_kind smallint DEFAULT 0,
  f_DRV_add_rate smallint DEFAULT 0,
  f_cust_nm_1 varchar(20) DEFAULT '', f_cust_nm_2 varchar(20) DEFAULT '', f_cust_nm_3 varchar(20) DEFAULT '',
  f_cust_nm_4 varchar(20) DEFAULT '', f_cust_nm_5 varchar(20) DEFAULT '', f_cust_nm_6 varchar(20) DEFAULT '',
  f_cust_nm_7 varchar(20) DEFAULT '', f_cust_nm_8 varchar(20) DEFAULT '', f_cust_nm_9 varchar(20) DEFAULT '',
  f_cust_name_1 varchar(20) DEFAULT '',
  f_cust_part_1 varchar(30) DEFAULT '', f_cust_part_2 varchar(30) DEFAULT '',
  f_cust_part_3 varchar(30) DEFAULT '', f_cust_part_4 varchar(30) DEFAULT '',
  f_cust_tel_1 varchar(30) DEFAULT '', f_cust_tel_2 varchar(30) DEFAULT '',
  f_cust_hp_1 varchar(30) DEFAULT '', f_cust_hp_2 varchar(30) DEFAULT '',
  f_cust_fee_type varchar(2) DEFAULT '00',
  f_coupone_to_userno integer DEFAULT 0,
  f_const_DC_limit integer DEFAULT 0,
  f_order_etc varchar(150) DEFAULT '',
  f_e_cust_sms varchar(2) DEFAULT '00',
  f_MunseoSubal varchar(2) DEFAULT '00'         -- "01": the company's document-dispatch customer
);
CREATE INDEX q_customer_company ON q_customer (f_com_no, f_coms_no, f_cust_no);
CREATE INDEX q_customer_id ON q_customer (f_com_no, f_coms_no, f_cust_ID);
CREATE INDEX q_customer_tel ON q_customer (f_com_no, f_coms_no, f_cust_tel);
CREATE INDEX q_customer_hp ON q_customer (f_com_no, f_coms_no, f_cust_hp);
CREATE INDEX q_customer_group ON q_customer (f_com_no, f_coms_no, f_group_code);

-- Extra phone numbers of a customer (caller identification). f_tel as entered; f_tel_1 and f_tel_2
-- its search keys (after the first dash without dashes, after the last dash).
CREATE TABLE q_tel_h (
  f_GRP_NO smallint DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_tel varchar(20) NOT NULL,
  f_cust_no integer NOT NULL,
  f_cust_nm varchar(50) DEFAULT '',
  f_cid_YN varchar(2) DEFAULT '00',
  f_tel_1 varchar(20) DEFAULT '',
  f_tel_2 varchar(20) DEFAULT '',
  f_check smallint DEFAULT 0,
  PRIMARY KEY (f_com_no, f_coms_no, f_cust_no, f_tel)
);
CREATE INDEX q_tel_h_tel ON q_tel_h (f_com_no, f_coms_no, f_tel);
CREATE INDEX q_tel_h_cust ON q_tel_h (f_cust_no);

-- Area codes: a district (5 characters, the first two the region code) ...
CREATE TABLE q_add_code1 (
  f_add_code varchar(5) PRIMARY KEY,
  f_add_sido varchar(20),
  f_add_gugun varchar(30)
);

-- ... and its neighbourhoods; f_add_code + f_add_dong_cd is the 8-character area code of orders,
-- customers and drivers.
CREATE TABLE q_add_code2 (
  f_add_code varchar(5) NOT NULL,
  f_add_dong_cd varchar(3) NOT NULL,
  f_add_dong varchar(36) NOT NULL,
  f_add_cd_2 varchar(2) NOT NULL,              -- region code ("09" Seoul, "02" Gyeonggi ...)
  f_lat double precision DEFAULT 0,
  f_lon double precision DEFAULT 0,
  PRIMARY KEY (f_add_code, f_add_dong_cd)
);
CREATE INDEX q_add_code2_dong ON q_add_code2 (f_add_dong varchar_pattern_ops, f_add_cd_2);

-- The road-address register: one row per building, with its parcel-number address and area code.
CREATE TABLE q_AddrCd_NewB (
  f_road_code varchar(12) NOT NULL,
  f_bldg_no varchar(12) NOT NULL,              -- building number as written ("152", "10-3")
  f_sido varchar(16),
  f_gugun varchar(20),
  f_upmyun varchar(16) DEFAULT '',
  f_dong varchar(20),
  f_ri varchar(20) DEFAULT '',
  f_addr_no varchar(20),                       -- parcel number
  f_road_name varchar(30),
  f_bldg varchar(50) DEFAULT '',               -- building name, may be blank
  f_add_code varchar(8),                       -- area code and neighbourhood code
  f_add_code_2 varchar(2),                     -- region code
  f_addr_code varchar(8),                      -- area code as the order tables carry it
  f_add3 varchar(36),                          -- the legal neighbourhood
  f_lon double precision,
  f_lat double precision,
  f_bldg_mno varchar(25),                      -- building management number
  PRIMARY KEY (f_road_code, f_bldg_no)
);
CREATE INDEX IX_q_AddrCD_NewB_f_road_name ON q_AddrCd_NewB (f_road_name, f_bldg_no);
CREATE INDEX IX_q_AddrCD_NewB_f_bldg ON q_AddrCd_NewB (f_bldg);

-- Numbers handed out so far: customer numbers (kind 'CUST', one counter for all companies) and user
-- numbers (kind 'USER', one counter per company and branch). A counter row is created on first use
-- from the highest number in use.
CREATE TABLE q_number_counter (
  f_kind varchar(4) NOT NULL,
  f_com_no varchar(4) NOT NULL DEFAULT '',
  f_coms_no varchar(3) NOT NULL DEFAULT '',
  f_last_no bigint NOT NULL,
  PRIMARY KEY (f_kind, f_com_no, f_coms_no)
);

-- The counter row of a kind and company, locked until the caller's transaction ends; created with
-- p_start when it does not exist yet. A second caller waits here until the first one has committed.
CREATE FUNCTION q_number_counter_lock(p_kind varchar, p_com_no varchar, p_coms_no varchar, p_start bigint)
RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
  v_last bigint;
BEGIN
  SELECT c.f_last_no INTO v_last FROM q_number_counter c
   WHERE c.f_kind = p_kind AND c.f_com_no = p_com_no AND c.f_coms_no = p_coms_no
     FOR UPDATE;
  IF NOT FOUND THEN
    INSERT INTO q_number_counter (f_kind, f_com_no, f_coms_no, f_last_no)
    VALUES (p_kind, p_com_no, p_coms_no, p_start)
    ON CONFLICT (f_kind, f_com_no, f_coms_no) DO NOTHING;
    SELECT c.f_last_no INTO v_last FROM q_number_counter c
     WHERE c.f_kind = p_kind AND c.f_com_no = p_com_no AND c.f_coms_no = p_coms_no
       FOR UPDATE;
  END IF;
  RETURN v_last;
END
$$;

-- A new customer number: one above both the highest customer number and the last number handed
-- out, never below 10000. Numbers of customers that were never saved are not handed out again.
CREATE FUNCTION svr_get_new_custno()
RETURNS TABLE (no bigint)
LANGUAGE plpgsql AS $$
DECLARE
  v_max bigint;
  v_next bigint;
BEGIN
  v_max := (SELECT max(c.f_cust_no) FROM q_customer c);
  v_next := q_number_counter_lock('CUST', '', '', coalesce(v_max, 0));
  -- Read again under the lock: a customer saved meanwhile with a number of its own counts too.
  v_max := (SELECT max(c.f_cust_no) FROM q_customer c);
  v_next := greatest(v_next, coalesce(v_max, 0), 9999) + 1;
  UPDATE q_number_counter SET f_last_no = v_next
   WHERE f_kind = 'CUST' AND f_com_no = '' AND f_coms_no = '';
  RETURN QUERY SELECT v_next;
END
$$;

-- The highest user number of a company and branch (numeric user numbers only).
CREATE FUNCTION q_user_max_no(p_com_no varchar, p_coms_no varchar)
RETURNS bigint
LANGUAGE sql STABLE AS $$
  SELECT max(trim(u.f_user_no)::bigint) FROM q_user u
   WHERE u.f_com_no = p_com_no AND u.f_coms_no = p_coms_no AND trim(u.f_user_no) ~ '^[0-9]{1,18}$'
$$;

-- A new user number of a company and branch: one above both its highest user number and the last
-- number handed out for it, never below 100.
CREATE FUNCTION svr_get_new_userno(p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (no bigint)
LANGUAGE plpgsql AS $$
DECLARE
  v_next bigint;
BEGIN
  v_next := q_number_counter_lock('USER', p_com_no, p_coms_no, coalesce(q_user_max_no(p_com_no, p_coms_no), 0));
  v_next := greatest(v_next, coalesce(q_user_max_no(p_com_no, p_coms_no), 0), 99) + 1;
  UPDATE q_number_counter SET f_last_no = v_next
   WHERE f_kind = 'USER' AND f_com_no = p_com_no AND f_coms_no = p_coms_no;
  RETURN QUERY SELECT v_next;
END
$$;

-- The highest customer number in use or already handed out (empty when there is none).
CREATE FUNCTION svr_get_MAX_CUSTno()
RETURNS TABLE (no integer)
LANGUAGE sql STABLE AS $$
  SELECT greatest((SELECT max(c.f_cust_no) FROM q_customer c),
                  (SELECT max(n.f_last_no)::integer FROM q_number_counter n WHERE n.f_kind = 'CUST'))
$$;
