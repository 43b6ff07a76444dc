-- The driver control board: the distance limit of each driver grade and the operators' map points
-- (kept when the database has them already). Applied with sqlcmd after the original schema; may be
-- run again.
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g1_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g1_km int NULL CONSTRAINT DF_q_init_val_f_drv_g1_km DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g2_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g2_km int NULL CONSTRAINT DF_q_init_val_f_drv_g2_km DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g3_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g3_km int NULL CONSTRAINT DF_q_init_val_f_drv_g3_km DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g4_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g4_km int NULL CONSTRAINT DF_q_init_val_f_drv_g4_km DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g5_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g5_km int NULL CONSTRAINT DF_q_init_val_f_drv_g5_km DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g6_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g6_km int NULL CONSTRAINT DF_q_init_val_f_drv_g6_km DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_init_val', N'f_drv_g7_km') IS NULL
  ALTER TABLE dbo.q_init_val ADD f_drv_g7_km int NULL CONSTRAINT DF_q_init_val_f_drv_g7_km DEFAULT 0 WITH VALUES;
GO
IF OBJECT_ID(N'dbo.q_map_point', N'U') IS NULL
  CREATE TABLE dbo.q_map_point (
    f_no int NOT NULL PRIMARY KEY,
    f_point_knd varchar(2) NOT NULL DEFAULT '02',
    f_point_title varchar(50) NULL DEFAULT '',
    f_point_descript varchar(200) NULL DEFAULT '',
    f_hidden_comment varchar(200) NULL DEFAULT '',
    f_lon float NULL DEFAULT 0,
    f_lat float NULL DEFAULT 0,
    f_url varchar(200) NULL DEFAULT ''
  );
GO
