#!/usr/bin/env bash
# A planner's legend, end to end: cadhost on legend_day.scr in a fresh home folder, with no
# registry and no PXA_REGISTRY (the first start writes the installation folder), then every file
# the day wrote read back by check_legend_day.py.
#   run_legend_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l vexo -s "$here/legend_day.scr"
/usr/bin/python3 "$here/check_legend_day.py" "$work"
