#!/usr/bin/env bash
# A planner's first day with earthwork, end to end: cadhost on first_day.scr in a fresh home folder,
# with no registry and no PXA_REGISTRY (the first start writes the installation folder), from the
# csv files beside this script; then every file the day wrote read back by check_first_day.py.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
cadhost=$1 dist=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/day"
# The installation the day runs from is a copy, so that what it writes never reaches dist/.
cp -r "$dist" "$work/installation"
cp "$here/current.csv" "$here/design.csv" "$work/day/"
cd "$work/day"
env -u PXA_REGISTRY HOME="$work/home" PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l vexo -s "$here/first_day.scr" >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "first day: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
/usr/bin/python3 "$here/check_first_day.py" "$here" "$work"
