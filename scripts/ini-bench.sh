#!/usr/bin/env bash
# The desk.ini benchmark under Wine: a whole load and save of 1 to 200 partitions through
# the accessor, against the file read and written once and against one private-profile
# call per key. Arguments go to the benchmark (--budget SECONDS, --full).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

trap stop_started EXIT
start_wineserver
wine "$BUILD/bin/bench/ini_bench.exe" "$@"
