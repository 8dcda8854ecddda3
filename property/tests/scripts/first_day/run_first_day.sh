#!/usr/bin/env bash
# The palette's first day, end to end: the sample drawing written through the entities' setters,
# cadhost with the property module on first_day.scr in a fresh home folder with no registry, then
# the saved drawing listed by a second cadhost with the enabler alone (readback.scr), and both
# outputs checked by check_first_day.py.
#   run_first_day.sh CADHOST SAMPLE_WRITER DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sample_writer=$2
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$1" "$3" "$4"
"$sample_writer" sample.dwg || { echo "first day: $sample_writer did not write sample.dwg"; exit 1; }
first_day_must_run "$work/output.txt" -l plandb -l property -s "$here/first_day.scr"
first_day_must_run "$work/readback.txt" -l plandb sample.dwg -s "$here/readback.scr"
/usr/bin/python3 "$here/check_first_day.py" "$here" "$work"
