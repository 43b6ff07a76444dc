#!/usr/bin/env bash
# `scripts/db.sh template` while tests run: the test databases of a running test process stay, those
# of a process that is gone are dropped, and a template that is up to date is kept as it is (another
# test run may be copying it). The role the tests use is no superuser and owns the template.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
eval "$(bash "$ROOT/scripts/db.sh" env)"
PSQL="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)/psql"
TEMPLATE="$DRAV2_TEMPLATE_DB"
q() { "$PSQL" -X -q -At -v ON_ERROR_STOP=1 -d postgres "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
exists() { [ "$(q -v db="$1" <<<"SELECT count(*) FROM pg_database WHERE datname = :'db'")" = 1 ]; }

live=$$                                 # this script
dead="$(cat /proc/sys/kernel/pid_max)"  # above every process number
[ ! -d "/proc/$dead" ] || fail "process $dead exists"
live_db="drav2_t_${live}_990" dead_db="drav2_t_${dead}_990"
trap 'PGOPTIONS="-c client_min_messages=warning" q -c "DROP DATABASE IF EXISTS \"$live_db\" WITH (FORCE)" -c "DROP DATABASE IF EXISTS \"$dead_db\" WITH (FORCE)" || true' EXIT
for db in "$live_db" "$dead_db"; do q -c "CREATE DATABASE \"$db\" TEMPLATE \"$TEMPLATE\""; done

template_oid="$(q -v db="$TEMPLATE" <<<"SELECT oid FROM pg_database WHERE datname = :'db'")"
bash "$ROOT/scripts/db.sh" template >/dev/null

exists "$live_db" || fail "the database of a running test process was dropped"
! exists "$dead_db" || fail "the database of a finished test process was kept"
[ "$(q -v db="$TEMPLATE" <<<"SELECT oid FROM pg_database WHERE datname = :'db'")" = "$template_oid" ] ||
  fail "an up-to-date template was built again"

[ "$(q -c "SELECT rolsuper::text || ' ' || rolcreatedb::text FROM pg_roles WHERE rolname = current_user")" = "false true" ] ||
  fail "the test role is a superuser or cannot create databases"
[ "$(q -v db="$TEMPLATE" <<<"SELECT pg_get_userbyid(datdba) = current_user FROM pg_database WHERE datname = :'db'")" = t ] ||
  fail "the template is not owned by the test role"
echo "ok"
