-- Pool of virtual bank accounts handed to orders paid by bank transfer: an account is bound to an
-- order number when the order is saved and freed when the order no longer has one.
CREATE TABLE q_vBank_No (
  f_acc_no varchar(30) NOT NULL PRIMARY KEY,
  f_gubun varchar(2) NOT NULL DEFAULT '02',
  f_new integer NOT NULL DEFAULT 1,
  f_OrderNO integer,
  f_GRP_NO varchar(10) DEFAULT '',
  f_com_no varchar(4) DEFAULT '',
  f_coms_no varchar(3) DEFAULT '',
  f_use_YN varchar(2) NOT NULL DEFAULT '00'
);
CREATE INDEX q_vbank_no_order ON q_vBank_No (f_OrderNO);
