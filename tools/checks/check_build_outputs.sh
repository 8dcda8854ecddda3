#!/usr/bin/env bash
# Checks that the files the build writes are not tracked: no tracked file is one that .gitignore
# names, and nothing the build wrote into the installation folder (dist/) is left untracked
# without being ignored. Outside a git checkout there is nothing to check.
set -euo pipefail
cd "$1"
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout"; exit 0; }
status=0
tracked_ignored=$(git ls-files -ci --exclude-standard)
if [ -n "$tracked_ignored" ]; then
  echo "tracked, although .gitignore names them as written by the build:"
  echo "$tracked_ignored"
  status=1
fi
untracked=$(git ls-files --others --exclude-standard -- dist)
if [ -n "$untracked" ]; then
  echo "written into dist/ by the build, neither tracked nor ignored:"
  echo "$untracked"
  status=1
fi
exit $status
