#!/usr/bin/env bash
# A planner's shadow outlines handed on through DXF, end to end: cadhost with the enabler and the
# main module on planner_shadow_dxf.scr in a fresh home folder, the clock fixed in 2020; then
# check_planner_shadow_dxf.py compares what LIST printed before and after the trip and reads the
# DXF with GDAL.
#   run_planner_shadow_dxf.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
export PXA_LOCAL_TIME="2020-12-21 10:30:00"
first_day_must_run "$work/output.txt" -l plandb -l pxa -s "$here/planner_shadow_dxf.scr"
/usr/bin/python3 "$here/check_planner_shadow_dxf.py" "$work"
