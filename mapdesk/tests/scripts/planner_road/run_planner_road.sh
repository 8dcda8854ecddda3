#!/usr/bin/env bash
# A planner's road at the map desk, end to end in a fresh home folder: a GeoPackage and
# shapefiles written by GDAL's ogr2ogr, mapdesk on planner_road.scr (connect, add, zoom, pan,
# step back, scale, background, pictures in every format, save), then mapdesk again on the map
# document; the pictures and the document are read back by check_planner_road.py.
#   run_planner_road.sh MAPDESK WORK
set -euo pipefail
mapdesk=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime" "$work/day/shp" "$work/day/out/mapdesk"
chmod 700 "$work/runtime"
cd "$work/day"
"$here/write_gis_data.sh" .

run() {  # run NAME [ARGS...]: mapdesk as the planner starts it, its output in NAME.txt
  local name=$1
  shift
  env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$mapdesk" "$@" >"$work/$name.txt" 2>&1
}
run day -s "$here/planner_road.scr" --screenshot "$work/day.png" || {
  tail -30 "$work/day.txt"
  echo "planner road: mapdesk stopped on planner_road.scr (its output is in $work/day.txt)"
  exit 1
}
run reopen -s "$here/reopen.scr" --screenshot "$work/reopen.png" out/mapdesk/plan.mxd || {
  tail -30 "$work/reopen.txt"
  echo "planner road: mapdesk stopped on reopen.scr (its output is in $work/reopen.txt)"
  exit 1
}
# A second copy while one runs: the lock is held as the first copy holds it.
status=0
flock "$work/runtime/GIS浏览工具.lock" env -u PXA_REGISTRY HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$mapdesk" \
  --screenshot "$work/second.png" >"$work/second.txt" 2>&1 || status=$?
if [ "$status" -eq 0 ] || ! grep -q "本程序另一份正在运行!" "$work/second.txt"; then
  cat "$work/second.txt"
  echo "planner road: a second copy was not refused"
  exit 1
fi
/usr/bin/python3 "$here/check_planner_road.py" "$work"
