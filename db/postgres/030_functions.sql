-- Stored procedures and scalar functions the client calls.

-- The date of a company's settings row; callers compare it with what they loaded.
CREATE FUNCTION svr_get_company_update(p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (f_com_no varchar, f_coms_no varchar, f_update_date timestamp)
LANGUAGE sql STABLE AS $$
  SELECT i.f_com_no, i.f_coms_no, i.f_update_date
    FROM q_init_val i
   WHERE i.f_com_no = p_com_no AND i.f_coms_no = p_coms_no
$$;

-- May this user act on an order of this company and vehicle kind shared with the Insung network?
-- 1 when the company has a settings row that takes part in the network (f_insung_permit_YN "01")
-- and the vehicle kind is not excluded from it, else 0.
ALTER TABLE q_init_val ADD COLUMN f_insung_permit_YN varchar(2) DEFAULT '00';
ALTER TABLE q_init_val ADD COLUMN f_insung_deny_cars varchar(40) DEFAULT '';
CREATE FUNCTION dbo.fnChkInsungPermit(p_com_no varchar, p_coms_no varchar, p_car varchar, p_user_id varchar)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM q_init_val i
            WHERE i.f_com_no = p_com_no AND i.f_coms_no = p_coms_no
              AND i.f_insung_permit_YN = '01'
              AND coalesce(p_user_id, '') <> ''
              AND position(coalesce(p_car, '') IN coalesce(i.f_insung_deny_cars, '')) = 0)
         THEN 1 ELSE 0 END
$$;
