-- The customer settlement's search.
--
-- q_add_gugun: the province, district and town of an address code, which the order copy of the
-- companies with detail addresses looks the pickup and arrival codes up in.
CREATE TABLE IF NOT EXISTS q_add_gugun (
  f_add_code varchar(8) PRIMARY KEY,
  f_sido varchar(20),
  f_gugun varchar(20),
  f_upmyun varchar(20)
);

-- An extra memo of an order, copied with the order into the settlement.
ALTER TABLE q_process_h ADD COLUMN IF NOT EXISTS f_memo_ext varchar(255);
ALTER TABLE q_process_hx ADD COLUMN IF NOT EXISTS f_memo_ext varchar(255);
ALTER TABLE mv002.q_process_hx ADD COLUMN IF NOT EXISTS f_memo_ext varchar(255);

-- The settlement date of an order for its customer: the order's date as entered ("yyyy-mm-dd").
-- A customer settled by another day's cut-off would move it here; this schema keeps no such
-- cut-off, so the date stays.
CREATE OR REPLACE FUNCTION dbo.fn_f_in_Date(p_cust_no integer, p_in_date varchar, p_in_time varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT p_in_date::varchar
$$;

-- A time of an order's day ("hh:mm" or "hh:mm:ss") with its date: "yyyy-mm-dd hh:mm", the day after
-- the order's when the time lies before the order's own (the trip ran past midnight). An empty time
-- stays empty; an order moment that is no date gives the time alone.
CREATE OR REPLACE FUNCTION dbo.fnDateAdd(p_cust_no integer, p_in varchar, p_time varchar)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d date;
  t varchar := left(trim(coalesce(p_time, '')), 5);
  t0 varchar := left(trim(substr(coalesce(p_in, ''), 12)), 5);
BEGIN
  IF t = '' THEN RETURN ''; END IF;
  IF coalesce(p_in, '') !~ '^\d{4}-\d{2}-\d{2}' THEN RETURN t; END IF;
  d := to_date(left(p_in, 10), 'YYYY-MM-DD');
  IF t0 <> '' AND t < t0 THEN d := d + 1; END IF;
  RETURN to_char(d, 'YYYY-MM-DD') || ' ' || t;
END $$;

-- The pickup text with the surcharge text after it in parentheses, kept within the column's 30
-- characters.
CREATE OR REPLACE FUNCTION dbo.fn_f_s_pos_drv(p_pos varchar, p_addcost varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT left(CASE WHEN trim(coalesce(p_addcost, '')) = '' THEN coalesce(p_pos, '')
                   ELSE coalesce(p_pos, '') || '(' || trim(p_addcost) || ')' END, 30)::varchar
$$;

-- The shipment's particulars as the receiving company shows them: the order's own text, trimmed.
CREATE OR REPLACE FUNCTION dbo.fn_f_spec(p_com_no varchar, p_spec varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT trim(coalesce(p_spec, ''))::varchar
$$;
