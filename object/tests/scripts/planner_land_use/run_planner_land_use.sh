#!/usr/bin/env bash
# A planner's first day of land use and utilities, end to end: cadhost on planner_land_use.scr in
# a fresh home folder with no registry; then the hatch table, the printed totals and the drawing
# as DXF read back by check_planner_land_use.py.
#   run_planner_land_use.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l object -s "$here/planner_land_use.scr"
/usr/bin/python3 "$here/check_planner_land_use.py" "$work"
