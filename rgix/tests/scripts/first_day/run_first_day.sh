#!/usr/bin/env bash
# A planner's first day, end to end: cadhost on first_day.scr in a fresh home folder, with no
# registry and no PXA_REGISTRY (the first start writes the installation folder), the modules
# loaded, then plot_too_big.scr, which must stop on its refused plot, and every file the day wrote
# read back by check_first_day.py.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l layer -l rgix -s "$here/first_day.scr"
if first_day_cadhost -l plandb -l layer -l rgix -s "$here/plot_too_big.scr" >"$work/too_big.txt" 2>&1
then
  echo "first day: plot_too_big.scr ran to its end (see $work/too_big.txt)"
  exit 1
fi
/usr/bin/python3 "$here/check_first_day.py" "$work"
