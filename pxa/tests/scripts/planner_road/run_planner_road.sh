#!/usr/bin/env bash
# A planner's road through the main module, end to end: cadhost on planner_road.scr in a fresh
# home folder, with no registry and no PXA_REGISTRY (the first start writes the installation
# folder), no desktop (help files are recorded, not opened) and a drive list of folders of its
# own; then damaged.scr on a copy of the road's exchange file cut in half, which must fail; then
# every file they wrote read back by check_planner_road.py.
#   run_planner_road.sh CADHOST DIST LIBRARIES WORK
set -euo pipefail
cadhost=$1 dist=$2 libraries=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/road" "$work/drives/c/old" "$work/drives/c/clean" "$work/drives/usb"
cp -r "$dist" "$work/installation"
printf 'x' >"$work/drives/c/acadapp.lsp"
printf '(defun s::startup () (setq a (getvar "dwgname")) (load "acadapp"))' >"$work/drives/c/old/acad.lsp"
printf '(setq a 1)' >"$work/drives/c/clean/acad.lsp"
printf 'x' >"$work/drives/usb/acadapp.lsp"
# ld offers a file in the working folder.
ln -s "$libraries/layer.so" "$work/road/layer.so"
cd "$work/road"
env -u PXA_REGISTRY -u PXA_QUARANTINE -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
  HOME="$work/home" PXA_DIST="$work/installation" \
  PXA_DRIVES="fixed:$work/drives/c;removable:$work/drives/usb" \
  "$cadhost" -l plandb -l rgix -l pxa -s "$here/planner_road.scr" >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planner road: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
size=$(stat -c %s "$work/road/plan.pxa")
head -c $((size / 2)) "$work/road/plan.pxa" >"$work/road/cut.pxa"
status=0
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l pxa -s "$here/damaged.scr" >"$work/damaged.txt" 2>&1 || status=$?
echo "$status" >"$work/damaged.status"
/usr/bin/python3 "$here/check_planner_road.py" "$work"
