#!/usr/bin/env bash
# Local PostgreSQL on loopback for the demo and the tests.
#
#   db.sh start     initialise (first time) and start the cluster; create the role of the calling user
#   db.sh env       print the PG* variables that reach it (eval "$(scripts/db.sh env)")
#   db.sh template  (re)build the test template database from db/postgres/ with its seed
#   db.sh demo      create the demo database when it is missing or its schema is out of date
#   db.sh reset     drop and recreate the demo database
#   db.sh stop      stop the cluster
#
# Settings (environment): DRAV2_PGPORT (55432), DRAV2_PGDATA (/var/tmp/drav2-pg-<user>-<port>),
# DRAV2_DEMO_DB (drav2_demo), DRAV2_TEMPLATE_DB (drav2_template).
# PostgreSQL refuses to run as root: as root the cluster belongs to the "postgres" user.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ME="$(id -un)"
PORT="${DRAV2_PGPORT:-55432}"
PGDATA_DIR="${DRAV2_PGDATA:-/var/tmp/drav2-pg-${ME}-${PORT}}"
PASSFILE="${PGDATA_DIR}.pass"
DEMO_DB="${DRAV2_DEMO_DB:-drav2_demo}"
TEMPLATE_DB="${DRAV2_TEMPLATE_DB:-drav2_template}"
HOST=127.0.0.1

PGBIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[ -n "$PGBIN" ] || { echo "db.sh: PostgreSQL server is not installed (run scripts/deps.sh)" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then OWNER=postgres; else OWNER="$ME"; fi

as_owner() {
  if [ "$OWNER" = "$ME" ]; then "$@"; else runuser -u "$OWNER" -- "$@"; fi
}

# psql as the cluster owner over the socket in the data directory.
admin_psql() { as_owner "$PGBIN/psql" -X -q -h "$PGDATA_DIR" -p "$PORT" -U "$OWNER" -v ON_ERROR_STOP=1 "$@"; }

running() { as_owner "$PGBIN/pg_ctl" -D "$PGDATA_DIR" status >/dev/null 2>&1; }

password() { cat "$PASSFILE"; }

start() {
  if [ ! -s "$PGDATA_DIR/PG_VERSION" ]; then
    echo "db.sh: initialising a cluster in $PGDATA_DIR (port $PORT)"
    mkdir -p "$PGDATA_DIR"
    [ "$OWNER" = "$ME" ] || chown "$OWNER" "$PGDATA_DIR"
    chmod 700 "$PGDATA_DIR"
    as_owner "$PGBIN/initdb" -D "$PGDATA_DIR" -U "$OWNER" -E UTF8 --locale=C.UTF-8 \
      --auth-local=peer --auth-host=scram-sha-256 >/dev/null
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
    as_owner "$PGBIN/pg_ctl" -D "$PGDATA_DIR" -l "$PGDATA_DIR/server.log" -w -t 60 start >/dev/null
  fi
  local new_password=0
  if [ ! -s "$PASSFILE" ]; then
    (umask 077; head -c 18 /dev/urandom | base64 | tr -d '/+=' >"$PASSFILE")
    new_password=1
  fi
  local pw; pw="$(password)"
  # The role of the calling user: superuser on this private cluster, so tests can create databases.
  # Its password is set only when it is new, so that parallel callers never update the role at once.
  if ! echo "SELECT 1 FROM pg_roles WHERE rolname = :'role'" | admin_psql -d postgres -At -v role="$ME" | grep -q 1; then
    admin_psql -d postgres -v role="$ME" -v pw="$pw" <<'SQL'
SELECT format('CREATE ROLE %I LOGIN SUPERUSER PASSWORD %L', :'role', :'pw') \gexec
SQL
  elif [ "$new_password" = 1 ]; then
    admin_psql -d postgres -v role="$ME" -v pw="$pw" <<'SQL'
SELECT format('ALTER ROLE %I WITH LOGIN SUPERUSER PASSWORD %L', :'role', :'pw') \gexec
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

drop_db() {
  user_psql -d postgres -v db="$1" <<'SQL'
SELECT format('ALTER DATABASE %I WITH IS_TEMPLATE false', :'db') FROM pg_database WHERE datname = :'db' \gexec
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

template() {
  start
  # Databases that crashed tests left behind.
  user_psql -d postgres -At -c "SELECT datname FROM pg_database WHERE datname LIKE 'drav2_t\\_%'" |
    while read -r db; do [ -n "$db" ] && drop_db "$db" >/dev/null; done
  build_db "$TEMPLATE_DB"
  user_psql -d postgres -c "ALTER DATABASE \"$TEMPLATE_DB\" WITH IS_TEMPLATE true"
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
