-- What the board's single-order commands and the order pass read beyond the columns before: the
-- partner platform's signature and photo addresses of an order, the display name, remark, area
-- name and region of a company taking passed orders of an area, and whether a company has fee
-- charts of its own.

ALTER TABLE q_kmc_order ADD COLUMN IF NOT EXISTS f_sign_img varchar(255);
ALTER TABLE q_kmc_order ADD COLUMN IF NOT EXISTS f_photo_img varchar(255);

ALTER TABLE q_addr_map ADD COLUMN IF NOT EXISTS f_coms_nm varchar(80) DEFAULT '';
ALTER TABLE q_addr_map ADD COLUMN IF NOT EXISTS f_etc varchar(30) DEFAULT '';
ALTER TABLE q_addr_map ADD COLUMN IF NOT EXISTS f_addr_nm varchar(36) DEFAULT '';
ALTER TABLE q_addr_map ADD COLUMN IF NOT EXISTS f_addr_sido varchar(30) DEFAULT '';
ALTER TABLE q_addr_map ADD COLUMN IF NOT EXISTS f_addr_gugun varchar(30) DEFAULT '';

ALTER TABLE q_company ADD COLUMN IF NOT EXISTS f_fee_file_YN varchar(2) DEFAULT '00';
