-- Drivers' extra rows, refused drivers, driver groups by address pair, the SMS log, notices to the
-- drivers' handsets, orders passed to outside drivers and the handsets' signatures.

-- A driver's extra row beside its q_user row (same f_drv_no, f_duty_cd "03").
CREATE TABLE q_user_ext (
  f_no integer NOT NULL PRIMARY KEY,
  f_grp_no smallint DEFAULT 0,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_drv_no integer NOT NULL,
  f_duty_cd varchar(2) DEFAULT '03',
  f_car_cd varchar(2) DEFAULT '',
  f_car_code varchar(2) DEFAULT '',
  f_car_name varchar(40) DEFAULT '',
  f_grade_cd varchar(2) DEFAULT '',
  f_drv_area varchar(40) DEFAULT '',
  f_pda varchar(30) DEFAULT '',
  f_drv_account integer DEFAULT 0,
  f_settle_YN varchar(2) DEFAULT '00',
  f_DirectOrder_Allow varchar(2) DEFAULT '00',
  f_drv_level integer DEFAULT 100
);
CREATE INDEX q_user_ext_drv ON q_user_ext (f_drv_no);
CREATE INDEX q_user_drv ON q_user (f_drv_no);

-- Drivers a company refuses, with the reason.
CREATE TABLE Q_deny_drv (
  f_grp_no smallint DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_drv_no integer NOT NULL,
  f_com_nm varchar(40) DEFAULT '',
  f_date varchar(10),
  f_txt varchar(999) DEFAULT ''
);
CREATE INDEX q_deny_drv_key ON Q_deny_drv (f_com_no, f_coms_no, f_drv_no);

-- The driver group that serves a pair of places (address code and dong code of each end).
CREATE TABLE q_drvgroupaddr_map (
  f_add_code_from varchar(5) NOT NULL,
  f_add_dong_cd_from varchar(3) NOT NULL,
  f_add_code_to varchar(5) NOT NULL,
  f_add_dong_cd_to varchar(3) NOT NULL,
  f_drv_group varchar(2) NOT NULL
);
CREATE INDEX q_drvgroupaddr_map_key ON q_drvgroupaddr_map (f_add_code_from, f_add_dong_cd_from, f_add_code_to, f_add_dong_cd_to);

-- One row per SMS piece sent on a company's quota.
CREATE TABLE q_SMS_h (
  f_idx serial PRIMARY KEY,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_GRP_NO smallint,
  f_date varchar(10),
  f_time varchar(8),
  f_cust_no integer DEFAULT 0,
  f_drv_no integer DEFAULT 0,
  f_cust_hp varchar(30),
  f_ord_no integer DEFAULT 0,
  f_msg varchar(160)
);

-- Notices to the drivers' handsets (f_drv_no NULL: every driver).
CREATE TABLE q_vacant_h (
  f_no integer NOT NULL,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_GRP_NO smallint,
  f_up_date varchar(10),
  f_up_Time varchar(8),
  f_user_no varchar(10),
  f_user_nm varchar(20),
  f_drv_no integer,
  f_title varchar(50),
  f_txt varchar(999),
  f_up_cd varchar(2),
  f_file_YN varchar(2) DEFAULT '00',
  f_file_loc varchar(200) DEFAULT ''
);
-- Unique: a notice written again after a lost reply (its first COMMIT still running) is refused as
-- a taken number instead of stored twice.
CREATE UNIQUE INDEX q_vacant_h_no ON q_vacant_h (f_no);

-- A new notice number: one above both the last number handed out and the highest stored, from the
-- locked counter (kind 'VAC'), so that two notices written at the same time never share one.
CREATE FUNCTION svr_get_vacant_no()
RETURNS TABLE (no integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_last bigint;
  v_max bigint;
BEGIN
  v_last := q_number_counter_lock('VAC', '', '', 0);
  SELECT max(v.f_no) INTO v_max FROM q_vacant_h v;
  v_last := greatest(v_last, coalesce(v_max, 0)) + 1;
  UPDATE q_number_counter SET f_last_no = v_last WHERE f_kind = 'VAC' AND f_com_no = '' AND f_coms_no = '';
  RETURN QUERY SELECT v_last::integer;
END
$$;

-- Orders passed to outside drivers: who ran the order.
CREATE TABLE q_datapass (
  f_idx serial PRIMARY KEY,
  f_no integer NOT NULL,
  s_time varchar(19),
  drv_num varchar(30),
  drv_name varchar(40),
  drv_tel varchar(30)
);
CREATE INDEX q_datapass_no ON q_datapass (f_no);

-- Signatures taken on the drivers' handsets ("01" completion, any other kind pick-up).
CREATE TABLE q_pda_sign (
  f_ord_no integer NOT NULL,
  f_kind varchar(2) NOT NULL,
  f_image text
);
CREATE INDEX q_pda_sign_ord ON q_pda_sign (f_ord_no);

-- The drivers a company bans from all of its orders.
ALTER TABLE q_init_val ADD COLUMN f_ban_list varchar(255) DEFAULT '';

-- The area a company serves, shown with its name.
ALTER TABLE q_company ADD COLUMN f_area varchar(40) DEFAULT '';
