#!/usr/bin/env bash
# A planner's garden, end to end: cadhost on garden.scr in a fresh home folder, with no registry
# and no PXA_REGISTRY (the first start writes the installation folder), through the layer module's
# menu bar; then the drawing and the picture the day wrote read back by check_garden_day.py.
#   run_garden_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l layer -l text -s "$here/garden.scr"
/usr/bin/python3 "$here/check_garden_day.py" "$work"
