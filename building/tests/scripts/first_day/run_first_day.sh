#!/usr/bin/env bash
# A planner's first day with buildings, end to end: cadhost on first_day.scr in a fresh home
# folder, with no registry and no PXA_REGISTRY (the first start writes the installation folder),
# then read_only.scr, which must stop on its failed output, and every file the day wrote read back
# by check_first_day.py.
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
  env -u PXA_REGISTRY HOME="$work/home" PXA_DIST="$work/installation" \
    "$cadhost" -l plandb -l building -s "$here/$1" >"$work/$2" 2>&1
}
run first_day.scr output.txt || {
  tail -40 "$work/output.txt"
  echo "first day: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
printf 'old\n' >kept.docx
chmod 444 kept.docx
if run read_only.scr read_only.txt; then
  echo "first day: read_only.scr ran to its end over a read-only file (see $work/read_only.txt)"
  exit 1
fi
/usr/bin/python3 "$here/check_first_day.py" "$work"
