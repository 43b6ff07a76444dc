-- The phone numbers of one customer of a company, as caller identification knows them: the company
-- key is the company code and the branch code joined (7 characters).
CREATE OR REPLACE FUNCTION svr_Set_Tel_List(p_com_key varchar, p_cust_no integer)
RETURNS SETOF q_tel_h
LANGUAGE sql STABLE AS $$
  SELECT t.* FROM q_tel_h t
   WHERE t.f_com_no = substr(p_com_key, 1, 4) AND t.f_coms_no = substr(p_com_key, 5, 3)
     AND t.f_cust_no = p_cust_no
   ORDER BY t.f_tel
$$;
