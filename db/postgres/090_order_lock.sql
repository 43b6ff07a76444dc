-- The order lock: one row per order open in an order window, naming who opened it (company and
-- branch of the user, the user's number, login ID and name). The key keeps it to one row per
-- order, so that two openers racing for an order cannot both leave a row behind.
CREATE TABLE q_chk_order_open (
  f_ord_no integer NOT NULL PRIMARY KEY,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_user_no varchar(10),
  f_user_ID varchar(20),
  f_user_nm varchar(20)
);

