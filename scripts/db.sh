#!/usr/bin/env bash
# Local PostgreSQL on loopback for the demo and the tests.
#
#   db.sh start     initialise (first time) and start the cluster; create the role of the calling user
#                   (LOGIN CREATEDB, not a superuser: it owns the databases it creates)
#   db.sh env       print the PG* variables that reach it (eval "$(scripts/db.sh env)")
#   db.sh template  build the test template database from db/postgres/ with its seed when it is missing
#                   or its schema is out of date; drop the test databases of test processes that are gone
#   db.sh demo      create the demo database when it is missing or its schema is out of date
#   db.sh reset     drop and recreate the demo database
#   db.sh stop      stop the cluster
#
# Settings (environment): DRAV2_PGPORT (55432), DRAV2_PGDATA (/var/tmp/drav2-pg-<user>-<port>),
# DRAV2_DEMO_DB (drav2_demo), DRAV2_TEMPLATE_DB (drav2_template_<schema stamp>: each schema has
# its own template, so two checkouts with different schemas on one cluster never replace each
# other's template while their tests copy it).
# PostgreSQL refuses to run as root: as root the cluster belongs to the "postgres" user.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ME="$(id -un)"
PORT="${DRAV2_PGPORT:-55432}"
PGDATA_DIR="${DRAV2_PGDATA:-/var/tmp/drav2-pg-${ME}-${PORT}}"
PASSFILE="${PGDATA_DIR}.pass"
LOCKFILE="${PGDATA_DIR}.lock"
DEMO_DB="${DRAV2_DEMO_DB:-drav2_demo}"
TEMPLATE_DB="${DRAV2_TEMPLATE_DB:-}"  # named by the schema stamp below when not given
HOST=127.0.0.1

PGBIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[ -n "$PGBIN" ] || { echo "db.sh: PostgreSQL server is not installed (run scripts/deps.sh)" >&2; exit 1; }

# OWNER: the system user the cluster runs as. ADMIN: its superuser role, which only this script
# uses (over the socket in the data directory, as OWNER). The role of the calling user, which the
# program and the tests use, is an ordinary one.
if [ "$(id -u)" -eq 0 ]; then OWNER=postgres; ADMIN=postgres; else OWNER="$ME"; ADMIN=drav2_admin; fi

as_owner() {
  if [ "$OWNER" = "$ME" ]; then "$@"; else runuser -u "$OWNER" -- "$@"; fi
}

# psql as the cluster's superuser over the socket in the data directory.
admin_psql() { as_owner "$PGBIN/psql" -X -q -h "$PGDATA_DIR" -p "$PORT" -U "$ADMIN" -v ON_ERROR_STOP=1 "$@"; }

running() { as_owner "$PGBIN/pg_ctl" -D "$PGDATA_DIR" status >/dev/null 2>&1; }

password() { cat "$PASSFILE"; }

# Serialises the steps that change the cluster (initialisation, the role, the template) between
# callers: parallel test runs and their test processes. Held until the script ends.
LOCKED=0
lock() {
  [ "$LOCKED" = 1 ] && return 0
  exec 9>>"$LOCKFILE"
  flock -w 600 9 || { echo "db.sh: $LOCKFILE stayed locked" >&2; exit 1; }
  LOCKED=1
}

