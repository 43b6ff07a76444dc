-- Customer and user numbers from locked counters, as the client takes them.
-- Applied with sqlcmd after the original schema; every statement may be run again.

-- Numbers handed out so far: customer numbers (kind 'CUST', one counter for all companies), user
-- numbers (kind 'USER', one counter per company and branch) and order numbers (kind 'ORD'). A
-- counter row is created on first use from the highest number in use.
IF OBJECT_ID(N'dbo.q_number_counter', N'U') IS NULL
  CREATE TABLE dbo.q_number_counter (
    f_kind varchar(4) NOT NULL,
    f_com_no varchar(4) NOT NULL CONSTRAINT DF_q_number_counter_com_no DEFAULT '',
    f_coms_no varchar(3) NOT NULL CONSTRAINT DF_q_number_counter_coms_no DEFAULT '',
    f_last_no bigint NOT NULL,
    CONSTRAINT PK_q_number_counter PRIMARY KEY (f_kind, f_com_no, f_coms_no)
  );
GO

-- The counter row of a kind and company, locked until the caller's transaction ends; created with
-- @start when it does not exist yet. The range lock of a missing row makes a second caller wait
-- here until the first one has committed, so that only one of them creates the row.
CREATE OR ALTER PROCEDURE dbo.q_number_counter_lock
  @kind varchar(4), @com_no varchar(4), @coms_no varchar(3), @start bigint, @last bigint OUTPUT
AS
BEGIN
  SET NOCOUNT ON;
  SELECT @last = c.f_last_no FROM dbo.q_number_counter c WITH (UPDLOCK, HOLDLOCK)
   WHERE c.f_kind = @kind AND c.f_com_no = @com_no AND c.f_coms_no = @coms_no;
  IF @@ROWCOUNT = 0
  BEGIN
    INSERT INTO dbo.q_number_counter (f_kind, f_com_no, f_coms_no, f_last_no)
    VALUES (@kind, @com_no, @coms_no, @start);
    SET @last = @start;
  END
END
GO

-- A new customer number: one above both the highest customer number and the last number handed
-- out, never below 10000. Numbers of customers that were never saved are not handed out again.
CREATE OR ALTER PROCEDURE dbo.svr_get_new_custno
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @next bigint, @max bigint;
  BEGIN TRANSACTION;
  EXEC dbo.q_number_counter_lock 'CUST', '', '', 0, @next OUTPUT;
  -- Read under the lock: a customer saved meanwhile with a number of its own counts too.
  SELECT @max = MAX(c.f_cust_no) FROM dbo.q_customer c WITH (NOLOCK);
  IF ISNULL(@max, 0) > @next SET @next = @max;
  IF @next < 9999 SET @next = 9999;
  SET @next = @next + 1;
  UPDATE dbo.q_number_counter SET f_last_no = @next
   WHERE f_kind = 'CUST' AND f_com_no = '' AND f_coms_no = '';
  COMMIT TRANSACTION;
  SELECT @next AS [no];
END
GO

-- The highest user number of a company and branch (numeric user numbers only).
CREATE OR ALTER FUNCTION dbo.q_user_max_no(@com_no varchar(4), @coms_no varchar(3))
RETURNS bigint
AS
BEGIN
  RETURN (SELECT MAX(TRY_CAST(LTRIM(RTRIM(u.f_user_no)) AS bigint)) FROM dbo.q_user u WITH (NOLOCK)
           WHERE u.f_com_no = @com_no AND u.f_coms_no = @coms_no
             AND LTRIM(RTRIM(u.f_user_no)) <> '' AND LTRIM(RTRIM(u.f_user_no)) NOT LIKE '%[^0-9]%'
             AND LEN(LTRIM(RTRIM(u.f_user_no))) <= 18);
END
GO

-- A new user number of a company and branch: one above both its highest user number and the last
-- number handed out for it, never below 100.
CREATE OR ALTER PROCEDURE dbo.svr_get_new_userno
  @com_no varchar(4), @coms_no varchar(3)
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @next bigint, @max bigint;
  BEGIN TRANSACTION;
  SET @max = ISNULL(dbo.q_user_max_no(@com_no, @coms_no), 0);
  EXEC dbo.q_number_counter_lock 'USER', @com_no, @coms_no, @max, @next OUTPUT;
  SET @max = ISNULL(dbo.q_user_max_no(@com_no, @coms_no), 0);
  IF @max > @next SET @next = @max;
  IF @next < 99 SET @next = 99;
  SET @next = @next + 1;
  UPDATE dbo.q_number_counter SET f_last_no = @next
   WHERE f_kind = 'USER' AND f_com_no = @com_no AND f_coms_no = @coms_no;
  COMMIT TRANSACTION;
  SELECT @next AS [no];
END
GO

-- The highest customer number in use or already handed out (empty when there is none), so that
-- programs that still number customers from it never take a number the counter handed out.
CREATE OR ALTER PROCEDURE dbo.svr_get_MAX_CUSTno
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @max bigint, @handed bigint;
  SELECT @max = MAX(c.f_cust_no) FROM dbo.q_customer c WITH (NOLOCK);
  SELECT @handed = MAX(n.f_last_no) FROM dbo.q_number_counter n WITH (NOLOCK) WHERE n.f_kind = 'CUST';
  SELECT CAST(CASE WHEN @handed > ISNULL(@max, @handed) THEN @handed ELSE ISNULL(@max, @handed) END AS int) AS [no];
END
GO
