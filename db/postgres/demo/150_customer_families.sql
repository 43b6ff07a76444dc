-- The demo's customer groups as the register numbers them: a branch's first family is 10 (the
-- seed's family 1 of the groups G001 and G002 keeps the tests' numbers). Customers and orders of
-- the family follow it, so that the demo's grouped customers can be changed and saved in the
-- customer register.
UPDATE q_group SET f_group_cd = 10 WHERE f_com_no = '1001' AND f_coms_no = '100' AND f_group_cd = 1;
UPDATE q_customer SET f_group_cd = 10 WHERE f_com_no = '1001' AND f_coms_no = '100' AND f_group_cd = 1;
UPDATE q_process_h SET f_cust_group_cd = 10 WHERE f_icom_no = '1001' AND f_cust_group_cd = 1;
UPDATE q_process_hx SET f_cust_group_cd = 10 WHERE f_icom_no = '1001' AND f_cust_group_cd = 1;
UPDATE mv002.q_process_hx SET f_cust_group_cd = 10 WHERE f_icom_no = '1001' AND f_cust_group_cd = 1;
