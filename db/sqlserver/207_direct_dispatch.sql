-- The drivers' current addresses in the archive database (mv002.dbo.q_drv_gps), as the handsets'
-- position service writes them; read by the direct dispatch panel's driver search. Created only
-- where the archive does not have it yet. Applied with sqlcmd after the original schema; may be run
-- again.
IF OBJECT_ID(N'mv002.dbo.q_drv_gps', N'U') IS NULL
  CREATE TABLE mv002.dbo.q_drv_gps (
    f_drv_no int NOT NULL CONSTRAINT PK_q_drv_gps PRIMARY KEY,
    f_curr_address varchar(200) NULL DEFAULT ''
  );
GO
