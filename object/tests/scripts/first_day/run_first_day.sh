#!/usr/bin/env bash
# A planner's first day with the road tools, end to end: cadhost on first_day.scr in a fresh home
# folder with no registry and no PXA_REGISTRY (the first start writes the installation folder);
# then, with the installation's form library zeroed, no_form.scr, which must fail; then what
# both wrote read back by check_first_day.py.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
cadhost=$1 dist=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/day"
# The installation the day runs from is a copy, so that what it writes never reaches dist/.
cp -r "$dist" "$work/installation"
cd "$work/day"
run() {
  env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
    PXA_DIST="$work/installation" "$cadhost" -l plandb -l layer -l object -s "$here/$1"
}
run first_day.scr >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "first day: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
library="$work/installation/data/Code2011/Roadsect.dat"
head -c "$(stat -c %s "$library")" /dev/zero >"$library"
status=0
run no_form.scr >"$work/no_form.txt" 2>&1 || status=$?
echo "$status" >"$work/no_form.status"
/usr/bin/python3 "$here/check_first_day.py" "$work"
