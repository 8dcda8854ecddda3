#!/usr/bin/env bash
# A planner's parcels and table handed to another drawing through the exchange file, end to end:
# cadhost with the enabler, the regulatory and the main module on planner_exchange.scr in a fresh
# home folder; then check_planner_exchange.py compares what LIST printed before and after and
# reads the exchange file.
#   run_planner_exchange.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l rgix -l pxa -s "$here/planner_exchange.scr"
/usr/bin/python3 "$here/check_planner_exchange.py" "$work"
