#!/usr/bin/env bash
# A planner's first day with the road tools, end to end: cadhost on first_day.scr in a fresh home
# folder with no registry and no PXA_REGISTRY (the first start writes the installation folder);
# then, with the installation's form library zeroed, no_form.scr, which must fail; then what
# both wrote read back by check_first_day.py.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
run() { first_day_cadhost -l plandb -l layer -l object -s "$here/$1"; }
first_day_must_run "$work/output.txt" -l plandb -l layer -l object -s "$here/first_day.scr"
library="$work/installation/data/Code2011/Roadsect.dat"
head -c "$(stat -c %s "$library")" /dev/zero >"$library"
status=0
run no_form.scr >"$work/no_form.txt" 2>&1 || status=$?
echo "$status" >"$work/no_form.status"
/usr/bin/python3 "$here/check_first_day.py" "$work"
