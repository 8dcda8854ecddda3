#!/bin/sh
# The installation's mapdesk for the road (copied there with @WORK@, @MAPDESK@ and @SCRIPTS@
# filled in): notes the folder and the number of arguments GisViewDlg started it with, then runs
# the built map desk on the road's script in the day's folder. It holds the launcher's pipe open
# until the map desk ends, so the road waits for it.
printf '%s\n%s\n' "$PWD" "$#" >"@WORK@/mapdesk_start.txt"
cd "@WORK@/day" || exit 1
status=0
XDG_RUNTIME_DIR="@WORK@/runtime" QT_QPA_PLATFORM=offscreen "@MAPDESK@" \
  -s "@SCRIPTS@/mapdesk.scr" --screenshot "@WORK@/window.png" \
  >"@WORK@/mapdesk.txt" 2>&1 || status=$?
echo "mapdesk ended with $status"
