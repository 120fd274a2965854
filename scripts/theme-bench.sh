#!/usr/bin/env bash
# The theme package benchmark: export and import of a partition that names 200 pictures
# (50 MB) under Wine, beside Info-ZIP's zip -6 -r and unzip on the same files, in one run.
# Each is timed three times and the best time counts. Works in build/theme-bench.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

WORK=$BUILD/theme-bench
rm -rf "$WORK"
mkdir -p "$WORK"
trap 'stop_started; rm -rf "$WORK"' EXIT
start_wineserver

BENCH=$BUILD/bin/bench/theme_bench.exe
WINWORK=$(winepath -w "$WORK")
wine "$BENCH" make "$WINWORK"

best() { sort -n | head -1; }
seconds() { awk -v start="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f", now - start }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

zip_times=() unzip_times=()
for _ in 1 2 3; do
  rm -f "$WORK/info.zip"; rm -rf "$WORK/unzipped"
  start=$(date +%s.%N)
  (cd "$WORK/A" && zip -6 -r -q ../info.zip 壁纸 数据)
  zip_times+=("$(seconds "$start")")
  start=$(date +%s.%N)
  unzip -q -o "$WORK/info.zip" -d "$WORK/unzipped"
  unzip_times+=("$(seconds "$start")")
done
zip_best=$(printf '%s\n' "${zip_times[@]}" | best)
unzip_best=$(printf '%s\n' "${unzip_times[@]}" | best)

ours=$(wine "$BENCH" run "$WINWORK" 3 | tr -d '\r')
export_best=$(awk '$1 == "export" { print $2 }' <<<"$ours")
import_best=$(awk '$1 == "import" { print $2 }' <<<"$ours")

echo "export $export_best s, zip -6 -r $zip_best s: $(ratio "$export_best" "$zip_best") times"
echo "import $import_best s, unzip $unzip_best s: $(ratio "$import_best" "$unzip_best") times"
