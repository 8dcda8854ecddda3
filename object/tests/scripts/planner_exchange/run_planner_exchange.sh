#!/usr/bin/env bash
# Drawings between two workstations on this computer, end to end: a receiving cadhost with the
# server dialog in the background and a sending one with the client dialog, both in one fresh
# home folder whose registry names a free loopback port; then the received drawing as DXF and
# what both printed read back by check_planner_exchange.py; then the file browser, the drawing's
# information and the clipboard saved and put back after a new start.
#   run_planner_exchange.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
# The first start writes the registry; the exchange's port is added to it.
printf 'QUIT\n' >"$work/first.scr"
first_day_must_run "$work/first.txt" -s "$work/first.scr"
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
registry="$work/home/.config/pxa6/registry.reg"
test -f "$registry" || { echo "no registry was written at $registry"; exit 1; }
printf '\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6\\exchange]\n"Port"="%s"\n' "$port" >>"$registry"
echo "$port" >"$work/port.txt"

PXA_LOCAL_TIME="2026-12-17 09:30:00" first_day_cadhost -l plandb -l object -s "$here/receiver.scr" >"$work/receiver.txt" 2>&1 &
receiver=$!
# The sender starts once the receiver listens.
for _ in $(seq 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
first_day_must_run "$work/sender.txt" -l plandb -l object -s "$here/sender.scr"
wait "$receiver" || { tail -40 "$work/receiver.txt"; echo "the receiver stopped"; exit 1; }

# Later the same day: the file browser and the clipboard saved, in a private temporary folder of
# the day's own; then a new start puts the clipboard back and saves it again.
sed "s|@DAY@|$work/day|g" "$here/files.scr" >"$work/files.scr"
(
  unset XDG_RUNTIME_DIR
  export TMPDIR="$work/tmp"
  mkdir -p "$TMPDIR"
  dump="$TMPDIR/pxa6-$(id -u)/"'p$x$a$.$$$'
  first_day_must_run "$work/files.txt" -l plandb -l object -l layer -l text -s "$work/files.scr"
  cp "$dump" "$work/saved.dump"
  first_day_must_run "$work/restore.txt" -l plandb -l object informed.dwg -s "$here/restore.scr"
  cp "$dump" "$work/restored.dump"
)
/usr/bin/python3 "$here/check_planner_exchange.py" "$work"
