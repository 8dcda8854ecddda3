#!/usr/bin/env bash
# Copy in one running window and paste in another through the desktop's clipboard: on one X
# display (a virtual one made here when none is given), a first cadhost --gui puts back a
# clipboard dump of a text and three other formats and stays open; xclip, as any other program,
# reads the clipboard's types, text and drawing copy; a second cadhost --gui saves the clipboard
# as it finds it; check_desktop_clipboard.py compares all with the dump put back.
#   run_desktop_clipboard.sh CADHOST DIST WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${PXA_CLIPBOARD_DISPLAY:-}" ]; then
  PXA_CLIPBOARD_DISPLAY=made exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
source "$here/../../../../tools/first_day.sh"
first_day_prepare "$@"
checker="$here/check_desktop_clipboard.py"

# window NAME ARGS...: cadhost's window on the display, with a private temporary folder of its
# own (where the dump lives) and its output in WORK/NAME.txt; run in a subshell, which it
# becomes.
window() {
  local name=$1
  shift
  mkdir -p "$work/$name-tmp"
  exec env -u PXA_REGISTRY -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    HOME="$work/home" PXA_DIST="$work/installation" TMPDIR="$work/$name-tmp" \
    "$cadhost" --gui -l object "$@" >"$work/$name.txt" 2>&1
}
dump_of() { echo "$work/$1-tmp/pxa6-$(id -u)/"'p$x$a$.$$$'; }

mkdir -p "$work/copy-tmp/pxa6-$(id -u)"
chmod 700 "$work/copy-tmp/pxa6-$(id -u)"
/usr/bin/python3 "$checker" write "$(dump_of copy)"
printf 'LoadClip\n' >"$work/copy.scr"
(window copy -s "$work/copy.scr") &
copier=$!
trap 'kill "$copier" 2>/dev/null || true' EXIT

# The copy is on the desktop once the clipboard offers the drawing copy's type.
copy_type='application/x-pxa-PXA%20Drawing%20Copy'
for _ in $(seq 150); do
  xclip -selection clipboard -o -t TARGETS >"$work/targets.txt" 2>/dev/null &&
    grep -qxF "$copy_type" "$work/targets.txt" && break
  kill -0 "$copier" 2>/dev/null || { tail -20 "$work/copy.txt"; echo "the copying window stopped"; exit 1; }
  sleep 0.2
done
grep -qxF "$copy_type" "$work/targets.txt" ||
  { echo "the clipboard never offered $copy_type (the types offered are in $work/targets.txt)"; exit 1; }
xclip -selection clipboard -o -t UTF8_STRING >"$work/text.txt"
xclip -selection clipboard -o -t "$copy_type" >"$work/copy.bin"

printf 'SaveClip\nQUIT\n' >"$work/paste.scr"
(window paste -s "$work/paste.scr") ||
  { tail -20 "$work/paste.txt"; echo "the pasting window stopped (its output is in $work/paste.txt)"; exit 1; }
/usr/bin/python3 "$checker" check "$(dump_of copy)" "$(dump_of paste)" "$work"
