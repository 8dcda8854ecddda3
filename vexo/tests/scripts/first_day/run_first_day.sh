#!/usr/bin/env bash
# A planner's first day with earthwork, end to end: cadhost on first_day.scr in a fresh home folder,
# with no registry and no PXA_REGISTRY (the first start writes the installation folder), from the
# csv files beside this script, then through the layer module's menu bar, then a grid from two
# typed corners, and a file cut in half that must stop its script; then every file the day wrote
# read back by check_first_day.py.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
cp "$here"/*.csv "$work/day/"
first_day_must_run "$work/output.txt" -l plandb -l vexo -s "$here/first_day.scr"
# The menu bar's 土方 menu, with the layer module's menus.
first_day_must_run "$work/menu.txt" -l plandb -l layer -l vexo -s "$here/menu.scr"
first_day_must_run "$work/typed.txt" -l plandb -l vexo -s "$here/typed.scr"
status=0
first_day_cadhost -l plandb -l vexo -s "$here/half.scr" >"$work/half.txt" 2>&1 || status=$?
echo "$status" >"$work/half.status"
/usr/bin/python3 "$here/check_first_day.py" "$here" "$work"
