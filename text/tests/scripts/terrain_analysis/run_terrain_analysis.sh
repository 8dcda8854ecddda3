#!/usr/bin/env bash
# The terrain analyses end to end: write_survey_sample writes survey.dwg, cadhost runs
# terrain_analysis.scr on it in a fresh home folder with no registry (the first start writes the
# installation folder), then check_terrain_analysis.py reads back the output, the table file, the
# texture, the pictures and the drawing as DXF.
#   run_terrain_analysis.sh CADHOST WRITER DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
writer=$2
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$1" "$3" "$4"
"$writer" survey.dwg || {
  echo "terrain analysis: write_survey_sample could not write $work/day/survey.dwg"
  exit 1
}
first_day_must_run "$work/output.txt" -l plandb -l layer -l text -s "$here/terrain_analysis.scr"
/usr/bin/python3 "$here/check_terrain_analysis.py" "$work" "$here/terrain_analysis.expect"
