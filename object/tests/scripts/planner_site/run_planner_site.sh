#!/usr/bin/env bash
# A planner's first day with the site tools, end to end: cadhost on planner_site.scr in a fresh
# home folder with no registry; then the printed tallies and the drawing as DXF read back by
# check_planner_site.py.
#   run_planner_site.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l object -s "$here/planner_site.scr"
/usr/bin/python3 "$here/check_planner_site.py" "$work"
