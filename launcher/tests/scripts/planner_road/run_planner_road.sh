#!/usr/bin/env bash
# The planner's whole road, in a fresh home folder: the installation is laid out (its bin/ with
# the launcher, its mapdesk/ with a map desk that runs the built one on mapdesk.scr), the host's
# first start registers it as an installer would, then the launcher, played by pick.txt, writes
# CurAcadVer and the profile pxa6 and starts cadhost on first.scr, which prints the profile,
# exports the sample plan with DataOutGis into a GeoPackage and starts the map desk with
# GisViewDlg; the launcher then starts cadhost's window on window.scr, which makes a parcel with
# HatchToLand through the planning menu bar, and cadhost /p pxa6 lists it (list.scr); nothing
# loads a module by hand. check_planner_road.py reads back the registry file, what the programs
# printed, the GeoPackage (ogrinfo) and the pictures (PIL).
#   run_planner_road.sh LAUNCHER CADHOST DIST WORK SAMPLE_WRITER MAPDESK
set -euo pipefail
launcher=$1 cadhost=$2 dist=$3 work=$4 writer=$5 mapdesk=$6
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime" "$work/day/out"
chmod 700 "$work/runtime"
cp -r "$dist" "$work/installation"
mkdir -p "$work/installation/bin" "$work/installation/mapdesk"
cp "$launcher" "$work/installation/bin/launcher"
fill() { sed -e "s|@WORK@|$work|g" -e "s|@DAY@|$work/day|g" -e "s|@MAPDESK@|$mapdesk|g" \
  -e "s|@SCRIPTS@|$here|g" "$1" >"$2"; }
fill "$here/mapdesk_start.sh" "$work/installation/mapdesk/mapdesk"
chmod +x "$work/installation/mapdesk/mapdesk"
fill "$here/first.scr" "$work/first.scr"
"$writer" "$work/day/gis_sample.dwg" || {
  echo "planner road: $work/day/gis_sample.dwg: the sample plan was not written"
  exit 1
}
: >"$work/empty.scr"

as_planner() {  # the planner's environment: a fresh home, the installation named
  env -u PXA_REGISTRY -u XDG_CONFIG_HOME -u PXA_SUPPORT_PATH HOME="$work/home" \
    PXA_DIST="$work/installation" "$@"
}
as_planner "$cadhost" -s "$work/empty.scr" >"$work/first_start.txt" 2>&1 || {
  cat "$work/first_start.txt"
  echo "planner road: the host's first start failed (its output is in $work/first_start.txt)"
  exit 1
}
# Neither the launcher nor GisViewDlg waits for what it starts; the pipe's reader does, until
# the launcher, cadhost and the map desk have all closed it.
status=0
as_planner xvfb-run -a "$work/installation/bin/launcher" --script "$here/pick.txt" \
  "$work/first.scr" 2>&1 | cat >"$work/launcher.txt" || status=$?
if [ "${PIPESTATUS[0]}" -ne 0 ] || [ "$status" -ne 0 ]; then
  cat "$work/launcher.txt"
  echo "planner road: the launcher failed (its output is in $work/launcher.txt)"
  exit 1
fi
# The window the launcher starts, as a planner sees it: the modules of the start-up list loaded,
# the first parcel made through the planning menu bar, the screen menu shown, a picture taken.
# The display stays until the window has closed the pipe that the shell under Xvfb waits on.
fill "$here/window.scr" "$work/window.scr"
fill "$here/list.scr" "$work/list.scr"
as_planner XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a bash -c \
  'set -o pipefail; "$1" --script "$2" --gui --screenshot "$3" "$4" 2>&1 | cat >"$5"' bash \
  "$work/installation/bin/launcher" "$here/pick.txt" "$work/planner_window.png" \
  "$work/window.scr" "$work/window_launcher.txt" || {
  cat "$work/window_launcher.txt"
  echo "planner road: the launcher's window failed (its output is in $work/window_launcher.txt)"
  exit 1
}
# The parcel read back by cadhost started with the profile the launcher wrote.
as_planner "$cadhost" /p pxa6 -s "$work/list.scr" >"$work/list.txt" 2>&1 || {
  tail -20 "$work/list.txt"
  echo "planner road: cadhost /p pxa6 did not list the window's drawing (see $work/list.txt)"
  exit 1
}
ogrinfo -ro -al -geom=ISO "$work/day/plan.gpkg" >"$work/features.txt" 2>&1 || {
  tail -20 "$work/features.txt"
  echo "planner road: $work/day/plan.gpkg: ogrinfo cannot read it"
  exit 1
}
/usr/bin/python3 "$here/check_planner_road.py" "$work"
