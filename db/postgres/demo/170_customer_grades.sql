-- The demo's customers carry the ordinary grade a new customer gets ("02" 일반); the seed left them
-- on the column's default "00" (우량).
UPDATE q_customer SET f_cust_grade = '02' WHERE f_cust_grade = '00' OR f_cust_grade IS NULL;
