#!/usr/bin/env bash
# Runs a Windows program under Wine at another DPI: in a copy of the test prefix of its own
# (build/wineprefix-dpiN, made once and again after Wine updated the prefix) whose display
# setting says DPI, with a wineserver of its own, so that the tests of the shared prefix
# keep theirs.   at-dpi.sh DPI PROGRAM [ARGUMENTS...]
set -euo pipefail
DPI=$1
shift
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=env.sh
source "$HERE/env.sh"
SHARED=$WINEPREFIX
COPY="$BUILD/wineprefix-dpi$DPI"

(
  flock 9
  if [ ! -f "$COPY/.dpi-ready" ] || [ "$SHARED/.update-timestamp" -nt "$COPY/.dpi-ready" ]; then
    rm -rf "$COPY"
    cp -a "$SHARED" "$COPY"
    WINEPREFIX=$COPY wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" /f \
      </dev/null >/dev/null 2>&1
    WINEPREFIX=$COPY wineserver -w
    touch "$COPY/.dpi-ready"
  fi
) 9>"$BUILD/wineprefix-dpi$DPI.lock"

export WINEPREFIX=$COPY DESK_EXPECTED_DPI=$DPI
status=0
wine "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
