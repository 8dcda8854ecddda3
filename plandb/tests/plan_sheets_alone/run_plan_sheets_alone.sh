#!/usr/bin/env bash
# A drawing with a plan-sheet block opened where only the enabler is loaded: cadhost with the
# enabler and the regulatory module on make_sheets.scr in a fresh home folder, then cadhost with
# the enabler alone on enabler_alone.scr; check_plan_sheets_alone.py reads what both printed, the
# two pictures and the DXF written by the second.
#   run_plan_sheets_alone.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/with_rgix.txt" -l plandb -l rgix -s "$here/make_sheets.scr"
first_day_must_run "$work/alone.txt" -l plandb -s "$here/enabler_alone.scr"
/usr/bin/python3 "$here/check_plan_sheets_alone.py" "$work"
