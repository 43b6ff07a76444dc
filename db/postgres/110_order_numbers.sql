-- Order numbers, daily numbers, the change date of an order row and the order history.

-- Daily numbers handed out so far, one counter per day, company and branch. A counter row is
-- created on first use; the number handed out is always above every daily number of that day,
-- company and branch already stored in the order tables.
CREATE TABLE q_today_no_counter (
  f_date varchar(10) NOT NULL,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_last_no integer NOT NULL,
  PRIMARY KEY (f_date, f_com_no, f_coms_no)
);

-- A new order number. Column no is the number before the one handed out: the client adds 1 and
-- takes no + 1 as the new order's f_no. The last number handed out is kept in q_number_counter
-- (kind 'ORD'); a caller waits on that row until the previous caller has committed, so that no two
-- callers receive the same number. Never at or below an order number already stored in the
-- current, older or archived orders.
CREATE FUNCTION svr_get_ORDERno()
RETURNS TABLE (no integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_last bigint;
  v_max bigint;
BEGIN
  v_last := q_number_counter_lock('ORD', '', '', 0);
  -- Read under the lock: orders stored meanwhile with a number of their own count too.
  v_max := greatest((SELECT max(h.f_no) FROM q_process_h h),
                    (SELECT max(x.f_no) FROM q_process_hx x),
                    (SELECT max(a.f_no) FROM mv002.q_process_hx a));
  v_last := greatest(v_last, coalesce(v_max, 0)) + 1;
  UPDATE q_number_counter SET f_last_no = v_last
   WHERE f_kind = 'ORD' AND f_com_no = '' AND f_coms_no = '';
  RETURN QUERY SELECT (v_last - 1)::integer;
END
$$;

-- A daily number of a company and branch on a day ("yyyy-mm-dd"): p_step above the larger of the
-- last daily number handed out for that day and the highest daily number of that day, company and
-- branch in the current, older and archived orders. The day's counter row is created on first use
-- and stays locked until the caller's transaction ends: callers for the same day, company and
-- branch wait on it, so that each receives its own number.
CREATE FUNCTION q_today_no_take(p_date varchar, p_com_no varchar, p_coms_no varchar, p_step integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  v_last integer;
  v_max integer;
BEGIN
  INSERT INTO q_today_no_counter (f_date, f_com_no, f_coms_no, f_last_no)
  VALUES (p_date, p_com_no, p_coms_no, 0)
  ON CONFLICT (f_date, f_com_no, f_coms_no) DO NOTHING;
  SELECT c.f_last_no INTO v_last FROM q_today_no_counter c
   WHERE c.f_date = p_date AND c.f_com_no = p_com_no AND c.f_coms_no = p_coms_no
     FOR UPDATE;
  -- Read under the lock: orders stored meanwhile with a number of their own count too.
  v_max := greatest(
    (SELECT max(h.f_today_no) FROM q_process_h h
      WHERE h.f_icom_no = p_com_no AND h.f_icoms_no = p_coms_no AND h.f_in_date = p_date),
    (SELECT max(x.f_today_no) FROM q_process_hx x
      WHERE x.f_icom_no = p_com_no AND x.f_icoms_no = p_coms_no AND x.f_in_date = p_date),
    (SELECT max(a.f_today_no) FROM mv002.q_process_hx a
      WHERE a.f_icom_no = p_com_no AND a.f_icoms_no = p_coms_no AND a.f_in_date = p_date));
  v_last := greatest(v_last, coalesce(v_max, 0)) + p_step;
  UPDATE q_today_no_counter SET f_last_no = v_last
   WHERE f_date = p_date AND f_com_no = p_com_no AND f_coms_no = p_coms_no;
  RETURN v_last;
END
$$;

-- The daily number a new order of a company and branch takes on a day: one above the day's
-- highest daily number, those handed out included.
CREATE FUNCTION svr_get_ORDERno_today2(p_date varchar, p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (no integer)
LANGUAGE sql AS $$
  SELECT q_today_no_take(p_date, p_com_no, p_coms_no, 1)
$$;

-- The daily number of an order entered after the fact for a past day: the day's highest daily
-- number, those handed out included, plus 2. From the same counter as the day's new orders, so
-- that workstations entering orders for one day at the same time receive distinct numbers.
CREATE FUNCTION svr_get_ORDERno_pastday(p_date varchar, p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (no integer)
LANGUAGE sql AS $$
  SELECT q_today_no_take(p_date, p_com_no, p_coms_no, 2)
$$;

-- The date of the last change of an order row ("yyyy-mm-dd"), beside its time f_last_time
-- ("hh:mm:ss" or "hh:mm"). The database stamps it on every insert that leaves it empty and every
-- update that leaves it as it was, so that a change on another day at the same clock time still shows
-- as a change.
ALTER TABLE q_process_h ADD COLUMN IF NOT EXISTS f_last_date varchar(10) DEFAULT '';
ALTER TABLE q_process_hx ADD COLUMN IF NOT EXISTS f_last_date varchar(10) DEFAULT '';
ALTER TABLE mv002.q_process_hx ADD COLUMN IF NOT EXISTS f_last_date varchar(10) DEFAULT '';

CREATE FUNCTION q_process_stamp_last_date()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    IF COALESCE(NEW.f_last_date, '') = '' THEN
      NEW.f_last_date := to_char(current_date, 'YYYY-MM-DD');
    END IF;
  ELSIF NEW.f_last_date IS NOT DISTINCT FROM OLD.f_last_date THEN
    NEW.f_last_date := to_char(current_date, 'YYYY-MM-DD');
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER q_process_h_last_date BEFORE INSERT OR UPDATE ON q_process_h
  FOR EACH ROW EXECUTE FUNCTION q_process_stamp_last_date();
CREATE TRIGGER q_process_hx_last_date BEFORE INSERT OR UPDATE ON q_process_hx
  FOR EACH ROW EXECUTE FUNCTION q_process_stamp_last_date();
CREATE TRIGGER q_process_hx_last_date BEFORE INSERT OR UPDATE ON mv002.q_process_hx
  FOR EACH ROW EXECUTE FUNCTION q_process_stamp_last_date();

-- Order history: one row for each manual change of an order (who, when, the state it was put
-- into, the driver, what changed).
CREATE TABLE q_order_history (
  f_idx bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  f_order_no integer NOT NULL,
  f_date varchar(10) DEFAULT '',
  f_time varchar(10) DEFAULT '',
  f_drv_no integer DEFAULT 0,
  f_drv_id varchar(20) DEFAULT '',
  f_drv_nm varchar(20) DEFAULT '',
  f_drv_hp varchar(30) DEFAULT '',
  f_status varchar(2) DEFAULT '',
  f_com_no varchar(4) DEFAULT '',
  f_coms_no varchar(3) DEFAULT '',
  f_com_nm varchar(80) DEFAULT '',
  f_coms_nm varchar(80) DEFAULT '',
  f_xcom_no varchar(4) DEFAULT '',
  f_xcoms_no varchar(3) DEFAULT '',
  f_user varchar(20) DEFAULT '',
  f_user_cd varchar(20) DEFAULT '',
  f_memo text DEFAULT '',
  f_etc varchar(100) DEFAULT '',
  f_cancel_cd varchar(2) DEFAULT '',
  f_cancel_txt varchar(50) DEFAULT ''
);
CREATE INDEX q_order_history_order ON q_order_history (f_order_no, f_date, f_time);

-- The highest daily number of a company, branch and day is read under the day's counter lock for
-- every new order: one probe of these indexes, so that the order savers of a company do not queue
-- behind a read of the whole day.
CREATE INDEX IF NOT EXISTS q_process_h_today_no ON q_process_h (f_icom_no, f_icoms_no, f_in_date, f_today_no);
CREATE INDEX IF NOT EXISTS q_process_hx_today_no ON q_process_hx (f_icom_no, f_icoms_no, f_in_date, f_today_no);
CREATE INDEX IF NOT EXISTS q_process_hx_today_no ON mv002.q_process_hx (f_icom_no, f_icoms_no, f_in_date, f_today_no);
