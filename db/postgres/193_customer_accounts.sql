-- The customers' account history: coupon payouts (f_gubun "01") and the like, one row each.
CREATE TABLE IF NOT EXISTS q_cust_acc_h (
  f_no serial PRIMARY KEY,
  f_cust_no integer,
  f_date varchar(10),
  f_time varchar(8),
  f_GRP_NO integer,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_gubun varchar(2),
  f_etc varchar(250),
  f_date_e varchar(10),
  f_time_e varchar(8),
  f_user_nm varchar(30),
  f_bank_name varchar(20),
  f_bank_no varchar(30),
  f_bank_owner varchar(30),
  f_process_count integer,
  f_process_amt bigint,
  f_cust_name varchar(20),
  f_order_amt bigint
);
CREATE INDEX IF NOT EXISTS q_cust_acc_h_cust ON q_cust_acc_h (f_cust_no);
