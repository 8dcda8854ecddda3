#!/usr/bin/env bash
# A planner's day with paving, pictures and the drawing utilities, end to end: cadhost on
# picture_day.scr in a fresh home folder with the installation's sample tiles beside the script,
# then every file the day wrote read back by check_picture_day.py; the menu bar reaching the new
# commands with the layer module's menus.
#   run_picture_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
mkdir -p parts
cp "$work"/installation/image/tiles/JPG000/a00000[0-2].jpg .
# The system menu file in its menu-source form, in the system code page.
/usr/bin/python3 -c 'import sys; open(sys.argv[1], "wb").write(sys.argv[2].encode("gbk"))' \
  "$work/installation/sys64/cad2012/PXA.mnu" \
  $'***MENUGROUP=PXA\r\n***POP1\r\n[图库]\r\n[图框]^C^Ctukuan\r\n[->更多]\r\n[网格]^C^Chzbw\r\n[<-图例]^C^Cmktuli\r\n'
first_day_must_run "$work/output.txt" -l plandb -l vexo -s "$here/picture_day.scr"
first_day_must_run "$work/menu.txt" -l plandb -l layer -l vexo -s "$here/menu.scr"
/usr/bin/python3 "$here/check_picture_day.py" "$work"
