-- Board settings of a company's settings row: colours of the board (six hexadecimal digits,
-- red-green-blue), sound files, the order-transfer flag and the waiting escalation minutes; and the
-- multi-open flag of a company. Rows already there take the defaults.
-- Applied with sqlcmd after the original schema; every statement may be run again.

IF COL_LENGTH(N'dbo.q_init_val', N'f_etcord_color') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_etcord_color varchar(6) NULL CONSTRAINT DF_q_init_val_f_etcord_color DEFAULT 'FFFFC0' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_color1') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_color1 varchar(6) NULL CONSTRAINT DF_q_init_val_f_color1 DEFAULT 'C8FFC8' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_color2') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_color2 varchar(6) NULL CONSTRAINT DF_q_init_val_f_color2 DEFAULT 'FFE6C8' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_color3') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_color3 varchar(6) NULL CONSTRAINT DF_q_init_val_f_color3 DEFAULT 'D2D2FF' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_color4') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_color4 varchar(6) NULL CONSTRAINT DF_q_init_val_f_color4 DEFAULT 'C8C8C8' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_color5') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_color5 varchar(6) NULL CONSTRAINT DF_q_init_val_f_color5 DEFAULT 'FF9696' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_dly_color1') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_dly_color1 varchar(6) NULL CONSTRAINT DF_q_init_val_f_dly_color1 DEFAULT 'FFF0F0' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_dly_color2') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_dly_color2 varchar(6) NULL CONSTRAINT DF_q_init_val_f_dly_color2 DEFAULT 'FFD2D2' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_dly_color3') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_dly_color3 varchar(6) NULL CONSTRAINT DF_q_init_val_f_dly_color3 DEFAULT 'FFAAAA' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_int_beep1') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_int_beep1 varchar(50) NULL CONSTRAINT DF_q_init_val_f_int_beep1 DEFAULT 'neworder.wav' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_int_beep2') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_int_beep2 varchar(50) NULL CONSTRAINT DF_q_init_val_f_int_beep2 DEFAULT 'passorder.wav' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_beep') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_beep varchar(50) NULL CONSTRAINT DF_q_init_val_f_drv_beep DEFAULT 'cancelreq.wav' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_ext_beep') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_ext_beep varchar(50) NULL CONSTRAINT DF_q_init_val_f_ext_beep DEFAULT 'notice.wav' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_order_trans_YN') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_order_trans_YN varchar(2) NULL CONSTRAINT DF_q_init_val_f_order_trans_YN DEFAULT '00' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_all2GRP_min') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_all2GRP_min varchar(5) NULL CONSTRAINT DF_q_init_val_f_all2GRP_min DEFAULT '' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_Jasa2all_min') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_Jasa2all_min varchar(5) NULL CONSTRAINT DF_q_init_val_f_Jasa2all_min DEFAULT '' WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_Jasa2SG_min') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_Jasa2SG_min varchar(5) NULL CONSTRAINT DF_q_init_val_f_Jasa2SG_min DEFAULT '' WITH VALUES;

-- "01": an order may be opened in a second window without the warning about its holder.
IF COL_LENGTH(N'dbo.q_company', N'f_multi_open_YN') IS NULL
  ALTER TABLE dbo.q_company ADD f_multi_open_YN varchar(2) NULL CONSTRAINT DF_q_company_f_multi_open_YN DEFAULT '00' WITH VALUES;
GO
