-- The driver map and the partner platform's pickers: the outside driver's last position on the
-- partner network's hand-over and the platform's order record, and the bad-picker block list with
-- its history (kept when the database has them already). Applied with sqlcmd after the original
-- schema; may be run again.
IF COL_LENGTH(N'dbo.q_datapass', N'drv_lat') IS NULL
  ALTER TABLE dbo.q_datapass ADD drv_lat float NULL CONSTRAINT DF_q_datapass_drv_lat DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_datapass', N'drv_lon') IS NULL
  ALTER TABLE dbo.q_datapass ADD drv_lon float NULL CONSTRAINT DF_q_datapass_drv_lon DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_kmc_order', N'f_picker_lat') IS NULL
  ALTER TABLE dbo.q_kmc_order ADD f_picker_lat float NULL CONSTRAINT DF_q_kmc_order_f_picker_lat DEFAULT 0 WITH VALUES;
IF COL_LENGTH(N'dbo.q_kmc_order', N'f_picker_lon') IS NULL
  ALTER TABLE dbo.q_kmc_order ADD f_picker_lon float NULL CONSTRAINT DF_q_kmc_order_f_picker_lon DEFAULT 0 WITH VALUES;
GO
IF OBJECT_ID(N'dbo.q_kmc_picker_block', N'U') IS NULL
BEGIN
  CREATE TABLE dbo.q_kmc_picker_block (
    seq int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    pickerid varchar(30) NOT NULL,
    pickername varchar(30) NULL,
    pickertelnum varchar(30) NULL,
    blocktype int NOT NULL DEFAULT 1,
    startdate datetime NULL,
    enddate datetime NULL,
    blocklimit int NULL DEFAULT 10,
    f_grp_no int NULL,
    f_com_no varchar(4) NULL,
    f_coms_no varchar(3) NULL,
    f_userid varchar(20) NULL,
    f_usernm varchar(30) NULL,
    f_com_nm varchar(60) NULL,
    blockdate datetime NULL,
    blockcount int NULL DEFAULT 0,
    blockmemo varchar(400) NULL
  );
  CREATE INDEX IX_q_kmc_picker_block_id ON dbo.q_kmc_picker_block (pickerid);
END
GO
IF OBJECT_ID(N'dbo.q_kmc_picker_block_history', N'U') IS NULL
BEGIN
  CREATE TABLE dbo.q_kmc_picker_block_history (
    logdate datetime NOT NULL,
    pickerid varchar(30) NOT NULL,
    logmemo varchar(400) NULL
  );
  CREATE INDEX IX_q_kmc_picker_block_history_id ON dbo.q_kmc_picker_block_history (pickerid, logdate);
END
GO
