#!/usr/bin/env bash
# A planner's day of sunlight analysis, end to end: cadhost on planner_sunlight.scr in a fresh
# home folder with the clock fixed in 2020 by PXA_LOCAL_TIME; then the printed lines, the workbook
# and the drawing's DXF read back by check_planner_sunlight.py.
#   run_planner_sunlight.sh CADHOST DIST WORK
set -euo pipefail
cadhost=$1 dist=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/road"
cp -r "$dist" "$work/installation"
cd "$work/road"
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
  HOME="$work/home" PXA_DIST="$work/installation" PXA_LOCAL_TIME="2020-06-15 10:30:00" \
  "$cadhost" -l plandb -l layer -l pxa -s "$here/planner_sunlight.scr" >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planner sunlight: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
/usr/bin/python3 "$here/check_planner_sunlight.py" "$work"
