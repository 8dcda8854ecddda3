#!/usr/bin/env bash
# A planner's day of general editing, end to end: cadhost on planner_editing.scr in a fresh home
# folder with no registry; then what it wrote and printed read back by check_planner_editing.py.
#   run_planner_editing.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l text -l object -s "$here/planner_editing.scr"
/usr/bin/python3 "$here/check_planner_editing.py" "$work"
