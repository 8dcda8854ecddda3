#!/usr/bin/env bash
# A planner's road to GIS, end to end: the sample plan written, cadhost on planner_road.scr in a
# fresh home folder with no registry and a stand-in map desk in the installation; then the
# GeoPackage and the shapefiles the day made listed by ogrinfo and checked by
# check_planner_road.py.
#   run_planner_road.sh CADHOST SAMPLE_WRITER DIST WORK
set -euo pipefail
cadhost=$1 writer=$2 dist=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/day/shapes"
cp -r "$dist" "$work/installation"
mkdir -p "$work/installation/mapdesk"
printf '#!/bin/sh\n' >"$work/installation/mapdesk/mapdesk"
chmod +x "$work/installation/mapdesk/mapdesk"
cd "$work/day"
"$writer" gis_sample.dwg
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
  PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l layer -l gisexport -s "$here/planner_road.scr" gis_sample.dwg \
  >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planner road: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
ogrinfo -ro -so -al plan.gpkg >"$work/tables.txt" 2>&1 || {
  cat "$work/tables.txt"
  echo "planner road: plan.gpkg: ogrinfo cannot read it"
  exit 1
}
ogrinfo -ro -al -fields=YES -geom=ISO plan.gpkg >"$work/features.txt" 2>&1 || {
  echo "planner road: plan.gpkg: ogrinfo cannot list its features"
  exit 1
}
ogrinfo -ro -al -geom=ISO shapes >"$work/shapes.txt" 2>&1 || {
  cat "$work/shapes.txt"
  echo "planner road: shapes: ogrinfo cannot read the shapefiles"
  exit 1
}
/usr/bin/python3 "$here/check_planner_road.py" "$work"
