#!/usr/bin/env bash
# A planner's first day with the drafting tools, end to end: cadhost on planner_drafting.scr in a
# fresh home folder with no registry; then the printed lines and the drawing's DXFOUT (locked
# and after the day) read back by check_planner_drafting.py.
#   run_planner_drafting.sh CADHOST DIST WORK
set -euo pipefail
cadhost=$1 dist=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/day"
cp -r "$dist" "$work/installation"
cd "$work/day"
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
  HOME="$work/home" PXA_DIST="$work/installation" PXA_LOCAL_TIME="2026-12-14 09:00:00" \
  "$cadhost" -l plandb -l layer -l pxa -s "$here/planner_drafting.scr" >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planner drafting: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
/usr/bin/python3 "$here/check_planner_drafting.py" "$work"
