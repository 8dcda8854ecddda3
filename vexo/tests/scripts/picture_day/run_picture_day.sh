#!/usr/bin/env bash
# A planner's day with paving, pictures and the drawing utilities, end to end: cadhost on
# picture_day.scr in a fresh home folder with the installation's sample tiles beside the script,
# then every file the day wrote read back by check_picture_day.py; the menu bar reaching the new
# commands with the layer module's menus. The system menu file is the installation's own.
#   run_picture_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
mkdir -p parts
cp "$work"/installation/image/tiles/JPG000/a00000[0-2].jpg .
# Two slide files of the day, written record by record: a square, and a cross with a diagonal.
/usr/bin/python3 "$here/write_day_slides.py" one.sld two.sld
first_day_must_run "$work/output.txt" -l plandb -l vexo -s "$here/picture_day.scr"
first_day_must_run "$work/menu.txt" -l plandb -l layer -l vexo -s "$here/menu.scr"
/usr/bin/python3 "$here/check_picture_day.py" "$work"
