#!/usr/bin/env bash
# Fuzzes the parsers on a host build: installs what it needs (Debian's clang and its
# runtime libraries, zlib), builds the fuzz targets of tests/fuzz with libFuzzer,
# AddressSanitizer and UBSan in build/fuzz, and runs each target for SECONDS (default 60)
# over its corpus, build/fuzz/corpus/<target> (seeded from real files, new entries kept
# there). It stops at the first finding and names its reproducer.
#   scripts/fuzz.sh [SECONDS]      fuzz each target in turn
#   scripts/fuzz.sh --seeds        run each target once over its seed corpus only (the
#                                  test command does this, so a fixed finding stays fixed)
# FUZZ_JOBS=N runs N targets at once; FUZZ_TARGETS="A B" runs only those.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
FUZZ=$BUILD/fuzz
SECONDS_EACH=${1:-60}
JOBS=${FUZZ_JOBS:-1}

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

PACKAGES=(clang libclang-rt-dev zlib1g-dev cmake make python3)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "== installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

log=$FUZZ/build.log
mkdir -p "$FUZZ"
if ! { cmake -S "$ROOT/tests/fuzz" -B "$FUZZ" -DCMAKE_CXX_COMPILER=clang++ &&
       cmake --build "$FUZZ" -j"$(nproc)" -- --no-print-directory; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "the host build failed; the whole log is $log" >&2
  exit 1
fi
python3 "$ROOT/tests/fuzz/make_seeds.py" "$ROOT" "$FUZZ/seeds"
TARGETS=${FUZZ_TARGETS:-$(cd "$FUZZ/seeds" && ls)}

if [ "$SECONDS_EACH" = "--seeds" ]; then
  for t in $TARGETS; do
    if ! "$FUZZ/$t" -runs=0 "$FUZZ/seeds/$t" >"$FUZZ/$t.seeds.log" 2>&1; then
      tail -n 30 "$FUZZ/$t.seeds.log" >&2
      echo "$t fails on its seed corpus; the log is $FUZZ/$t.seeds.log" >&2
      exit 1
    fi
    echo "$t: $(ls "$FUZZ/seeds/$t" | wc -l) seeds pass"
  done
  exit 0
fi

# One target for SECONDS_EACH; its last status line gives the inputs run, the speed and
# the coverage.
run_target() {
  local t=$1
  mkdir -p "$FUZZ/corpus/$t" "$FUZZ/findings"
  if "$FUZZ/$t" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -artifact_prefix="$FUZZ/findings/$t-" \
       "$FUZZ/corpus/$t" "$FUZZ/seeds/$t" >"$FUZZ/$t.log" 2>&1; then
    echo "$t: $(grep -E '^#[0-9]+' "$FUZZ/$t.log" | tail -n 1)"
  else
    grep -A 12 -E 'property does not hold|ERROR: ' "$FUZZ/$t.log" | head -n 30 >&2
    echo "$t: FINDING, reproducer $(grep -o "$FUZZ/findings/[^ ]*" "$FUZZ/$t.log" | tail -n 1)" >&2
    return 1
  fi
}

running=0
status=0
for t in $TARGETS; do
  run_target "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || status=1
    running=$((running - 1))
    [ "$status" -eq 0 ] || break
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
