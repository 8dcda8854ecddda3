#!/usr/bin/env bash
# The green regions, linked records and worksheets road end to end: cadhost on landscape.scr in a
# fresh home folder with no registry, on the demo's garden database and a workbook of three
# elevation points that openpyxl writes; then check_landscape.py reads back the output, the two
# workbooks the road wrote and the picture.
#   run_landscape.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
/usr/bin/python3 "$here/../../../../examples/garden_database/write_garden_database.py" \
  garden.sqlite photo.png
/usr/bin/python3 - <<'PY'
import openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "测点"
sheet.append(["点号", "x", "y", "z"])
for row in ([1, 210, 210, 8.25], [2, 220, 270, 12.5], [3, 225, 230, 9]):
    sheet.append(row)
book.save("points.xlsx")
PY
first_day_must_run "$work/output.txt" -l plandb -l layer -l text -s "$here/landscape.scr"
/usr/bin/python3 "$here/check_landscape.py" "$work" "$here/landscape.expect"
