-- Columns the company list and the company look-ups read.
ALTER TABLE q_company
  ADD COLUMN f_in_date varchar(10) DEFAULT '',   -- registration date
  ADD COLUMN f_hp varchar(30) DEFAULT '';
ALTER TABLE q_WORK_GROUP
  ADD COLUMN f_acc_control_YN varchar(2) DEFAULT '00';
