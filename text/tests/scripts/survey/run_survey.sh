#!/usr/bin/env bash
# The terrain road end to end: write_survey_sample writes survey.dwg, cadhost runs survey.scr on
# it in a fresh home folder with no registry (the first start writes the installation folder),
# then check_survey.py reads back the output, the point files, the pictures and the slope map.
#   run_survey.sh CADHOST WRITER DIST WORK
set -euo pipefail
cadhost=$1 writer=$2 dist=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/day"
# The installation the road runs from is a copy, so that what it writes never reaches dist/.
cp -r "$dist" "$work/installation"
cd "$work/day"
"$writer" survey.dwg || {
  echo "survey: write_survey_sample could not write $work/day/survey.dwg"
  exit 1
}
# A survey on a grid as a plain x,y,z file with a header: a valley along x = 100 rising north.
/usr/bin/python3 - <<'PY'
with open("grid-survey.csv", "w", newline="") as f:
    f.write("X,Y,Z\r\n")
    for row in range(11):
        for column in range(11):
            x, y = 20.0 * column, 15.0 * row
            f.write(f"{x:.4f},{y:.4f},{30 + 0.003 * (x - 100) ** 2 + 0.1 * y:.4f}\r\n")
PY
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
  PXA_DIST="$work/installation" "$cadhost" -l plandb -l layer -l text -s "$here/survey.scr" \
  >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "survey: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
/usr/bin/python3 "$here/check_survey.py" "$work" "$here/survey.expect"
