#!/usr/bin/env bash
# PostGIS at the map desk, end to end in a fresh home folder: a road table written by GDAL's
# ogr2ogr into the test server, mapdesk connecting to it through the login and saving a map
# document, then mapdesk again on the document with the password typed again; the document and
# the picture of the reopened map are read back by check_postgis_road.py.
#   run_postgis_road.sh MAPDESK WORK SETTINGS
set -euo pipefail
mapdesk=$1 work=$2 settings=$3
here=$(cd "$(dirname "$0")" && pwd)
setting() { sed -n "s/^$1=//p" "$settings"; }
host=$(setting host) port=$(setting port) database=$(setting database) user=$(setting user)
table="mapdesk_road_$$"
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime" "$work/day/out"
chmod 700 "$work" "$work/runtime"
cd "$work/day"
cat > road.geojson <<'JSON'
{"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"NAME": "纬一路"},
  "geometry": {"type": "LineString", "coordinates": [[500000, 3000000], [500400, 3000300]]}}]}
JSON
# The password reaches GDAL through the environment, never on a command line.
PGPASSWORD=$(setting password) ogr2ogr -f PostgreSQL -overwrite -nln "$table" \
  "PG:host=$host port=$port dbname=$database user=$user" road.geojson

# The scripts carry the password: they are written into the run's own closed folder.
login="set 137 $user
set 138 $(setting password)
set 134 $host
set 140 $port
click ok"
printf 'size 600 400\ncmd 189\nchoose 132 "ArcSDE"\nclick ok\n%s\ncmd 190\nfile out/pg.mxd\nstatus 0\n' \
  "$login" > "$work/day.scr"
# The document on the command line opens first: its login is the script's first answer.
printf 'set 138 %s\nclick ok\nsize 600 400\ncmd 142\nfile out/reopened.png\nclick ok\n' \
  "$(setting password)" > "$work/reopen.scr"

run() {  # run NAME [ARGS...]: mapdesk as the planner starts it, its output in NAME.txt
  local name=$1
  shift
  env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$mapdesk" "$@" >"$work/$name.txt" 2>&1
}
run day -s "$work/day.scr" || {
  tail -30 "$work/day.txt"
  echo "postgis road: mapdesk stopped on day.scr (its output is in $work/day.txt)"
  exit 1
}
run reopen -s "$work/reopen.scr" out/pg.mxd || {
  tail -30 "$work/reopen.txt"
  echo "postgis road: mapdesk stopped on reopen.scr (its output is in $work/reopen.txt)"
  exit 1
}
PASSWORD=$(setting password) /usr/bin/python3 "$here/check_postgis_road.py" "$work" "$table" "$user"
