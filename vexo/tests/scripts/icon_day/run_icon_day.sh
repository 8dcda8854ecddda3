#!/usr/bin/env bash
# A planner's block icons, end to end: cadhost on icon_day.scr in a fresh home folder, with no
# registry, then the icons of the DXF it wrote read back by check_icon_day.py.
#   run_icon_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l layer -l vexo -s "$here/icon_day.scr"
/usr/bin/python3 "$here/check_icon_day.py" "$work"
