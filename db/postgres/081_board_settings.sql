-- Board settings of a company's settings row: colours of the board (six hexadecimal digits,
-- red-green-blue), sound files, the order-transfer flag and the waiting escalation minutes.
ALTER TABLE q_init_val
  ADD COLUMN f_etcord_color varchar(6) DEFAULT 'FFFFC0',
  ADD COLUMN f_color1 varchar(6) DEFAULT 'C8FFC8',
  ADD COLUMN f_color2 varchar(6) DEFAULT 'FFE6C8',
  ADD COLUMN f_color3 varchar(6) DEFAULT 'D2D2FF',
  ADD COLUMN f_color4 varchar(6) DEFAULT 'C8C8C8',
  ADD COLUMN f_color5 varchar(6) DEFAULT 'FF9696',
  ADD COLUMN f_dly_color1 varchar(6) DEFAULT 'FFF0F0',
  ADD COLUMN f_dly_color2 varchar(6) DEFAULT 'FFD2D2',
  ADD COLUMN f_dly_color3 varchar(6) DEFAULT 'FFAAAA',
  ADD COLUMN f_int_beep1 varchar(50) DEFAULT 'neworder.wav',
  ADD COLUMN f_int_beep2 varchar(50) DEFAULT 'passorder.wav',
  ADD COLUMN f_drv_beep varchar(50) DEFAULT 'cancelreq.wav',
  ADD COLUMN f_ext_beep varchar(50) DEFAULT 'notice.wav',
  ADD COLUMN f_order_trans_YN varchar(2) DEFAULT '00',
  ADD COLUMN f_all2GRP_min varchar(5) DEFAULT '',
  ADD COLUMN f_Jasa2all_min varchar(5) DEFAULT '',
  ADD COLUMN f_Jasa2SG_min varchar(5) DEFAULT '';

-- "01": an order may be opened in a second window without the warning about its holder.
ALTER TABLE q_company ADD COLUMN IF NOT EXISTS f_multi_open_YN varchar(2) DEFAULT '00';
