-- What changed in the order tables, for the readers that keep the rows they read (the board) and
-- ask only for what changed since.
--
-- The change stamp: every insert and update of an order row, whoever writes it, stamps the row with
-- the id of its transaction (f_change_stamp). A deleted row, or one moved to the older table, leaves
-- its number in q_order_deletions with the same stamp. A reader takes its watermark, the current
-- snapshot's xmax and the transactions still running in it (pg_snapshot_xip), before it reads the
-- rows: every other transaction had ended, so its rows were in what was read. The next read asks for
-- the stamps of the running ones and those from xmax on: a transaction that was running, or that
-- began later, is never missed however late it commits, and a long transaction elsewhere does not
-- make the reader read again what committed beside it. A row seen twice is merged twice to the same
-- result.
ALTER TABLE q_process_h ADD COLUMN IF NOT EXISTS f_change_stamp bigint;
ALTER TABLE q_process_hx ADD COLUMN IF NOT EXISTS f_change_stamp bigint;
ALTER TABLE mv002.q_process_hx ADD COLUMN IF NOT EXISTS f_change_stamp bigint;
CREATE INDEX IF NOT EXISTS q_process_h_change_stamp ON q_process_h (f_change_stamp);
CREATE INDEX IF NOT EXISTS q_process_hx_change_stamp ON q_process_hx (f_change_stamp);

-- The stamp is set beside the date of the last change, by the same trigger.
CREATE OR REPLACE FUNCTION q_process_stamp_last_date()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    IF COALESCE(NEW.f_last_date, '') = '' THEN
      NEW.f_last_date := to_char(current_date, 'YYYY-MM-DD');
    END IF;
  ELSIF NEW.f_last_date IS NOT DISTINCT FROM OLD.f_last_date THEN
    NEW.f_last_date := to_char(current_date, 'YYYY-MM-DD');
  END IF;
  NEW.f_change_stamp := pg_current_xact_id()::text::bigint;
  RETURN NEW;
END
$$;

-- The orders deleted from the current ('h') or the older ('hx') table. A reader never asks for
-- stamps older than its last full read (a minute or so), so a day's records are kept: each
-- deleting statement drops those older than that.
CREATE TABLE q_order_deletions (
  f_no integer NOT NULL,
  f_table varchar(2) NOT NULL,
  f_change_stamp bigint NOT NULL,
  f_deleted_at timestamp NOT NULL DEFAULT now()
);
CREATE INDEX q_order_deletions_stamp ON q_order_deletions (f_change_stamp);
CREATE INDEX q_order_deletions_time ON q_order_deletions (f_deleted_at);

CREATE FUNCTION q_process_record_deletions()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO q_order_deletions (f_no, f_table, f_change_stamp)
    SELECT f_no, TG_ARGV[0], pg_current_xact_id()::text::bigint FROM gone;
  DELETE FROM q_order_deletions WHERE f_deleted_at < now() - interval '1 day';
  RETURN NULL;
END
$$;

CREATE TRIGGER q_process_h_deletions AFTER DELETE ON q_process_h
  REFERENCING OLD TABLE AS gone FOR EACH STATEMENT EXECUTE FUNCTION q_process_record_deletions('h');
CREATE TRIGGER q_process_hx_deletions AFTER DELETE ON q_process_hx
  REFERENCING OLD TABLE AS gone FOR EACH STATEMENT EXECUTE FUNCTION q_process_record_deletions('hx');
