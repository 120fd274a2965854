#!/usr/bin/env bash
# The run command: installs what is missing, builds, lays out the program directory in
# build/program and starts the program there under Wine. The start-up update check asks a
# local server that publishes the program directory's own digests, so the main window
# follows. Without a display it starts Xvfb, waits for the window, saves a screenshot and
# prints where it is.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
# shellcheck source=local-update.sh
source "$HERE/local-update.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
PROGRAM="$BUILD/program/配置程序.exe"

trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_update_server || true; stop_started' EXIT
serve_update_info "$BUILD/program"

if [ -n "${DISPLAY:-}" ]; then
  cd "$BUILD/program"
  wine "$PROGRAM" "$@"
  exit
fi

start_display
start_wineserver
(cd "$BUILD/program" && exec wine "$PROGRAM" "$@") &
APP_PID=$!
SHOT="$BUILD/screenshot.png"
for _ in $(seq 1 100); do
  if xdotool search --onlyvisible --name '.' >/dev/null 2>&1; then break; fi
  sleep 0.2
done
sleep 1.5
import -window root "$SHOT"
# The trap ends the program and the display with the script.
echo "The program ran on the virtual display $DISPLAY and has been stopped; screenshot: $SHOT"
