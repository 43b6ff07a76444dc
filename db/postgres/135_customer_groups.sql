-- The columns of the customer groups that the customer card's group list reads. The password of a
-- group (f_pw) stays in the database: the client only asks whether one is set.
ALTER TABLE q_group
  ADD COLUMN IF NOT EXISTS f_group_txt varchar(100) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_payment_cd varchar(2) DEFAULT '00',
  ADD COLUMN IF NOT EXISTS f_pw varchar(20) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_etc varchar(255) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_boss_nm varchar(30) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_company_nm varchar(50) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_ssno varchar(20) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_upjong varchar(30) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_uptae varchar(30) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_zip varchar(8) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_address varchar(100) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_acc_date varchar(10) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_start_day varchar(10) DEFAULT '',
  ADD COLUMN IF NOT EXISTS f_month_term integer DEFAULT 0;
