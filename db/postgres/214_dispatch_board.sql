-- The driver dispatch board: the waiting area a driver's handset last reported, and a driver's
-- orders of one day for the board's driver pane.

ALTER TABLE q_user_ext ADD COLUMN IF NOT EXISTS f_curr_pos_txt varchar(40) DEFAULT '';

-- The orders a driver ran or runs on a day (entered that day), oldest first.
CREATE OR REPLACE FUNCTION svr_set_qry_drv_info2(p_date varchar, p_drv_no bigint)
RETURNS TABLE (f_in_time varchar, f_s_time varchar, f_p_time varchar, f_e_time varchar, f_s_pos varchar,
               f_drv_no integer, f_drv_nm varchar, f_tot_amt bigint, f_s_pos_drv varchar, f_e_pos_drv varchar,
               f_ord_PDA varchar, f_today_no smallint, f_no integer, f_per_no integer, f_status varchar,
               f_wait_cd varchar, f_icom_no varchar, f_icoms_no varchar, f_icom_nm varchar, f_icom_tel varchar)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT h.f_in_time, h.f_s_time, h.f_p_time, h.f_e_time, h.f_s_pos, h.f_drv_no, h.f_drv_nm, h.f_tot_amt,
         h.f_s_pos_drv, h.f_e_pos_drv, h.f_ord_PDA, h.f_today_no, h.f_no, h.f_per_no, h.f_status, h.f_wait_cd,
         h.f_icom_no, h.f_icoms_no, h.f_icom_nm, h.f_icom_tel
    FROM q_process_h h
   WHERE h.f_in_date = p_date AND h.f_drv_no = p_drv_no
   ORDER BY h.f_in_time, h.f_no;
END
$$;
