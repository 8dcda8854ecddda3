#!/usr/bin/env bash
# A planner's day with the block library, end to end: cadhost on library_day.scr in a fresh home
# folder with no registry, then the drawing, the output and the trash read back by
# check_library_day.py.
#   run_library_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l layer -l vexo -s "$here/library_day.scr"
HOME="$work/home" /usr/bin/python3 "$here/check_library_day.py" "$work"
