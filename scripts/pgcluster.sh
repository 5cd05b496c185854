#!/usr/bin/env bash
# A throw-away PostgreSQL 15 cluster for the tests and benchmarks.
#
#   bash scripts/pgcluster.sh start DIR   initdb into DIR (a new, empty folder) as an
#                                         unprivileged user, start it on a Unix socket in
#                                         DIR only, and print the lines to source:
#                                           export ZELTA_TEST_DATABASE=postgresql://...
#                                           export PGPASSFILE=DIR/pgpass
#   bash scripts/pgcluster.sh stop DIR    stop it and remove DIR
#
# The test role has a random password, kept only in DIR/pgpass (mode 600).
# ZELTA_PG_BIN names another folder of the server's programs.
set -euo pipefail

bin=${ZELTA_PG_BIN:-/usr/lib/postgresql/15/bin}
cmd=${1:-}
dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "uso: $0 start|stop PASTA" >&2; exit 2; }

# The server never runs as root: the Debian account when we are root, else ourselves.
if [ "$(id -u)" = 0 ]; then
  owner=postgres
  as_owner() { runuser -u "$owner" -- "$@"; }
else
  owner=$(id -un)
  as_owner() { "$@"; }
fi

case "$cmd" in
start)
  mkdir -p "$dir"
  chmod 700 "$dir"
  chown "$owner" "$dir"
  secret() { head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24; }
  admin_pw=$(secret)
  test_pw=$(secret)
  umask 077
  printf '%s\n' "$admin_pw" >"$dir/admin.pw"
  chown "$owner" "$dir/admin.pw"
  as_owner "$bin/initdb" -D "$dir/data" -U zelta_admin --pwfile="$dir/admin.pw" \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 \
    --locale=C.UTF-8 --encoding=UTF8 >"$dir/initdb.log" 2>&1
  as_owner mkdir -p "$dir/sock"
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o \
    "-k $dir/sock -c listen_addresses='' -c max_connections=400 -c fsync=off \
     -c synchronous_commit=off -c full_page_writes=off -c shared_buffers=128MB" \
    start >/dev/null
  # Passwords reach libpq through pass files only, never the command line.
  printf '*:*:*:zelta_admin:%s\n' "$admin_pw" >"$dir/admin.pgpass"
  printf '*:*:*:zelta_test:%s\n' "$test_pw" >"$dir/pgpass"
  chmod 600 "$dir/admin.pgpass" "$dir/pgpass"
  rm -f "$dir/admin.pw"
  admin() { PGPASSFILE="$dir/admin.pgpass" "$bin/psql" -X -q -v ON_ERROR_STOP=1 \
    -h "$dir/sock" -U zelta_admin "$@"; }
  # The role's password goes in on psql's standard input (printf is the shell's own), never on
  # a command line, which every user of the machine can read.
  printf '%s\n' "\\set pw '$test_pw'" \
    "CREATE ROLE zelta_test LOGIN CREATEDB PASSWORD :'pw';" \
    "CREATE DATABASE zelta_test OWNER zelta_test;" | admin -d postgres
  # orafce comes with every new database, as a DBA would install it.
  admin -d template1 -c "CREATE EXTENSION orafce"
  echo "export ZELTA_TEST_DATABASE='postgresql://zelta_test@/zelta_test?host=$dir/sock'"
  echo "export PGPASSFILE='$dir/pgpass'"
  ;;
stop)
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  ;;
*)
  echo "uso: $0 start|stop PASTA" >&2
  exit 2
  ;;
esac
