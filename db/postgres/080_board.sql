-- What the order board reads beyond the order row: the billing flag and the driver-pick marker
-- of an order, the customer group's discount ratio, and the partner platform's order records.

ALTER TABLE q_process_h ADD COLUMN IF NOT EXISTS f_bill_YN varchar(2);
ALTER TABLE q_process_h ADD COLUMN IF NOT EXISTS f_drv_pick smallint;
ALTER TABLE q_process_hx ADD COLUMN IF NOT EXISTS f_bill_YN varchar(2);
ALTER TABLE q_process_hx ADD COLUMN IF NOT EXISTS f_drv_pick smallint;
ALTER TABLE mv002.q_process_hx ADD COLUMN IF NOT EXISTS f_bill_YN varchar(2);
ALTER TABLE mv002.q_process_hx ADD COLUMN IF NOT EXISTS f_drv_pick smallint;

-- A customer group is keyed by company, branch, group, level and sub-group.
ALTER TABLE q_group ADD COLUMN IF NOT EXISTS f_groups_cd integer DEFAULT 0;
ALTER TABLE q_group ADD COLUMN IF NOT EXISTS f_discount_ratio numeric(5,2) DEFAULT 0;

-- Orders placed with the partner delivery platform, one row per order.
CREATE TABLE IF NOT EXISTS q_kmc_order (
  f_no integer NOT NULL,
  f_kmc_no varchar(40),
  f_ord_state varchar(30),
  f_picker_name varchar(30),
  f_picker_tel varchar(30),
  f_picker_id varchar(30),
  PRIMARY KEY (f_no)
);
