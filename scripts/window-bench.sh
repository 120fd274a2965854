#!/usr/bin/env bash
# The window benchmark: the real program's start-up, configuration window and partition
# delete timed from outside under Wine, on a virtual display of its own unless one is set.
# Arguments go to the benchmark (--rounds N).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

trap stop_started EXIT
start_display
start_wineserver
wine "$BUILD/bin/bench/window_bench.exe" "$@"
