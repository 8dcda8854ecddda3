#!/usr/bin/env bash
# A planner's road through the paths, the retaining wall and its windows, end to end:
# write_paths_sample writes paths.dwg (the centre-line linetype from the installation's linetype
# file), cadhost runs paths_day.scr on it in a fresh home folder with no registry, then
# check_paths_day.py reads back the output, the drawings' DXF (with GDAL and as plain groups) and
# the pictures.
#   run_paths_day.sh CADHOST WRITER DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
writer=$2
source "$here/../../../../../../../tools/first_day.sh"
first_day_prepare "$1" "$3" "$4"
"$writer" paths.dwg "$work/installation/sys64/cad2012/acadiso.lin" || {
  echo "paths day: write_paths_sample could not write $work/day/paths.dwg"
  exit 1
}
first_day_must_run "$work/output.txt" -l plandb -s "$here/paths_day.scr"
/usr/bin/python3 "$here/check_paths_day.py" "$work"
