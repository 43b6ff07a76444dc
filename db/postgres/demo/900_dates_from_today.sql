-- The demo data is written for the days up to 2026-11-27. The demo database moves every order
-- and received call by whole days so that 2026-11-27 becomes the day the database is made: the
-- board opened today shows today's orders, the older and archived orders lie in the days before.
-- (The tests keep the dates as written: their clock is frozen.)
-- The intake company's name on the orders is the company's label, as the order window writes it.

CREATE TEMPORARY TABLE demo_shift ON COMMIT DROP AS SELECT current_date - date '2026-11-27' AS days;

CREATE FUNCTION pg_temp.shifted(d varchar) RETURNS varchar LANGUAGE sql AS $$
  SELECT CASE WHEN d ~ '^\d{4}-\d{2}-\d{2}$'
              THEN to_char(d::date + (SELECT days FROM demo_shift), 'YYYY-MM-DD') ELSE d END
$$;

CREATE FUNCTION pg_temp.shifted_md(d varchar, ref varchar) RETURNS varchar LANGUAGE sql AS $$
  SELECT CASE WHEN ref ~ '^\d{4}-\d{2}-\d{2}$' AND d ~ '^\d{2}-\d{2}$'
              THEN to_char(ref::date + (SELECT days FROM demo_shift), 'MM-DD') ELSE d END
$$;

UPDATE q_process_h h SET
  f_disp_date = pg_temp.shifted_md(h.f_disp_date, h.f_in_date),
  f_in_date = pg_temp.shifted(h.f_in_date), f_order_date = pg_temp.shifted(h.f_order_date),
  f_resv_date = pg_temp.shifted(h.f_resv_date), f_rtnOrdDate = pg_temp.shifted(h.f_rtnOrdDate),
  f_icom_nm = COALESCE((SELECT c.f_com_nm || '-' || c.f_coms_nm FROM q_company c
                         WHERE c.f_com_no = h.f_icom_no AND c.f_coms_no = h.f_icoms_no), h.f_icom_nm);
UPDATE q_process_hx h SET
  f_disp_date = pg_temp.shifted_md(h.f_disp_date, h.f_in_date),
  f_in_date = pg_temp.shifted(h.f_in_date), f_order_date = pg_temp.shifted(h.f_order_date),
  f_resv_date = pg_temp.shifted(h.f_resv_date), f_rtnOrdDate = pg_temp.shifted(h.f_rtnOrdDate),
  f_icom_nm = COALESCE((SELECT c.f_com_nm || '-' || c.f_coms_nm FROM q_company c
                         WHERE c.f_com_no = h.f_icom_no AND c.f_coms_no = h.f_icoms_no), h.f_icom_nm);
UPDATE mv002.q_process_hx h SET
  f_disp_date = pg_temp.shifted_md(h.f_disp_date, h.f_in_date),
  f_in_date = pg_temp.shifted(h.f_in_date), f_order_date = pg_temp.shifted(h.f_order_date),
  f_resv_date = pg_temp.shifted(h.f_resv_date), f_rtnOrdDate = pg_temp.shifted(h.f_rtnOrdDate),
  f_icom_nm = COALESCE((SELECT c.f_com_nm || '-' || c.f_coms_nm FROM q_company c
                         WHERE c.f_com_no = h.f_icom_no AND c.f_coms_no = h.f_icoms_no), h.f_icom_nm);

UPDATE q_in_tel_hT SET f_in_date = pg_temp.shifted(f_in_date);
UPDATE q_in_tel_h SET f_in_date = pg_temp.shifted(f_in_date);
