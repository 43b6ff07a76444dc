-- The archive database's received calls (mv002.dbo.Q_in_tel_hT), read by the received-call log
-- window for a range that reaches back more than 31 days: the columns of today's log, a row
-- keeping the number it had there. Created only where the archive does not have it yet.
-- Applied with sqlcmd after the original schema; every statement may be run again.
IF OBJECT_ID(N'mv002.dbo.Q_in_tel_hT', N'U') IS NULL
BEGIN
  CREATE TABLE mv002.dbo.Q_in_tel_hT (
    f_no int NOT NULL CONSTRAINT PK_Q_in_tel_hT_archive PRIMARY KEY,
    f_in_date varchar(10) NOT NULL,
    f_in_time varchar(8) NULL DEFAULT '',
    f_tel_no varchar(20) NULL DEFAULT '',
    f_GRP_NO smallint NULL DEFAULT 0,
    f_com_no varchar(4) NULL DEFAULT '',
    f_coms_no varchar(3) NULL DEFAULT '',
    f_cust_no int NULL DEFAULT 0,
    f_cust_nm varchar(50) NULL DEFAULT '',
    f_drv_no int NULL DEFAULT 0,
    f_drv_nm varchar(20) NULL DEFAULT '',
    f_drv_ID varchar(20) NULL DEFAULT '',
    f_cid varchar(20) NULL DEFAULT '',
    f_in_telno varchar(15) NULL DEFAULT '',
    f_user_no varchar(10) NULL DEFAULT '',
    f_user_nm varchar(20) NULL DEFAULT '',
    f_CID_time varchar(8) NULL DEFAULT '',
    f_acpt_YN varchar(2) NULL DEFAULT '00',
    f_ch_no varchar(10) NULL DEFAULT '',
    f_trk_no varchar(15) NULL DEFAULT '',
    f_ord_no int NULL DEFAULT 0
  );
  CREATE INDEX IX_Q_in_tel_hT_archive_date ON mv002.dbo.Q_in_tel_hT (f_in_date, f_in_time);
  CREATE INDEX IX_Q_in_tel_hT_archive_company ON mv002.dbo.Q_in_tel_hT (f_com_no, f_coms_no, f_in_date);
END
GO
