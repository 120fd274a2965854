#!/usr/bin/env bash
# desk.exe's benchmark: a partition with a 500-icon layout and a 500-file sync directory
# applied on each test shell, and desk.exe's start against a program that ends at once,
# under Wine on a virtual display of its own unless one is set. Arguments go to the
# benchmark (--rounds N).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

trap stop_started EXIT
start_display
start_wineserver
wine "$BUILD/bin/bench/deskexe_bench.exe" "$@"
