#!/usr/bin/env bash
# A planner's first day with buildings, end to end: cadhost on first_day.scr in a fresh home
# folder, with no registry and no PXA_REGISTRY (the first start writes the installation folder),
# then read_only.scr, which must stop on its failed output, and every file the day wrote read back
# by check_first_day.py.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
run() { first_day_cadhost -l plandb -l building -s "$here/$1" >"$work/$2" 2>&1; }
first_day_must_run "$work/output.txt" -l plandb -l building -l property -s "$here/first_day.scr"
printf 'old\n' >kept.docx
chmod 444 kept.docx
if run read_only.scr read_only.txt; then
  echo "first day: read_only.scr ran to its end over a read-only file (see $work/read_only.txt)"
  exit 1
fi
/usr/bin/python3 "$here/check_first_day.py" "$work"
