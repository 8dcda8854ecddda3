#!/usr/bin/env bash
# A planner's road through the planning export, end to end: the sample plan written and given
# the planning content, cadhost on planning_road.scr in a fresh home folder with no registry;
# then the shapefiles and the GeoPackage listed by ogrinfo and checked by check_planning_road.py.
#   run_planning_road.sh CADHOST SAMPLE_WRITER PLANNING_WRITER DIST WORK
set -euo pipefail
cadhost=$1 writer=$2 planning=$3 dist=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/day/shp"
cp -r "$dist" "$work/installation"
cd "$work/day"
"$writer" gis_sample.dwg
PXA_DIST="$work/installation" "$planning" gis_sample.dwg
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
  PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l layer -l gisexport -s "$here/planning_road.scr" gis_sample.dwg \
  >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planning road: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
ogrinfo -ro -al shp >"$work/shapefiles.txt" 2>&1 || {
  cat "$work/shapefiles.txt"
  echo "planning road: shp: ogrinfo cannot read it"
  exit 1
}
ogrinfo -ro -al planning.gpkg >"$work/geopackage.txt" 2>&1 || {
  cat "$work/geopackage.txt"
  echo "planning road: planning.gpkg: ogrinfo cannot read it"
  exit 1
}
/usr/bin/python3 "$here/check_planning_road.py" "$work"
