# Sourced by the modules' first-day runs (MODULE/tests/scripts/first_day/run_first_day.sh): a fresh
# work folder with an empty home and a copy of the installation, and cadhost run there as a new
# user runs it.

# first_day_prepare CADHOST DIST WORK: sets cadhost and work, makes WORK/home and WORK/day (the
# current folder from then on) and WORK/installation, a copy of DIST, so that what the day writes
# never reaches dist/.
first_day_prepare() {
  cadhost=$1 work=$3
  rm -rf "$work"
  mkdir -p "$work/home" "$work/day"
  cp -r "$2" "$work/installation"
  cd "$work/day"
}

# first_day_cadhost ARGS...: cadhost with no registry and no PXA_REGISTRY (the first start writes
# the installation folder) and no display.
first_day_cadhost() {
  env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
    PXA_DIST="$work/installation" "$cadhost" "$@"
}

# first_day_must_run OUTPUT ARGS...: cadhost, its output in OUTPUT; a stop ends the run with the
# output's tail.
first_day_must_run() {
  local output=$1
  shift
  first_day_cadhost "$@" >"$output" 2>&1 || {
    tail -40 "$output"
    echo "first day: cadhost stopped (the whole output is in $output)"
    exit 1
  }
}
