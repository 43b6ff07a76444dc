-- The driver map and the partner platform's pickers: where an outside driver was last reported
-- (the partner network's hand-over and the platform's order record), the block list of bad pickers
-- with its history, and the names the picker's order list shows.

ALTER TABLE q_datapass ADD COLUMN IF NOT EXISTS drv_lat double precision DEFAULT 0;
ALTER TABLE q_datapass ADD COLUMN IF NOT EXISTS drv_lon double precision DEFAULT 0;
ALTER TABLE q_kmc_order ADD COLUMN IF NOT EXISTS f_picker_lat double precision DEFAULT 0;
ALTER TABLE q_kmc_order ADD COLUMN IF NOT EXISTS f_picker_lon double precision DEFAULT 0;
CREATE INDEX IF NOT EXISTS q_kmc_order_picker ON q_kmc_order (f_picker_id, f_no);

-- One row per blocked picker: a period (1), a number of dispatch attempts (2) or for good (3).
CREATE TABLE q_kmc_picker_block (
  seq serial PRIMARY KEY,
  pickerid varchar(30) NOT NULL,
  pickername varchar(30),
  pickertelnum varchar(30),
  blocktype integer NOT NULL DEFAULT 1,
  startdate timestamp,
  enddate timestamp,
  blocklimit integer DEFAULT 10,
  f_grp_no integer,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_userid varchar(20),
  f_usernm varchar(30),
  f_com_nm varchar(60),
  blockdate timestamp,
  blockcount integer DEFAULT 0,
  blockmemo varchar(400)
);
CREATE INDEX q_kmc_picker_block_id ON q_kmc_picker_block (pickerid);

CREATE TABLE q_kmc_picker_block_history (
  logdate timestamp NOT NULL,
  pickerid varchar(30) NOT NULL,
  logmemo varchar(400)
);
CREATE INDEX q_kmc_picker_block_history_id ON q_kmc_picker_block_history (pickerid, logdate);

-- The vehicle's name: a small car or truck by its sub-code, any other vehicle by its kind.
CREATE FUNCTION dbo.fnGetCarName(p_car varchar, p_car_code varchar)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT TRIM(c.f_car_name) FROM q_car_code_info c
      WHERE p_car IN ('02', '06') AND c.f_car_cd = p_car AND c.f_car_sub_cd = p_car_code),
    (SELECT TRIM(m.f_sub_notice) FROM q_common m WHERE m.f_cat_cd = '03' AND m.f_sub_cd = p_car LIMIT 1),
    '')::varchar
$$;

-- An amount in won with thousands separators ("12,000").
CREATE FUNCTION dbo.fnCostComma(p_amount bigint)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT COALESCE(TRIM(to_char(p_amount, 'FM9,999,999,999,999,990')), '0')::varchar
$$;

-- The payment's name (code table 05).
CREATE FUNCTION dbo.fnGetPayment(p_payment varchar)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT TRIM(m.f_sub_notice) FROM q_common m WHERE m.f_cat_cd = '05' AND m.f_sub_cd = p_payment LIMIT 1),
                  '')::varchar
$$;
