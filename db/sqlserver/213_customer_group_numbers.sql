-- Numbers of new customer groups from locked counters, as the register's group tab takes them.
-- Applied with sqlcmd after the original schema; every statement may be run again.

-- The family number of a new root group of a branch: one above both the highest family number of
-- the branch and the last one handed out, never below 10 (counter kind 'GRP', per branch). Called
-- inside the caller's transaction, which holds the counter row until the group is stored.
CREATE OR ALTER PROCEDURE dbo.svr_next_group_cd
  @com_no varchar(4), @coms_no varchar(3)
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @next bigint, @max bigint;
  EXEC dbo.q_number_counter_lock 'GRP', @com_no, @coms_no, 0, @next OUTPUT;
  SELECT @max = MAX(g.f_group_cd) FROM dbo.q_group g WHERE g.f_com_no = @com_no AND g.f_coms_no = @coms_no;
  IF ISNULL(@max, 0) > @next SET @next = @max;
  IF @next < 9 SET @next = 9;
  SET @next = @next + 1;
  UPDATE dbo.q_number_counter SET f_last_no = @next
   WHERE f_kind = 'GRP' AND f_com_no = @com_no AND f_coms_no = @coms_no;
  SELECT @next AS [no];
END
GO

-- The number of a new group within a level of a family: one above the highest of that level, from
-- 1, read under the branch's counter row (kind 'GRPL') held until the caller's transaction ends.
CREATE OR ALTER PROCEDURE dbo.svr_next_groups_cd
  @com_no varchar(4), @coms_no varchar(3), @group_cd int, @level int
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @lock bigint, @max bigint;
  EXEC dbo.q_number_counter_lock 'GRPL', @com_no, @coms_no, 0, @lock OUTPUT;
  SELECT @max = MAX(g.f_groups_cd) FROM dbo.q_group g
   WHERE g.f_com_no = @com_no AND g.f_coms_no = @coms_no AND g.f_group_cd = @group_cd AND g.f_group_level = @level;
  UPDATE dbo.q_number_counter SET f_last_no = f_last_no + 1
   WHERE f_kind = 'GRPL' AND f_com_no = @com_no AND f_coms_no = @coms_no;
  IF ISNULL(@max, 0) < 0 SET @max = 0;
  SELECT ISNULL(@max, 0) + 1 AS [no];
END
GO
