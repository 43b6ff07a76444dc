-- Campaign costs go by route: the campaign key of the start (f_camp_key) and of the arrival.
-- Applied with sqlcmd after the original schema; every statement may be run again.
IF COL_LENGTH(N'dbo.q_camp_cost', N'f_camp_to') IS NULL
  ALTER TABLE dbo.q_camp_cost ADD f_camp_to varchar(50) NULL;
GO
