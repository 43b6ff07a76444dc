-- The order board's indexes: one for each company role by which the board finds its rows (taking i,
-- handed-to k, running x), by company and by group, led by that role and ordered as the board's
-- default order. A board read takes each role's rows in order from its index and stops at its
-- row limit; its status counts are read from the same indexes alone (the columns of the scope's
-- and the date range's conditions are held in them). The board reads the roles in turn, each
-- without the rows of the roles before it, so the index of a later role holds only those rows.
-- Reserved orders due on a day other than their entry date are found by their reservation date
-- and the entry date before or after it.
-- The order, as the board writes it:
--   f_in_date DESC, f_list_order, (CASE WHEN f_list_order = '2' THEN f_wait_text END) DESC,
--   (CASE WHEN f_list_order = '1' THEN f_wait_text END), COALESCE(f_insung_sync, 0) DESC,
--   f_wait_cd, f_last_time DESC, f_no DESC

DO $board$
DECLARE
  t record;
  l record;
  ord constant text := 'f_in_date DESC, f_list_order, (CASE WHEN f_list_order = ''2'' THEN f_wait_text END) DESC,'
      ' (CASE WHEN f_list_order = ''1'' THEN f_wait_text END), COALESCE(f_insung_sync, 0) DESC, f_wait_cd,'
      ' f_last_time DESC, f_no DESC';
  held constant text[] := ARRAY['f_igrp_no', 'f_icom_no', 'f_icoms_no', 'f_kgrp_no', 'f_kcom_no', 'f_kcoms_no',
      'f_xgrp_no', 'f_xcom_no', 'f_xcoms_no', 'f_k_cd', 'f_status', 'f_reserve', 'f_resv_date'];
  -- the rows a later role's index holds: an earlier role holds another company (group) or none
  k_com constant text := '(f_icom_no <> f_kcom_no OR f_icoms_no <> f_kcoms_no OR f_icom_no IS NULL OR f_icoms_no IS NULL)';
  x_com constant text := '(f_icom_no <> f_xcom_no OR f_icoms_no <> f_xcoms_no OR f_icom_no IS NULL OR f_icoms_no IS NULL)'
      ' AND (f_kcom_no <> f_xcom_no OR f_kcoms_no <> f_xcoms_no OR f_kcom_no IS NULL OR f_kcoms_no IS NULL)';
  k_grp constant text := '(f_igrp_no <> f_kgrp_no OR f_igrp_no IS NULL)';
  x_grp constant text := '(f_igrp_no <> f_xgrp_no OR f_igrp_no IS NULL) AND (f_kgrp_no <> f_xgrp_no OR f_kgrp_no IS NULL)';
BEGIN
  FOR t IN SELECT * FROM (VALUES ('public', 'q_process_h'), ('public', 'q_process_hx'), ('mv002', 'q_process_hx'))
      AS v(sch, tab) LOOP
    FOR l IN SELECT * FROM (VALUES ('icom', ARRAY['f_icom_no', 'f_icoms_no'], 'true'),
        ('kcom', ARRAY['f_kcom_no', 'f_kcoms_no'], k_com), ('xcom', ARRAY['f_xcom_no', 'f_xcoms_no'], x_com),
        ('igrp', ARRAY['f_igrp_no'], 'true'), ('kgrp', ARRAY['f_kgrp_no'], k_grp), ('xgrp', ARRAY['f_xgrp_no'], x_grp))
        AS v(name, cols, rows) LOOP
      EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %I.%I (%s, %s) INCLUDE (%s)%s',
                     t.tab || '_board_' || l.name, t.sch, t.tab, array_to_string(l.cols, ', '), ord,
                     (SELECT string_agg(c, ', ') FROM unnest(held) AS c WHERE c <> ALL (l.cols)),
                     CASE WHEN l.rows = 'true' THEN '' ELSE ' WHERE ' || l.rows END);
    END LOOP;
    EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %I.%I (f_resv_date, f_reserve, f_in_date) INCLUDE (f_no, %s)',
                   t.tab || '_board_resv', t.sch, t.tab,
                   (SELECT string_agg(c, ', ') FROM unnest(held) AS c WHERE c NOT IN ('f_reserve', 'f_resv_date')));
  END LOOP;
END
$board$;
