#!/usr/bin/env bash
# The planner's plan through DXF, end to end in a fresh home folder: the site written by
# write_dxf_road_base, cadhost with the modules on dxf_road.scr, then without any module on
# kept.scr, then with them again on back.scr; check_dxf_road.py compares what each printed and
# wrote.
#   run_dxf_road.sh CADHOST DIST WRITE_DXF_ROAD_BASE WORK
set -euo pipefail
cadhost=$1 dist=$2 writer=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/road"
# The installation the road runs from is a copy, so that what it writes never reaches dist/.
cp -r "$dist" "$work/installation"
cd "$work/road"
"$writer" base.dwg "$dist/image/grass.png" "$dist/image/tree.png"
run() {
  local script=$1 output=$2
  shift 2
  env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" PXA_DIST="$work/installation" \
    "$cadhost" "$@" -s "$here/$script" >"$work/$output" 2>&1 || {
    tail -40 "$work/$output"
    echo "dxf road: cadhost stopped on $script (the whole output is in $work/$output)"
    exit 1
  }
}
modules=(-l plandb -l rgix -l building -l pipeline)
run dxf_road.scr output.txt "${modules[@]}"
run kept.scr kept.txt
run back.scr back.txt "${modules[@]}"
/usr/bin/python3 "$here/check_dxf_road.py" "$work"
