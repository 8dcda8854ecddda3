#!/usr/bin/env bash
# A planner's road from the system's own parcels to GIS, end to end: the plan of four parcels
# written, cadhost on parcels_road.scr in a fresh home folder with no registry, the same exports
# last into the PostGIS test server (the mapping's features and the planning classes under a
# number of this run's own); then everything read back by GDAL's Python bindings in
# check_parcels_road.py.
#   run_parcels_road.sh CADHOST PLAN_WRITER DIST WORK POSTGIS_SETTINGS
set -euo pipefail
cadhost=$1 writer=$2 dist=$3 work=$4 settings=$5
here=$(cd "$(dirname "$0")" && pwd)
setting() { sed -n "s/^$1=//p" "$settings"; }
[ -s "$settings" ] || { echo "parcels road: no PostGIS test server ($settings)"; exit 1; }
number="DK$$"
rm -rf "$work"
mkdir -p "$work/home" "$work/day/shp"
cp -r "$dist" "$work/installation"
cd "$work/day"
PXA_DIST="$work/installation" "$writer" parcels.dwg
# The login's answers: the server's values, typed as a planner types them.
login() {
  printf 'set 210 %s\nset 217 %s\nset 212 %s\nset 214 %s\nset 215 %s\nclick ok\n' \
    "$(setting host)" "$(setting port)" "$(setting database)" "$(setting user)" \
    "$(setting password)"
}
{
  cat "$here/parcels_road.scr"
  printf 'DataOutGis\nset 200 ArcSDE\nclick 213\n'
  login
  printf 'show\nclose\n'
  printf 'DwgToArcGis\nset 200 arcsde\nset 250 %s\nrclick 244\nmenu 32789\nrclick 244\nmenu 32790\nclick ok\n' \
    "$number"
  login
  printf 'show\nclose\n'
} >"$work/parcels_road.scr"
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
  PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l layer -l gisexport -s "$work/parcels_road.scr" parcels.dwg \
  >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "parcels road: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
PGPASSWORD=$(setting password) /usr/bin/python3 "$here/check_parcels_road.py" "$work" "$number" \
  "host=$(setting host) port=$(setting port) dbname=$(setting database) user=$(setting user)"