start() {
  lock
  if [ ! -s "$PGDATA_DIR/PG_VERSION" ]; then
    echo "db.sh: initialising a cluster in $PGDATA_DIR (port $PORT)"
    mkdir -p "$PGDATA_DIR"
    [ "$OWNER" = "$ME" ] || chown "$OWNER" "$PGDATA_DIR"
    chmod 700 "$PGDATA_DIR"
    as_owner "$PGBIN/initdb" -D "$PGDATA_DIR" -U "$ADMIN" -E UTF8 --locale=C.UTF-8 \
      --auth-local=peer --auth-host=scram-sha-256 >/dev/null
    if [ "$ADMIN" != "$OWNER" ]; then
      # The socket lets the system user in as the superuser role of another name.
      sed -i 's/^\(local\s.*\speer\)\s*$/\1 map=drav2/' "$PGDATA_DIR/pg_hba.conf"
      echo "drav2 $OWNER $ADMIN" >>"$PGDATA_DIR/pg_ident.conf"
    fi
    cat >>"$PGDATA_DIR/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $PORT
unix_socket_directories = '$PGDATA_DIR'
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 300
CONF
  fi
  if ! running; then
    # Without the lock's descriptor: the server would hold the lock for as long as it runs.
    as_owner "$PGBIN/pg_ctl" -D "$PGDATA_DIR" -l "$PGDATA_DIR/server.log" -w -t 60 start >/dev/null 9>&-
  fi
  local new_password=0
  if [ ! -s "$PASSFILE" ]; then
    (umask 077; head -c 18 /dev/urandom | base64 | tr -d '/+=' >"$PASSFILE")
    new_password=1
  fi
  local pw; pw="$(password)"
  # The role of the calling user: it may log in and create databases, and owns what it creates; it
  # is not a superuser. A role made superuser by an older version of this script loses that here.
  # The password is set only when it is new, so that parallel callers never update the role at once.
  local rights="NOSUPERUSER CREATEDB"
  if [ "$ADMIN" != "$OWNER" ] && ! grep -q '^drav2 ' "$PGDATA_DIR/pg_ident.conf"; then
    # A cluster that an older version of this script made as an ordinary user: the role of the
    # calling user is the cluster's own superuser and cannot give that up.
    ADMIN="$OWNER"
    rights=""
    echo "db.sh: the role $ME is the superuser of this older cluster; remove $PGDATA_DIR and" \
      "$PASSFILE to have it made again with an ordinary role" >&2
  fi
  local state
  state="$(admin_psql -d postgres -At -v role="$ME" <<'SQL'
SELECT CASE WHEN rolsuper OR NOT rolcreatedb THEN 'wrong' ELSE 'right' END FROM pg_roles WHERE rolname = :'role'
SQL
)"
  if [ -z "$state" ]; then
    admin_psql -d postgres -v role="$ME" -v pw="$pw" <<'SQL'
SELECT format('CREATE ROLE %I LOGIN NOSUPERUSER CREATEDB PASSWORD %L', :'role', :'pw') \gexec
SQL
  elif [ "$new_password" = 1 ] || { [ "$state" = wrong ] && [ -n "$rights" ]; }; then
    admin_psql -d postgres -v role="$ME" -v pw="$pw" -v rights="$rights" <<'SQL'
SELECT format('ALTER ROLE %I WITH LOGIN %s PASSWORD %L', :'role', :'rights', :'pw') \gexec
SQL
  fi
}

print_env() {
  echo "export PGHOST=$HOST"
  echo "export PGPORT=$PORT"
  echo "export PGUSER=$ME"
  echo "export PGPASSWORD='$(password)'"
  echo "export DRAV2_TEMPLATE_DB=$TEMPLATE_DB"
}

user_psql() {
  PGPASSWORD="$(password)" "$PGBIN/psql" -X -q -h "$HOST" -p "$PORT" -U "$ME" -v ON_ERROR_STOP=1 "$@"
}

