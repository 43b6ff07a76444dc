-- Business data of a member company that its operators confirm after login (employment-insurance
-- reports need it): the name on the business registration certificate, the registration numbers,
-- the base dong's code and the address, and when the data was last confirmed (NULL: never).
ALTER TABLE q_company ADD COLUMN f_VAT_com_name varchar(50);
ALTER TABLE q_company ADD COLUMN f_ssno varchar(20) DEFAULT '';
ALTER TABLE q_company ADD COLUMN f_b_ssno varchar(20) DEFAULT '';
ALTER TABLE q_company ADD COLUMN f_area_cd varchar(8) DEFAULT '';
ALTER TABLE q_company ADD COLUMN f_address varchar(100) DEFAULT '';
ALTER TABLE q_company ADD COLUMN f_datacheck_date timestamp;
