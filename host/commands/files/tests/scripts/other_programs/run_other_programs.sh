#!/usr/bin/env bash
# DXF files of other programs read on a planner's first day: cadhost on other_programs.scr in a
# fresh home folder (the survey with layers its LAYER table lacks, and a file of the shared test
# data with circles of no radius); then picture.scr on a PNG picture named as DXF, which must stop
# with a non-zero exit; then check_other_programs.py reads what both printed and the DXF written
# back, with GDAL.
#   run_other_programs.sh CADHOST DIST TESTDATA WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
testdata=$3
if [ ! -f "$testdata/dxf/circle_radius_le_0.dxf" ]; then
  echo "other programs: no shared test data in $testdata"
  exit 77
fi
source "$here/../../../../../../tools/first_day.sh"
first_day_prepare "$1" "$2" "$4"
cp "$here/survey.dxf" "$testdata/dxf/circle_radius_le_0.dxf" .
# A small picture: the PNG signature and header chunk of a 16 by 16 image.
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91\x68\x36' \
  >picture.dxf
first_day_must_run "$work/output.txt" -s "$here/other_programs.scr"
status=0
first_day_cadhost -s "$here/picture.scr" >"$work/picture.txt" 2>&1 || status=$?
echo "$status" >"$work/picture.status"
/usr/bin/python3 "$here/check_other_programs.py" "$work"