schema_files() {
  ls "$ROOT"/db/postgres/*.sql | sort
  ls "$ROOT"/db/postgres/seed/*.sql 2>/dev/null | sort
}

# Rows of the demo database alone (the tests count the seed's rows).
demo_files() { ls "$ROOT"/db/postgres/demo/*.sql 2>/dev/null | sort; }

schema_stamp() { { schema_files; demo_files; } | xargs cat | sha256sum | cut -c1-16; }
[ -n "$TEMPLATE_DB" ] || TEMPLATE_DB="drav2_template_$(schema_stamp | cut -c1-12)"

# A database left invalid by an interrupted drop (a full disk, a killed server) cannot be altered,
# only dropped: its template flag is left alone.
drop_db() {
  user_psql -d postgres -v db="$1" <<'SQL'
SELECT format('ALTER DATABASE %I WITH IS_TEMPLATE false', :'db') FROM pg_database
 WHERE datname = :'db' AND datistemplate AND datconnlimit <> -2 \gexec
SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = :'db' AND pid <> pg_backend_pid();
SELECT format('DROP DATABASE %I', :'db') FROM pg_database WHERE datname = :'db' \gexec
SQL
}

build_db() {
  local db="$1" extra="${2:-}"
  drop_db "$db" >/dev/null
  user_psql -d postgres -c "CREATE DATABASE \"$db\""
  local f
  for f in $(schema_files) $([ "$extra" = demo ] && demo_files); do
    user_psql -d "$db" -1 -f "$f" >/dev/null || { echo "db.sh: failed in $f" >&2; return 1; }
  done
  user_psql -d "$db" -c "CREATE TABLE drav2_schema_stamp (stamp varchar(32)); INSERT INTO drav2_schema_stamp VALUES ('$(schema_stamp)')"
}

# Test databases are named drav2_t_<pid>_<n> by the test process that made them (tests/support/
# test_db.cpp); a template being built or replaced is <template>_build_<pid> or <template>_old_<pid>.
# Each is dropped only when no process of that number runs any more: the databases of a test run
# that is still going stay.
drop_orphans() {
  local db pid
  user_psql -d postgres -At -v tpl="$TEMPLATE_DB" <<'SQL' |
SELECT datname FROM pg_database
 WHERE datname ~ '^drav2_t_[0-9]+_[0-9]+$'
    OR starts_with(datname, :'tpl' || '_build_') OR starts_with(datname, :'tpl' || '_old_')
SQL
  while read -r db; do
    if [[ "$db" =~ ^drav2_t_([0-9]+)_[0-9]+$ ]]; then
      pid="${BASH_REMATCH[1]}"
    elif [[ "$db" =~ _(build|old)_([0-9]+)$ ]]; then
      pid="${BASH_REMATCH[2]}"
    else
      continue
    fi
    [ -d "/proc/$pid" ] || drop_db "$db" >/dev/null
  done
}

# The schema stamp of the template is kept as the comment of the database, so that it is read
# without connecting to the template (a connection would make a test's copy of it fail).
template_stamp() {
  user_psql -d postgres -At -v db="$TEMPLATE_DB" <<'SQL' | cut -d' ' -f1
SELECT shobj_description(oid, 'pg_database') FROM pg_database WHERE datname = :'db'
SQL
}

# The templates of other schemas (their comment: the stamp and the time it was built) are dropped
# a week after they were built; a checkout still using one builds it again when it next runs.
drop_old_templates() {
  local db built now; now="$(date +%s)"
  user_psql -d postgres -At -F ' ' -v tpl="$TEMPLATE_DB" <<'SQL' |
SELECT datname, split_part(COALESCE(shobj_description(oid, 'pg_database'), ''), ' ', 2) FROM pg_database
 WHERE datistemplate AND datname <> :'tpl'
   AND datname ~ '^drav2_template_[0-9a-f]{12}$'
SQL
  while read -r db built; do
    if [[ "$built" =~ ^[0-9]+$ ]] && [ $((now - built)) -gt $((7 * 86400)) ]; then
      drop_db "$db" >/dev/null || true
    fi
  done
}

# Two test runs on one cluster each build the template first, while the other may be copying it.
# Under the lock, a template whose stamp matches the schema files is kept as it is (the common
# case: nothing is dropped). Otherwise the new template is built under a name of its own and put in
# place of the old one by two renames in one transaction: a test never copies a half-built
# template, and renaming or dropping the old one waits for a copy in progress.
template() {
  start
  drop_orphans
  local stamp; stamp="$(schema_stamp)"
  if [ "$(template_stamp)" = "$stamp" ]; then
    echo "db.sh: template $TEMPLATE_DB is up to date"
    return 0
  fi
  local fresh="${TEMPLATE_DB}_build_$$" old="${TEMPLATE_DB}_old_$$"
  build_db "$fresh"
  user_psql -d postgres -v db="$fresh" -v stamp="$stamp $(date +%s)" <<'SQL'
SELECT format('COMMENT ON DATABASE %I IS %L', :'db', :'stamp') \gexec
SQL
  user_psql -d postgres -v db="$TEMPLATE_DB" -v fresh="$fresh" -v old="$old" <<'SQL'
BEGIN;
SELECT format('ALTER DATABASE %I RENAME TO %I', :'db', :'old') FROM pg_database WHERE datname = :'db' \gexec
SELECT format('ALTER DATABASE %I RENAME TO %I', :'fresh', :'db') \gexec
COMMIT;
SELECT format('ALTER DATABASE %I WITH IS_TEMPLATE true', :'db') \gexec
SQL
  drop_db "$old" >/dev/null
  drop_old_templates
  echo "db.sh: template $TEMPLATE_DB ready"
}

demo() {
  start
  local have=""
  if user_psql -d postgres -At -c "SELECT 1 FROM pg_database WHERE datname = '$DEMO_DB'" | grep -q 1; then
    have="$(user_psql -d "$DEMO_DB" -At -c "SELECT stamp FROM drav2_schema_stamp" 2>/dev/null || true)"
    if [ "$have" = "$(schema_stamp)" ]; then return 0; fi
    echo "db.sh: the demo database was made from an older schema; building it again"
  fi
  build_db "$DEMO_DB" demo
  echo "db.sh: demo database $DEMO_DB ready"
}

case "${1:-}" in
  start) start ;;
  env) { running && [ -s "$PASSFILE" ]; } || start >/dev/null; print_env ;;
  template) template ;;
  demo) demo ;;
  reset) start; build_db "$DEMO_DB" demo ;;
  stop) running && as_owner "$PGBIN/pg_ctl" -D "$PGDATA_DIR" -m fast stop >/dev/null || true ;;
  *) echo "usage: $0 start|env|template|demo|reset|stop" >&2; exit 2 ;;
esac
