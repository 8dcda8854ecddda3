#!/usr/bin/env bash
# A reviewer's first day with the drawing checks, end to end: cadhost on audit_day.scr in a fresh
# home folder, with no registry (the first start writes the installation folder), the regulatory
# module making the parcels; then through the layer module's menu bar; then the review sheet and
# the outputs read back by check_audit_day.py.
#   run_audit_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
first_day_must_run "$work/output.txt" -l plandb -l rgix -l vexo -s "$here/audit_day.scr"
first_day_must_run "$work/menu.txt" -l plandb -l layer -l vexo -s "$here/menu.scr"
/usr/bin/python3 "$here/check_audit_day.py" "$work"
