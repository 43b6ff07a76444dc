-- Stored delivery notes of the order window: a note of one customer (f_kind other than '1') or of
-- the whole member company (f_kind '1', with its company and branch).
CREATE TABLE IF NOT EXISTS q_customer_etc_txt (
  f_no serial PRIMARY KEY,
  f_cust_no integer DEFAULT 0,
  f_text varchar(255) DEFAULT '',
  f_kind varchar(2) DEFAULT '',
  f_com_no varchar(4) DEFAULT '',
  f_coms_no varchar(3) DEFAULT ''
);
CREATE INDEX IF NOT EXISTS q_customer_etc_txt_cust ON q_customer_etc_txt (f_cust_no);
