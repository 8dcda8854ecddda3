#!/usr/bin/env bash
# A planner's data check end to end: the sample program writes a regulatory plan, cadhost runs
# planner_data_check.scr on it in a fresh home folder with no registry; then the printed reports
# and the drawing's DXFOUT are read back by check_planner_data_check.py.
#   run_planner_data_check.sh CADHOST WRITE_CHECK_SAMPLE DIST WORK
set -euo pipefail
cadhost=$1 sample=$2 dist=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/road"
cp -r "$dist" "$work/installation"
"$sample" "$work/road/plan.dwg" || { echo "planner data check: $sample could not write the plan"; exit 1; }
cd "$work/road"
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
  HOME="$work/home" PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l layer -l pxa -s "$here/planner_data_check.scr" >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planner data check: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
/usr/bin/python3 "$here/check_planner_data_check.py" "$work"
