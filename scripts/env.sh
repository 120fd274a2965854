# Sourced by the scripts: where the build and the Wine prefix live, and how Wine runs.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$BUILD/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's WinINet would send requests for 127.0.0.1 to a configured proxy.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY
export no_proxy="127.0.0.1;localhost"

# Starts Xvfb on a free display unless one is set; sets XVFB_PID when it started one.
start_display() {
  XVFB_PID=""
  [ -n "${DISPLAY:-}" ] && return 0
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null
  done
  echo "could not start Xvfb" >&2
  return 1
}

# One persistent wineserver for the run, so that each Wine process starts fast; its output
# goes nowhere, or ctest would wait on it. Sets WINESERVER_PID.
start_wineserver() {
  wineserver -p -f </dev/null >/dev/null 2>&1 &
  WINESERVER_PID=$!
  wine wineboot </dev/null >/dev/null 2>&1 || true
  # Keeps the desktop process alive for the run, with handles that lead nowhere
  # (tools/desktop_keeper); ending the server ends it.
  local keeper=$BUILD/bin/tools/desktop_keeper.exe
  if [ -f "$keeper" ]; then
    wine "$keeper" </dev/null >/dev/null 2>&1 &
  fi
}

# Points WINEPREFIX at a copy of the project's prefix whose display setting is DPI
# (build/wineprefix-dpiN, made once and again after Wine updated the prefix), so that what
# runs there has a wineserver and a DPI of its own and the shared prefix keeps 96.
use_dpi_prefix() {
  local dpi=$1 shared=$WINEPREFIX copy="$BUILD/wineprefix-dpi$1"
  (
    flock 9
    if [ ! -f "$copy/.dpi-ready" ] || [ "$shared/.update-timestamp" -nt "$copy/.dpi-ready" ]; then
      rm -rf "$copy"
      cp -a "$shared" "$copy"
      WINEPREFIX=$copy wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        </dev/null >/dev/null 2>&1
      WINEPREFIX=$copy wineserver -w
      touch "$copy/.dpi-ready"
    fi
  ) 9>"$BUILD/wineprefix-dpi$dpi.lock"
  export WINEPREFIX=$copy
}

stop_started() {
  # Wine's service processes of the run (winedevice, explorer) outlive their server;
  # ending the project's own prefix ends them, and nothing of any other prefix.
  if [ -n "${WINESERVER_PID:-}" ] && case "$WINEPREFIX" in "$BUILD/wineprefix" | "$BUILD"/wineprefix-dpi*) true ;; *) false ;; esac; then
    wineserver -k 2>/dev/null || true
  fi
  if [ -n "${WINESERVER_PID:-}" ]; then kill "$WINESERVER_PID" 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
