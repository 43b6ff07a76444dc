-- The order board's indexes (the counterpart of the PostgreSQL script of the same name): one for
-- each company role by which the board finds its rows (taking i, handed-to k, running x), by
-- company and by group, led by that role and ordered as the board's default order, holding the
-- columns of the scope's and the date range's conditions so that the status counts read the index
-- alone; and the reserved orders by their reservation date. The order's expressions are computed
-- columns of the order tables, which the optimizer matches to the same expressions in the board's
-- statement:
--   f_in_date DESC, f_list_order, (CASE WHEN f_list_order = '2' THEN f_wait_text END) DESC,
--   (CASE WHEN f_list_order = '1' THEN f_wait_text END), COALESCE(f_insung_sync, 0) DESC,
--   f_wait_cd, f_last_time DESC, f_no DESC
-- A filtered index cannot compare two columns, so the later roles' indexes hold every row of
-- their role (PostgreSQL keeps only the rows the earlier roles did not take).
IF COL_LENGTH('dbo.q_process_h', 'f_board_wait_desc') IS NULL
  ALTER TABLE dbo.q_process_h ADD
    f_board_wait_desc AS (CASE WHEN f_list_order = '2' THEN f_wait_text END),
    f_board_wait_asc AS (CASE WHEN f_list_order = '1' THEN f_wait_text END),
    f_board_sync AS (COALESCE(f_insung_sync, 0));
GO
IF COL_LENGTH('dbo.q_process_hx', 'f_board_wait_desc') IS NULL
  ALTER TABLE dbo.q_process_hx ADD
    f_board_wait_desc AS (CASE WHEN f_list_order = '2' THEN f_wait_text END),
    f_board_wait_asc AS (CASE WHEN f_list_order = '1' THEN f_wait_text END),
    f_board_sync AS (COALESCE(f_insung_sync, 0));
GO
IF COL_LENGTH('mv002.dbo.q_process_hx', 'f_board_wait_desc') IS NULL
  ALTER TABLE mv002.dbo.q_process_hx ADD
    f_board_wait_desc AS (CASE WHEN f_list_order = '2' THEN f_wait_text END),
    f_board_wait_asc AS (CASE WHEN f_list_order = '1' THEN f_wait_text END),
    f_board_sync AS (COALESCE(f_insung_sync, 0));
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_icom' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_icom ON dbo.q_process_h (f_icom_no, f_icoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_kcom' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_kcom ON dbo.q_process_h (f_kcom_no, f_kcoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_xcom' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_xcom ON dbo.q_process_h (f_xcom_no, f_xcoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_igrp' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_igrp ON dbo.q_process_h (f_igrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_kgrp' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_kgrp ON dbo.q_process_h (f_kgrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_xgrp' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_xgrp ON dbo.q_process_h (f_xgrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_h_board_resv' AND object_id = OBJECT_ID('dbo.q_process_h'))
  CREATE INDEX q_process_h_board_resv ON dbo.q_process_h (f_resv_date, f_reserve, f_in_date) INCLUDE (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_icom' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_icom ON dbo.q_process_hx (f_icom_no, f_icoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_kcom' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_kcom ON dbo.q_process_hx (f_kcom_no, f_kcoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_xcom' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_xcom ON dbo.q_process_hx (f_xcom_no, f_xcoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_igrp' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_igrp ON dbo.q_process_hx (f_igrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_kgrp' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_kgrp ON dbo.q_process_hx (f_kgrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_xgrp' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_xgrp ON dbo.q_process_hx (f_xgrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'q_process_hx_board_resv' AND object_id = OBJECT_ID('dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_resv ON dbo.q_process_hx (f_resv_date, f_reserve, f_in_date) INCLUDE (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_icom' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_icom ON mv002.dbo.q_process_hx (f_icom_no, f_icoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_kcom' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_kcom ON mv002.dbo.q_process_hx (f_kcom_no, f_kcoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_xcom' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_xcom ON mv002.dbo.q_process_hx (f_xcom_no, f_xcoms_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_igrp' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_igrp ON mv002.dbo.q_process_hx (f_igrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_kgrp' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_kgrp ON mv002.dbo.q_process_hx (f_kgrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_xgrp' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_xgrp ON mv002.dbo.q_process_hx (f_xgrp_no, f_in_date DESC, f_list_order, f_board_wait_desc DESC, f_board_wait_asc, f_board_sync DESC, f_wait_cd, f_last_time DESC, f_no DESC)
    INCLUDE (f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status, f_reserve, f_resv_date);
GO
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = 'q_process_hx_board_resv' AND object_id = OBJECT_ID('mv002.dbo.q_process_hx'))
  CREATE INDEX q_process_hx_board_resv ON mv002.dbo.q_process_hx (f_resv_date, f_reserve, f_in_date) INCLUDE (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_k_cd, f_status);
GO
