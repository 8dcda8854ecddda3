#!/usr/bin/env bash
# The map desk on mapped layers, end to end in a fresh home folder: an installation holding the
# shipped mapping database, a GeoPackage of the mapped tables written by ogr2ogr, mapdesk on
# mapped_road.scr; its output, window and picture read back by check_mapped_road.py.
#   run_mapped_road.sh MAPDESK DIST WORK
set -euo pipefail
mapdesk=$1 dist=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime" "$work/installation/data" "$work/day/out"
chmod 700 "$work/runtime"
cp "$dist/data/gisdata.mdb" "$work/installation/data/"
# The machine's key of the map desk names the installation, as cadhost's first start writes it.
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\PxaWare\\pxa5]\n"pxadir"="%s/"\n' \
  "$work/installation" >"$work/registry.reg"
cd "$work/day"
"$here/write_mapped_data.sh" .
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" PXA_REGISTRY="$work/registry.reg" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$mapdesk" -s "$here/mapped_road.scr" --screenshot "$work/window.png" >"$work/output.txt" 2>&1 || {
  tail -30 "$work/output.txt"
  echo "mapped road: mapdesk stopped on mapped_road.scr (its output is in $work/output.txt)"
  exit 1
}
/usr/bin/python3 "$here/check_mapped_road.py" "$work"
