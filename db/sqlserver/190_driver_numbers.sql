-- Driver numbers from a locked counter over all companies, as the driver register takes them.
-- Applied with sqlcmd after the original schema and 050_number_counters.sql; may be run again.

-- A new driver number: one above both the highest driver number of all companies and the last
-- number handed out, never below 100. Called inside the register's save transaction, the counter
-- row stays locked until that transaction ends.
CREATE OR ALTER PROCEDURE dbo.svr_get_new_drvno
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @next bigint, @max bigint;
  BEGIN TRANSACTION;
  SELECT @max = ISNULL(MAX(e.f_drv_no), 0) FROM dbo.q_user_ext e WHERE e.f_duty_cd = '03';
  EXEC dbo.q_number_counter_lock 'DRV', '', '', @max, @next OUTPUT;
  SELECT @max = MAX(e.f_drv_no) FROM dbo.q_user_ext e WHERE e.f_duty_cd = '03';
  IF ISNULL(@max, 0) > @next SET @next = @max;
  IF @next < 99 SET @next = 99;
  SET @next = @next + 1;
  UPDATE dbo.q_number_counter SET f_last_no = @next
   WHERE f_kind = 'DRV' AND f_com_no = '' AND f_coms_no = '';
  COMMIT TRANSACTION;
  SELECT @next AS [no];
END
GO
