#!/usr/bin/env bash
# A planner's first day with the pipe networks, end to end: cadhost on first_day.scr in a fresh
# home folder, with no registry and no PXA_REGISTRY (the first start writes the installation
# folder), then three commands that must fail with their reasons, each stopping its script: the
# rain design on an installation without its pipe catalogue and city table, a rainwater network
# without its linetype in the system folder, and a pipe catalogue that cannot be saved.
# check_first_day.py then reads back every file the day wrote.
#   run_first_day.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
day() { first_day_cadhost -l plandb -l pipeline -s "$1" >"$2" 2>&1; }
first_day_must_run "$work/output.txt" -l plandb -l pipeline -s "$here/first_day.scr"
# Neither the pipe catalogue nor the city table: the storm parameters are told to be the ones
# shown, the pipes get the default diameter and nothing to choose from, and the design stops.
rm -f "$work/installation/data/Code2011/pipemat.dat" "$work/installation/data/Code2011/rainparm.dat"
printf 'SetRainParm\nclick ok\nMakeRainLine\nclick ok\n1\n0,0\n50,0\n\nChgRainArea\n0,0\n0\n10000\n*cancel*\nFirstRainCal\nALL\n\nREGEN\n' \
  >"$work/no-files.scr"
status=0
day "$work/no-files.scr" "$work/no-files.txt" || status=$?
echo "$status" >"$work/no-files.status"
# The system folder's linetypes without the rainwater pipes' one.
lin="$work/installation/sys64/cad2012/acadiso.lin"
sed -i '/^\*GX_YS,/,+1d' "$lin"
printf 'MakeRainLine\nset 190 ""\nclick ok\n1\n0,0\n50,0\n\nREGEN\n' >"$work/no-linetype.scr"
status=0
day "$work/no-linetype.scr" "$work/no-linetype.txt" || status=$?
echo "$status" >"$work/no-linetype.status"
# The catalogue's place taken by a folder, so that it cannot be written.
catalogue="$work/installation/data/Code2011/pipemat.dat"
rm -f "$catalogue"
mkdir -p "$catalogue/in-the-way"
printf 'ChgPipeMat\nclick ok\nclick 195\nset 197 新管\nclick ok\nclick ok\nclick yes\nclick ok\nclick cancel\nREGEN\n' \
  >"$work/no-catalogue.scr"
status=0
day "$work/no-catalogue.scr" "$work/no-catalogue.txt" || status=$?
echo "$status" >"$work/no-catalogue.status"
/usr/bin/python3 "$here/check_first_day.py" "$work"
