-- The database server's local time; workstations set the program's clock from it.
CREATE FUNCTION dbo.fnGetDate()
RETURNS timestamp
LANGUAGE sql STABLE AS $$
  SELECT localtimestamp
$$;
