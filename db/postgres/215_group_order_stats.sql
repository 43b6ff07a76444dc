-- The customer groups' usage of a month: one row per sub-group (q_group row) of a company, with the
-- completed orders of q_process_hx carrying its group code, on credit (f_payment '01') and in cash
-- (any other payment), split by the group's payment day f_acc_date d into period 1 (the day after
-- d of the previous month to d of the month) and period 2 (the rest of the month). Day 31, or a day
-- that is not a number, takes the whole month as period 1. Dates are clamped to the month's end.
CREATE OR REPLACE FUNCTION svr_custom_grp_order_stats(p_prev varchar, p_month varchar, p_com_no varchar)
RETURNS TABLE (f_group_cd integer, f_group_code varchar, f_group_level integer, f_group_nm varchar,
               f_group_txt varchar, f_acc_date smallint,
               crdt_cnt integer, crdt_amt numeric(19, 4), cash_cnt integer, cash_amt numeric(19, 4),
               crdt_e_cnt integer, crdt_e_amt numeric(19, 4), cash_e_cnt integer, cash_e_amt numeric(19, 4))
LANGUAGE sql STABLE AS $$
  WITH g AS (
    SELECT gr.f_group_cd, gr.f_group_code, gr.f_group_level, gr.f_group_nm, gr.f_group_txt,
           CASE WHEN trim(coalesce(gr.f_acc_date, '')) ~ '^[0-9]{1,2}$' THEN trim(gr.f_acc_date)::int ELSE 31 END AS d,
           to_date(p_prev || '-01', 'YYYY-MM-DD') AS p1, to_date(p_month || '-01', 'YYYY-MM-DD') AS m1
      FROM q_group gr
     WHERE gr.f_com_no = p_com_no),
  b AS (
    SELECT g.*,
           CASE WHEN g.d >= 31 OR g.d < 1 THEN g.m1
                ELSE LEAST(g.p1 + (g.d - 1), g.m1 - 1) + 1 END AS s1,
           CASE WHEN g.d >= 31 OR g.d < 1 THEN (g.m1 + interval '1 month')::date - 1
                ELSE LEAST(g.m1 + (g.d - 1), (g.m1 + interval '1 month')::date - 1) END AS e1,
           (g.m1 + interval '1 month')::date - 1 AS e2
      FROM g)
  SELECT b.f_group_cd, b.f_group_code, b.f_group_level, b.f_group_nm, b.f_group_txt, b.d::smallint,
         count(o.f_no) FILTER (WHERE o.f_payment = '01' AND o.f_in_date BETWEEN to_char(b.s1, 'YYYY-MM-DD') AND to_char(b.e1, 'YYYY-MM-DD'))::int,
         coalesce(sum(o.f_tot_amt) FILTER (WHERE o.f_payment = '01' AND o.f_in_date BETWEEN to_char(b.s1, 'YYYY-MM-DD') AND to_char(b.e1, 'YYYY-MM-DD')), 0)::numeric(19, 4),
         count(o.f_no) FILTER (WHERE coalesce(o.f_payment, '') <> '01' AND o.f_in_date BETWEEN to_char(b.s1, 'YYYY-MM-DD') AND to_char(b.e1, 'YYYY-MM-DD'))::int,
         coalesce(sum(o.f_tot_amt) FILTER (WHERE coalesce(o.f_payment, '') <> '01' AND o.f_in_date BETWEEN to_char(b.s1, 'YYYY-MM-DD') AND to_char(b.e1, 'YYYY-MM-DD')), 0)::numeric(19, 4),
         count(o.f_no) FILTER (WHERE o.f_payment = '01' AND o.f_in_date > to_char(b.e1, 'YYYY-MM-DD') AND o.f_in_date <= to_char(b.e2, 'YYYY-MM-DD'))::int,
         coalesce(sum(o.f_tot_amt) FILTER (WHERE o.f_payment = '01' AND o.f_in_date > to_char(b.e1, 'YYYY-MM-DD') AND o.f_in_date <= to_char(b.e2, 'YYYY-MM-DD')), 0)::numeric(19, 4),
         count(o.f_no) FILTER (WHERE coalesce(o.f_payment, '') <> '01' AND o.f_in_date > to_char(b.e1, 'YYYY-MM-DD') AND o.f_in_date <= to_char(b.e2, 'YYYY-MM-DD'))::int,
         coalesce(sum(o.f_tot_amt) FILTER (WHERE coalesce(o.f_payment, '') <> '01' AND o.f_in_date > to_char(b.e1, 'YYYY-MM-DD') AND o.f_in_date <= to_char(b.e2, 'YYYY-MM-DD')), 0)::numeric(19, 4)
    FROM b
    LEFT JOIN q_process_hx o
      ON o.f_icom_no = p_com_no AND o.f_status = '03' AND o.f_cust_group_code = b.f_group_code
     AND o.f_in_date BETWEEN to_char(b.s1, 'YYYY-MM-DD') AND to_char(b.e2, 'YYYY-MM-DD')
   GROUP BY b.f_group_cd, b.f_group_code, b.f_group_level, b.f_group_nm, b.f_group_txt, b.d
   ORDER BY b.f_group_cd, b.f_group_level, b.f_group_code
$$;
