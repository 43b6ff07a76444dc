-- The delivery receipt of an order as the board prints it: the order's parties, fees and codes by
-- name, with the receiving company's name, business number and representative. One function per
-- order table: current (svr_check_bill2), older (svr_check_billX2) and the archive's
-- (svr_check_billX3).
DO $do$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES ('svr_check_bill2', 'q_process_h'),
                                 ('svr_check_billx2', 'q_process_hx'),
                                 ('svr_check_billx3', 'mv002.q_process_hx')) v(fn, tbl) LOOP
    EXECUTE format($f$
      CREATE OR REPLACE FUNCTION %1$s(p_no integer)
      RETURNS TABLE (Indate varchar, sCustNm varchar, sNm varchar, sAddNm varchar, sTel varchar,
                     eCustNm varchar, eNm varchar, eAddNm varchar, eTel varchar,
                     faplyamt integer, fextamt integer, fexpay integer, faddamt integer, ftotamt integer,
                     ftype varchar, Fcar varchar, fBox varchar, fPay varchar,
                     fcomnm varchar, fbssno varchar, fboss varchar,
                     fDrvNo integer, fDrvNm varchar, f_today_no smallint)
      LANGUAGE sql STABLE AS $b$
        SELECT o.f_in_date::varchar, o.f_s_cust_nm::varchar, o.f_s_nm::varchar,
               (COALESCE((SELECT a.f_add_sido || ' ' || a.f_add_gugun FROM q_add_code1 a
                          WHERE a.f_add_code = left(o.f_s_dong_cd, 5)), '') || ' ' || COALESCE(o.f_s_pos, ''))::varchar,
               (CASE WHEN length(rtrim(COALESCE(o.f_s_tel, ''))) <= 8 THEN o.f_s_addr ELSE o.f_s_tel END)::varchar,
               o.f_e_cust_nm::varchar, o.f_e_nm::varchar,
               (COALESCE((SELECT a.f_add_sido || ' ' || a.f_add_gugun FROM q_add_code1 a
                          WHERE a.f_add_code = left(o.f_e_dong_cd, 5)), '') || ' ' || COALESCE(o.f_e_pos, ''))::varchar,
               (CASE WHEN length(rtrim(COALESCE(o.f_e_tel, ''))) <= 8 THEN o.f_e_addr ELSE o.f_e_tel END)::varchar,
               COALESCE(o.f_aply_amt, 0)::integer, COALESCE(o.f_ext_amt, 0)::integer,
               COALESCE(o.f_ex_pay, 0)::integer, COALESCE(o.f_add_amt, 0)::integer,
               COALESCE(o.f_cust_tot_amt, 0)::integer,
               (SELECT m.f_sub_notice FROM q_common m WHERE m.f_cat_cd = '02' AND m.f_sub_cd = o.f_order_type LIMIT 1)::varchar,
               (SELECT m.f_sub_notice FROM q_common m WHERE m.f_cat_cd = '03' AND m.f_sub_cd = o.f_car LIMIT 1)::varchar,
               (SELECT m.f_sub_notice FROM q_common m WHERE m.f_cat_cd = '04' AND m.f_sub_cd = o.f_box LIMIT 1)::varchar,
               (SELECT m.f_sub_notice FROM q_common m WHERE m.f_cat_cd = '05' AND m.f_sub_cd = o.f_payment LIMIT 1)::varchar,
               c.f_VAT_com_name::varchar, c.f_ssno::varchar, c.f_boss::varchar,
               o.f_drv_no::integer, o.f_drv_nm::varchar, o.f_today_no::smallint
        FROM %2$s o
        LEFT JOIN q_company c ON c.f_com_no = o.f_icom_no AND c.f_coms_no = o.f_icoms_no
        WHERE o.f_no = p_no
      $b$$f$, t.fn, t.tbl);
  END LOOP;
END
$do$;
