#!/usr/bin/env bash
# A planner's first day with earthwork, end to end: cadhost on first_day.scr in a fresh home folder,
# with no registry and no PXA_REGISTRY (the first start writes the installation folder), from the
# csv files beside this script, then through the layer module's menu bar; then every file the
# day wrote read back by check_first_day.py.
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
run() {
  local script=$1 output=$2
  shift 2
  env -u PXA_REGISTRY HOME="$work/home" PXA_DIST="$work/installation" \
    "$cadhost" "$@" -s "$here/$script" >"$work/$output" 2>&1 || {
    tail -40 "$work/$output"
    echo "first day: cadhost stopped on $script (the whole output is in $work/$output)"
    exit 1
  }
}
run first_day.scr output.txt -l plandb -l vexo
# The menu bar's 土方 menu, with the layer module's menus.
run menu.scr menu.txt -l plandb -l layer -l vexo
/usr/bin/python3 "$here/check_first_day.py" "$here" "$work"
