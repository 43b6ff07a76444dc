-- Customer groups as the register's group tab keeps them: the columns it still lacked, the numbers
-- of new groups from locked counters, and the postcode search of the group editors.
ALTER TABLE q_group
  ADD COLUMN IF NOT EXISTS f_GRP_NO integer DEFAULT 0,
  ADD COLUMN IF NOT EXISTS f_close_cd varchar(2) DEFAULT '',
  ALTER COLUMN f_upjong TYPE varchar(100),
  ALTER COLUMN f_uptae TYPE varchar(50),
  ALTER COLUMN f_zip TYPE varchar(10);

-- The family number of a new root group of a branch: one above both the highest family number of
-- the branch and the last one handed out, never below 10. The counter row (kind 'GRP', per branch)
-- stays locked until the caller's transaction ends, so that two workstations adding at once get
-- different numbers; numbers of deleted families are not handed out again.
CREATE OR REPLACE FUNCTION svr_next_group_cd(p_com_no varchar, p_coms_no varchar)
RETURNS TABLE (no bigint)
LANGUAGE plpgsql AS $$
DECLARE
  v_next bigint;
  v_max bigint;
BEGIN
  v_next := q_number_counter_lock('GRP', p_com_no, p_coms_no, 0);
  v_max := (SELECT max(g.f_group_cd) FROM q_group g WHERE g.f_com_no = p_com_no AND g.f_coms_no = p_coms_no);
  v_next := greatest(v_next, coalesce(v_max, 0), 9) + 1;
  UPDATE q_number_counter SET f_last_no = v_next
   WHERE f_kind = 'GRP' AND f_com_no = p_com_no AND f_coms_no = p_coms_no;
  RETURN QUERY SELECT v_next;
END
$$;

-- The number of a new group within a level of a family: one above the highest of that level, from
-- 1. The branch's counter row (kind 'GRPL') is the lock that orders two workstations adding at once:
-- the second reads the highest number only after the first one's group is stored.
CREATE OR REPLACE FUNCTION svr_next_groups_cd(p_com_no varchar, p_coms_no varchar, p_group_cd integer,
                                              p_level integer)
RETURNS TABLE (no bigint)
LANGUAGE plpgsql AS $$
DECLARE
  v_lock bigint;
  v_max bigint;
BEGIN
  v_lock := q_number_counter_lock('GRPL', p_com_no, p_coms_no, 0);
  v_max := (SELECT max(g.f_groups_cd) FROM q_group g
             WHERE g.f_com_no = p_com_no AND g.f_coms_no = p_coms_no
               AND g.f_group_cd = p_group_cd AND g.f_group_level = p_level);
  UPDATE q_number_counter SET f_last_no = f_last_no + 1
   WHERE f_kind = 'GRPL' AND f_com_no = p_com_no AND f_coms_no = p_coms_no;
  RETURN QUERY SELECT greatest(coalesce(v_max, 0), 0) + 1;
END
$$;

-- The postcode search of the group editors: the neighbourhoods whose name begins with the text,
-- the area code standing in for the postcode.
CREATE OR REPLACE FUNCTION svr_addr_find(p_text varchar)
RETURNS TABLE (zip varchar, add_sido varchar, add_gugun varchar, add_dong varchar, add_ext varchar)
LANGUAGE sql STABLE AS $$
  SELECT (d.f_add_code || d.f_add_dong_cd)::varchar, a.f_add_sido::varchar, a.f_add_gugun::varchar,
         d.f_add_dong::varchar, ''::varchar
    FROM q_add_code2 d JOIN q_add_code1 a ON a.f_add_code = d.f_add_code
   WHERE left(d.f_add_dong, length(trim(p_text))) = trim(p_text)
   ORDER BY a.f_add_sido, a.f_add_gugun, d.f_add_dong
   LIMIT 500
$$;
