#!/usr/bin/env bash
# A planner's day from terrain to finished sheet, end to end: cadhost on sheet_day.scr in a fresh
# home folder, with no registry and no PXA_REGISTRY (the first start writes the installation
# folder), then the sheet furniture through the layer module's menu bar; then every file the day
# wrote read back by check_sheet_day.py.
#   run_sheet_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l vexo -s "$here/sheet_day.scr"
first_day_must_run "$work/menu.txt" -l plandb -l layer -l vexo -s "$here/menu.scr"
/usr/bin/python3 "$here/check_sheet_day.py" "$work"
