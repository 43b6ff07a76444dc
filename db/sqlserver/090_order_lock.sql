-- The order lock table keyed by order: one row per order open in an order window, so that two
-- openers racing for an order cannot both leave a row behind. Rows left twice for one order are
-- removed first (any one of them is kept).
-- Applied with sqlcmd after the original schema; every statement may be run again.
IF NOT EXISTS (
  SELECT 1 FROM sys.indexes i
   WHERE i.object_id = OBJECT_ID(N'dbo.q_chk_order_open') AND i.is_unique = 1
     AND (SELECT COUNT(*) FROM sys.index_columns ic
           WHERE ic.object_id = i.object_id AND ic.index_id = i.index_id AND ic.key_ordinal > 0) = 1
     AND EXISTS (SELECT 1 FROM sys.index_columns ic
                   JOIN sys.columns c ON c.object_id = ic.object_id AND c.column_id = ic.column_id
                  WHERE ic.object_id = i.object_id AND ic.index_id = i.index_id AND ic.key_ordinal = 1
                    AND c.name = 'f_ord_no'))
BEGIN
  ;WITH twice AS (
    SELECT ROW_NUMBER() OVER (PARTITION BY f_ord_no ORDER BY (SELECT NULL)) AS n FROM dbo.q_chk_order_open)
  DELETE FROM twice WHERE n > 1;
  CREATE UNIQUE INDEX UX_q_chk_order_open_ord_no ON dbo.q_chk_order_open (f_ord_no);
END
GO
