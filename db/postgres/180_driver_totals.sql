-- A driver's totals of a period for the order window's driver panel (procedures of the original
-- schema). A period that reaches today is counted over both order tables: the current orders and
-- those already moved to the older table, so that no day of the period is left out.

-- Orders the driver's own company took in and ran.
CREATE FUNCTION svr_set_Qry_drv_info_cnt(p_com_no varchar, p_coms_no varchar, p_drv_no integer,
                                         p_from varchar, p_to varchar)
RETURNS TABLE (cnt bigint, tot bigint)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT COUNT(o.f_no), SUM(o.f_tot_amt)::bigint
    FROM (SELECT h.f_no, h.f_tot_amt, h.f_payment, h.f_icom_no, h.f_icoms_no, h.f_xcom_no, h.f_xcoms_no
            FROM q_process_h h WHERE h.f_in_date BETWEEN p_from AND p_to AND h.f_drv_no = p_drv_no
          UNION ALL
          SELECT x.f_no, x.f_tot_amt, x.f_payment, x.f_icom_no, x.f_icoms_no, x.f_xcom_no, x.f_xcoms_no
            FROM q_process_hx x WHERE x.f_in_date BETWEEN p_from AND p_to AND x.f_drv_no = p_drv_no) o
   WHERE o.f_icom_no = p_com_no AND o.f_icoms_no = p_coms_no
     AND o.f_xcom_no = p_com_no AND o.f_xcoms_no = p_coms_no;
END
$$;

-- Orders another company took in that the driver's company ran.
CREATE FUNCTION svr_set_Qry_drv_info_cnt_2(p_com_no varchar, p_coms_no varchar, p_drv_no integer,
                                           p_from varchar, p_to varchar)
RETURNS TABLE (cnt bigint, tot bigint)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT COUNT(o.f_no), SUM(o.f_tot_amt)::bigint
    FROM (SELECT h.f_no, h.f_tot_amt, h.f_payment, h.f_icom_no, h.f_icoms_no, h.f_xcom_no, h.f_xcoms_no
            FROM q_process_h h WHERE h.f_in_date BETWEEN p_from AND p_to AND h.f_drv_no = p_drv_no
          UNION ALL
          SELECT x.f_no, x.f_tot_amt, x.f_payment, x.f_icom_no, x.f_icoms_no, x.f_xcom_no, x.f_xcoms_no
            FROM q_process_hx x WHERE x.f_in_date BETWEEN p_from AND p_to AND x.f_drv_no = p_drv_no) o
   WHERE NOT (o.f_icom_no = p_com_no AND o.f_icoms_no = p_coms_no)
     AND o.f_xcom_no = p_com_no AND o.f_xcoms_no = p_coms_no;
END
$$;

-- The driver's orders by payment.
CREATE FUNCTION svr_set_Qry_drv_info_cnt_3(p_drv_no integer, p_from varchar, p_to varchar)
RETURNS TABLE (f_payment varchar, cnt bigint, tot bigint)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT o.f_payment, COUNT(o.f_no), SUM(o.f_tot_amt)::bigint
    FROM (SELECT h.f_no, h.f_tot_amt, h.f_payment, h.f_icom_no, h.f_icoms_no, h.f_xcom_no, h.f_xcoms_no
            FROM q_process_h h WHERE h.f_in_date BETWEEN p_from AND p_to AND h.f_drv_no = p_drv_no
          UNION ALL
          SELECT x.f_no, x.f_tot_amt, x.f_payment, x.f_icom_no, x.f_icoms_no, x.f_xcom_no, x.f_xcoms_no
            FROM q_process_hx x WHERE x.f_in_date BETWEEN p_from AND p_to AND x.f_drv_no = p_drv_no) o
   GROUP BY o.f_payment;
END
$$;
