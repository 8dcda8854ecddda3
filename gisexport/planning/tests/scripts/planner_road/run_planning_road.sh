#!/usr/bin/env bash
# A planner's road through the planning export, end to end: the sample plan written and given
# the planning content, cadhost on planning_road.scr in a fresh home folder with no registry, every
# kind last exported into the PostGIS test server under a number of this run's own; then
# the shapefiles, the GeoPackage and the server's classes listed by ogrinfo and checked by
# check_planning_road.py.
#   run_planning_road.sh CADHOST SAMPLE_WRITER PLANNING_WRITER DIST WORK POSTGIS_SETTINGS
set -euo pipefail
cadhost=$1 writer=$2 planning=$3 dist=$4 work=$5 settings=$6
here=$(cd "$(dirname "$0")" && pwd)
setting() { sed -n "s/^$1=//p" "$settings"; }
[ -s "$settings" ] || { echo "planning road: no PostGIS test server ($settings)"; exit 1; }
number="KG$$"
rm -rf "$work"
mkdir -p "$work/home" "$work/day/shp"
cp -r "$dist" "$work/installation"
cd "$work/day"
"$writer" gis_sample.dwg
PXA_DIST="$work/installation" "$planning" gis_sample.dwg
# The login's answers: the server's values, typed as a planner types them.
{
  cat "$here/planning_road.scr"
  printf 'DwgToArcGis\nset 200 arcsde\nset 250 %s\nrclick 244\nmenu 32795\nclick ok\n' "$number"
  printf 'set 210 %s\nset 217 %s\nset 212 %s\nset 214 %s\nset 215 %s\nclick ok\nclose\n' \
    "$(setting host)" "$(setting port)" "$(setting database)" "$(setting user)" \
    "$(setting password)"
} >"$work/planning_road.scr"
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
  PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l layer -l gisexport -s "$work/planning_road.scr" gis_sample.dwg \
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
ogrinfo -ro -al all.gpkg >"$work/all_kinds.txt" 2>&1 || {
  cat "$work/all_kinds.txt"
  echo "planning road: all.gpkg: ogrinfo cannot read it"
  exit 1
}
server="PG:host=$(setting host) port=$(setting port) dbname=$(setting database) user=$(setting user)"
PGPASSWORD=$(setting password) ogrinfo -ro -al -where "\"GHCODE\"='$number'" "$server" \
  SDE.ROADZX SDE.RDOTHR SDE.RGIXLN SDE.JIANCJ >"$work/postgis.txt" 2>&1 || {
  cat "$work/postgis.txt"
  echo "planning road: the PostGIS classes SDE.ROADZX, SDE.RDOTHR, SDE.RGIXLN and SDE.JIANCJ cannot be read"
  exit 1
}
/usr/bin/python3 "$here/check_planning_road.py" "$work" "$number"
