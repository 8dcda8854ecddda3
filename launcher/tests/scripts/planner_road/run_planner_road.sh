#!/usr/bin/env bash
# The launcher on a planner's first day, in a fresh home folder: the installation is laid out
# (its bin/ with the launcher), the host's first start registers it as an installer would, then
# the launcher, played by pick.txt, writes CurAcadVer and the profile pxa6 and starts cadhost on
# first.scr; check_planner_road.py reads the registry file and what both programs printed.
#   run_planner_road.sh LAUNCHER CADHOST DIST WORK
set -euo pipefail
launcher=$1 cadhost=$2 dist=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/installation/bin"
cp -r "$dist/sys64" "$dist/support" "$work/installation/"
cp "$launcher" "$work/installation/bin/launcher"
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
# The launcher does not wait for the host; the pipe's reader does, until both have closed it.
status=0
as_planner xvfb-run -a "$work/installation/bin/launcher" --script "$here/pick.txt" \
  "$here/first.scr" 2>&1 | cat >"$work/launcher.txt" || status=$?
if [ "${PIPESTATUS[0]}" -ne 0 ] || [ "$status" -ne 0 ]; then
  cat "$work/launcher.txt"
  echo "planner road: the launcher failed (its output is in $work/launcher.txt)"
  exit 1
fi
/usr/bin/python3 "$here/check_planner_road.py" "$work"
