-- Reference data read once at start: the association's settings row, code tables,
-- vehicle sub-codes, banks, SMS templates and campaign costs.

-- Per-company settings rows. The association's own row is company "0000", branch "000".
CREATE TABLE q_init_val (
  f_grp_no smallint NOT NULL DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_update_date timestamp,
  f_orderpass_fee_0 integer DEFAULT 0,
  f_orderpass_fee_1 integer DEFAULT 0,
  f_orderpass_fee_2 integer DEFAULT 0,
  f_orderpass_fee_3 integer DEFAULT 0,
  f_orderpass_fee_4 integer DEFAULT 0,
  f_orderpass_fee_5 integer DEFAULT 0,
  f_orderpass_fee_6 integer DEFAULT 0,
  f_orderpass_fee_7 integer DEFAULT 0,
  f_drv_delay_controlYN varchar(2) DEFAULT '00',
  f_tr_rate_cash integer DEFAULT 0,
  f_tr_rate_credit integer DEFAULT 0,
  PRIMARY KEY (f_com_no, f_coms_no)
);

-- Code table: names of the two-character codes by category.
CREATE TABLE q_common (
  f_cat_cd varchar(2) NOT NULL,
  f_sub_cd varchar(2) NOT NULL,
  f_sub_notice varchar(30),
  f_order integer DEFAULT 0
);
CREATE INDEX q_common_cat ON q_common (f_cat_cd, f_sub_cd);

-- Vehicle sub-codes (kind "02" small cars and vans, "06" trucks).
CREATE TABLE q_car_code_info (
  f_car_cd varchar(2) NOT NULL,
  f_car_sub_cd varchar(2) NOT NULL,
  f_car_name varchar(15),
  f_car_sub_name varchar(15),
  PRIMARY KEY (f_car_cd, f_car_sub_cd)
);

CREATE TABLE q_bank_code (
  f_bank_cd varchar(3) PRIMARY KEY,
  f_bank_nm varchar(30)
);

-- SMS templates of a company, branch and order type (f_gubun).
CREATE TABLE q_SMS_txt_define (
  f_GRP_NO smallint,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_t1 varchar(50), f_t2 varchar(50), f_t3 varchar(50), f_t4 varchar(50), f_t5 varchar(50),
  f_t6 varchar(50), f_t7 varchar(50), f_t8 varchar(50), f_t9 varchar(50), f_t10 varchar(50),
  f_t11 varchar(50), f_t12 varchar(50), f_t13 varchar(50), f_t14 varchar(50), f_t15 varchar(50),
  f_t16 varchar(50), f_t17 varchar(50), f_t18 varchar(50), f_t19 varchar(50), f_t20 varchar(50),
  f_gubun varchar(2),
  f_CallerID varchar(2)
);
CREATE INDEX q_sms_txt_define_key ON q_SMS_txt_define (f_com_no, f_coms_no, f_gubun);

-- Campaign costs by campaign key.
CREATE TABLE q_camp_cost (
  f_camp_key varchar(50) NOT NULL,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_camp_cost integer DEFAULT 0
);
