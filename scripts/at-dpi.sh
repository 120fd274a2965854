#!/usr/bin/env bash
# Runs a Windows program under Wine at another DPI, in a copy of the test prefix of its own
# (use_dpi_prefix in env.sh) with a wineserver of its own, so that the tests of the shared
# prefix keep theirs. DESK_EXPECTED_DPI tells the program which DPI it should find.
#   at-dpi.sh DPI PROGRAM [ARGUMENTS...]
set -euo pipefail
DPI=$1
shift
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=env.sh
source "$HERE/env.sh"
use_dpi_prefix "$DPI"
export DESK_EXPECTED_DPI=$DPI
status=0
wine "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
