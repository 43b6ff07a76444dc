-- Recurring orders: an existing order copied again on chosen weekdays at a set time until an
-- expiry date. The copying itself runs outside the client; the client registers, lists, edits and
-- deletes the definitions. One definition per source order (f_ord_no).
CREATE TABLE IF NOT EXISTS q_copy_order (
  f_GRP_NO smallint,
  f_com_no char(4),
  f_coms_no char(3),
  f_ord_no integer NOT NULL,
  f_sunday_YN varchar(2),
  f_monday_YN varchar(2),
  f_tuesday_YN varchar(2),
  f_wednesday_YN varchar(2),
  f_thursday_YN varchar(2),
  f_friday_YN varchar(2),
  f_saturday_YN varchar(2),
  f_use_YN varchar(2),
  f_date_to varchar(10),
  f_copy_time varchar(10),
  f_memo varchar(255),
  f_cust_no integer,
  f_cust_nm varchar(50),
  f_cust_part varchar(50),
  f_cust_name varchar(50),
  f_cust_tel varchar(30),
  f_icom_no char(4),
  f_icoms_no char(3),
  f_icom_nm varchar(80),
  f_s_pos_drv varchar(30),
  f_e_pos_drv varchar(30),
  f_mode varchar(2),
  f_last_date varchar(10),
  f_per_no integer
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_q_copy_order_ord_no ON q_copy_order (f_ord_no);
